/*
 * Logs the player in and copies the reply into the active session. The callback runs last, because
 * the caller's next requests depend on the session fields set before it. A reply with is_access 1
 * returns early, so neither the user id nor the callback is reached.
 */
#include "game/business/UserLoginCommand.h"

#include <exception>

#include "game/business/LoadWallRoadCommand.h"
#include "game/business/UriEncode.h"
#include "game/model/player/GameObjectManager.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "proxy/GameSession.h"

namespace dvk {

UserLoginCommand::UserLoginCommand(std::function<void()> callback)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), buildParams()),
      callback_(std::move(callback)) {}

// Static because it runs in the constructor's initialiser list, before the base class exists.
Value UserLoginCommand::buildParams() {
    GameLog::print("STARTUP_LOGIN_STARTED");
    // These defaults stand when there is no social user or the lookup throws; login goes out
    // either way.
    std::string name = DEBUG_USER_NAME, photo = NO_PROFILE_IMAGE;
    try {
        if (auto user = services().analytics().snsUser()) {
            name = user->first;
            photo = user->second;
        }
    } catch (const std::exception& e) {
        GameLog::printError("Error occurred prior to server call: ", e.what(), "\n");
    }
    GameSession* session = GameSession::activeSession();
    return Value::object({{"snsname", name},
                          {"snsuerphoto", encodeURI(photo)},
                          {"language", session ? session->language : std::string("cn")}});
}

void UserLoginCommand::onSuccess(const Value& data) {
    // The server time is held in seconds and the offset is set in milliseconds: 1000 becomes
    // 1000000.
    DateUtil::setLocalTimeOffsetFromDatabase(DateUtil::server_time * 1000);
    GameSession* session = GameSession::activeSession();
    std::int32_t authcode = data["authcode"].toInt32();
    // A zero code never overwrites one the session already holds; it is logged only when none is
    // held.
    if (authcode == 0 && (!session || session->authcode == 0)) {
        GameLog::print("authcode error");
    } else if (authcode != 0 && session) {
        session->authcode = authcode;
    }
    if (data["is_access"].toInt32() == 1) {
        services().popups().showAccessWarning(AppConfig::text.getText("access_waring"));
        return;
    }
    if (session) {
        // A missing id becomes an empty string, which GameController::goHome treats as not logged
        // in.
        session->gameuid = data["gameuid"].isNullish() ? std::string() : data["gameuid"].toString();
        session->isNewUser = data["isnew"].toInt32();
        if (session->isNewUser == 1) std::make_shared<LoadWallRoadCommand>()->execute();
    }
    if (data.has("version")) GameObjectManager::getInstance().gameVersion = data["version"];
    try {
        // The VIP answer may come later, so the session is looked up again then instead of being
        // captured.
        services().analytics().requestVip([](const Value& vip) {
            if (GameSession* active = GameSession::activeSession()) active->vip_obj = vip;
        });
    } catch (...) {
    }
    GameLog::print("Successfully received player data on login");
    try {
        if (callback_) callback_();
    } catch (const std::exception& e) {
        GameLog::printError("Error occurred in processing of server response: ", e.what(), "\n");
    }
}

}  // namespace dvk
