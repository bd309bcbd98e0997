// The visit queue: one help at a time in order, repeats refused, other help
// types of the same object kept, objects dimmed while queued, objects that
// are gone skipped, and the map tear-down emptying the queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/control/GameController.h"
#include "game/control/area/VisitFriendController.h"
#include "game/services/GameServices.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

// A map object that writes each help it is asked for into a log shared with the other objects, so
// the log shows the order across all of them.
struct Helped : IVisitFriendHelp {
    std::string name;
    std::vector<std::string>* log;
    bool dimmed = false;
    // Reports at once, inside doVisitFriendHelp (as with no bar to show).
    bool finishAtOnce = false;
    Helped(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    // With finishAtOnce set, the help reports its own order while the controller is still inside
    // the call that started it. That makes finishOrder run nested in a start, which the queue has
    // to bear without skipping or repeating an order.
    void doVisitFriendHelp(const std::string& type) override {
        log->push_back(name + " " + type);
        if (!finishAtOnce) return;
        auto order = VisitFriendController::getInstance().currentOrder();
        // The order must already be the current one when its help starts, or a help that ends at
        // once could not find what to report.
        ASSERT_TRUE(order && order->isFor(this));
        VisitFriendController::getInstance().finishOrder(*order);
    }
    void helpAlpha(bool on) override { dimmed = on; }
};

class VisitFriendControllerTest : public ::testing::Test {
protected:
    VisitFriendController& visits() { return VisitFriendController::getInstance(); }
    // The caller has to keep the returned pointer. An order does not keep its object alive, so
    // dropping the pointer is how a test takes an object off the map.
    std::shared_ptr<Helped> helped(const std::string& name) {
        return std::make_shared<Helped>(name, &helps);
    }
    // Makes a new order on every call, so a repeat can be recognised by its object and type but
    // not by being the same order.
    static VisitFriendOrderPtr order(const std::shared_ptr<Helped>& h, const char* type) {
        return std::make_shared<VisitFriendOrder>(h, type);
    }
    // Reports the running order carried out.
    void finishCurrent() {
        // The copied pointer keeps the order alive while finishOrder takes it out of the queue.
        auto current = visits().currentOrder();
        ASSERT_TRUE(current);
        visits().finishOrder(*current);
    }

