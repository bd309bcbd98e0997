#include "game/business/AmfErrorManager.h"

#include "game/business/BusinessServices.h"

namespace dvk {

void AmfErrorManager::showError(const Value& entry) {
    std::string message = businessText("server_error") + "errorMsg" + entry["errorMsg"].toString();
    if (!entry["errorMsg"].isString()) message = businessText("server_error") + "errorMsg";
    const auto& s = BusinessServices::current();
    if (s.showConfirm) s.showConfirm(message, [] { onOk(); });
}

void AmfErrorManager::onOk() {
    const auto& s = BusinessServices::current();
    callHook(s.showLoadingScreen);
    callHook(s.closeAllPopups);
    callHook(s.exitBattleWorld);
    callHook(s.enterMapWorld, std::string("HOME"), std::string("DEFAULT"));
    callHook(s.stopHelp);
    callHook(s.goHome);
}

}  // namespace dvk
