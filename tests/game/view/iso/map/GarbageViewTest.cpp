// Garbage views: the click gates, the clearing queue under the clear bar,
// the crediting before the server's answer, building/Destroy and the queue
// going on also after a refusal, the hover with the clear cursor.
#include "MapObjectViewFixture.h"
#include "game/business/DestroyCommand.h"

namespace dvk::testing {
namespace {

// Follows a garbage from click to removal on the home map. A click that passes the gates queues a
// work order; the order at the head takes its energy, runs the clear bar, removes the view and its
// record, credits the output and sends the destroy command. The order ends only when the server
// answers, with success or refusal, and that answer starts the next one. The tests drive this by
// advancing the clock and answering the recorded commands by hand, so each state in between can be
// checked.
class GarbageViewTest : public MapObjectViewTest {
protected:
    bool onMap(const std::shared_ptr<GameIsoPlayerGarbage>& g) {
        return stage->gameMap().find(g.get()) != nullptr;
    }
    Value sentParams(std::size_t i) { return sender.sent.at(i)->params()[0]; }
};

TEST_F(GarbageViewTest, GatesStopAClickBeforeAnyOrder) {
    auto fresh = garbage("500001", -1, 4);
    fresh->onClick();
    EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty())
        << "a garbage without a server id queues nothing";

    auto g = garbage("500001", 31, 6);
    struct Case {
        const char* area;
        bool queues;
    };
    // None of these areas lets a click queue a clearing. READY_PLACING is the only one in which
    // the click has another effect, handing the garbage over to be moved, hence exactly one entry
    // in garbageMoves afterwards.
    for (const Case c : {Case{"INVADE", false}, Case{"INVADE_COLLECT", false},
                         Case{"NEIGHBOR", false}, Case{"READY_PLACING", false}}) {
        SCOPED_TRACE(c.area);
        map.area = c.area;
        g->onClick();
        EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty());
    }
    ASSERT_EQ(garbageMoves.size(), 1u) << "move mode hands the garbage to the area controller";
    EXPECT_EQ(garbageMoves[0].get(), static_cast<MapObjectRef*>(g.get()));

    // Back in the area where clicks do clear, so that only the invading user, and after it the
    // waiting help, can be what stops the order.
    map.area = "HOME";
    g->setInvadingUser("9");
    g->onClick();
    EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty()) << "an invaded garbage";
    g->setInvadingUser("");
    g->setHelpStatus();
    g->onClick();
    EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty()) << "a friend's help waits";
}

TEST_F(GarbageViewTest, ThreePiecesAreClearedOneAfterAnotherAsEachDestroySucceeds) {
    player->setEnergy(10);
    auto a = garbage("500001", 31, 4), b = garbage("500001", 32, 6), c = garbage("500001", 33, 8);
    a->onClick();
    a->onClick();  // running: no second order
    b->onClick();
    b->onClick();  // queued: no second order
    c->onClick();
    // Five clicks make three orders, because a garbage that is running or already queued is not
    // taken again.
    EXPECT_EQ(avatar().neededToFinishedWorkOderQueue().size(), 3u);
    EXPECT_TRUE(a->isWorking());
    EXPECT_FALSE(b->isWorking());
    EXPECT_DOUBLE_EQ(b->spritesContainer()->alpha(), 0.5) << "a queued garbage is dimmed";
    // Three orders are queued but only the first has started, so 10 becomes 9. Energy is taken at
    // the start of each clearing, not at the click.
    EXPECT_EQ(player->energy(), 9) << "the clearing takes clean_energy_cost";

    advance(2000);
    EXPECT_FALSE(onMap(a));
    EXPECT_EQ(player->wood, 5) << "credited before the server answers";
    EXPECT_EQ(player->coin, 3);
    ASSERT_EQ(sender.names(), std::vector<std::string>{DestroyCommand::WIRE});
    const Value p = sentParams(0);
    EXPECT_EQ(p["dataid"].toString(), "31");
    EXPECT_EQ(p["itemid"].toString(), "500001");
    EXPECT_EQ(p["itemtype"].toString(), "garbage");
    EXPECT_EQ(p["iso_x"].toInt32(), 4);
    EXPECT_EQ(p["iso_y"].toInt32(), 4);
    for (const auto& left : player->garbages()) EXPECT_NE(left->dataid(), 31);
    EXPECT_FALSE(b->isWorking()) << "the next clearing waits for the server";

    // The answer, not the end of the bar, releases the queue. If it never reached the order, the
    // remaining pieces would stay dimmed and waiting.
    sender.succeed(0);
    EXPECT_TRUE(b->isWorking());
    advance(2000);
    EXPECT_FALSE(onMap(b));
    ASSERT_EQ(sender.sent.size(), 2u);
    sender.succeed(1);
    EXPECT_TRUE(c->isWorking());
    advance(2000);
    sender.succeed(2);
    EXPECT_FALSE(onMap(c));
    EXPECT_EQ(player->wood, 15);
    // Three clearings at 1 each take 10 down to 7, just as three times 5 wood makes the 15 above.
    EXPECT_EQ(player->energy(), 7);
    EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty());
    EXPECT_FALSE(avatar().isWorking());
    advance(1000);  // drops raised together come a little apart
    // Three pieces with two credited keys each, wood and coin, give six.
    EXPECT_EQ(loot.drops.size(), 6u) << "one drop per credited key";
}

