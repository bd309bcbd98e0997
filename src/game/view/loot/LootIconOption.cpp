/*
 * Overwrites the default member values with numbers from the game settings, once, while the single
 * instance is being made. Later changes to the settings do not reach it.
 */
#include "game/view/loot/LootIconOption.h"

#include <cmath>

#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"

namespace dvk {

namespace {

// The value is both fallback and result: it arrives holding the default and is replaced only by a
// real number. A setting of 0 or below is accepted, since only NaN is refused.
void read(const char* key, double& value) {
    const double v = AppConfig::game.getNumberValue(key);
    if (std::isnan(v)) {
        GameLog::printError("loot: the game setting ", key, " is not a number; using ", value);
        return;
    }
    value = v;
}

}  // namespace

LootIconOption::LootIconOption(Guard g) : Singleton(g) {
    read("LOOT_RESULT_SHOW_SCROLL_DISTANCE", LOOT_RESULT_SHOW_SCROLL_DISTANCE);
    read("LOOT_MAX_BOUNCE_HEIGHT", LOOT_MAX_BOUNCE_HEIGHT);
    read("LOOT_MIN_BOUNCE_HEIGHT", LOOT_MIN_BOUNCE_HEIGHT);
    read("LOOT_MAX_BOUNCE_WIDTH", LOOT_MAX_BOUNCE_WIDTH);
    read("LOOT_MIN_BOUNCE_WIDTH", LOOT_MIN_BOUNCE_WIDTH);
    read("LOOT_BOUNCE_DURATION_SECS", LOOT_BOUNCE_DURATION_SECS);
    read("LOOT_ICON_SCALE", LOOT_ICON_SCALE);
    read("LOOT_FADE_OUT_TIME_SECS", LOOT_FADE_OUT_TIME_SECS);
    read("LOOT_FLY_TO_TARGET_TIME_SECS", LOOT_FLY_TO_TARGET_TIME_SECS);
    read("COLLECTION_LOOT_FLY_TO_TARGET_TIME_SECS", COLLECTION_LOOT_FLY_TO_TARGET_TIME_SECS);
}

}  // namespace dvk
