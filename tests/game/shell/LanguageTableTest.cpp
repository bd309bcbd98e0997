/*
 * Checks how a device's language code picks a text file, and how the start inputs become the named
 * parameters the game reads. The two meet in the language, which ends up inside the address of the
 * text file.
 */
#include <gtest/gtest.h>

#include "game/shell/LanguageTable.h"
#include "game/shell/StartParameters.h"

namespace dvk {
namespace {

TEST(LanguageTable, DeviceCodesToTextFiles) {
    LanguageTable t;
    struct Case {
        const char* device;
        const char* text;
    };
    // Codes are matched whole, and one that is not known falls back to English: "zh" alone gives
    // "en", although "zh-Hans" gives "zh_CN".
    for (Case c : {Case{"zh-Hans", "zh_CN"}, Case{"zh-Hant", "zh_TW"}, Case{"zh_CN", "zh_CN"},
                   Case{"zh_TW", "zh_TW"}, Case{"en", "en"}, Case{"fr", "en"}, Case{"", "en"},
                   Case{"zh", "en"}, Case{"EN", "en"}}) {
        EXPECT_EQ(t.lookup(c.device), c.text) << c.device;
    }
    // Counted after the lookups, so a lookup that added its unknown code to the table would show
    // here.
    EXPECT_EQ(t.entries().size(), 5u);
}

TEST(StartParameters, AddressesAndKeys) {
    StartParameterInputs in;
    in.width = 1280;
    in.height = 800;
    in.language = "zh_TW";
    in.uid = "abc";
    Value p = StartParameters::build(in);
    EXPECT_EQ(p["game_text_url"].toString(), "/assets/local/text_zh_TW.xml");
    EXPECT_EQ(p["config_url"].toString(), "/assets/game_env");
    EXPECT_EQ(p["game_props_url"].toString(), "/assets/game_setting");
    EXPECT_EQ(p["game_database_url"].toString(), "/assets/database.local.xml");
    EXPECT_EQ(p["help_url"].toString(), "/assets/help.xml");
    EXPECT_EQ(p["game_quest_url"].toString(), "/assets/quest/quest.xml");
    EXPECT_EQ(p["width"].toNumber(), 1280);
    EXPECT_EQ(p["height"].toNumber(), 800);
    EXPECT_EQ(p["uid"].toString(), "abc");
    EXPECT_EQ(p["name"].toString(), "");
    // Covers the keys not named above too, so a parameter added to or dropped from build needs a
    // new count here.
    EXPECT_EQ(p.size(), 17u);
}

}  // namespace
}  // namespace dvk
