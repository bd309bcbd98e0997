/*
 * Checks the reading of an XML document whose root element carries the game's key=value text. The
 * result of parse holds either ok and the text, or an error with its line, and faults are also
 * logged.
 */
#include <gtest/gtest.h>

#include "game/util/GameTextParser.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

TEST(GameTextParserTest, RootTextOfACdataDocument) {
    // CDATA keeps the markup in the value, so "<b>" arrives as text and not as an element.
    const auto r = GameTextParser::parse(
        "<?xml version=\"1.0\" "
        "encoding=\"UTF-8\"?><game_text><![CDATA[ok=OK\ncoin=<b>coins</b>\n]]>"
        "</game_text>");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text, "ok=OK\ncoin=<b>coins</b>\n");
}

TEST(GameTextParserTest, ByteOrderMarkIsAccepted) {
    // Only the three leading bytes are dropped; the multi-byte character in the value stays
    // intact.
    const auto r =
        GameTextParser::parse("\xef\xbb\xbf<game_text><![CDATA[a=\xe4\xbd\xa0]]></game_text>");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text, "a=\xe4\xbd\xa0");
}

TEST(GameTextParserTest, MalformedDocumentsNameTheirFault) {
    struct Case {
        const char* name;
        const char* xml;
        int line;
    };
    const Case cases[] = {
        {"plain key=value text", "ok=OK\nno xml here", 2},
        {"unclosed root", "<game_text><![CDATA[a=1]]>\n", 1},
        {"broken cdata", "<game_text>\n\n<![CDATA[a=1</game_text>", 3},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        log::Capture cap;
        const auto r = GameTextParser::parse(c.xml);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(cap.contains("text file: ")) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
        if (c.line) {
            EXPECT_EQ(r.line, c.line) << c.name << ": " << r.error;
            EXPECT_NE(r.error.find("line " + std::to_string(c.line)), std::string::npos) << r.error;
        }
    }
}

TEST(GameTextParserTest, OtherRootIsReadWithALogLine) {
    log::Capture cap;
    // A different root name is worth a log line but is no failure.
    const auto r = GameTextParser::parse("<texts>a=1</texts>");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.text, "a=1");
    EXPECT_TRUE(cap.contains("expected <game_text>"));
}

}  // namespace
}  // namespace dvk
