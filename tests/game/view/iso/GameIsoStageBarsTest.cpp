// The stage's shared bars: one per kind re-targeted by each request, the
// friend-help bar per run, the per-frame update attached once, and the
// expansion target info.
#include <gtest/gtest.h>

#include "game/view/iso/GameIsoStage.h"
#include "iso/IsoMapEntity.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {
namespace {

// A bar that ends when the test says so.
class FakeBar : public MapProgressBar {
public:
    FakeBar(iso::IsoMapEntity& target, Hide hide) : target(&target), hide(std::move(hide)) {}
    // Copies what a re-target has to do: the new callback replaces the old one, so a request that
    // was overtaken can no longer be called back, and progress goes back to 0. The tests read the
    // count to tell a reused bar from a new one.
    void changeGameIsoPlayerBuilding(iso::IsoMapEntity& t, Hide h) override {
        target = &t;
        hide = std::move(h);
        progress = 0;
        ++retargets;
    }
    void show() override { ++shows; }
    // The callback is copied before it is called, because it may re-target the bar and so replace
    // the member while it is still running. An empty callback is skipped.
    void finish() {
        progress = 1;
        if (auto h = hide) h();
    }
    iso::IsoMapEntity* target;
    Hide hide;
    // Starts at 0.5 so that the 0 expected after a re-target can only come from the re-target
    // itself.
    double progress = 0.5;
    int retargets = 0, shows = 0;
};

class GameIsoStageBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory is the only place where bars are made here. Counting by kind shows whether a
        // request made a bar or reused one, and the recorded help types show which requests got as
        // far as the factory.
        stage->setProgressBarFactory([this](MapProgressBarKind kind, iso::IsoMapEntity& target,
                                            MapProgressBar::Hide hide, const std::string& help) {
            ++made[static_cast<int>(kind)];
            helpTypes.push_back(help);
            return std::make_shared<FakeBar>(target, std::move(hide));
        });
        // The two entities differ in x, y and height, so a bar's position alone tells which of
        // them it stands on.
        a->moveTo(32, 64, 0);
        a->setSize(1, 1, 40);
        b->moveTo(96, 128, 0);
        b->setSize(1, 1, 20);
    }
    // The unchecked cast holds because the factory set in SetUp makes nothing but FakeBar. It must
    // not be used on a null bar, so the tests assert the pointer first.
    FakeBar& bar(const MapProgressBarPtr& p) { return static_cast<FakeBar&>(*p); }

    std::shared_ptr<GameIsoStage> stage = std::make_shared<GameIsoStage>(1024, 768);
    std::shared_ptr<iso::IsoMapEntity> a = std::make_shared<iso::IsoMapEntity>(),
                                       b = std::make_shared<iso::IsoMapEntity>();
    int made[4] = {0, 0, 0, 0};
    std::vector<std::string> helpTypes;
};