TEST_F(GarbageViewTest, ARefusedDestroyEndsTheOrderSoTheQueueGoesOn) {
    auto a = garbage("500001", 31, 4), b = garbage("500001", 32, 6);
    a->onClick();
    b->onClick();
    advance(2000);
    ASSERT_EQ(sender.sent.size(), 1u);
    sender.fail(0);
    EXPECT_FALSE(onMap(a)) << "the garbage stays gone on the client";
    // The credit given before the answer is kept after a refusal; nothing is rolled back on the
    // client.
    EXPECT_EQ(player->wood, 5);
    EXPECT_TRUE(b->isWorking()) << "the refusal ended the order";
}

TEST_F(GarbageViewTest, TheOutputIsReadPairByPairAndBadPairsAreSkipped) {
    // The ore is read before the click so that the check measures the gain and does not depend on
    // the player's starting amount.
    const std::int32_t ruby = player->ore("ruby");
    auto rock = garbage("500002", 41, 4);
    rock->onClick();
    advance(2000);
    EXPECT_EQ(player->ore("ruby"), ruby + 2) << "gem0 is the player's own ore";
    EXPECT_EQ(player->essence, 1) << "the pair after the bad ones is read";
    EXPECT_EQ(player->coin, 0) << "coin:x does not parse";
    EXPECT_EQ(player->energy(), 8);
}

TEST_F(GarbageViewTest, TooLittleEnergyOffersEnergyAndClearsTheQueue) {
    player->setEnergy(1);
    auto rock = garbage("500002", 41, 4), stump = garbage("500001", 42, 6);
    rock->onClick();
    EXPECT_EQ(shop.offers.size(), 1u);
    // The refused order must leave the queue altogether. If it stayed at the head, the cheaper
    // stump clicked below could not start.
    EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty());
    EXPECT_FALSE(rock->isWorking());
    EXPECT_TRUE(onMap(rock));
    // The cost is tested before anything is taken, so a clearing that cannot be paid leaves the
    // energy untouched.
    EXPECT_EQ(player->energy(), 1);
    stump->onClick();
    EXPECT_TRUE(stump->isWorking()) << "a cheaper clearing still runs";
}

TEST_F(GarbageViewTest, HoverSetsTheClearCursorAndKeepsItInDestroyMode) {
    auto g = garbage("500001", 31, 4);
    struct Case {
        const char* area;
        const char* tip;
        int cursorsSet, cursorClears;
    };
    const Case cases[] = {
        {"HOME", "clickToCleanTip", 1, 1},
        {"CLEAR", "clickToDestroyTip", 1, 0},
        {"READY_PLACING", "", 0, 0},
        {"NEIGHBOR", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        map.area = c.area;
        // The counters add up over calls, so they are reset to let each row state its own numbers.
        clearCursors = map.cursorClears = 0;
        context.hoverTip().updateLabel("");
        g->doHighLighted(true);
        // Rolling out clears the cursor in HOME but not in CLEAR, where the cursor belongs to the
        // mode and has to outlast a single garbage.
        g->doHighLighted(false);
        EXPECT_EQ(clearCursors, c.cursorsSet);
        EXPECT_EQ(map.cursorClears, c.cursorClears);
        // Rows without a tip check only the cursor counts.
        if (*c.tip) {
            EXPECT_EQ(g->getHoverTipText(), AppConfig::text.getValue(c.tip));
        }
    }
}

TEST_F(GarbageViewTest, TheDefendedTipIsShownOnceAndRemoved) {
    auto g = garbage("500001", 31, 4);
    g->showDefendedTip(true, "wood 5");
    // A repeated call must not stack a second tip over the first, which would then be left behind
    // when the tip is hidden.
    g->showDefendedTip(true, "wood 5");
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->text, "wood 5");
    g->showDefendedTip(false);
    EXPECT_TRUE(tips[0]->disposed);
    EXPECT_EQ(g->defendedTip(), nullptr);
    // Hiding again with no tip left must do nothing.
    g->showDefendedTip(false);
}

}  // namespace
}  // namespace dvk::testing
