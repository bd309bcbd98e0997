/*
 * Holds the three stores and guards the two settings of the energy clock. A single check,
 * unusable(), decides both when start-up writes defaults into the game store and when a getter
 * falls back to them, so the two agree on what counts as usable.
 */
#include "game/util/AppConfig.h"

#include <cmath>

#include "game/util/GameConfigEnum.h"
#include "runtime/Log.h"

namespace dvk {

Config AppConfig::env;
Config AppConfig::game;
Config AppConfig::text;

void AppConfig::populate(std::string_view textContent, std::string_view settingsContent,
                         std::string_view envContent) {
    text.populate(textContent);
    game.populate(settingsContent);
    // Runs after the game store is filled, because it reads and may overwrite entries there;
    // populating later would bring the bad values back.
    validateGameSettings();
    env.populate(envContent);
}

namespace {

// The reason a setting is unusable, or empty when it is fine.
std::string unusable(const Config& store, const char* key, bool wholeNumber) {
    // A missing key is told apart first, so the log can say "missing" instead of quoting a value
    // that is not there.
    if (!store.hasKey(key)) return "missing";
    const double n = store.getNumberValue(key);
    if (std::isnan(n)) return "not a number (\"" + store.getValue(key) + "\")";
    // A whole-number setting is judged by its truncated value: 0.5 is refused as an amount because
    // it becomes 0, yet passes as a tick time.
    const double v = wholeNumber ? std::trunc(n) : n;
    if (!std::isfinite(v) || v <= 0) return "not above 0 (\"" + store.getValue(key) + "\")";
    return {};
}

}  // namespace

void AppConfig::validateGameSettings() {
    const std::string tick = unusable(game, GameConfigEnum::POWER_TICK_TIME, false);
    if (!tick.empty()) {
        log::error(std::string("game_setting: ") + GameConfigEnum::POWER_TICK_TIME + " is " + tick +
                   "; using " + numberToString(kDefaultPowerTickTime));
        game.setValue(GameConfigEnum::POWER_TICK_TIME, numberToString(kDefaultPowerTickTime));
    }
    // Checked as a whole number because energyRegenerationAmount() converts it to an integer.
    const std::string amount = unusable(game, GameConfigEnum::ENERGY_REGENERATION_AMOUNT, true);
    if (!amount.empty()) {
        log::error(std::string("game_setting: ") + GameConfigEnum::ENERGY_REGENERATION_AMOUNT +
                   " is " + amount + "; using " + std::to_string(kDefaultEnergyRegenerationAmount));
        game.setValue(GameConfigEnum::ENERGY_REGENERATION_AMOUNT,
                      std::to_string(kDefaultEnergyRegenerationAmount));
    }
}

double AppConfig::powerTickTime() {
    // Checked again on each read, so the getter gives 1800000 even before populate() has run or
    // after the store was changed.
    if (!unusable(game, GameConfigEnum::POWER_TICK_TIME, false).empty()) {
        return kDefaultPowerTickTime;
    }
    return game.getNumberValue(GameConfigEnum::POWER_TICK_TIME);
}

std::int32_t AppConfig::energyRegenerationAmount() {
    if (!unusable(game, GameConfigEnum::ENERGY_REGENERATION_AMOUNT, true).empty()) {
        return kDefaultEnergyRegenerationAmount;
    }
    // The fraction is dropped here as in the check, so 2.7 gives 2.
    return dvk::toInt32(game.getNumberValue(GameConfigEnum::ENERGY_REGENERATION_AMOUNT));
}

void AppConfig::clear() {
    // With the stores emptied, the two getters return their defaults until populate() runs again.
    env.populate("");
    game.populate("");
    text.populate("");
}

}  // namespace dvk
