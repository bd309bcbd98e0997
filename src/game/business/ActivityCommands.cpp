/*
 * Applies the success replies of the activity commands. Rewards and records go into the game's
 * managers, the HUD and popups are brought up to date, and the caller's callback, where the
 * command has one, runs last so that it sees the new state. Failures are left to the base class.
 */
#include "game/business/ActivityCommands.h"

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/DateUtil.h"
#include "proxy/GameSession.h"

namespace dvk {

void ActivityCommand::onSuccess(const Value& data) {
    GameObjectManager::getInstance().activityRecord.set(act_, data["activity"]);
    if (callback_) callback_(data);
}

void ActivityGiftBagCommand::onSuccess(const Value& data) {
    if (act_ == "xinshoulibao") {
        // The loading screen of the claim goes with every reply.
        services().root().hideMask();
        // The gift bag closes only when a reward came; a reply without one leaves it open.
        if (data.has("reward")) {
            GameUtils::addReward(data["reward"]);
            services().hud().closeActive(id_);
            services().popups().closeGiftBag();
        }
    } else if (act_ == "loginactivity" && !data.isNullish()) {
        // The login state below is updated whether or not the reply holds a reward.
        if (data.has("reward")) GameUtils::addReward(data["reward"]);
        if (Player* p = GameObjectManager::getInstance().activePlayer())
            p->setLoginActivity(data["loginactivity"]);
    }
    // Runs for every act, including those that match neither branch above.
    GameObjectManager::getInstance().activityRecord.set(act_, data["activity"]);
    if (callback_) callback_(data);
}

void DailyLoginCommand::onSuccess(const Value& data) {
    auto& gom = GameObjectManager::getInstance();
    // Merges instead of replacing: a stored {a: 1, b: 2} and a reply {b: 3} leave {a: 1, b: 3}.
    if (data["daily_record"].isObject()) {
        if (!gom.dailyReward.isObject()) gom.dailyReward = Value::object();
        for (const auto& [k, v] : data["daily_record"].asObject()) gom.dailyReward.set(k, v);
    }
    if (data.has("daily_reward")) GameUtils::addReward(data["daily_reward"]);
    if (data.has("reward")) GameUtils::addReward(data["reward"]);
    GameSession* session = GameSession::activeSession();
    // Read after the merge, so a time sent in this very reply counts. It is multiplied by 1000
    // below to compare with a clock in milliseconds; zero means no claim.
    double updated = gom.dailyReward["updatetime"].toNumber();
    // Claimed today: the whole date counts, not the day of the month alone.
    if (session && session->openvip() && updated > 0 &&
        DateUtil::sameCalendarDay(updated * 1000, DateUtil::getDatabaseMillisForRightNow()))
        services().hud().changeActivityIconSkin("dvk.gameUI.ActivityVIPR", "ActivityVIP");
    services().hud().refreshActivityIcon();
    if (callback_) callback_(data);
}

void PromotionAPICommand::onSuccess(const Value& data) {
    const Value& res = data["res"];
    // The error field must be present and zero; a reply without it finishes the activity just like
    // a real error.
    if (res.has("error") && res["error"].toInt32() == 0)
        services().popups().queuePromotion(res);
    else
        services().popups().finishActivity("promotion");
}

}  // namespace dvk
