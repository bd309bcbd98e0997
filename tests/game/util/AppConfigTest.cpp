/*
 * Checks the three global stores that one populate call fills, and the repair of two energy
 * settings during that call. An unusable setting is replaced by its default in the store itself,
 * so direct reads and the AppConfig readers agree. The stores are static and outlive a test, so
 * the fixture clears them on both sides. The last two tests look only at the key lists and need no
 * store.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/util/AppConfig.h"
#include "game/util/GameConfigEnum.h"
#include "game/util/TextConfigEnum.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

class AppConfigTest : public ::testing::Test {
  protected:
    void SetUp() override { AppConfig::clear(); }
    void TearDown() override { AppConfig::clear(); }
};

TEST_F(AppConfigTest, PopulateFillsEachStoreFromItsFile) {
    // The arguments are the text, game and environment contents, in that order.
    AppConfig::populate("coin=gold", "POWER_TICK_TIME=60000\nENERGY_REGENERATION_AMOUNT=2",
                        "assets_url=/a/\nmsg={coin}");
    EXPECT_EQ(AppConfig::text.getValue("coin"), "gold");
    EXPECT_EQ(AppConfig::game.getNumberValue(GameConfigEnum::POWER_TICK_TIME), 60000);
    EXPECT_EQ(AppConfig::env.getValue("assets_url"), "/a/");
    // Env values see the text store's placeholders.
    EXPECT_EQ(AppConfig::env.getValue("msg"), "gold");
    EXPECT_EQ(AppConfig::powerTickTime(), 60000);
    EXPECT_EQ(AppConfig::energyRegenerationAmount(), 2);
}

TEST_F(AppConfigTest, EnergySettingsAreValidated) {
    struct Case {
        const char* settings;
        double tick;
        std::int32_t amount;
        bool logged;
    };
    // A tick must be a number above 0 and may have a fraction, so 2.5 stays. The amount is cut to
    // a whole number first: 2.9 becomes 2 and passes, while 0.5 becomes 0 and falls back to 1.
    // Missing, negative and non-numeric values fall back too.
    const Case cases[] = {
        {"POWER_TICK_TIME=1000\nENERGY_REGENERATION_AMOUNT=3", 1000, 3, false},
        {"", 1800000, 1, true},
        {"POWER_TICK_TIME=0\nENERGY_REGENERATION_AMOUNT=0", 1800000, 1, true},
        {"POWER_TICK_TIME=-5\nENERGY_REGENERATION_AMOUNT=-1", 1800000, 1, true},
        {"POWER_TICK_TIME=soon\nENERGY_REGENERATION_AMOUNT=many", 1800000, 1, true},
        {"POWER_TICK_TIME=\nENERGY_REGENERATION_AMOUNT=0.5", 1800000, 1, true},
        {"POWER_TICK_TIME=2.5\nENERGY_REGENERATION_AMOUNT=2.9", 2.5, 2, false},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so an earlier complaint cannot count for a valid row.
        log::Capture cap;
        AppConfig::populate("", c.settings, "");
        EXPECT_EQ(AppConfig::game.getNumberValue(GameConfigEnum::POWER_TICK_TIME), c.tick)
            << c.settings;
        EXPECT_EQ(AppConfig::game.getIntValue(GameConfigEnum::ENERGY_REGENERATION_AMOUNT), c.amount)
            << c.settings;
        EXPECT_EQ(AppConfig::powerTickTime(), c.tick) << c.settings;
        EXPECT_EQ(AppConfig::energyRegenerationAmount(), c.amount) << c.settings;
        // Either setting's message is enough; in the rows that expect one, both settings are bad.
        EXPECT_EQ(cap.contains("game_setting: POWER_TICK_TIME") ||
                      cap.contains("game_setting: ENERGY_REGENERATION_AMOUNT"),
                  c.logged)
            << c.settings;
    }
}

// Nothing is populated here: SetUp has just emptied the stores, and the readers must still give
// usable values.
TEST_F(AppConfigTest, ReadersBeforeTheFillSeeDefaults) {
    EXPECT_EQ(AppConfig::powerTickTime(), AppConfig::kDefaultPowerTickTime);
    EXPECT_EQ(AppConfig::energyRegenerationAmount(), AppConfig::kDefaultEnergyRegenerationAmount);
}

TEST(GameConfigEnumTest, KeysAreTheirNamesAndComplete) {
    // The set drops repeats, so an equal count for the array and the set proves the keys distinct.
    std::set<std::string> keys(std::begin(GameConfigEnum::ALL), std::end(GameConfigEnum::ALL));
    EXPECT_EQ(std::size(GameConfigEnum::ALL), 104u);
    EXPECT_EQ(keys.size(), 104u);
    EXPECT_EQ(std::size(GameConfigEnum::READ), 20u);
    // Here the constant's name and its key differ: a settings file has to use the longer one.
    EXPECT_STREQ(GameConfigEnum::_SCALE, "AVATAR_SCALE");
    EXPECT_TRUE(keys.count("POWER_TICK_TIME"));
    // Whatever is listed as read must also be in the complete list.
    for (const char* k : GameConfigEnum::READ) EXPECT_TRUE(keys.count(k)) << k;
}

TEST(TextConfigEnumTest, TwentyFiveDistinctKeys) {
    // A repeated key would shrink the set below 25.
    std::set<std::string> keys(std::begin(TextConfigEnum::ALL), std::end(TextConfigEnum::ALL));
    EXPECT_EQ(keys.size(), 25u);
    EXPECT_STREQ(TextConfigEnum::UNKNOWN_TERMINAL_ERROR_POPUP_TITLE,
                 "unknownTerminalErrorPopupTitle");
}

}  // namespace
}  // namespace dvk
