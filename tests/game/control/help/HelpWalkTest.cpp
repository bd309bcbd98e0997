// The help walk on a virtual clock: an accepted friend's helps replayed in
// the order of his list under his walking head, half a second between two
// objects; an object with nothing to do, or gone from the map, lets the walk
// go on; a later acceptance joins the running walk.
#include "FakeHelpObject.h"
#include "game/control/help/HelpUserTip.h"
#include "game/view/components/shared/Image.h"

namespace dvk::testing {
namespace {

// Drives the HelpController singleton with fake map objects and a virtual clock, and reads the
// outcome from the log the fakes write and from the head on the overlay scene. A test creates
// objects, hands one of them a friend's record, accepts its bubble and then advances the clock.
// The first replay starts inside Accept; after that a replay takes 800 ms and a walk 500 ms. The
// tests advance 530 ms for a walk, so that the arrival falls within the step.
class HelpWalkTest : public HelpHeadTest {
protected:
    HelpController& walk() { return HelpController::instance(); }
    // The head's world position.
    iso::Pt3 head() const {
        // Without a head this gives a point where no object of these tests stands, so a comparison
        // fails instead of dereferencing null.
        const auto& tip = HelpController::instance().helpUserTip();
        return tip ? tip->position() : iso::Pt3{-1, -1, -1};
    }
    // The head's point lies at the object's height: the barn at (200, 200) with height 50 gives
    // (200, 200, 50).
    static iso::Pt3 top(const FakeHelpObject& o) { return {o.x(), o.y(), o.height()}; }
    bool headOnStage() const {
        const auto& tip = HelpController::instance().helpUserTip();
        // A tip may exist without being shown, so both conditions are needed.
        return tip && stage->overlayScene()->contains(tip.get());
    }
};

void expectAt(const iso::Pt3& p, const iso::Pt3& q) {
    EXPECT_DOUBLE_EQ(p.x, q.x);
    EXPECT_DOUBLE_EQ(p.y, q.y);
    EXPECT_DOUBLE_EQ(p.z, q.z);
}

TEST_F(HelpWalkTest, AcceptingAFriendWhoHelpedThreeObjectsReplaysThemInTheOrderOfHisList) {
    auto& barn = object(503, 200, 200, 50);
    auto& mill = object(501, 0, 0, 30);
    auto& well = object(502, 100, 0, 70);
    // The list order 503, 501, 502 differs from both the numeric order and the order of creation,
    // so neither can pass for it.
    const Value record = friendRecord(88, helpEntries({503, 501, 502}));
    hand(barn, record);
    ASSERT_TRUE(barn.bubble);
    barn.bubble->Accept();

    EXPECT_EQ(sender.lines(), (std::vector<std::string>{"ConfirmHelp 88 ok"}));
    // Only the barn was handed the record, but accepting its bubble marks all the objects that the
    // record lists.
    for (auto* o : {&barn, &mill, &well}) {
        SCOPED_TRACE(o->dataid);
        EXPECT_TRUE(o->waiting) << "marked until its help is replayed";
        EXPECT_EQ(o->image, "photo88.png");
    }
    EXPECT_EQ(walk().ihelpObjects(), (std::vector<IHelp*>{&barn, &mill, &well}));
    EXPECT_TRUE(walk().isWorking());
    ASSERT_TRUE(headOnStage());
    const auto& tip = *walk().helpUserTip();
    EXPECT_EQ(tip.headImage()->currentUrl(), "photo88.png");
    EXPECT_FALSE(tip.detailPanel()->visible()) << "the head alone";
    // Half the width to the left and the full height up put the middle of the frame's lower edge
    // on the point.
    EXPECT_DOUBLE_EQ(tip.mainContainer()->x(), -tip.headFrame()->width() / 2);
    EXPECT_DOUBLE_EQ(tip.mainContainer()->y(), -tip.headFrame()->height())
        << "the head stands centred over its point";
    expectAt(head(), top(barn));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"doHelp 503"}));

    runtime.advance(800);  // the barn's bar ends; the head sets off
    EXPECT_FALSE(barn.waiting);
    // The head moves from x = 200 to x = 0 in 500 ms, so after 250 ms it is strictly between the
    // two.
    runtime.advance(250);
    EXPECT_GT(head().x, mill.x());
    EXPECT_LT(head().x, barn.x()) << "half way between the barn and the mill";
    EXPECT_EQ(log.lines.back(), "helped 503");
    // 250 + 240 = 490 ms of walking, just short of the arrival; the next 40 ms pass it.
    runtime.advance(240);
    EXPECT_EQ(log.lines.back(), "helped 503") << "still walking before half a second";
    runtime.advance(40);
    expectAt(head(), top(mill));
    EXPECT_EQ(log.lines.back(), "doHelp 501");

    runtime.advance(800 + 530);  // the mill's bar and the second walk
    expectAt(head(), top(well));
    EXPECT_EQ(log.lines.back(), "doHelp 502");
    runtime.advance(800);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"doHelp 503", "helped 503", "doHelp 501",
                                                   "helped 501", "doHelp 502", "helped 502"}));
    EXPECT_FALSE(walk().isWorking());
    EXPECT_FALSE(walk().helpUserTip());
    EXPECT_EQ(stage->overlayScene()->children().size(), 0u) << "the head and the bubble are gone";
    // The test itself never changes this record, so an empty list shows that the controller
    // emptied the content it shares with it.
    EXPECT_EQ(record["content"].size(), 0u) << "the friend bar's record offers them no more";
}

