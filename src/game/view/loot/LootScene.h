#pragma once
// What the drops of one map share: the stage whose loot layer they bounce
// on, the top-most layer they fly in, where each HUD bar is, the loot
// settings (read once) and the random source.

#include <functional>
#include <memory>
#include <optional>

#include "game/view/loot/LootIconMetaInfo.h"
#include "iso/IsoStage.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Geometry.h"

namespace dvk {

struct LootSettings {
    double bounceSecs = 0.6;       // LOOT_BOUNCE_DURATION_SECS (the bounce lasts half)
    double maxBounceWidth = 60;    // LOOT_MAX_BOUNCE_WIDTH
    double flySecs = 0.8;          // LOOT_FLY_TO_TARGET_TIME_SECS
    double collectionFlySecs = 1;  // COLLECTION_LOOT_FLY_TO_TARGET_TIME_SECS
    double fadeSecs = 0.3;         // LOOT_FADE_OUT_TIME_SECS
    // The game settings' values; a key that is missing or not a number keeps
    // the value above and is logged.
    static LootSettings fromGameSettings();
};

struct LootScene {
    std::weak_ptr<iso::IsoStage> stage;
    std::weak_ptr<DisplayContainer> flightLayer;
    // The stage point of a HUD bar, or nothing when the HUD has none.
    std::function<std::optional<Point>(LootTarget)> targetPoint;
    LootSettings settings;
    // Uniform in [0, 1).
    std::function<double()> random;
};

// Where a drop flies while no HUD says where its bar is: the top centre of
// a 1024-wide screen.
inline constexpr Point kDefaultLootTarget{512, 20};

}  // namespace dvk
