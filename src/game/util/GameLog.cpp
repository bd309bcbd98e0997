#include "game/util/GameLog.h"

#include "runtime/Log.h"

namespace dvk {

bool GameLog::printing() {
    return log::wanted(log::Level::Debug);
}

void GameLog::writeDebug(const std::string& text) {
    log::debug(text);
}

// There is no hosting page to forward to; the developer log takes the line.
void GameLog::writeError(const std::string& text) {
    log::info(text);
}

}  // namespace dvk
