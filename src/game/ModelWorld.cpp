/*
 * Answers questions about maps, islands, formations and energy by asking the GameObjectManager
 * singleton at each call, keeping no data of its own. A missing record or player comes back as
 * nullopt, null or an empty string, which callers have to check. The arena request instead goes
 * out as a command that carries the caller's callbacks.
 */
#include "game/ModelWorld.h"

#include "game/business/BattleCommands.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/ResourceChange.h"

namespace dvk {

namespace {
// The arena command, telling its sender when it failed (after the usual
// failure handling), so that the map stopped for it is given back.
class ArenaCommand : public LoadPVPCommand {
public:
    ArenaCommand(const std::string& opponent, Callback onReply, const Value& troops,
                 IWorldModel::ArenaFault onFault)
        : LoadPVPCommand(opponent, std::move(onReply), troops), onFault_(std::move(onFault)) {}

protected:
    void onFailure(const Value& info) override {
        // The base handling runs first, so it is finished when the sender hears of the failure; an
        // empty onFault is skipped.
        LoadPVPCommand::onFailure(info);
        if (onFault_) onFault_(info);
    }

private:
    IWorldModel::ArenaFault onFault_;
};
}  // namespace

std::optional<PveBattleMapInfo> ModelWorld::pveBattleMap(const std::string& mapId) const {
    if (mapId.empty()) return std::nullopt;
    const PVEBattleMap* m = GameObjectManager::getInstance().getBattleMapById(mapId);
    if (!m) return std::nullopt;
    // The fields are copied out so that callers do not hold the registry's own record.
    PveBattleMapInfo info;
    info.id = m->id;
    info.pet_ids = m->pet_ids;
    info.position = m->position;
    info.allie = m->allie;
    info.pet_type = m->pet_type;
    info.pet_qty = m->pet_qty;
    info.energy = m->energy;
    return info;
}

std::string ModelWorld::islandIdOfMap(const std::string& mapId) const {
    const Island* island = GameObjectManager::getInstance().getIslandpByMaId(mapId);
    return island ? island->id : std::string();
}

std::optional<double> ModelWorld::playerEnergy() const {
    Player* p = GameObjectManager::getInstance().activePlayer();
    // No value means no active player, which differs from a player with 0 energy.
    if (!p) return std::nullopt;
    return p->energy();
}

void ModelWorld::chargeEnergy(double cost) {
    GameObjectManager& registry = GameObjectManager::getInstance();
    if (!registry.activePlayer()) return;
    // The cost is negated into a change: charging 5 passes energy -5 through getModifyValue to the
    // player update.
    registry.updatePlayerMulit(registry.getModifyValue(ResourceChange{{"energy", -cost}}));
}

std::string ModelWorld::defaultFormationId() const {
    Player* p = GameObjectManager::getInstance().activePlayer();
    // Without a player the id is empty, and formation answers an empty id with null.
    return p ? std::to_string(p->getDefaultZhenFaDataid()) : std::string();
}

const ZhenXing* ModelWorld::formation(const std::string& formationId) const {
    if (formationId.empty()) return nullptr;
    return GameObjectManager::getInstance().getZhenXing(formationId);
}

void ModelWorld::sendArena(const std::string& opponent, const std::vector<Value>& troops,
                           const std::string&, ArenaReply onReply, ArenaFault onFault) {
    // The troops are packed into one array value in their given order.
    Value list = Value::array();
    for (const Value& t : troops) list.push(t);
    std::make_shared<ArenaCommand>(opponent, std::move(onReply), list, std::move(onFault))
        ->execute();
}

}  // namespace dvk
