/*
 * Checks how GameLog turns mixed values into one text and at which log level its two print calls
 * arrive.
 */
#include <gtest/gtest.h>

#include "game/util/GameLog.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

TEST(GameLogTest, PartsAreJoinedWithoutSeparator) {
    EXPECT_EQ(GameLog::join("a", 1, "b"), "a1b");
    EXPECT_EQ(GameLog::join("x=", 0.1 + 0.2, " ", true, " ", Value::array({1, "z"})),
              "x=0.30000000000000004 true 1,z");
    // The parts are "1e+21", "0" for negative zero, and "s".
    EXPECT_EQ(GameLog::join(1e21, -0.0, std::string("s")), "1e+210s");
}

TEST(GameLogTest, ErrorsReachTheDeveloperLogAndPrintStaysQuiet) {
    log::Capture cap;
    std::vector<log::Level> levels;
    log::SinkHandle sink([&](log::Level l, std::string_view) { levels.push_back(l); });
    GameLog::printError("load failed: ", 404, " for ", "x.png");
    GameLog::print("chatter ", 1);
    EXPECT_TRUE(cap.contains("load failed: 404 for x.png"));
    // This must be fatal, since the reads below would run past a shorter vector.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0], log::Level::Info);
    EXPECT_EQ(levels[1], log::Level::Debug);
}

}  // namespace
}  // namespace dvk
