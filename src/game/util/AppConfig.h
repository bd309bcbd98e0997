#pragma once
// The three property stores of the program: `env` (game_env), `game`
// (game_setting) and `text` (the texts of the chosen language). They exist
// empty from start, are filled once at start-up and only read afterwards.

#include <cstdint>
#include <string_view>

#include "game/util/Config.h"

namespace dvk {

class AppConfig {
  public:
    AppConfig() = delete;

    static Config env;
    static Config game;
    static Config text;

    // Fills the stores in the order text, settings, environment, then checks
    // the settings the energy clock depends on (validateGameSettings).
    static void populate(std::string_view textContent, std::string_view settingsContent,
                         std::string_view envContent);

    // Settings that must be positive numbers. A missing, non-numeric or
    // non-positive value is logged and replaced in the store by its default,
    // so that every reader sees a usable value.
    static constexpr double kDefaultPowerTickTime = 1800000;
    static constexpr std::int32_t kDefaultEnergyRegenerationAmount = 1;
    static void validateGameSettings();

    // The checked values (defaults when the store holds nothing usable).
    static double powerTickTime();
    static std::int32_t energyRegenerationAmount();

    // Empties the three stores (tests, and a fresh start-up).
    static void clear();
};

}  // namespace dvk
