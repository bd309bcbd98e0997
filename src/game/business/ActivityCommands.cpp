#include "game/business/ActivityCommands.h"

#include <ctime>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/DateUtil.h"
#include "proxy/GameSession.h"

namespace dvk {

namespace {

int dayOfMonth(double serverMs) {
    std::time_t t = static_cast<std::time_t>(serverMs / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_mday;
}

}  // namespace

void ActivityCommand::onSuccess(const Value& data) {
    GameObjectManager::getInstance().activityRecord.set(act_, data["activity"]);
    if (callback_) callback_(data);
}

void ActivityGiftBagCommand::onSuccess(const Value& data) {
    if (act_ == "xinshoulibao" && data.has("reward")) {
        GameUtils::addReward(data["reward"]);
        services().hud().closeActive(id_);
        services().root().hideMask();
        services().popups().closeGiftBag();
    } else if (act_ == "loginactivity" && !data.isNullish()) {
        if (data.has("reward")) GameUtils::addReward(data["reward"]);
        if (Player* p = GameObjectManager::getInstance().activePlayer())
            p->setLoginActivity(data["loginactivity"]);
    }
    GameObjectManager::getInstance().activityRecord.set(act_, data["activity"]);
    if (callback_) callback_(data);
}

void DailyLoginCommand::onSuccess(const Value& data) {
    auto& gom = GameObjectManager::getInstance();
    if (data["daily_record"].isObject()) {
        if (!gom.dailyReward.isObject()) gom.dailyReward = Value::object();
        for (const auto& [k, v] : data["daily_record"].asObject()) gom.dailyReward.set(k, v);
    }
    if (data.has("daily_reward")) GameUtils::addReward(data["daily_reward"]);
    if (data.has("reward")) GameUtils::addReward(data["reward"]);
    GameSession* session = GameSession::activeSession();
    double updated = gom.dailyReward["updatetime"].toNumber();
    if (session && session->openvip() && updated > 0 &&
        dayOfMonth(updated * 1000) == dayOfMonth(DateUtil::getDatabaseMillisForRightNow()))
        services().hud().changeActivityIconSkin("dvk.gameUI.ActivityVIPR", "ActivityVIP");
    services().hud().refreshActivityIcon();
}

void PromotionAPICommand::onSuccess(const Value& data) {
    const Value& res = data["res"];
    if (res.has("error") && res["error"].toInt32() == 0)
        services().popups().queuePromotion(res);
    else
        services().popups().finishActivity("promotion");
}

}  // namespace dvk
