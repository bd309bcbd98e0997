// A helping friend's bubble over a map object: its parts without and with a
// friend record, refusing, the bubbles of two friends on one object one
// after the other, and the panel under the pointer on a real stage
// (highlights, picking kept off, the buttons inside the open panel).
#include "../../control/help/FakeHelpObject.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace dvk::testing {
namespace {

// The tests hand friend records to fake map objects, which then carry a bubble, and answer it with
// Accept or Cancel, by direct call or by pointer. An answer goes out through sender, and the
// object then shows the next waiting friend's bubble or none. An accepted help is replayed later
// as the virtual clock advances and leaves its trace in log, so tests that look at the log advance
// the runtime first. HelpController is a shared instance that tells whether a walk is under way.
class HelpHeadBubbleTest : public HelpHeadTest {};

// A button that is no container, or has no ButtonText field, gives "?", so a missing caption shows
// up as a failed comparison and not as a null access.
std::string captionOf(const DisplayObjectPtr& button) {
    auto* box = dynamic_cast<DisplayContainer*>(button.get());
    auto caption = box ? box->getChild<TextField>("ButtonText") : nullptr;
    return caption ? caption->text() : "?";
}

TEST_F(HelpHeadBubbleTest, ABubbleShowsTheFriendOrNamelessWithAnEmptyPicture) {
    struct Case {
        const char* name;
        Value user;
        const char* shownName;
        const char* photo;
    };
    // The first case passes a Value that is no object: the bubble then falls back to the name
    // "nameless", an empty picture address and the user id 0.
    const Case cases[] = {{"no friend record", Value(), "nameless", ""},
                          {"a friend", friendRecord(88), "Friend88", "photo88.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bubble = std::make_shared<ConfirmHelpUserHeadContext>(c.user, Value::array(), nullptr,
                                                                   stage.get());
        EXPECT_EQ(bubble->nameText(), c.shownName);
        ASSERT_TRUE(bubble->headImage());
        EXPECT_EQ(bubble->headImage()->currentUrl(), c.photo);
        EXPECT_DOUBLE_EQ(bubble->headImage()->y(), 11);
        // This is x = (width - 50) / 2 without the division: in a frame 70 wide, a picture 50 wide
        // would sit at x 10.
        EXPECT_DOUBLE_EQ(bubble->headImage()->x() * 2 + 50, bubble->headFrame()->width())
            << "the picture centred in the head frame";
        EXPECT_FALSE(bubble->headImage()->mouseEnabled());
        EXPECT_FALSE(bubble->headFrame()->mouseEnabled());
        ASSERT_TRUE(bubble->detailPanel());
        EXPECT_FALSE(bubble->detailPanel()->visible()) << "the panel opens on roll-over";
        EXPECT_FALSE(bubble->detailPanel()->mouseEnabled());
        EXPECT_EQ(bubble->status(), 0);
        EXPECT_DOUBLE_EQ(bubble->mainContainer()->x(), -35);
        EXPECT_EQ(captionOf(bubble->AcceptBtn()), "Accept");
        EXPECT_EQ(captionOf(bubble->CancelBtn()), "Cancel");
        EXPECT_TRUE(GameSkinButtonManager::getInstance().isRegistered(bubble->AcceptBtn()));
        EXPECT_TRUE(GameSkinButtonManager::getInstance().isRegistered(bubble->CancelBtn()));
        EXPECT_EQ(bubble->gameuid(), c.user.isObject() ? 88 : 0);
    }
}

TEST_F(HelpHeadBubbleTest, ABubbleKeepsItsSizeOnScreenAtEveryZoom) {
    auto& mill = object(501, 0, 0);
    hand(mill, friendRecord(88, helpEntries({501})));
    // The bubble is already up when the zoom changes, so it has to follow: at zoom 2 its scale
    // must be 0.5, at zoom 0.5 it must be 2.
    for (double zoom : {2.0, 0.5, 1.0}) {
        SCOPED_TRACE(zoom);
        stage->zoom(zoom);
        EXPECT_DOUBLE_EQ(mill.bubble->container()->scaleX() * stage->currentZoom(), 1);
    }
}

TEST_F(HelpHeadBubbleTest, RefusingAnswersCancelMarksNothingAndOffersTheHelpsNoMore) {
    auto& mill = object(501, 0, 0);
    auto& well = object(502, 100, 0);
    // Kept in a variable because the end of the test looks at its content again: the refusal
    // empties the very record that was handed over, not a private copy.
    const Value record = friendRecord(88, helpEntries({501, 502}));
    hand(mill, record);
    ASSERT_TRUE(mill.bubble);
    mill.bubble->Cancel();
    EXPECT_EQ(sender.lines(), (std::vector<std::string>{"ConfirmHelp 88 cancel"}));
    // Only the mill's bubble is refused, yet the well is named in the same record, so it must stop
    // waiting too.
    for (auto* o : {&mill, &well}) {
        SCOPED_TRACE(o->dataid);
        EXPECT_FALSE(o->waiting);
        EXPECT_EQ(o->image, "");
    }
    EXPECT_FALSE(HelpController::instance().isWorking()) << "no walk";
    EXPECT_FALSE(HelpController::instance().helpUserTip());
    // Gives a replay time to show itself; without the advance the empty log would prove nothing.
    runtime.advance(3000);
    EXPECT_TRUE(log.lines.empty()) << "nothing is replayed";
    EXPECT_EQ(record["content"].size(), 0u) << "the friend bar's record is emptied in place";
    EXPECT_TRUE(mill.pending.empty());
    EXPECT_FALSE(mill.bubble) << "no friend waits: the bubble is gone";
    EXPECT_EQ(stage->overlayScene()->children().size(), 0u);
}

TEST_F(HelpHeadBubbleTest, AnObjectCarryingTwoFriendsShowsTheOlderThenTheSecondThenNone) {
    // A piece of garbage both friends cleared.
    auto& garbage = object(601, 0, 0, 10);
    const Value older = friendRecord(88, helpEntries({601})),
                newer = friendRecord(99, helpEntries({601}));
    hand(garbage, older);
    hand(garbage, newer);
    ASSERT_TRUE(garbage.bubble);
    EXPECT_EQ(garbage.bubble->gameuid(), 88) << "the older friend first";
    // Holding the pointer keeps the first bubble alive while the object replaces it during Accept,
    // so the later comparison and the overlay check work on a valid object.
    const auto first = garbage.bubble;
    first->Accept();
    ASSERT_TRUE(garbage.bubble);
    EXPECT_NE(garbage.bubble, first);
    EXPECT_EQ(garbage.bubble->gameuid(), 99) << "then the second";
    EXPECT_EQ(garbage.bubble->nameText(), "Friend99");
    EXPECT_FALSE(stage->overlayScene()->contains(first.get()));
    // The clock has not moved since the first answer, so the second friend is refused while the
    // first friend's help is still to be replayed.
    garbage.bubble->Cancel();
    EXPECT_FALSE(garbage.bubble) << "then none";
    EXPECT_EQ(sender.lines(),
              (std::vector<std::string>{"ConfirmHelp 88 ok", "ConfirmHelp 99 cancel"}));
    runtime.advance(800);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"doHelp 601", "helped 601"}))
        << "only the accepted help is replayed";
    EXPECT_EQ(log.heads, (std::vector<std::string>{"Friend88"}));
}

