// The stand-ins of the subsystems not built yet: each screen logs and names
// itself in a box.
#include <gtest/gtest.h>

#include "game/services/GameServices.h"
#include "game/standins/StandInScreens.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

// Keeps the texts in order and drops the completion callback, so code waiting for a box to close
// would never go on.
struct Boxes : IMessageBoxService {
    std::vector<std::string> shown;
    void showMessage(const std::string& text, std::function<void()>) override {
        shown.push_back(text);
    }
};

TEST(StandInsTest, EachScreenLogsTheCallAndAnOpenedOneNamesItselfInABox) {
    Boxes boxes;
    services().setMessages(&boxes);
    StandInScreens screens;
    struct Case {
        const char* call;
        std::function<void()> run;
        const char* box;  // nullptr: only logged
    };
    // Each entry drives the shared screens object, so calls() grows from case to case and only its
    // last element belongs to the current one.
    const std::vector<Case> cases = {
        {"Daily reward screen: openDailyReward",
         [&] { screens.open(StandInScreens::DAILY_REWARD, "openDailyReward"); },
         StandInScreens::DAILY_REWARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // A new capture for each case, so a line logged by an earlier one cannot satisfy the
        // check.
        log::Capture lines;
        // Comparing with the count before the call proves exactly one new box, or none.
        const std::size_t before = boxes.shown.size();
        c.run();
        EXPECT_EQ(screens.calls().back(), c.call);
        EXPECT_TRUE(lines.contains("(not built yet)"));
        if (c.box) {
            ASSERT_EQ(boxes.shown.size(), before + 1);
            EXPECT_EQ(boxes.shown.back(), c.box);
        } else {
            EXPECT_EQ(boxes.shown.size(), before);
        }
    }
    // The global services would otherwise keep the address of a local that dies here.
    services().setMessages(nullptr);
}

}  // namespace
}  // namespace dvk
