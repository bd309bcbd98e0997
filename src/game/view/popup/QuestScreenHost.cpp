/*
 * Hands every caller the same host, built on first use.
 */
#include "game/view/popup/QuestScreenHost.h"

namespace dvk {

QuestScreenHost& QuestScreenHost::get() {
    static QuestScreenHost host;
    return host;
}

}  // namespace dvk