// Hangs the iso stage under a real Stage, so that pointer moves and clicks injected into screen
// find their target by position instead of being dispatched to a chosen object.
class HelpHeadPointerTest : public HelpHeadBubbleTest {
protected:
    void SetUp() override {
        HelpHeadBubbleTest::SetUp();
        screen.addChild(stage);
    }
    // Brings the overlay layer up to date and the pointer to a point of
    // the bubble's art.
    void pointAt(const ConfirmHelpUserHeadContext& bubble, Point local) {
        stage->update(true);
        // The point is given in the main container's own coordinates, so the same numbers meet the
        // same part of the bubble wherever the map has been centred.
        const Point p = bubble.mainContainer()->localToGlobal(local);
        screen.injectMouseMove(p.x, p.y);
    }
    Stage screen{1024, 768};
};

TEST_F(HelpHeadPointerTest, RollingOverOpensThePanelLightsTheHelpedObjectsAndKeepsClicksOff) {
    auto& mill = object(501, 0, 0);
    auto& well = object(502, 100, 0);
    auto& other = object(503, 200, 0);
    // No object was made with the id 777, so lighting the helped objects has to cope with an entry
    // that has no match on the map.
    hand(mill, friendRecord(88, helpEntries({501, 502, 777})));
    auto bubble = mill.bubble;
    stage->centerOnIso(mill);

    pointAt(*bubble, {35, 36});  // the head
    EXPECT_EQ(bubble->status(), 1);
    EXPECT_TRUE(bubble->detailPanel()->visible());
    EXPECT_TRUE(overSpecialUI) << "mouse picking leaves the map alone";
    EXPECT_TRUE(mill.lighted);
    EXPECT_TRUE(well.lighted);
    EXPECT_FALSE(other.lighted) << "not helped by this friend";
    // 250 ms falls inside the fade and 550 ms in all lies past its end, so the alpha is first
    // between 0 and 1 and then exactly 1.
    runtime.advance(250);
    EXPECT_GT(bubble->detailPanel()->alpha(), 0);
    EXPECT_LT(bubble->detailPanel()->alpha(), 1);
    runtime.advance(300);
    EXPECT_DOUBLE_EQ(bubble->detailPanel()->alpha(), 1);

    pointAt(*bubble, {150, 20});  // across the panel, over no button
    EXPECT_EQ(bubble->status(), 1) << "the open panel keeps the pointer";
    pointAt(*bubble, {400, 200});  // off the bubble
    EXPECT_EQ(bubble->status(), 0);
    EXPECT_FALSE(overSpecialUI);
    EXPECT_FALSE(mill.lighted);
    EXPECT_FALSE(well.lighted);
    // Status, picking and highlights change at once on roll-out, while the panel stays visible
    // until its fade is over.
    EXPECT_TRUE(bubble->detailPanel()->visible()) << "fading out";
    runtime.advance(550);
    EXPECT_FALSE(bubble->detailPanel()->visible());
}