TEST_F(GameIsoStageBarsTest, ASharedBarIsReTargetedAndOnlyTheLatestCallbackRuns) {
    // Pointers to members let one body check three pairs of show method and getter. The last field
    // is false where the bar's z is not expected to be the entity's height.
    struct Kind {
        const char* what;
        void (GameIsoStage::*show)(iso::IsoMapEntity&, GameIsoStage::Callback);
        const MapProgressBarPtr& (GameIsoStage::*get)() const;
        MapProgressBarKind kind;
        bool zIsHeight;
    };
    const Kind kinds[] = {
        {"harvest", &GameIsoStage::showHarvestProgressBar, &GameIsoStage::harvestBar,
         MapProgressBarKind::Harvest, true},
        {"clear", &GameIsoStage::showClearProgressBar, &GameIsoStage::clearBar,
         MapProgressBarKind::Clear, true},
        {"construction", &GameIsoStage::showConstructionProgressBar, &GameIsoStage::constructionBar,
         MapProgressBarKind::Construction, false},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.what);
        int first = 0, second = 0;
        (stage.get()->*k.show)(*a, [&] { ++first; });
        // Held by value: this keeps the bar alive and lets later lines compare against the same
        // object, whatever the stage's own pointer becomes.
        const MapProgressBarPtr held = ((*stage).*k.get)();
        ASSERT_TRUE(held);
        EXPECT_TRUE(stage->overlayScene()->contains(held.get()));
        // The bar lies in the overlay above the map, so it must not take the mouse from what is
        // below it.
        EXPECT_FALSE(held->container()->mouseEnabled());
        EXPECT_EQ(held->x(), 32);
        EXPECT_EQ(held->y(), 64);
        if (k.zIsHeight) {
            EXPECT_EQ(held->z(), 40);
        }

        (stage.get()->*k.show)(*b, [&] { ++second; });
        // The second request comes while the first still runs. It must go through the re-target:
        // same object, one bar made, one re-target, but shown twice, since each request shows the
        // bar again.
        EXPECT_EQ(((*stage).*k.get)(), held);
        EXPECT_EQ(made[static_cast<int>(k.kind)], 1);
        EXPECT_EQ(bar(held).target, b.get());
        EXPECT_EQ(bar(held).progress, 0);
        EXPECT_EQ(bar(held).retargets, 1);
        EXPECT_EQ(bar(held).shows, 2);
        EXPECT_EQ(held->x(), 96);
        bar(held).finish();
        // The first caller is dropped without a call. Whoever asks for a shared bar can't count on
        // its callback once another request of the same kind has come in.
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 1);
        // A finished shared bar is only hidden. The stage keeps it for the next request, unlike
        // the friend-help bar, which is let go.
        EXPECT_FALSE(held->container()->visible());

        // A map switch empties the overlay layer; the bar comes back.
        stage->dispose();
        EXPECT_FALSE(stage->overlayScene()->contains(held.get()));
        (stage.get()->*k.show)(*a, nullptr);
        // The same object is put back into the overlay and made visible again, so a request has to
        // restore both and not just re-target.
        EXPECT_TRUE(stage->overlayScene()->contains(held.get()));
        EXPECT_TRUE(held->container()->visible());
        bar(held).finish();  // no callback given: nothing to call
    }
}

TEST_F(GameIsoStageBarsTest, AHelpBarKeepsItsFirstRequestAndGoesWhenDone) {
    int first = 0, second = 0;
    stage->showHelpFriendProgressBar(
        *a, [&] { ++first; }, "water");
    const MapProgressBarPtr held = stage->helpFriendBar();
    ASSERT_TRUE(held);
    // Asked while the first help still runs: the request is ignored as a whole. Target, help type
    // and callback stay those of the first, and the second callback is never called for this run.
    stage->showHelpFriendProgressBar(
        *b, [&] { ++second; }, "weed");
    EXPECT_EQ(stage->helpFriendBar(), held);
    EXPECT_EQ(bar(held).target, a.get());
    EXPECT_EQ(bar(held).retargets, 0);
    EXPECT_EQ(helpTypes, std::vector<std::string>{"water"});
    bar(held).finish();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // At the end the stage lets go of the bar and takes it out of the overlay. The local pointer
    // keeps the old bar alive, so the later comparison with the new one can't be fooled by a
    // reused address.
    EXPECT_FALSE(stage->helpFriendBar());
    EXPECT_FALSE(stage->overlayScene()->contains(held.get()));
    // The next run makes a new bar.
    stage->showHelpFriendProgressBar(
        *b, [&] { ++second; }, "weed");
    EXPECT_NE(stage->helpFriendBar(), held);
    EXPECT_EQ(made[static_cast<int>(MapProgressBarKind::HelpFriend)], 2);
}

TEST_F(GameIsoStageBarsTest, AMapTearDownEndsTheHelpBarAndTheNextHelpGetsItsOwn) {
    int gone = 0, next = 0;
    stage->showHelpFriendProgressBar(
        *a, [&] { ++gone; }, "water");
    // Holding the bar past the tear-down makes it possible to finish it late, as an animation
    // still running would.
    const MapProgressBarPtr old = stage->helpFriendBar();
    ASSERT_TRUE(old);
    ASSERT_TRUE(stage->overlayScene()->contains(old.get()));

    // Disposing the map alone is enough to end the help bar; the stage itself is not disposed
    // here.
    stage->gameMap().dispose();
    EXPECT_FALSE(stage->helpFriendBar());
    EXPECT_FALSE(stage->overlayScene()->contains(old.get()));

    // A help on the next island while the old bar would still run.
    stage->showHelpFriendProgressBar(
        *b, [&] { ++next; }, "weed");
    const MapProgressBarPtr current = stage->helpFriendBar();
    ASSERT_TRUE(current);
    EXPECT_NE(current, old);
    EXPECT_EQ(bar(current).target, b.get());
    EXPECT_EQ(made[static_cast<int>(MapProgressBarKind::HelpFriend)], 2);
    // The old bar's end reaches neither its own caller nor the new bar.
    bar(old).finish();
    // The late end must find itself cut off on both sides: its caller belongs to an island that is
    // gone, and the stage's pointer now names another bar, which must not be cleared.
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(stage->helpFriendBar(), current);
    EXPECT_TRUE(stage->overlayScene()->contains(current.get()));
    bar(current).finish();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(gone, 0);
    EXPECT_FALSE(stage->helpFriendBar());
    // With no help running the tear-down changes nothing.
    stage->gameMap().dispose();
    EXPECT_FALSE(stage->helpFriendBar());
}

