/*
 * Turns a finished battle's rewards into changes on the active player, through GameObjectManager,
 * and returns what the result display needs. Experience and account amounts arrive as gains and
 * are written as new totals, while a drop becomes a piece of gear or a bag count. Nothing here
 * remembers that it ran, so a second call with the same reward adds it again.
 */
#include "game/view/popup/battle/BattleRewardPayment.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "game/quest/TaskActions.h"
#include "game/model/Equipment.h"
#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"

namespace dvk {

namespace {

// A number or a text of digits; anything else is 0.
std::int32_t amountOf(const Value& v) {
    // Fractions are cut toward zero, so 12.9 gives 12. NaN and infinity are caught first because
    // converting them to an integer is undefined.
    const double n = v.isNullish() ? 0 : v.toNumber();
    return std::isfinite(n) ? static_cast<std::int32_t>(n) : 0;
}

// The player's current value as a base for a sum; a field that holds no number counts as 0, so the
// sum stays a number.
double fieldOf(const Player& player, const std::string& name) {
    const double n = player.getProperty(name).toNumber();
    return std::isfinite(n) ? n : 0;
}

// Takes finished totals, not gains. An exception is logged and goes no further, so a failed
// Account write still lets the regular reward be tried.
void writeTotals(const Value& totals) {
    if (totals.asObject().empty()) return;
    try {
        GameObjectManager::getInstance().updatePlayerMulit(totals);
    } catch (const std::exception& e) {
        GameLog::printError("battle reward: ", e.what());
    }
}

}  // namespace

ShownExperience payBattleRewards(const BattleReward& reward, const RegularReward& regular) {
    ShownExperience shown;
    // Set before the player check, so the pets' experience is shown even when there is no active
    // player.
    shown.pets = reward.petexp;
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player) {
        GameLog::printError("battle reward: no active player; nothing is added");
        return shown;
    }
    Value totals = Value::object();
    if (reward.Account.isObject())
        for (const auto& [key, value] : reward.Account.asObject()) {
            const std::int32_t amount = amountOf(value);
            // The quest report and the shown experience come before the field check, so they count
            // even for an amount that is then left out of the totals.
            if (key == "socialxpbad")
                services().quests().updateQuestsTasks(TaskActions::GETVCOIN, "", false, amount,
                                                      true);
            if (key == "exp") shown.player += amount;
            if (!Player::hasScalarProperty(key)) {
                GameLog::printError("battle reward: the player has no field ", key.str(),
                                    "; left out");
                continue;
            }
            totals.set(key, fieldOf(*player, key) + amount);
        }
    // Must be written before the regular totals are built, as those read the player again. With
    // 100 exp, 30 from Account and 20 regular, the writes are 130 and then 150; reading too early
    // would give 120 and lose the 30.
    writeTotals(totals);
    Value regularTotals = Value::object();
    regularTotals.set("coin", fieldOf(*player, "coin") + regular.coin);
    regularTotals.set("exp", fieldOf(*player, "exp") + regular.exp);
    writeTotals(regularTotals);
    shown.player += regular.exp;
    return shown;
}

std::optional<WonDrop> takeBattleDrop(const Value& drop) {
    if (!drop.isObject()) return std::nullopt;
    GameObjectManager& objects = GameObjectManager::getInstance();
    const std::string type = drop["reward_type"].toString();
    WonDrop shown;
    if (type == "Equipment") {
        auto piece = std::make_shared<PlayerEquipment>();
        PlayerEquipment::fields().fill(*piece, drop, FillSource::Server,
                                       PlayerEquipment::kClassName);
        // The record supplies only the picture and the name: without one the gear is still added
        // and both stay empty. The lookup reads the piece, so it has to come before the move
        // below.
        if (const Equipment* record = objects.getEquipmentById(RecordKey(piece->itemid))) {
            shown.picture = MapConfig::getInstance().getEquipmentAssectUrl(
                record->baseCacheKey(piece->quality));
            shown.name = AppConfig::text.getText(record->getNameKey());
        } else {
            GameLog::printError("battle reward: no Equipment ", piece->itemid);
        }
        objects.addUserEquipment(std::move(piece));
        return shown;
    }
    if (type == "Item") {
        const Value& id = drop["id"];
        objects.updatePlayerPackageById(id, "item", amountOf(drop["count"]));
        if (const Item* item = objects.getItemById(RecordKey(id.toString()))) {
            shown.picture = MapConfig::getInstance().getItemAssectUrl(item->base_cache_key);
            shown.name = AppConfig::text.getText(item->base_cache_key);
        } else {
            GameLog::printError("battle reward: no Item ", id.toString());
        }
        return shown;
    }
    GameLog::printError("battle reward: unknown reward_type \"", type, "\"; nothing is added");
    // No value means that nothing was won, unlike a drop with empty texts, which was added but has
    // no record.
    return std::nullopt;
}

bool noteUnlockedPet(const std::string& petKindId) {
    if (petKindId.empty() || services().hud().state() != IHudService::BATTLE) return false;
    IPetEquipmentService& pets = services().petEquipment();
    if (!pets.showUnLockInfo(petKindId)) return false;
    pets.addNeedShow(petKindId);
    GameObjectManager& objects = GameObjectManager::getInstance();
    if (Player* player = objects.activePlayer()) {
        // The list is joined by commas: "3,7" with "9" becomes "3,7,9", and an empty list becomes
        // "9" with no leading comma.
        const std::string list =
            player->unlockpets.isNullish() ? "" : player->unlockpets.toString();
        try {
            objects.updatePlayer("unlockpets",
                                 Value(list.empty() ? petKindId : list + "," + petKindId));
        } catch (const std::exception& e) {
            GameLog::printError("battle reward: ", e.what());
        }
    }
    // The notice is already queued here, so the result is true even without a player or after a
    // failed write.
    return true;
}

}  // namespace dvk