TEST_F(HelpWalkTest, AnObjectWithNothingToDoReportsAtOnceAndTheWalkGoesOn) {
    struct Case {
        const char* name;
        std::vector<bool> nothing;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"the first",
         {true, false, false},
         {"doHelp 501", "nothing 501", "doHelp 502", "helped 502", "doHelp 503", "helped 503"}},
        {"the middle one",
         {false, true, false},
         {"doHelp 501", "helped 501", "doHelp 502", "nothing 502", "doHelp 503", "helped 503"}},
        {"the last",
         {false, false, true},
         {"doHelp 501", "helped 501", "doHelp 502", "helped 502", "doHelp 503", "nothing 503"}},
        {"every one",
         {true, true, true},
         {"doHelp 501", "nothing 501", "doHelp 502", "nothing 502", "doHelp 503", "nothing 503"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.lines.clear();
        // The walk keeps plain IHelp pointers, so the objects may go only once it lists none of
        // them; the last check of the previous case made sure of that.
        objects.clear();
        FakeHelpObject* made[3] = {&object(501, 0, 0), &object(502, 100, 0), &object(503, 200, 0)};
        // Set before Accept, because the first object's doHelp already runs inside that call.
        for (int i = 0; i < 3; ++i) made[i]->nothingToDo = c.nothing[static_cast<std::size_t>(i)];
        hand(*made[0], friendRecord(88, helpEntries({501, 502, 503})));
        made[0]->bubble->Accept();
        // Longer than the slowest case here, which needs two replays and two walks: 2 * 800 + 2 *
        // 500 = 2600 ms.
        runtime.advance(5000);
        EXPECT_EQ(log.lines, c.log);
        EXPECT_EQ(log.heads, std::vector<std::string>(3, "Friend88"))
            << "every replay under the accepted friend's head";
        log.heads.clear();
        EXPECT_FALSE(walk().isWorking()) << "the walk ended";
        EXPECT_FALSE(headOnStage());
        EXPECT_TRUE(walk().ihelpObjects().empty());
    }
}

TEST_F(HelpWalkTest, AnObjectGoneFromTheMapIsDroppedWhenItsTurnComes) {
    auto& mill = object(501, 0, 0);
    object(502, 100, 0);
    object(503, 200, 0);
    hand(mill, friendRecord(88, helpEntries({501, 502, 503})));
    mill.bubble->Accept();
    // The well leaves the map while the mill replays.
    stage->removeObject(objects["502"].get(), true);
    objects.erase("502");
    // The mill's replay, a single walk and the replay of 503. If the dropped object cost a walk of
    // its own, 500 ms more would be needed and "helped 503" would not be logged yet.
    runtime.advance(800 + 530 + 800);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"doHelp 501", "helped 501", "doHelp 503", "helped 503"}));
    EXPECT_FALSE(walk().isWorking());
}

TEST_F(HelpWalkTest, ALaterAcceptanceJoinsTheRunningWalkUnderTheSameHead) {
    auto& mill = object(501, 0, 0);
    auto& well = object(502, 100, 0);
    hand(mill, friendRecord(88, helpEntries({501})));
    hand(well, friendRecord(99, helpEntries({502})));
    mill.bubble->Accept();
    runtime.advance(300);
    well.bubble->Accept();
    EXPECT_EQ(walk().ihelpObjects(), (std::vector<IHelp*>{&mill, &well}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"doHelp 501"})) << "the well waits its turn";
    // 300 ms of the mill's 800 have passed, so 500 finish its replay and 530 cover the walk to the
    // well.
    runtime.advance(500 + 530);
    EXPECT_EQ(log.lines.back(), "doHelp 502");
    EXPECT_EQ(walk().helpUserTip()->headImage()->currentUrl(), "photo88.png")
        << "the head of the walk's first friend";
    runtime.advance(800);
    EXPECT_FALSE(walk().isWorking());
    EXPECT_EQ(sender.lines(), (std::vector<std::string>{"ConfirmHelp 88 ok", "ConfirmHelp 99 ok"}));
}

TEST_F(HelpWalkTest, TheMapTearDownEndsTheWalk) {
    auto& mill = object(501, 0, 0);
    object(502, 100, 0);
    hand(mill, friendRecord(88, helpEntries({501, 502})));
    mill.bubble->Accept();
    // Called while the mill's replay is running. The head goes at once, but the replay is not
    // cancelled and still logs its end.
    walk().stop();
    EXPECT_FALSE(walk().isWorking());
    EXPECT_EQ(stage->overlayScene()->children().size(), 0u);
    runtime.advance(3000);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"doHelp 501", "helped 501"}))
        << "the running replay ends by itself; nothing starts after";
    // Object 502 was listed in the stopped walk but never reached; adding it directly starts a
    // walk without any bubble.
    walk().addOneIhelpObject(*objects["502"]);
    EXPECT_TRUE(walk().isWorking()) << "a new walk starts afresh";
}

}  // namespace
}  // namespace dvk::testing
