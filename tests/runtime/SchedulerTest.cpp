#include "runtime/Scheduler.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "runtime/MainLoop.h"
#include "runtime/SleepReadiness.h"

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

// On the system clock the loop sleeps until something it waits on happens;
// `maxWaitMs` is set far beyond the test's run, so each case ends only when
// its event ends the sleep (the guard timer names a sleep that was not ended).
struct SleepingLoop {
    SystemClock clock;
    Scheduler scheduler{clock};
    MainLoop loop{scheduler};
    bool guardFired = false;
    TimerHandle guard = scheduler.timeout(20000, [this] {
        guardFired = true;
        loop.quit(99);
    });
    SleepingLoop() { loop.maxWaitMs = 1e9; }
};

TEST(MainLoop, SleepsUntilAWakeADescriptorOrATimer) {
    enum class Source { Wake, Descriptor, Timer, WaiterBound };
    for (Source source : {Source::Wake, Source::Descriptor, Source::Timer, Source::WaiterBound}) {
        SleepingLoop s;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        std::atomic<bool> posted{false}, turned{false};
        int turns = 0;
        PumpHandle pump = s.loop.pump([&] {
            ++turns;
            turned = true;
            if (posted) s.loop.quit(1);
        });
        PumpHandle waiter;
        if (source == Source::Descriptor)
            waiter = s.loop.waiter([&](WaitSet& set) { set.watch(fds[0], POLLIN); });
        if (source == Source::WaiterBound)
            waiter = s.loop.waiter([&](WaitSet& set) {
                set.within(turns < 3 ? 0 : 1);
                if (turns >= 3) posted = true;
            });
        TimerHandle timer;
        if (source == Source::Timer) timer = s.scheduler.timeout(5, [&] { s.loop.quit(1); });
        std::thread other([&] {
            // once the loop has turned, so that it is most likely asleep
            while (!turned) std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (source == Source::Wake) {
                posted = true;
                s.loop.wake();
            } else if (source == Source::Descriptor) {
                posted = true;
                char b = 1;
                EXPECT_EQ(::write(fds[1], &b, 1), 1);
            }
        });
        EXPECT_EQ(s.loop.run(), 1) << "source " << static_cast<int>(source);
        EXPECT_FALSE(s.guardFired);
        other.join();
        ::close(fds[0]);
        ::close(fds[1]);
    }
}

TEST(MainLoop, WaitSetKeepsTheEarliestBound) {
    WaitSet set;
    set.timeoutMs = 100;
    set.within(40);
    set.within(70);
    EXPECT_EQ(set.timeoutMs, 40);
    set.within(-3);
    EXPECT_EQ(set.timeoutMs, 0);
    set.watch(5, 1);
    ASSERT_EQ(set.fds.size(), 1u);
    EXPECT_EQ(set.fds[0].fd, 5);
}

// The record of a sleep tells the pumps after it what its descriptors showed,
// and belongs only to the sleep whose waiters were asked; a turn that did not
// sleep is marked as such.
TEST(MainLoop, RecordsWhatItsSleepFoundReady) {
    SleepingLoop s;
    int ready[2], idle[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(idle), 0);
    char b = 1;
    ASSERT_EQ(::write(ready[1], &b, 1), 1);
    std::uint64_t asked = 0;
    int sleeps = 0;
    PumpHandle waiter = s.loop.waiter([&](WaitSet& set) {
        asked = sleepBeingPrepared();
        ++sleeps;
        if (sleeps == 3) return set.within(0);  // this one does not sleep
        set.watch(idle[0], POLLIN);
        set.watch(ready[0], POLLIN);
    });
    std::vector<SleepReadiness> seen;
    std::vector<std::uint64_t> askedBefore;
    PumpHandle pump = s.loop.pump([&] {
        if (sleeps == 0) return;
        seen.push_back(lastSleepReadiness());
        askedBefore.push_back(asked);
        if (sleeps == 3) s.loop.quit(1);
    });
    EXPECT_EQ(s.loop.run(), 1);
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        const SleepReadiness& r = seen[i];
        EXPECT_EQ(r.loop, &s.loop);
        EXPECT_TRUE(r.polled);
        EXPECT_EQ(r.sleep, askedBefore[i]);
        ASSERT_EQ(r.fds.size(), 3u);  // the loop's own wake descriptor first
        EXPECT_EQ(r.fds[1].fd, idle[0]);
        EXPECT_EQ(r.fds[1].revents, 0);
        EXPECT_EQ(r.fds[2].fd, ready[0]);
        EXPECT_TRUE(r.fds[2].revents & POLLIN);
    }
    EXPECT_EQ(askedBefore[1], askedBefore[0] + 1);
    EXPECT_FALSE(seen[2].polled);
    for (int fd : {ready[0], ready[1], idle[0], idle[1]}) ::close(fd);
}
