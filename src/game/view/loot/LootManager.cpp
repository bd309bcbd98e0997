/*
 * Owns the drops of the current map and passes them the shared scene they refer to. showLootIcon
 * creates and places a drop, and the drop calls back into forget when it ends. Since that callback
 * changes drops_, code that ends several drops walks a separate list. The drops keep a reference
 * to scene_, so they must be disposed while the manager still exists.
 */
#include "game/view/loot/LootManager.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "game/model/player/GameUtils.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "runtime/Runtime.h"

namespace dvk {

namespace {

double readSetting(const char* key, double fallback) {
    double v = AppConfig::game.getNumberValue(key);
    if (std::isnan(v)) {
        GameLog::printError("loot: the game setting ", key, " is not a number; using ", fallback);
        return fallback;
    }
    return v;
}

// The engine is seeded once and kept between calls. Results include 0 but not 1.
double uniform() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0, 1)(engine);
}

}  // namespace

LootSettings LootSettings::fromGameSettings() {
    LootSettings s;
    s.bounceSecs = readSetting("LOOT_BOUNCE_DURATION_SECS", s.bounceSecs);
    s.maxBounceWidth = readSetting("LOOT_MAX_BOUNCE_WIDTH", s.maxBounceWidth);
    s.flySecs = readSetting("LOOT_FLY_TO_TARGET_TIME_SECS", s.flySecs);
    s.collectionFlySecs =
        readSetting("COLLECTION_LOOT_FLY_TO_TARGET_TIME_SECS", s.collectionFlySecs);
    s.fadeSecs = readSetting("LOOT_FADE_OUT_TIME_SECS", s.fadeSecs);
    return s;
}

LootManager::~LootManager() {
    // drops_ is moved out first, so forget finds nothing in it and returns without erasing or
    // scheduling anything.
    for (const auto& drop : std::vector<LootItemIconPtr>(std::move(drops_))) drop->dispose();
}

void LootManager::attach(std::weak_ptr<iso::IsoStage> stage,
                         std::weak_ptr<DisplayContainer> flightLayer,
                         std::function<std::optional<Point>(LootTarget)> targetPoint) {
    scene_.stage = std::move(stage);
    scene_.flightLayer = std::move(flightLayer);
    scene_.targetPoint = std::move(targetPoint);
}

void LootManager::setSettings(const LootSettings& settings) {
    scene_.settings = settings;
    settingsRead_ = true;
}

bool LootManager::canDrop(const LootDrop& drop) {
    LootItem item(drop.quantity, drop.itemId, drop.collectionItemId);
    // A collection drop passes without an item record; any other drop needs one.
    if (drop.collectionItemId.empty() && !item.item()) {
        GameLog::printError("loot: no item has the id \"", drop.itemId, "\"; no drop");
        return false;
    }
    if (lootIconSourceOf(item.type()) == LootIconSource::None) {
        GameLog::printError("loot: a drop of type \"", item.type(), "\" (item ", drop.itemId,
                            ") has no icon; no drop");
        return false;
    }
    return true;
}

void LootManager::showLootIcon(const LootDrop& drop, double x, double y, double z) {
    // Settings given earlier through setSettings win. Otherwise the first drop shown reads them,
    // and later drops reuse them.
    if (!settingsRead_) setSettings(LootSettings::fromGameSettings());
    if (!scene_.random) scene_.random = uniform;
    auto icon =
        std::make_shared<LootItemIcon>(LootItem(drop.quantity, drop.itemId, drop.collectionItemId),
                                       scene_, [this](LootItemIcon& done) { forget(done); });
    // The bounce measures from the current position, so the drop is moved before it is added to
    // the map.
    icon->moveTo(x, y, z);
    // Stored before addToMap, because a drop without a picture ends inside that call and forget
    // must be able to find it.
    drops_.push_back(icon);
    icon->addToMap();
}

void LootManager::forget(LootItemIcon& drop) {
    // Kept alive until the end of this call: the drop may be the caller.
    auto it = std::find_if(drops_.begin(), drops_.end(),
                           [&](const LootItemIconPtr& p) { return p.get() == &drop; });
    if (it == drops_.end()) return;
    LootItemIconPtr held = *it;
    drops_.erase(it);
    // The empty callback only carries the last reference, so the drop is released after its own
    // dispose has returned.
    Runtime::scheduler().callLater([held] {});
}

void LootManager::clear() {
    // Pending drops are cancelled first, so that none is placed after the list has been emptied.
    GameUtils::cancelPendingLoot();
    for (const auto& drop : std::vector<LootItemIconPtr>(drops_)) drop->dispose();
    drops_.clear();
}

}  // namespace dvk
