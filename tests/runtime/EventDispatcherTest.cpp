/*
 * Drives EventDispatcher through cases that note each listener call in a string or a counter and
 * compare that record after dispatching. They cover call order, listeners changed in the middle of
 * a dispatch, stopped events, and what happens when handles, groups or the dispatcher itself go
 * away.
 */
#include "runtime/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>

using namespace dvk;

TEST(EventDispatcher, PriorityThenInsertionOrder) {
    EventDispatcher d;
    std::string order;
    d.addEventListener("t", [&](Event&) { order += "a"; });
    d.addEventListener("t", [&](Event&) { order += "b"; }, 5);
    d.addEventListener("t", [&](Event&) { order += "c"; });
    d.addEventListener("t", [&](Event&) { order += "d"; }, 5);
    d.addEventListener("other", [&](Event&) { order += "x"; });
    d.dispatch("t");
    // Priority 5 goes before the default and equal priorities keep insertion order: b and d, then
    // a and c. The x listener hears another type.
    EXPECT_EQ(order, "bdac");
}

TEST(EventDispatcher, AddAndRemoveDuringDispatch) {
    EventDispatcher d;
    std::string order;
    // Declared ahead of the first listener, which captures it by reference and so sees the id
    // assigned further down.
    ListenerId second = 0;
    d.addEventListener("t", [&](Event&) {
        order += "1";
        d.removeEventListener(second);  // not yet called: skipped
        d.addEventListener("t", [&](Event&) { order += "n"; });  // heard next time
    });
    second = d.addEventListener("t", [&](Event&) { order += "2"; });
    d.dispatch("t");
    EXPECT_EQ(order, "1");
    order.clear();
    d.dispatch("t");
    // The n heard here was added in the first round; the one added in this round stays silent, so
    // the result is not "1nn".
    EXPECT_EQ(order, "1n");
}

TEST(EventDispatcher, StopImmediatePropagationAndData) {
    EventDispatcher d;
    int calls = 0;
    d.addEventListener("t", [&](Event& e) {
        ++calls;
        EXPECT_EQ(e.data()["n"].toInt32(), 3);
        EXPECT_EQ(e.target(), &d);
        e.stopImmediatePropagation();
    });
    d.addEventListener("t", [&](Event&) { ++calls; });
    EXPECT_FALSE(d.dispatch("t", Value::object({{"n", 3}})));
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, HandlesUnhookAndOutliveTheDispatcher) {
    int calls = 0;
    ListenerHandle outliving;
    {
        auto d = std::make_unique<EventDispatcher>();
        ListenerHandle h = d->listen("t", [&](Event&) { ++calls; });
        outliving = d->listen("t", [&](Event&) { ++calls; });
        d->dispatch("t");
        EXPECT_EQ(calls, 2);
        h.dispose();
        d->dispatch("t");
        EXPECT_EQ(calls, 3);
        EXPECT_TRUE(outliving.active());
    }
    EXPECT_FALSE(outliving.active());
    outliving.dispose();  // dispatcher gone: a no-op

    EventDispatcher d;
    {
        ListenerGroup g;
        g += d.listen("a", [&](Event&) { ++calls; });
        // The group owns both handles and unhooks them when it leaves scope.
        g += d.listen("b", [&](Event&) { ++calls; });
    }
    EXPECT_FALSE(d.hasEventListener("a"));
    EXPECT_FALSE(d.hasEventListener("b"));
}

TEST(EventDispatcher, ListenerMayDestroyItsDispatcher) {
    auto d = std::make_unique<EventDispatcher>();
    int calls = 0;
    d->addEventListener("t", [&](Event&) {
        ++calls;
        d.reset();
    });
    d->addEventListener("t", [&](Event&) { ++calls; });
    // The first listener empties d during the call, so the call goes through a raw pointer and the
    // event lives on the stack.
    EventDispatcher* raw = d.get();
    Event e("t");
    raw->dispatchEvent(e);
    EXPECT_EQ(calls, 1);
}