    ScopedVirtualRuntime runtime;
    std::vector<std::string> helps;
};

TEST_F(VisitFriendControllerTest, AnOrderIsStampedWithTheRuntimeClock) {
    // The clock moves before the order is made and stands still until the check, so the id can be
    // compared with the present time exactly.
    runtime.advance(1234);
    auto farm = helped("farm");
    auto o = order(farm, "harvest");
    EXPECT_EQ(o->orderId, static_cast<std::int64_t>(Runtime::scheduler().now()));
    EXPECT_EQ(o->orderName, "harvest");
    EXPECT_EQ(o->targetIVisitFriendObj().get(), farm.get());
}

TEST_F(VisitFriendControllerTest, TheSameTypeTwiceIsQueuedOnceAnotherTypeIsQueuedToo) {
    auto farm = helped("farm"), mill = helped("mill");
    // The mill goes first into an empty queue and starts during the push, which leaves the farm
    // waiting. The two refusals below thus cover one waiting and one running order.
    EXPECT_TRUE(visits().pushOrder(order(mill, "speedup")));
    EXPECT_TRUE(visits().pushOrder(order(farm, "harvest")));
    EXPECT_FALSE(visits().pushOrder(order(farm, "harvest"))) << "waiting: refused";
    EXPECT_FALSE(visits().pushOrder(order(mill, "speedup"))) << "running: refused";
    EXPECT_TRUE(visits().pushOrder(order(farm, "speedup"))) << "another type of the same object";
    // The three are the mill's speedup, the farm's harvest and the farm's speedup. The refused
    // pushes left nothing behind.
    EXPECT_EQ(visits().orders().size(), 3u);
    EXPECT_EQ(helps, std::vector<std::string>{"mill speedup"}) << "only the first started";
    EXPECT_TRUE(visits().orderDb().empty()) << "nothing records carried-out orders";
}

TEST_F(VisitFriendControllerTest, ThreeOrdersRunOneAfterAnotherAndLeaveAllUndimmed) {
    auto a = helped("a"), b = helped("b"), c = helped("c");
    for (const auto& h : {a, b, c}) ASSERT_TRUE(visits().pushOrder(order(h, "build")));
    EXPECT_TRUE(a->dimmed && b->dimmed && c->dimmed) << "queued objects are dimmed";
    EXPECT_TRUE(visits().isWorking());
    EXPECT_EQ(helps, std::vector<std::string>{"a build"});

    // Finishing one order starts the next within the same call, so the log already holds b's help
    // when this returns.
    finishCurrent();
    EXPECT_FALSE(a->dimmed) << "undimmed when its help is done";
    EXPECT_TRUE(b->dimmed && c->dimmed);
    EXPECT_EQ(helps, (std::vector<std::string>{"a build", "b build"}));
    finishCurrent();
    finishCurrent();
    EXPECT_EQ(helps, (std::vector<std::string>{"a build", "b build", "c build"}))
        << "each order started exactly once";
    EXPECT_FALSE(visits().isWorking());
    EXPECT_TRUE(visits().orders().empty());
    EXPECT_FALSE(a->dimmed || b->dimmed || c->dimmed);
}

TEST_F(VisitFriendControllerTest, ALateOrRepeatedReportStartsNothing) {
    auto a = helped("a"), b = helped("b"), c = helped("c");
    auto first = order(a, "build"), second = order(b, "build"), third = order(c, "build");
    visits().pushOrder(first);
    visits().pushOrder(second);
    visits().pushOrder(third);
    // This starts b. The repeated report that follows names an order no longer queued, and it must
    // not be taken as the end of b's help, or c would start too early.
    visits().finishOrder(*first);
    visits().finishOrder(*first);  // twice: the queue has moved on
    EXPECT_EQ(helps, (std::vector<std::string>{"a build", "b build"}));
    // A waiting order that reports leaves the queue; the running one goes on.
    visits().finishOrder(*third);
    EXPECT_FALSE(c->dimmed);
    EXPECT_EQ(visits().currentOrder(), second);
    EXPECT_EQ(helps.size(), 2u);
    // The queue is empty after this because c's order already left it, so the log stays at two
    // helps.
    visits().finishOrder(*second);
    EXPECT_FALSE(visits().isWorking());
    EXPECT_EQ(helps.size(), 2u) << "the reported waiting order never started";
}

TEST_F(VisitFriendControllerTest, HelpsThatEndAtOnceRunTheWholeQueueInOrder) {
    std::vector<std::shared_ptr<Helped>> objects;
    auto blocker = helped("blocker");
    // The blocker does not end at once, so the 200 orders pile up behind it. Without it each one
    // would start and finish during its own push and the long chain would not be tested.
    visits().pushOrder(order(blocker, "build"));
    for (int i = 0; i < 200; ++i) {
        objects.push_back(helped("o" + std::to_string(i)));
        objects.back()->finishAtOnce = true;
        visits().pushOrder(order(objects.back(), "clean"));
    }
    finishCurrent();  // the blocker: the 200 behind it end inside their starts
    // One entry for the blocker at index 0 and 200 for the others, so o0 stands at index 1 and
    // o199 at index 200.
    ASSERT_EQ(helps.size(), 201u);
    EXPECT_EQ(helps[1], "o0 clean");
    EXPECT_EQ(helps[200], "o199 clean");
    EXPECT_FALSE(visits().isWorking());
    for (const auto& o : objects) EXPECT_FALSE(o->dimmed);
}

TEST_F(VisitFriendControllerTest, OrdersForObjectsThatAreGoneAreSkipped) {
    auto a = helped("a"), c = helped("c");
    auto b = helped("b");
    visits().pushOrder(order(a, "build"));
    visits().pushOrder(order(b, "build"));
    visits().pushOrder(order(c, "build"));
    // Drops the last owner while b's order is second in the queue. Finishing a must then pass over
    // that order and go straight to c, since waiting for a report from b would stall the queue.
    b.reset();  // left the map while waiting
    finishCurrent();
    EXPECT_EQ(helps, (std::vector<std::string>{"a build", "c build"}));
    auto gone = helped("gone");
    // Made while the object still exists, so it is the push that has to notice that the target has
    // gone.
    auto stale = order(gone, "build");
    gone.reset();
    EXPECT_FALSE(visits().pushOrder(stale)) << "an order for an object already gone";
}

TEST_F(VisitFriendControllerTest, TheMapTearDownEmptiesTheQueueAndTheNextPushStartsAtOnce) {
    auto a = helped("a"), b = helped("b");
    // Kept by the test so that the order can still be reported after the tear-down has emptied the
    // queue.
    auto running = order(a, "harvest");
    visits().pushOrder(running);
    visits().pushOrder(order(b, "harvest"));
    // Goes through the game controller's managers and not the visit controller itself, so it also
    // proves that the queue is reached by the common tear-down.
    GameController::getInstance().managers().tearDown();
    EXPECT_TRUE(visits().orders().empty());
    EXPECT_FALSE(visits().isWorking());
    EXPECT_FALSE(a->dimmed || b->dimmed);

    // The help that was running reports late: it changes nothing.
    visits().finishOrder(*running);
    auto c = helped("c");
    EXPECT_TRUE(visits().pushOrder(order(c, "harvest")));
    // The help for b is absent: the tear-down dropped its order, and neither the late report nor
    // the new push brought it back.
    EXPECT_EQ(helps, (std::vector<std::string>{"a harvest", "c harvest"}));
    EXPECT_TRUE(visits().isWorking());
}

}  // namespace
}  // namespace dvk
