/*
 * Runs a fight against a friend as a chain of callbacks: formation check, energy check, server
 * command, reply, battle entry. The callbacks hold the object weakly, so the chain ends silently
 * if it is gone by then. The player's pets are collected when the command is built and travel with
 * it to the reply.
 */
#include "game/view/gui/FriendPillage.h"

#include <stdexcept>

#include "game/business/BattleCommands.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/view/gui/GuiFriendListBar.h"
#include "runtime/Log.h"

namespace dvk {

Value FriendPillage::troopIds() {
    Value ids = Value::array();
    // An empty cell is sent as 0 and not skipped, so that an id's index still names its cell.
    for (const auto& pet : GameObjectManager::getInstance().getSpecPetInCurrentlyZhenfa())
        ids.push(pet ? pet->dataid() : 0);
    return ids;
}

BattleWorldOption::Army FriendPillage::troopPets() {
    return GameObjectManager::getInstance().getSpecPetInCurrentlyZhenfa();
}

void FriendPillage::start(const Value& friendRecord) {
    // Needs an owning shared_ptr, as connectPillage creates: without one the weak pointer is empty
    // and the callback does nothing.
    std::weak_ptr<FriendPillage> weak = weak_from_this();
    GameObjectManager::getInstance().checkZhenfaPosition([weak, friendRecord] {
        if (auto self = weak.lock()) self->goOn(friendRecord);
    });
}

void FriendPillage::goOn(const Value& friendRecord) {
    auto& registry = GameObjectManager::getInstance();
    // Short of energy, the offer to buy it opens and nothing is sent.
    if (!registry.checkUserStatus(ResourceChange{{"energy", -ENERGY_NEEDED}})) return;
    // Taken before sending, so a formation changed while the server answers does not alter who
    // fights.
    BattleWorldOption::Army pets = troopPets();
    std::weak_ptr<FriendPillage> weak = weak_from_this();
    auto command = std::make_shared<PillageCommand>(friendRecord["fgameuid"].toInt32(), troopIds(),
                                                    [weak, pets](const Value& reply) {
                                                        if (auto self = weak.lock())
                                                            self->onReply(reply, pets);
                                                    });
    command->execute();
}

BattleWorldOption FriendPillage::battleOptions(const Value& reply,
                                                BattleWorldOption::Army playerPets) {
    BattleWorldOption option;
    option.battletype = BattleWorldOption::PILLAGE;
    option.zhengxing = battleoptions::formation(reply["friend_zhenfa"]["zhenfaid"].toString());
    option.playerZhengxing = battleoptions::defaultFormation();
    option.enemyBattles = battleoptions::petsFromArmy(reply["friend_army"]);
    option.playerBattles = std::move(playerPets);
    // The reply is the battle to play.
    option.invadingBattleInfo = reply;
    return option;
}

void FriendPillage::onReply(const Value& reply, BattleWorldOption::Army playerPets) {
    const Value& buff = reply["pillage"];
    // The buff is optional and is applied before the battle opens. A refused one is only logged,
    // and the fight is still shown.
    if (buff.isObject() && buff.has("buff_expire_time")) {
        try {
            GameObjectManager::getInstance().updatePlayerMulit(buff);
        } catch (const std::invalid_argument& e) {
            log::error(std::string("pillage: the reply's buff is refused: ") + e.what());
        }
    }
    // Calling an empty std::function would throw, so this case ends with a log line.
    if (!enterBattle_) {
        log::error("pillage: no battle entry; the fight is not shown");
        return;
    }
    enterBattle_(battleOptions(reply, std::move(playerPets)));
}

void connectPillage(GuiFriendListBar& bar, FriendPillage::BattleEntry enterBattle) {
    auto pillage = std::make_shared<FriendPillage>(std::move(enterBattle));
    // The handler owns the pillage and keeps it alive between clicks; once the handler is gone, a
    // pending reply finds nothing to call.
    bar.onPillage = [pillage](const Value& record) { pillage->start(record); };
}

}  // namespace dvk
