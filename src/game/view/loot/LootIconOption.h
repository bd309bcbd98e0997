#pragma once
// The loot settings the battle drops read, as one set made at first use
// from the game settings. A key that is missing or not a number keeps the
// value below and is logged, as for the home drops.

#include "game/util/Singleton.h"

namespace dvk {

class LootIconOption : public Singleton<LootIconOption> {
public:
    static constexpr const char* kClassName = "dvk::LootIconOption";
    explicit LootIconOption(Guard g);

    double LOOT_RESULT_SHOW_SCROLL_DISTANCE = 40;
    double LOOT_MAX_BOUNCE_HEIGHT = 60;
    double LOOT_MIN_BOUNCE_HEIGHT = 30;
    double LOOT_MAX_BOUNCE_WIDTH = 60;
    double LOOT_MIN_BOUNCE_WIDTH = 20;
    double LOOT_BOUNCE_DURATION_SECS = 0.6;
    double LOOT_ICON_SCALE = 1;
    double LOOT_FADE_OUT_TIME_SECS = 0.3;
    double LOOT_FLY_TO_TARGET_TIME_SECS = 0.8;
    double COLLECTION_LOOT_FLY_TO_TARGET_TIME_SECS = 1;
    // Fixed; not read from the settings.
    double LOOT_RESULT_SHOW_TIME_SECS = 1;
};

}  // namespace dvk
