#include "runtime/Scheduler.h"

#include <gtest/gtest.h>

#include "runtime/MainLoop.h"

using namespace dvk;

TEST(Scheduler, TimersRunAtTheirTimesInOrder) {
    VirtualClock clock;
    Scheduler s(clock);
    std::vector<std::pair<std::string, double>> log;
    s.setTimeout(100, [&] { log.push_back({"a", s.now()}); });
    s.setTimeout(50, [&] { log.push_back({"b", s.now()}); });
    s.setTimeout(50, [&] { log.push_back({"c", s.now()}); });
    TimerId every = s.setInterval(30, [&] { log.push_back({"i", s.now()}); });
    s.advance(100);
    s.cancel(every);
    s.advance(100);
    std::vector<std::pair<std::string, double>> want = {
        {"i", 30}, {"b", 50}, {"c", 50}, {"i", 60}, {"i", 90}, {"a", 100}};
    EXPECT_EQ(log, want);
}

TEST(Scheduler, HandlesCancelAndCallLaterRunsNextTurn) {
    VirtualClock clock;
    Scheduler s(clock);
    int n = 0;
    {
        TimerHandle h = s.timeout(10, [&] { ++n; });
        EXPECT_TRUE(h.pending());
    }
    s.advance(20);
    EXPECT_EQ(n, 0);

    MainLoop loop(s);
    s.callLater([&] {
        ++n;
        s.callLater([&] { n += 10; });
    });
    loop.turn();
    EXPECT_EQ(n, 11);  // a zero delay scheduled while running is due at once
    int turns = 0;
    loop.addPump([&] { ++turns; });
    s.setTimeout(1000, [&] { loop.quit(3); });
    EXPECT_EQ(loop.run(), 3);
    EXPECT_GE(turns, 35);  // a virtual second of 35 frame steps
}

TEST(MainLoop, PumpHandleOutlivesItsLoop) {
    VirtualClock clock;
    Scheduler s(clock);
    PumpHandle outliving;
    int turns = 0;
    {
        MainLoop loop(s);
        PumpHandle h = loop.pump([&] { ++turns; });
        outliving = loop.pump([&] { turns += 10; });
        loop.turn();
        h.dispose();
        loop.turn();
        EXPECT_EQ(turns, 21);
    }
    EXPECT_FALSE(outliving.active());
    outliving.dispose();  // the loop is gone: a no-op
}
