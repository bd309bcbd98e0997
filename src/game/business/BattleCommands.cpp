/*
 * Builds the battle and formation commands and applies their replies. Several constructors read
 * the battle service and the active player at once, so the battle type, map, troops and formation
 * must be set before a command is made, not just before it is sent. Battle replies store pet
 * levels and the winner first and run the callback last, so the callback can read both. The cash
 * fight and the formation update can also undo a local change when the server refuses.
 */
#include "game/business/BattleCommands.h"

#include "game/business/TimeQueueReply.h"
#include "game/model/Island.h"
#include "game/model/ZhenXing.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"

namespace dvk {

namespace {

// With no troops set it answers nine zeros, the same length as the list from getGoldiers().
Value playerTroops() {
    return services().battle().battlePlayerTroops().value_or(
        Value::array({0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Answers 0 when there is no active player.
int defaultFormation() {
    Player* p = GameObjectManager::getInstance().activePlayer();
    return p ? p->getDefaultZhenFaDataid() : 0;
}

}  // namespace

// Deals the ids in order to the cells the formation does not report as empty. With cells 1 and 4
// usable, ids {7, 9, 12} give [0, 7, 0, 0, 9, 0, 0, 0, 0] and 12 is dropped; ids {7} leave cell 4
// at 0. An unknown formation gives nine zeros.
Value BaseBattleCommand::getGoldiers(int formationId, const std::vector<int>& ids) {
    const ZhenXing* formation = GameObjectManager::getInstance().getZhenXing(formationId);
    Value cells = Value::array();
    std::size_t next = 0;
    for (int cell = 0; cell < 9; ++cell) {
        if (formation && !formation->griIsEmpty(cell))
            cells.push(next < ids.size() ? ids[next++] : 0);
        else
            cells.push(0);
    }
    return cells;
}

// Does nothing without an active player or when the reply holds no list, so callers pass the field
// on untested.
void BaseBattleCommand::applyPetExperience(const Value& userPet) {
    Player* p = GameObjectManager::getInstance().activePlayer();
    if (!p || !userPet.isArray()) return;
    for (std::size_t i = 0; i < userPet.size(); ++i) p->updatePetLevel(userPet[i]);
}

void BaseBattleCommand::storeWinner(const Value& reply) {
    // The key has to match the reply letter for letter, so keep its spelling.
    services().battle().setBattleWinner(reply["winer"]);
}

StartPVECommand::StartPVECommand(const std::string& islandId, const Value& allies, int mapIndex,
                                 Callback callback, bool replay)
    : BaseBattleCommand(replay ? REPLAY_WIRE : WIRE, Value(), std::move(callback)) {
    int type = services().battle().battleType();
    // The battle service's map id comes first; the text of mapIndex stands in only when none is
    // set.
    std::string mapId = services().battle().battleMapId().value_or(std::to_string(mapIndex));
    if (type == 3) {
        pushQuest(TaskActions::COMPLETE_MAP_BATTLE, mapId, 1);
        if (const Island* island = GameObjectManager::getInstance().getIslandId(islandId)) {
            // The island's last map also counts for the island itself: with maps 11, 12 and 13,
            // map 13 records two quest actions and map 12 only one.
            const auto& maps = island->mapIdsArray();
            if (!maps.empty() && maps.back().mid == mapId)
                pushQuest(TaskActions::COMPLETE_BATTLE, islandId, 1);
        }
    } else if (type == 5) {
        // Recorded against the island, not the map.
        pushQuest(TaskActions::REPLAY_BATTLE, islandId, 1);
    }
    setParam("mytroops", playerTroops());
    setParam("friendtroops", mapIndex);
    setParam("islandid", islandId);
    // Missing allies are sent as an explicit null, so the key is present in every request.
    setParam("helpattack", allies.isUndefined() ? Value(Null{}) : allies);
    setParam("mapindex", mapIndex);
    // The formation chosen for this battle wins over the player's default.
    setParam("zhenFa", services().battle().battleFormationId().value_or(defaultFormation()));
}

void StartPVECommand::onSuccess(const Value& data) {
    if (data.has("battletimequeue")) {
        // Stored before the HUD is told to show the time, so the display can find the new entry.
        timequeue::store(data["battletimequeue"]);
        services().hud().showPveTime();
    }
    applyPetExperience(data["userPet"]);
    // An exception while storing the winner or the progress is swallowed here so that the callback
    // still runs. If the winner fails, the progress is skipped as well.
    try {
        storeWinner(data);
        Player* p = GameObjectManager::getInstance().activePlayer();
        if (p && data["pve"].isObject()) {
            // Created on the first reply that needs it; later replies update the same object, so
            // others sharing it see the change.
            if (!p->pveBattleStatus) p->pveBattleStatus = std::make_shared<PlayerPVEStatus>();
            applyProperties(*p->pveBattleStatus, data["pve"]);
        }
    } catch (...) {
    }
    if (callback_) callback_(data);
}

// The troops come from the caller, not from the battle service, and the formation is the player's
// default.
LoadPVPCommand::LoadPVPCommand(const std::string& opponent, Callback callback, const Value& troops)
    : BaseBattleCommand(
          WIRE,
          Value::object(
              {{"match_gameuid", opponent}, {"mytroops", troops}, {"zhenFa", defaultFormation()}}),
          std::move(callback)) {}

void LoadPVPCommand::onSuccess(const Value& data) {
    storeWinner(data);
    if (callback_) callback_(data);
}

PillageCommand::PillageCommand(int friendGameuid, const Value& troops, Callback callback)
    : BaseBattleCommand(
          WIRE,
          Value::object(
              {{"fgameuid", friendGameuid}, {"mytroops", troops}, {"zhenFa", defaultFormation()}}),
          std::move(callback)) {
    // Changes the type already when the command is made, before any answer; a negative type is
    // left alone.
    if (services().battle().battleType() >= 0) services().battle().setBattleType(11);
}

void PillageCommand::onSuccess(const Value& data) {
    applyPetExperience(data["userPet"]);
    storeWinner(data);
    if (callback_) callback_(data);
}

namespace {

// The raid matters only for mod "raid"; for "pvp" it is ignored. Any other mod yields an empty
// object, which is still sent as one parameter.
Value fightByCashParams(const Value& raid, const std::string& act, const std::string& mod) {
    if (mod == "raid") return Value::object({{"raid_id", raid["id"]}, {"act", act}, {"mod", mod}});
    if (mod == "pvp") return Value::object({{"act", act}, {"mod", mod}});
    return Value::object();
}

Value zhenFaParams(int formationId, const std::string& act, const Value& positions) {
    Value p = Value::object({{"zhenfaid", formationId}, {"act", act}});
    // Only these two acts carry positions; for others the argument is ignored and the key is
    // absent.
    if (act == UpdateZhenFaCommand::ENABLED || act == UpdateZhenFaCommand::UPDATEPETINFO)
        p.set("position", positions);
    return p;
}

}  // namespace

FightByCashCommand::FightByCashCommand(const Value& raid, const std::string& act,
                                       std::function<void(const Value&)> callback,
                                       const std::string& mod)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), fightByCashParams(raid, act, mod)),
      callback_(std::move(callback)) {}

void FightByCashCommand::onFailure(const Value& info) {
    // The give-back runs before the default handling, so the local change is undone by the time an
    // error is shown.
    if (auto giveBack = std::move(giveBack_)) giveBack();
    defaultFailure(info);
}

UpdateZhenFaCommand::UpdateZhenFaCommand(int formationId, const std::string& act,
                                         std::function<void()> callback, const Value& positions)
    : AbstractAsyncPlayerActionAmfCommand(DVK_WIRE(WIRE),
                                          zhenFaParams(formationId, act, positions)),
      callback_(std::move(callback)) {}

// Lifts the busy screen before the callback, so a callback that shows it again is not overruled.
void UpdateZhenFaCommand::onSuccess(const Value&) {
    services().root().hideMask();
    if (callback_) callback_();
}

void UpdateZhenFaCommand::onFailure(const Value& info) {
    // Same order as in the cash fight: undo first, then report.
    if (auto giveBack = std::move(giveBack_)) giveBack();
    defaultFailure(info);
}

}  // namespace dvk