TEST_F(HelpHeadPointerTest, TheAcceptButtonOfTheOpenPanelTakesTheClick) {
    auto& mill = object(501, 0, 0);
    hand(mill, friendRecord(88, helpEntries({501})));
    auto bubble = mill.bubble;
    stage->centerOnIso(mill);
    pointAt(*bubble, {35, 36});
    // Lets the panel finish opening before the button is located and pressed.
    runtime.advance(550);
    const Rect b = bubble->AcceptBtn()->getBounds(nullptr);
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    // The pointer travels from the head to the button before the press; status 1 shows that the
    // panel did not close on the way.
    screen.injectMouseMove(x, y);
    EXPECT_EQ(bubble->status(), 1);
    screen.injectMouseDown(x, y);
    screen.injectMouseUp(x, y);
    EXPECT_EQ(sender.lines(), (std::vector<std::string>{"ConfirmHelp 88 ok"}));
    EXPECT_FALSE(mill.bubble);
    EXPECT_FALSE(overSpecialUI) << "the answered bubble gives the map back";
    EXPECT_FALSE(mill.lighted);
    // No time has passed since the click, so the walk begun by accepting is still under way.
    EXPECT_TRUE(HelpController::instance().isWorking());
}

}  // namespace
}  // namespace dvk::testing