TEST_F(GameIsoStageBarsTest, WithoutBarsTheWorkEndsAtOnce) {
    // With no factory there is no bar to wait for, so each show method calls back before it
    // returns. Were the callback dropped instead, work waiting for the bar would never end.
    stage->setProgressBarFactory(nullptr);
    int done = 0;
    stage->showHarvestProgressBar(*a, [&] { ++done; });
    stage->showHelpFriendProgressBar(
        *a, [&] { ++done; }, "water");
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(stage->harvestBar());
}

TEST_F(GameIsoStageBarsTest, TheUpdateIsAttachedOnceWhateverElseListens) {
    stage->showHarvestProgressBar(*a, nullptr);  // a bar is running meanwhile
    // Another frame listener of the stage.
    int frames = 0;
    // A second listener on the same event, so that whether the renderer is attached can't be
    // judged by whether the stage has frame listeners at all.
    auto counter = stage->listen(display_event::ENTER_FRAME, [&](Event&) { ++frames; });
    stage->startAreaRenderer();
    // The second start must add nothing. After the single stop below, a frame leaves sceneDirty
    // set; an update attached twice could still clear it.
    stage->startAreaRenderer();
    EXPECT_TRUE(stage->areaRendererRunning());
    stage->sceneDirty = true;
    Event frame(display_event::ENTER_FRAME);
    stage->dispatchEvent(frame);
    EXPECT_FALSE(stage->sceneDirty);  // rendered
    stage->stopAreaRenderer();
    EXPECT_FALSE(stage->areaRendererRunning());
    stage->sceneDirty = true;
    stage->dispatchEvent(frame);
    EXPECT_TRUE(stage->sceneDirty);
    // Both frames reached the other listener, the one after the stop too, so stopping the renderer
    // removes only its own update.
    EXPECT_EQ(frames, 2);
}

TEST_F(GameIsoStageBarsTest, TheExpansionTargetInfoShowsOverTheTileAndHides) {
    // Hiding before any showing only clears the flag.
    stage->expansionTargetInfoIsShowing = true;
    stage->hideExpansionTargetInfo();
    EXPECT_FALSE(stage->expansionTargetInfoIsShowing);

    a->setGrid(3, 5, 1, 1);
    iso::IsoSprite* info = stage->getExpansionTargetInfo(*a);
    ASSERT_TRUE(info);
    // The info stands at the tile's own corner: a cell is 32 units wide, so grid 3, 5 gives 96,
    // 160. The 40 is the height the entity got in SetUp.
    EXPECT_EQ(info->x(), 96);
    EXPECT_EQ(info->y(), 160);
    EXPECT_EQ(info->z(), 40);
    EXPECT_TRUE(stage->overlayScene()->contains(info));
    EXPECT_TRUE(stage->expansionTargetInfoIsShowing);
    // Asking again while it is shown gives the same sprite and makes no second one.
    EXPECT_EQ(stage->getExpansionTargetInfo(*a), info);
    stage->hideExpansionTargetInfo();
    EXPECT_FALSE(stage->overlayScene()->contains(info));
    EXPECT_FALSE(stage->expansionTargetInfoIsShowing);
    // The map's dispose also clears the flag.
    stage->getExpansionTargetInfo(*a);
    stage->gameMap().dispose();
    EXPECT_FALSE(stage->expansionTargetInfoIsShowing);
}

}  // namespace
}  // namespace dvk
