#include "game/business/AmfErrorManager.h"

#include <cctype>

#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"

namespace dvk {

namespace {

// A key's text, or nothing when the store does not hold it (its lookup then
// answers the key itself).
std::string textOrNothing(const std::string& key) {
    std::string t = AppConfig::text.getValue(key);
    return t == key ? std::string() : t;
}

void append(std::string& out, const std::string& part) {
    if (part.empty()) return;
    bool spaced = out.empty() || std::isspace(static_cast<unsigned char>(out.back())) ||
                  std::isspace(static_cast<unsigned char>(part.front()));
    if (!spaced) out += ' ';
    out += part;
}

}  // namespace

std::string AmfErrorManager::shownText(const Value& errorMsg) {
    // a server may send its message as a number (or a flag): shown as text;
    // a list or an object is no message
    if (errorMsg.isString() || errorMsg.isNumber() || errorMsg.isBool())
        return errorMsg.toString();
    return std::string();
}

std::string AmfErrorManager::messageOf(const Value& entry) {
    std::string message;
    append(message, textOrNothing("server_error"));
    append(message, textOrNothing("errorMsg"));
    append(message, shownText(entry["errorMsg"]));
    return message;
}

void AmfErrorManager::showError(const Value& entry) {
    ConfirmRequest r;
    r.message = messageOf(entry);
    r.onOk = [] { onOk(); };
    services().popups().showConfirm(std::move(r), true, IPopupService::IMMEDIATE);
}

void AmfErrorManager::onOk() {
    services().root().showMask();
    services().popups().closeAll();
    services().root().exitBattleWorld();
    services().root().enterMapWorld("HOME", "DEFAULT");
    services().help().stopHelp();
    services().map().goHome();
}

}  // namespace dvk
