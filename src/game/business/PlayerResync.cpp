/*
 * Keeps one process-wide flag that stays set until clear() is called.
 */
#include "game/business/PlayerResync.h"

namespace dvk::PlayerResync {

namespace {
bool stale = false;
}

void markStale() {
    stale = true;
}
bool isStale() {
    return stale;
}
void clear() {
    stale = false;
}

}  // namespace dvk::PlayerResync
