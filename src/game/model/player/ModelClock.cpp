/*
 * Forwards to the date utility, so no reading is kept here.
 */
#include "game/model/player/ModelClock.h"

#include "game/util/DateUtil.h"

namespace dvk {

double serverNowMs() {
    return DateUtil::getDatabaseMillisForRightNow();
}

}  // namespace dvk
