// The sample start files in assets/ hold every key the foundation reads.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "game/util/AppConfig.h"
#include "game/util/GameConfigEnum.h"
#include "game/util/GameTextParser.h"
#include "game/util/MapConfig.h"
#include "game/util/TextConfigEnum.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

// Reads the file as raw bytes. A file that cannot be opened gives an empty text and no error, so
// the callers have to notice that themselves.
std::string readAsset(const std::string& relative) {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/" + relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Loads the English texts, the settings and the environment into the global AppConfig before each
// test and clears them afterwards, so the tests only query the stores.
class StartFilesSampleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppConfig::clear();
        const auto text = GameTextParser::parse(readAsset("local/text_en.xml"));
        // A fatal failure here also keeps the test body from running, so no test works on
        // half-loaded stores.
        ASSERT_TRUE(text.ok) << text.error;
        // Starts after the parse, so only what populate logs is examined.
        log::Capture cap;
        AppConfig::populate(text.text, readAsset("game_setting"), readAsset("game_env"));
        // The samples need no mending and have no broken lines.
        EXPECT_FALSE(cap.contains("game_setting:")) << cap.text();
        EXPECT_FALSE(cap.contains("has no \"=\"")) << cap.text();
    }
    void TearDown() override { AppConfig::clear(); }
};

TEST_F(StartFilesSampleTest, SettingsHoldEveryReadKeyAsANumber) {
    for (const char* key : GameConfigEnum::READ) {
        ASSERT_TRUE(AppConfig::game.hasKey(key)) << key;
        // The zoom levels are a list and not one number; they get their own check below.
        if (std::string(key) == GameConfigEnum::MAP_ZOOM_LEVELS) continue;
        EXPECT_TRUE(std::isfinite(AppConfig::game.getNumberValue(key))) << key;
    }
    for (double z : AppConfig::game.getNumberArray(GameConfigEnum::MAP_ZOOM_LEVELS)) {
        EXPECT_GT(z, 0);
    }
    const auto zoom = AppConfig::game.getNumberArray(GameConfigEnum::MAP_ZOOM_LEVELS);
    // The index picks an entry from the zoom list, so it must stay below the size: with four
    // levels, 3 is the highest. This also fails for an empty list at index 0.
    EXPECT_LT(AppConfig::game.getIntValue(GameConfigEnum::MAP_ZOOM_DEFAULT_INDEX),
              static_cast<int>(zoom.size()));
    EXPECT_TRUE(AppConfig::game.hasKey(GameConfigEnum::LOAD_CACHE_ENABLED_KEY));
    EXPECT_TRUE(AppConfig::game.hasKey(GameConfigEnum::MAP_CACHE_ENABLED_KEY));
}

TEST_F(StartFilesSampleTest, EnvironmentHoldsTheAssetLocations) {
    for (const char* key :
         {"assets_url",           "shop_assets_url",         "building_assets_url",
          "prop_assets_url",      "pet_assets_url",          "others_assets_url",
          "tilesets_url",         "avatar_assets_url",       "maps_url",
          "petIcon_assets_url",   "industryIcon_assets_url", "npc_assets_url",
          "ui_assets_url",        "govermentJobIcon_url",    "quest_url",
          "sound_assets_url",     "animations_assets_url",   "loot_icons_url",
          "collection_icons_url", "use_synchronous_only"}) {
        EXPECT_TRUE(AppConfig::env.hasKey(key)) << key;
    }
    // The key was found in the loop above, so this is a value really read from the sample.
    EXPECT_FALSE(AppConfig::env.getBooleanValue("use_synchronous_only"));
}

TEST_F(StartFilesSampleTest, TextsHoldEveryKeyTheFoundationReads) {
    // Gathers the keys from three places: the enum, the named placeholders and the literal names
    // below. They must match letter for letter, "timeSencond" included.
    std::vector<std::string> keys(std::begin(TextConfigEnum::ALL), std::end(TextConfigEnum::ALL));
    for (const std::string& k : Config::namedPlaceholders()) keys.push_back(k);
    for (const char* k : {"timeDay", "timeHour", "timeMinute", "timeSencond", "gohome", "loading",
                          "server_error", "refresh_game", "ok", "cancel", "update"}) {
        keys.push_back(k);
    }
    for (const std::string& k : keys) {
        EXPECT_TRUE(AppConfig::text.hasKey(k)) << k;
        // Being present is not enough; the text must not read as "unkown" either.
        EXPECT_NE(AppConfig::text.getText(k), "unkown") << k;
    }
    EXPECT_EQ(AppConfig::text.getText("220002_tips"), "wood can be used to construct a building.");
    // The arguments fill the text in order, first "Coins" and then 5.
    EXPECT_EQ(AppConfig::text.getText("accountNotice", "Coins", 5), "Coins increase 5");
}

// The quest screen appends "<b>" and the count to a task's text and puts
// the task's help link target in place of its "{0}": the English texts
// leave a space before the count and hold "{0}" only as a link's target.
TEST_F(StartFilesSampleTest, QuestTaskTextsLinkTheirHelpAndLeaveRoomForTheCount) {
    const std::string quests = readAsset("quest/quest.xml");
    const std::regex explain("explain=\"([^\"]+)\"");
    int tasks = 0;
    // The iterator refers to both quests and explain, so they must be named objects that outlive
    // the loop. A default-made iterator marks the end.
    for (auto it = std::sregex_iterator(quests.begin(), quests.end(), explain);
         it != std::sregex_iterator(); ++it, ++tasks) {
        // Group 1 is the attribute value without its quotes.
        const std::string key = (*it)[1];
        ASSERT_TRUE(AppConfig::text.hasKey(key)) << key;
        const std::string text = AppConfig::text.getText(key);
        // Must be fatal, because back() on an empty string is undefined.
        ASSERT_FALSE(text.empty()) << key;
        EXPECT_EQ(text.back(), ' ') << key << ": \"" << text << "\"";
        const auto at = text.find("{0}");
        if (at != std::string::npos) {
            // The text before the placeholder, <a href=", is nine characters long, so the link
            // must begin nine places earlier.
            EXPECT_EQ(text.find("<a href=\"{0}\">"), at - 9) << key << ": \"" << text << "\"";
        }
    }
    // Without this the test would pass when the pattern matched nothing at all.
    EXPECT_GE(tasks, 3);
}

TEST(StartFilesSampleLanguagesTest, EveryTextFileParses) {
    for (const char* file : {"local/text_en.xml", "local/text_zh_CN.xml", "local/text_zh_TW.xml"}) {
        const auto r = GameTextParser::parse(readAsset(file));
        EXPECT_TRUE(r.ok) << file << ": " << r.error;
        // A file can be well formed and still hold no entries, so one known key is looked for as
        // well.
        EXPECT_NE(r.text.find("loading="), std::string::npos) << file;
    }
}

}  // namespace
}  // namespace dvk
