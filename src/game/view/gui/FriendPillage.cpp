#include "game/view/gui/FriendPillage.h"

#include <stdexcept>

#include "game/business/BattleCommands.h"
#include "game/model/ZhenXing.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/view/gui/GuiFriendListBar.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

// The formation record of a formation id; null when the database has none.
Value formationRecord(const std::string& id) {
    const ZhenXing* z = GameObjectManager::getInstance().getZhenXing(id);
    return z ? Value::object({{"id", z->id}}) : Value(nullptr);
}

}  // namespace

Value FriendPillage::troopIds() {
    Value ids = Value::array();
    for (const auto& pet : GameObjectManager::getInstance().getSpecPetInCurrentlyZhenfa())
        ids.push(pet ? pet->dataid() : 0);
    return ids;
}

std::vector<Value> FriendPillage::troopPets() {
    std::vector<Value> cells;
    for (const auto& pet : GameObjectManager::getInstance().getSpecPetInCurrentlyZhenfa())
        cells.push_back(pet ? Value::object({{"itemid", pet->itemid()}}) : Value(nullptr));
    return cells;
}

void FriendPillage::start(const Value& friendRecord) {
    std::weak_ptr<FriendPillage> weak = weak_from_this();
    GameObjectManager::getInstance().checkZhenfaPosition([weak, friendRecord] {
        if (auto self = weak.lock()) self->goOn(friendRecord);
    });
}

void FriendPillage::goOn(const Value& friendRecord) {
    auto& registry = GameObjectManager::getInstance();
    // Short of energy, the offer to buy it opens and nothing is sent.
    if (!registry.checkUserStatus(ResourceChange{{"energy", -ENERGY_NEEDED}})) return;
    std::vector<Value> pets = troopPets();
    std::weak_ptr<FriendPillage> weak = weak_from_this();
    auto command = std::make_shared<PillageCommand>(friendRecord["fgameuid"].toInt32(), troopIds(),
                                                    [weak, pets](const Value& reply) {
                                                        if (auto self = weak.lock())
                                                            self->onReply(reply, pets);
                                                    });
    command->execute();
}

BattleWorldOption FriendPillage::battleOptions(const Value& reply, std::vector<Value> playerPets) {
    BattleWorldOption option;
    option.battletype = BattleWorldOption::PILLAGE;
    option.zhengxing = formationRecord(reply["friend_zhenfa"]["zhenfaid"].toString());
    const Player* player = GameObjectManager::getInstance().activePlayer();
    option.playerZhengxing =
        player ? formationRecord(std::to_string(player->getDefaultZhenFaDataid())) : Value(nullptr);
    const Value& army = reply["friend_army"];
    for (std::size_t i = 0; army.isArray() && i < army.size(); ++i)
        option.enemyBattles.push_back(army[i].isObject() ? army[i] : Value(nullptr));
    option.playerBattles = std::move(playerPets);
    // The reply is the battle to play.
    option.invadingBattleInfo = reply;
    option.pillageBattleData = reply;
    return option;
}

void FriendPillage::onReply(const Value& reply, std::vector<Value> playerPets) {
    const Value& buff = reply["pillage"];
    if (buff.isObject() && buff.has("buff_expire_time")) {
        try {
            GameObjectManager::getInstance().updatePlayerMulit(buff);
        } catch (const std::invalid_argument& e) {
            log::error(std::string("pillage: the reply's buff is refused: ") + e.what());
        }
    }
    if (!enterBattle_) {
        log::error("pillage: no battle entry; the fight is not shown");
        return;
    }
    enterBattle_(battleOptions(reply, std::move(playerPets)));
}

void connectPillage(GuiFriendListBar& bar, FriendPillage::BattleEntry enterBattle) {
    auto pillage = std::make_shared<FriendPillage>(std::move(enterBattle));
    bar.onPillage = [pillage](const Value& record) { pillage->start(record); };
}

}  // namespace dvk
