/*
 * Spreads the second batch of login data over the player, the object manager and the popups. Parts
 * of the reply are optional, and a missing key leaves the present state as it was; player-bound
 * parts also need an active player. Quests are initialised after all parts are stored, and a
 * request for the gamble state follows last.
 */
#include "game/business/LoadNecessaryCommand.h"

#include "game/business/GambleCommand.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/services/GameServices.h"

namespace dvk {

namespace {

// Keeps empty pieces: "a,,b" gives three entries, the middle one empty. Empty text gives one empty
// entry, not an empty array, which is why the caller tests for it first.
Value splitComma(const std::string& text) {
    Value out = Value::array();
    std::size_t start = 0;
    while (true) {
        auto pos = text.find(',', start);
        out.push(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) break;
        start = pos + 1;
    }
    return out;
}

}  // namespace

void LoadNecessaryCommand::onSuccess(const Value& data) {
    auto& gom = GameObjectManager::getInstance();
    Player* player = gom.activePlayer();
    if (data.has("package")) gom.setActivePlayerPackage(data["package"]);
    if (data.has("pve") && player) {
        auto status = std::make_shared<PlayerPVEStatus>();
        applyProperties(*status, data["pve"]);
        player->pveBattleStatus = status;
        // Comes after the new status is assigned, so the cover is drawn from it.
        services().hud().updatePveCover();
    }
    if (data.has("mail_has_sent")) gom.mailHasSentList = data["mail_has_sent"];
    if (data.has("zhenfa") && player) player->zhenfa = data["zhenfa"];
    if (data.has("unlock_item_list")) {
        Value ids = Value::array();
        const Value& list = data["unlock_item_list"];
        // Reduces the rows to their item ids, in reply order and with repeats kept.
        for (std::size_t i = 0; i < list.size(); ++i) ids.push(list[i]["itemid"]);
        gom.unlockItemList = ids;
    }
    if (data.has("equipment") && player) player->assignEquipment(data["equipment"]);
    if (data.has("userTechs") && player) {
        // A value of another type, such as null, counts as no active techs, and the player's techs
        // then stay unchanged.
        std::string activate = data["userTechs"]["activate"].isString()
                                   ? data["userTechs"]["activate"].asString()
                                   : "";
        if (!activate.empty()) player->assignTech(splitComma(activate));
    }
    if (data.has("activityids") && player) player->setActivityArr(data["activityids"]);
    if (data.has("userArenaReward")) {
        const Value& reward = data["userArenaReward"];
        const Value& info = reward["data"];
        // The popup is queued only for a reward that names its player and whose status reads 0; a
        // status of 1 queues nothing.
        if (info.has("gameuid") && info.has("status") && info["status"].toInt32() == 0 &&
            info["status"].toString() != "")
            services().popups().queueArenaRankReward(reward);
    }
    if (data.has("loginactivity") && player) player->setLoginActivity(data["loginactivity"]);
    if (data.has("unlockpets") && player) player->unlockpets = data["unlockpets"];
    services().map().initQuest();
    // The reply to this act fills both the gamble and the exchange state. The exchange id is 0
    // because nothing is being exchanged.
    std::make_shared<GambleCommand>(GambleCommand::GETEXCHAGE, Value::array({1, 2}), 0)->execute();
}

}  // namespace dvk
