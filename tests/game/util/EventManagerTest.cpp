#include <gtest/gtest.h>

#include "game/util/EventManager.h"

namespace dvk {
namespace {

TEST(EventManagerTest, RemoveAllListenersDropsWhatItRecorded) {
    EventManager m;
    int recorded = 0, direct = 0, capture = 0;
    auto count = [&](Event&) { ++recorded; };
    m.addEventListener("a", count);
    m.addEventListener("a", count);  // twice: recorded twice
    m.addEventListener("b", count, false, 5);
    m.addEventListener(
        "a", [&](Event&) { ++capture; }, true);
    static_cast<EventDispatcher&>(m).addEventListener("a", [&](Event&) { ++direct; });
    EXPECT_EQ(m.recordedCount("a"), 3u);

    m.dispatch("a");
    m.dispatch("b");
    EXPECT_EQ(recorded, 3);

    m.removeAllListeners();
    EXPECT_EQ(m.recordedCount("a"), 0u);
    m.dispatch("a");
    m.dispatch("b");
    EXPECT_EQ(recorded, 3);  // all recorded non-capture listeners are gone
    EXPECT_EQ(capture, 2);   // the capture listener stays registered
    EXPECT_EQ(direct, 2);    // and so does the one added past the record

    m.removeAllListeners();  // harmless twice
    m.addEventListener("a", count);
    EXPECT_EQ(m.recordedCount("a"), 1u);
    m.dispatch("a");
    EXPECT_EQ(recorded, 4);
}

TEST(EventManagerTest, PriorityIsPassedOn) {
    EventManager m;
    std::string order;
    m.addEventListener(
        "t", [&](Event&) { order += "low"; }, false, 0);
    m.addEventListener(
        "t", [&](Event&) { order += "high,"; }, false, 10);
    m.dispatch("t");
    EXPECT_EQ(order, "high,low");
}

}  // namespace
}  // namespace dvk
