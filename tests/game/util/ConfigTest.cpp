/*
 * Pins down how a Config store turns key=value text into entries and reads them back. A fill
 * splits the text into lines and each line at its first "=", and replaces the entries of the fill
 * before. The value stays a string; number, boolean and list reads convert it at lookup. Lookups
 * also fill {name} placeholders from the global AppConfig::text, whichever store is read. A
 * missing key reads as its own name, and the typed reads then convert that name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/util/AppConfig.h"
#include "game/util/Config.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

class ConfigTest : public ::testing::Test {
  protected:
    void SetUp() override { AppConfig::clear(); }
    void TearDown() override { AppConfig::clear(); }
    Config store;
};

TEST_F(ConfigTest, LineRules) {
    struct Case {
        const char* name;
        const char* content;
        const char* key;
        const char* expected;  // through getValue
    };
    // Only "\n" ends a line, and blanks around "=" are kept. So "a=1\rb=2" is one entry, a with
    // "1\rb=2", and getValue drops the "\r" to give "1b=2". A line without "=" is kept whole under
    // the empty key.
    const Case cases[] = {
        {"plain", "a=1\nb=2", "b", "2"},
        {"two equals signs", "url=http://x/?a=b", "url", "http://x/?a=b"},
        {"blank before = stays in the key", "k =v", "k ", "v"},
        {"blank after = stays in the value", "k= v", "k", " v"},
        {"empty value", "k=", "k", ""},
        {"hash is an ordinary key", "#k=v", "#k", "v"},
        {"later line wins", "k=1\nk=2", "k", "2"},
        {"empty lines skipped", "\n\nk=v\n\n", "k", "v"},
        {"line without = under the empty key", "no equals here", "", "no equals here"},
        {"cr before lf dropped at lookup", "k=v\r\nz=1", "k", "v"},
        {"cr-only line ends make one line", "a=1\rb=2", "a", "1b=2"},
        {"empty key through =", "=v", "", "v"},
    };
    // One store serves all the cases; each fill removes the entries of the case before.
    for (const Case& c : cases) {
        store.populate(c.content);
        EXPECT_EQ(store.getValue(c.key), c.expected) << c.name;
    }
}

TEST_F(ConfigTest, FillReplacesEntriesButKeepsCharacters) {
    store.populate("a=xy");
    store.populate("b=yz");
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getValue("b"), "yz");
    // Characters gather over fills, once each and in order of first sight: "xy" and then "yz" give
    // x, y, z. They come from the values; the keys a and b are not among them.
    EXPECT_EQ(store.characters, (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(ConfigTest, CharactersAreCodePoints) {
    // Three multi-byte characters and a "!". The third repeats the first, so three entries remain,
    // each a whole UTF-8 sequence and not a single byte.
    store.populate("a=\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xbd\xa0!");
    EXPECT_EQ(store.characters, (std::vector<std::string>{"\xe4\xbd\xa0", "\xe5\xa5\xbd", "!"}));
}

TEST_F(ConfigTest, LineWithoutEqualsIsLogged) {
    log::Capture cap;
    store.populate("a=1\nbroken line\nb=2");
    // Lines are counted from 1, and a bad one does not stop the fill.
    EXPECT_TRUE(cap.contains("line 2 has no \"=\""));
    EXPECT_EQ(store.getValue("b"), "2");
}

TEST_F(ConfigTest, MissingKeyReadsAsTheKey) {
    store.populate("a=1");
    log::Capture cap;
    EXPECT_EQ(store.getValue("missing"), "missing");
    EXPECT_TRUE(cap.contains("TvaroConfigKeyNotFoundError::missing"));
    // getValue and getText log different messages; clearing in between makes sure the second check
    // sees its own.
    cap.clear();
    EXPECT_EQ(store.getText("other"), "other");
    EXPECT_TRUE(cap.contains("ConfigKeyNotFoundError = other"));
}

TEST_F(ConfigTest, TypedReads) {
    // The stored text keeps its blanks and "\r" so that the cases can show which reads tolerate
    // them.
    store.populate(
        "t=true\nT=TRUE\nmixed=TrUe\nlead= true\nf=false\nn=42.5\nblanks= \t7 "
        "\nempty=\njunk=12abc\n"
        "neg=-3.9\nbig=4294967297\nhex=0x10\ncr=5\r\nbcr=true\r\n");
    struct Case {
        const char* key;
        bool boolean;
        double number;  // NaN compares by isnan
        std::int32_t int32;
        std::uint32_t uint32;
    };
    const double nan = std::nan("");
    // Booleans ignore case but not a leading blank, while numbers skip blanks around them.
    // Whole-number reads cut the fraction and wrap at 32 bits: -3.9 gives -3, or 4294967296 - 3 =
    // 4294967293 unsigned, and 4294967297 gives 1. An empty value is 0, while junk is NaN as a
    // double and 0 as an integer. The key "123" is missing, so its own name is converted.
    const Case cases[] = {
        {"t", true, nan, 0, 0},
        {"T", true, nan, 0, 0},
        {"mixed", true, nan, 0, 0},
        {"lead", false, nan, 0, 0},
        {"f", false, nan, 0, 0},
        {"n", false, 42.5, 42, 42},
        {"blanks", false, 7, 7, 7},
        {"empty", false, 0, 0, 0},
        {"junk", false, nan, 0, 0},
        {"neg", false, -3.9, -3, 4294967293u},
        {"big", false, 4294967297.0, 1, 1},
        {"hex", false, 16, 16, 16},
        {"cr", false, 5, 5, 5},
        {"bcr", true, nan, 0, 0},
        {"missing", false, nan, 0, 0},
        {"123", false, 123, 123, 123},  // a missing key that is a numeral
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.getBooleanValue(c.key), c.boolean) << c.key;
        const double n = store.getNumberValue(c.key);
        // NaN is not equal to itself, so EXPECT_EQ could not check it.
        if (std::isnan(c.number)) {
            EXPECT_TRUE(std::isnan(n)) << c.key;
        } else {
            EXPECT_EQ(n, c.number) << c.key;
        }
        EXPECT_EQ(store.getIntValue(c.key), c.int32) << c.key;
        EXPECT_EQ(store.getUintValue(c.key), c.uint32) << c.key;
    }
}

TEST_F(ConfigTest, SettingThatIsNotANumberIsLoggedOnce) {
    store.populate("ANIMATION_DELAY=fast");
    log::Capture cap;
    // The number read and the integer read both meet the bad value, but only one message may come
    // of it.
    EXPECT_TRUE(std::isnan(store.getNumberValue("ANIMATION_DELAY")));
    EXPECT_EQ(store.getIntValue("ANIMATION_DELAY"), 0);
    EXPECT_TRUE(cap.contains("ANIMATION_DELAY is not a number (\"fast\")"));
    const auto first = cap.text().find("not a number");
    // Searching on from just past the first match finds any second message.
    EXPECT_EQ(cap.text().find("not a number", first + 1), std::string::npos);
}

TEST_F(ConfigTest, Lists) {
    // A matching pair of outer quotes is removed, then the text is split at commas and each part
    // trimmed: "' 1 , 2'" gives 1 and 2. Quotes that do not match stay in the parts. An empty
    // value gives an empty list, but '' gives one empty string.
    store.populate(
        "zoom=0.5,0.75,1\nquoted=' 1 , 2' \ndq=\"a, b\"\nmixedq='1,2\"\nempty=\nbad=1,x,3\n"
        "words= north ,\tsouth ,east\nqq=''\n");
    EXPECT_EQ(store.getNumberArray("zoom"), (std::vector<double>{0.5, 0.75, 1}));
    EXPECT_EQ(store.getNumberArray("quoted"), (std::vector<double>{1, 2}));
    EXPECT_EQ(store.getStringArray("dq"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(store.getStringArray("mixedq"), (std::vector<std::string>{"'1", "2\""}));
    EXPECT_TRUE(store.getNumberArray("empty").empty());
    EXPECT_EQ(store.getStringArray("words"), (std::vector<std::string>{"north", "south", "east"}));
    EXPECT_EQ(store.getStringArray("qq"), (std::vector<std::string>{""}));
    // A part that is not a number keeps its place as NaN, so the positions of the others do not
    // shift.
    const auto bad = store.getNumberArray("bad");
    ASSERT_EQ(bad.size(), 3u);
    EXPECT_EQ(bad[0], 1);
    EXPECT_TRUE(std::isnan(bad[1]));
    EXPECT_EQ(bad[2], 3);
    // The missing key's name is read as a list of one, which as a number is NaN.
    const auto missingNumbers = store.getNumberArray("missing");
    ASSERT_EQ(missingNumbers.size(), 1u);
    EXPECT_TRUE(std::isnan(missingNumbers[0]));
    EXPECT_EQ(store.getStringArray("missing"), (std::vector<std::string>{"missing"}));
}

TEST_F(ConfigTest, GetTextArguments) {
    store.populate(
        "notice={0} increase {1}\ntwice={0} and {0}\nempty=\nonlyArg={0}\nchain={0}-{1}\n"
        "cr=a\r\n");
    struct Case {
        const char* key;
        std::vector<Value> args;
        const char* expected;
    };
    // Each argument replaces only the first match of its placeholder, in order. In "chain", {0}
    // becomes "{1}", giving "{1}-{1}"; then "z" takes the first {1}, giving "z-{1}". Spare
    // arguments are ignored, unfilled placeholders stay, and an empty result becomes "unkown".
    const Case cases[] = {
        {"notice", {"Coins", 5}, "Coins increase 5"},
        {"notice", {1.5}, "1.5 increase {1}"},
        {"twice", {"x"}, "x and {0}"},
        {"empty", {}, "unkown"},
        {"empty", {"x"}, "unkown"},
        {"onlyArg", {""}, "unkown"},
        {"notice", {"a", "b", "c"}, "a increase b"},
        {"chain", {"{1}", "z"}, "z-{1}"},  // replacements run on the growing text
        {"notice", {1e21, -0.0}, "1e+21 increase 0"},
        {"cr", {}, "a\r"},  // getText leaves a stored "\r"
        {"absent", {"x"}, "absent"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.getText(c.key, c.args), c.expected) << c.key;
    }
    // The arguments may also be passed directly, without a list.
    EXPECT_EQ(store.getText("notice", "A", 2), "A increase 2");
}

TEST_F(ConfigTest, NamedPlaceholdersComeFromTheTextStore) {
    // tip needs two rounds: {wood} brings in "timber of {coin}", whose own placeholder is then
    // filled with "gold".
    AppConfig::text.populate("coin=gold\nwood=timber of {coin}\ntip={wood} builds.\n");
    store.populate("env={coin} here\nboth={coin}/{coin}\nmissingName={energy}!");
    EXPECT_EQ(store.getValue("env"), "gold here");
    EXPECT_EQ(store.getValue("both"), "gold/gold");
    // An unknown name follows the missing-key rule, so the braces go and the name stays.
    EXPECT_EQ(store.getValue("missingName"), "energy!");
    EXPECT_EQ(AppConfig::text.getValue("tip"), "timber of gold builds.");
    EXPECT_EQ(AppConfig::text.getText("tip"), "timber of gold builds.");
}

TEST_F(ConfigTest, SelfReferringPlaceholderStops) {
    AppConfig::text.populate("coin={coin}s\nvip={vipInfo}\nvipInfo=[{vip}]\n");
    log::Capture cap;
    const std::string coin = AppConfig::text.getValue("coin");
    EXPECT_EQ(coin.rfind("{coin}", 0), 0u);  // the innermost stays literal
    // Each round wraps one more "s" around the text until the depth limit. With a limit of 2 the
    // result would be "{coin}sss": the literal placeholder and limit + 1 letters.
    EXPECT_EQ(coin.size(), std::string("{coin}").size() + Config::kMaxPlaceholderDepth + 1);
    EXPECT_TRUE(cap.contains("refers to itself"));
    // Here the loop runs through two entries; the test asks only that the read ends and has gone
    // through vipInfo.
    const std::string vip = AppConfig::text.getValue("vip");
    EXPECT_NE(vip.find('['), std::string::npos);
}

TEST_F(ConfigTest, AllPropertiesIsTheLiveMap) {
    store.populate("a=1");
    // The reference stays good across a fill and shows the new entries: a is gone, b and c are
    // there. Code that needs the old state has to copy the map.
    const Config::Entries& live = store.getAllProperties();
    store.populate("b=2\nc=3");
    EXPECT_EQ(live.size(), 2u);
    EXPECT_EQ(live.at("c"), "3");
}

}  // namespace
}  // namespace dvk
