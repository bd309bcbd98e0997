/*
 * Guards the active player against unusable reply values: a record must be an object, and a
 * balance must be a finite number or a string that converts to one. Without an active player both
 * functions change nothing.
 */
#include "game/business/TimeQueueReply.h"

#include <cmath>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/GameLog.h"

namespace dvk::timequeue {

void store(const Value& record) {
    if (!record.isObject()) return;
    if (Player* p = GameObjectManager::getInstance().activePlayer())
        p->updataUserTimeQueueOne(record);
}

void setPoints(const Value& points) {
    if (!points.isNumber() && !points.isString()) return;
    double n = points.toNumber();
    if (!std::isfinite(n)) {
        GameLog::printError("Ignored a points balance that is no number: ", points);
        return;
    }
    if (GameObjectManager::getInstance().activePlayer())
        GameObjectManager::getInstance().updatePlayer("points", Value(static_cast<int>(n)));
}

}  // namespace dvk::timequeue
