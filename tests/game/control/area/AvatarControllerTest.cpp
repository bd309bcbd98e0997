// The avatar's work orders: one at a time in order, repeats dropped, the
// queue cleared, orders whose target is gone skipped, and the walking
// avatar's clicks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/business/DestroyCommand.h"
#include "game/control/area/AvatarController.h"
#include "game/services/GameServices.h"
#include "proxy/IAmfCommand.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

// A target whose job only writes a line such as "house BUILD" to the log. It never reports
// completion, so an order stays the running one until a test ends it by hand, which is how the
// tests hold other orders behind it.
struct Worker : IWorkOrderTarget {
    std::string name;
    // Points at the fixture's jobs, so all workers of a test write to one list and the order of
    // starts across targets can be compared.
    std::vector<std::string>* log;
    bool marked = false;
    bool refuse = false;
    Worker(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void heroDoJob(AvartarWorkOrder& order) override {
        log->push_back(name + " " + order.orderName);
        if (refuse) AvatarController::getInstance().clearWorkOrder();
    }
    // Keeps the last mark the controller gave, so a test can see whether the target still counts
    // as having work.
    void setInWorkOrder(bool on) override { marked = on; }
};

class AvatarControllerTest : public ::testing::Test {
protected:
    AvatarController& avatar() { return AvatarController::getInstance(); }
    std::shared_ptr<Worker> worker(const std::string& name) {
        return std::make_shared<Worker>(name, &jobs);
    }
    // The order does not keep its worker alive: a test that drops its own pointer makes the target
    // gone while the order is still queued.
    AvartarWorkOrderPtr order(const std::shared_ptr<Worker>& w, const char* name, int energy = 0) {
        return std::make_shared<AvartarWorkOrder>(w, name, energy);
    }
    // The test moves this clock by hand, so click gaps are exact and no test waits in real time.
    ScopedVirtualRuntime runtime;
    std::vector<std::string> jobs;
};

TEST_F(AvatarControllerTest, OrdersRunOneAtATimeAndRepeatsAreDropped) {
    auto house = worker("house"), mill = worker("mill");
    auto build = order(house, AvartarWorkOrder::BUILD, 4);
    avatar().pushWorkOrder(build);
    EXPECT_EQ(jobs, std::vector<std::string>{"house BUILD"}) << "started inside the push";
    avatar().pushWorkOrder(order(house, AvartarWorkOrder::BUILD, 4));  // running: dropped
    auto harvest = order(mill, AvartarWorkOrder::HARVEST, 2);
    avatar().pushWorkOrder(harvest);
    avatar().pushWorkOrder(order(mill, AvartarWorkOrder::HARVEST));  // waiting: dropped
    auto houseHarvest = order(house, AvartarWorkOrder::HARVEST, 1);
    avatar().pushWorkOrder(houseHarvest);  // another name: kept
    // The running order counts too: the build plus two waiting harvests. The dropped repeats add
    // nothing to the energy either, 4 + 2 + 1 = 7. A repeat is the same target with the same order
    // name; the mill's second harvest is dropped although its energy differs.
    EXPECT_EQ(avatar().neededToFinishedWorkOderQueue().size(), 3u);
    EXPECT_EQ(avatar().getTotalCostEnergy(), 7);
    EXPECT_TRUE(house->marked && mill->marked);
    avatar().goToFinishedCurrentOrderAndDoNextOrder(*build);
    avatar().goToFinishedCurrentOrderAndDoNextOrder(*build);  // twice: nothing more
    avatar().goToFinishedCurrentOrderAndDoNextOrder(*harvest);
    avatar().goToFinishedCurrentOrderAndDoNextOrder(*houseHarvest);
    EXPECT_EQ(jobs, (std::vector<std::string>{"house BUILD", "mill HARVEST", "house HARVEST"}));
    EXPECT_FALSE(avatar().isWorking());
    EXPECT_FALSE(house->marked || mill->marked);
    EXPECT_EQ(avatar().getTotalCostEnergy(), 0);
}

TEST_F(AvatarControllerTest, ARefusedJobClearsTheQueueAndTheNextPushStartsAtOnce) {
    auto house = worker("house"), mill = worker("mill");
    avatar().pushWorkOrder(order(mill, AvartarWorkOrder::HARVEST));
    house->refuse = true;
    avatar().pushWorkOrder(order(house, AvartarWorkOrder::BUILD));
    // The mill's order is running and the house's is waiting here, so the clear has to take the
    // mark off both kinds.
    avatar().clearWorkOrder();
    EXPECT_FALSE(house->marked || mill->marked);
    EXPECT_FALSE(avatar().isWorking());
    house->refuse = false;
    // Starts at once only if the clear also forgot the running order. Otherwise this push would
    // wait, or be dropped as a repeat, and the last job would still be the mill's.
    avatar().pushWorkOrder(order(house, AvartarWorkOrder::BUILD));
    EXPECT_EQ(jobs.back(), "house BUILD");
    EXPECT_TRUE(avatar().isWorking());
}

TEST_F(AvatarControllerTest, AnOrderWhoseObjectIsGoneIsSkipped) {
    auto house = worker("house"), mill = worker("mill"), well = worker("well");
    auto first = order(house, AvartarWorkOrder::BUILD);
    avatar().pushWorkOrder(first);
    avatar().pushWorkOrder(order(mill, AvartarWorkOrder::HARVEST));
    avatar().pushWorkOrder(order(well, AvartarWorkOrder::HARVEST));
    mill.reset();  // left the map with its order queued
    avatar().goToFinishedCurrentOrderAndDoNextOrder(*first);
    EXPECT_EQ(jobs, (std::vector<std::string>{"house BUILD", "well HARVEST"}));
    // Three orders were pushed: the first is finished, the mill's is discarded without a job call,
    // and the well's is left running.
    EXPECT_EQ(avatar().neededToFinishedWorkOderQueue().size(), 1u);
}

// A job that ends when its command is answered also ends when the command
// fails, so the orders behind it run.
TEST_F(AvatarControllerTest, AJobWhoseCommandFailsEndsItsOrder) {
    struct Sender : ICommandSender {
        // Holding the command keeps it alive after heroDoJob returns, so the test can answer it
        // later.
        std::vector<std::shared_ptr<IAmfCommand>> sent;
        void sendCommand(std::shared_ptr<IAmfCommand> c) override { sent.push_back(std::move(c)); }
    } sender;
    services().setCommands(&sender);
    struct Clearing : IWorkOrderTarget {
        std::vector<std::string>* log;
        void heroDoJob(AvartarWorkOrder& order) override {
            log->push_back("clear");
            auto command = std::make_shared<DestroyCommand>("12", "300001", "garbage");
            // The test keeps no reference to this order, so the bare pointer relies on the
            // controller holding the order until the answer arrives.
            AvartarWorkOrder* ended = &order;
            command->setAfterFailure([ended] {
                AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(*ended);
            });
            command->execute();
        }
        void setInWorkOrder(bool) override {}
    };
    auto garbage = std::make_shared<Clearing>();
    garbage->log = &jobs;
    auto mill = worker("mill");
    avatar().pushWorkOrder(std::make_shared<AvartarWorkOrder>(garbage, AvartarWorkOrder::CLEAR, 2));
    avatar().pushWorkOrder(order(mill, AvartarWorkOrder::HARVEST));
    // Just one command, because the mill's order is still waiting behind the unanswered clear.
    ASSERT_EQ(sender.sent.size(), 1u);
    // The fault runs the failure callback within this call, which ends the clear and starts the
    // mill's job before the next line.
    sender.sent[0]->responder()->fault(Value::object({{"code", Value("refused")}}));
    EXPECT_EQ(jobs, (std::vector<std::string>{"clear", "mill HARVEST"}));
    // The sender is a local of this test, so the services must drop the pointer before it goes out
    // of scope.
    services().setCommands(nullptr);
}

TEST_F(AvatarControllerTest, OrdersAreFoundByTheirWorkPlace) {
    auto house = worker("house");
    auto o = order(house, AvartarWorkOrder::BUILD);
    // An order has no work place until one is set; x is -1 until then.
    EXPECT_EQ(o->workPlace.x, -1);
    o->workPlace = {3, 4};
    avatar().pushWorkOrder(o);
    EXPECT_EQ(avatar().getOrderByWorkingGridPoint({3, 4}), o);
    // The swapped coordinates show that x and y are matched separately, and that a place without
    // an order gives null.
    EXPECT_EQ(avatar().getOrderByWorkingGridPoint({4, 3}), nullptr);
}

TEST_F(AvatarControllerTest, TheWalkingAvatarJumpsOnAQuickSecondClick) {
    using R = AvatarController::ClickResult;
    avatar().start();
    runtime.advance(1000);  // the last click counts from the program's start
    int moves = 0;
    auto heard = avatar().listen(AvatarEvent::MOVE, [&](Event&) { ++moves; });
    EXPECT_EQ(avatar().onStageClick({5, 5}, true), R::Walk);
    runtime.advance(300);
    // A gap of exactly 300 still counts as quick; the 301 before the next click is already too
    // long, so that one walks.
    EXPECT_EQ(avatar().onStageClick({5, 5}, true), R::Jump);
    runtime.advance(301);
    EXPECT_EQ(avatar().onStageClick({5, 5}, true), R::Walk);
    // No time has passed since the last click, yet the answer is not a jump: the tile is judged
    // before the quick click counts.
    EXPECT_EQ(avatar().onStageClick({0, 0}, true), R::Refused);
    EXPECT_EQ(avatar().onStageClick({-1, 2}, true), R::Ignored);
    avatar().areaState = [] { return std::string("PLACING_PET"); };
    EXPECT_EQ(avatar().onStageClick({5, 5}, true), R::Ignored);
    // With the hook removed, only the pause can be what makes the next click ignored.
    avatar().areaState = nullptr;
    avatar().pause();
    EXPECT_EQ(avatar().onStageClick({5, 5}, true), R::Ignored);
    // Seven clicks were made, and three of them were answered with Walk or Jump.
    EXPECT_EQ(moves, 3);
}

}  // namespace
}  // namespace dvk
