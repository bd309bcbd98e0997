// The sprite-sheet kind and its component over the virtual clock: the first
// region on the image's arrival, one region per step, the end one step after
// the last region, frame offsets, readiness, copies before their image, one
// shared sheet image, and failures.
#include "../../control/animation/EffectKitFixture.h"
#include "game/view/animation/SpriteSheetAnimation.h"
#include "game/view/spritesheet/SheetImageStore.h"
#include "net/loader/cache/NoTavroManager.h"

namespace dvk::test {
namespace {

using Sheets = EffectKitTest;

// Null both when the controller has no template under the id and when the copy is of another kind,
// since casting a null pointer gives null. Tests assert on the result before they use it.
std::shared_ptr<SpriteSheetAnimation> sheetCopy(const std::string& id) {
    return std::dynamic_pointer_cast<SpriteSheetAnimation>(
        AnimationController::getInstance().getAnimation(id));
}

// Which test-sheet region the canvas shows: 1 red, 2 green and blue, 3 blue
// inset by its offsets, 0 blank.
int regionShown(const SpriteSheetComponent& c) {
    // Reads the canvas the component draws on, not the sheet, so the answer covers clearing and
    // offsets as well as the choice of region.
    const BitmapData& b = *c.canvas()->bitmapData();
    if (b.getPixel32(16, 20) == kRed) return 1;
    // Regions 2 and 3 are both blue at (10, 20). The green at x 2 marks region 2, and the clear
    // corner at (1, 1), which lies in the inset margin, marks region 3.
    if (b.getPixel32(2, 20) == kGreen && b.getPixel32(10, 20) == kBlue) return 2;
    if (b.getPixel32(1, 1) == 0 && b.getPixel32(10, 20) == kBlue) return 3;
    return 0;
}

TEST_F(Sheets, ThreeRegionsOverOneLoop) {
    readSamples();
    loadFire();
    auto a = sheetCopy("101");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->ready()) << "its image is in place at once";
    // Listening starts before the play, so an event sent during playAnimation would be caught too.
    auto heard = hear(*a);
    const auto& c = *a->component();
    EXPECT_EQ(regionShown(c), 1) << "region 1 from the image's arrival";
    EXPECT_EQ(c.currentFrame(), 1);
    controller().playAnimation(a, {400, 300});
    Point corner = a->component()->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(corner.x, 400 - 16);
    EXPECT_DOUBLE_EQ(corner.y, 300 - 20 - 40) << "placed by the region last drawn";
    std::vector<int> shown;
    // The component is gone once the animation has ended. The loop condition checks it before a
    // step and the conditional below checks it after, so the ending step is recorded as -1 instead
    // of dereferencing null.
    for (int step = 1; step <= 3 && a->component(); ++step) {
        frames(1);
        shown.push_back(a->component() ? regionShown(*a->component()) : -1);
    }
    // Region 1 was drawn before the play, so the steps show what follows it: step 1 gives region
    // 2, step 2 gives region 3, and step 3 finds no region left and ends the animation.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, -1}));
    EXPECT_EQ(heard->events, (std::vector<std::string>{"END"})) << "no START, no FRAME_EVENT";
    EXPECT_TRUE(controller().renderingAnimations().empty());
    EXPECT_TRUE(mixer.playsOf("fire_hit").empty()) << "the sound is never played";
    EXPECT_TRUE(requested("sound/fire_hit.wav")) << "but it was fetched";
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Sheets, TwoLoopsDrawTheFirstRegionAgain) {
    readSamples();
    loadFire();
    auto a = sheetCopy("101");
    auto heard = hear(*a);
    controller().playAnimation(a, {400, 300}, 2);
    std::vector<int> shown;
    for (int step = 1; step <= 6 && a->component(); ++step) {
        frames(1);
        shown.push_back(a->component() ? regionShown(*a->component()) : -1);
    }
    // The step after region 3 goes straight back to region 1 with no blank step between the loops.
    // Two loops of three regions therefore take six steps, the sixth being the end.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 1, 2, 3, -1}));
    EXPECT_EQ(heard->events, (std::vector<std::string>{"END"}));
}

// Each region's canvas equals one cleared and drawn afresh: nothing of the
// region before stays around a smaller or inset one.
TEST_F(Sheets, EachRegionLeavesNothingOfTheOneBefore) {
    readSamples();
    loadFire();
    auto a = sheetCopy("101");
    ASSERT_TRUE(a);
    controller().playAnimation(a, {400, 300}, 2);
    // Two loops end on step 6, so the component still exists through step 5. These five steps show
    // regions 2, 3, 1, 2, 3 and so cover the change from a full region to the inset one and the
    // wrap back.
    for (int step = 1; step <= 5; ++step) {
        frames(1);
        ASSERT_TRUE(a->component()) << "step " << step;
        const SpriteSheetComponent& c = *a->component();
        const BitmapData& shown = *c.canvas()->bitmapData();
        auto fresh = BitmapData::create(shown.width(), shown.height());
        // The frame offsets are negated to get the destination: a region that sits 4 pixels in and
        // 6 down has frameX -4 and frameY -6, and is copied to (4, 6).
        fresh->copyPixels(*c.sheetImage(), c.rect(),
                          {-double(c.subTextTure()->frameX), -double(c.subTextTure()->frameY)});
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ASSERT_EQ(shown.getPixel32(x, y), fresh->getPixel32(x, y))
                    << "step " << step << " at " << x << "," << y;
    }
}

TEST_F(Sheets, ARegionWithFrameOffsetsSitsInsideItsFrame) {
    readSamples();
    // The load waits for its image here, so the template is not available to copy until serveSheet
    // has answered the request.
    controller().loadAnimation("104");
    ASSERT_TRUE(serveSheet());
    auto a = sheetCopy("104");
    ASSERT_TRUE(a);
    const BitmapData& b = *a->component()->canvas()->bitmapData();
    ASSERT_EQ(b.width(), 32);
    ASSERT_EQ(b.height(), 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 32; ++x) {
            // The region is 20 by 30 and sits at (4, 6), so it covers x 4 to 23 and y 6 to 35 of
            // the 32 by 40 frame. The margin around it must be fully clear, alpha included.
            bool inside = x >= 4 && x < 24 && y >= 6 && y < 36;
            ASSERT_EQ(b.getPixel32(x, y), inside ? kBlue : 0u) << x << "," << y;
        }
    EXPECT_EQ(a->component()->rect(), (Rect{40, 0, 20, 30}));
    EXPECT_EQ(a->component()->assectUrl(), url("skill/fire.png"));
}

TEST_F(Sheets, AHeldImageMakesTheTemplateReadyWithinInit) {
    readSamples();
    loadFire();
    // a new run's controller over the same loader, whose cache holds the sheet
    AnimationController::destroyInstance();
    // The store would otherwise hand out the image itself. With it gone, the image can come from
    // the loader's cache alone.
    SheetImageStore::destroyInstance();
    // The new controller knows neither the layer nor the sound, and its samples are read again
    // below, because both were given to the destroyed instance.
    controller().attach(layer, sound.get());
    readSamples();
    // The fixture's hooks belong to the controller just destroyed. They are dropped and the old
    // notices cleared, so that the list below holds what the new controller sends.
    hooks.dispose();
    notices.clear();
    hooks += controller().listen(AnimationController::ANIMATION_LOAD_COMPLETE,
                                 [this](Event&) { notices.push_back("COMPLETE"); });
    // Taken after the set-up, so that the comparison below covers the load alone.
    const std::size_t before = fake.count();
    controller().loadAnimation("101");
    EXPECT_EQ(notices, (std::vector<std::string>{"COMPLETE"})) << "once, before the call returns";
    EXPECT_TRUE(controller().inAnimation("101"));
    EXPECT_EQ(fake.count(), before) << "nothing fetched";
}

TEST_F(Sheets, ACopyPlayedBeforeItsImageWaitsForIt) {
    readSamples();
    loadFire();
    // nothing holds the image for the copy: it is fetched anew
    TavroLoadService::getInstance().initialize(std::make_shared<NoTavroManager>(),
                                               std::make_shared<TavroBandwidthProfiler>());
    // Together with the cacheless loader above this removes both holders of the image, while the
    // template from loadFire remains and can still be copied.
    SheetImageStore::destroyInstance();
    auto a = sheetCopy("101");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->ready());
    auto heard = hear(*a);
    controller().playAnimation(a, {400, 300});
    // Four steps are one more than a whole loop needs. Had the copy counted steps while it waited,
    // it would have ended by now.
    frames(4);
    EXPECT_EQ(a->component()->currentFrame(), 0) << "it does not advance";
    EXPECT_EQ(regionShown(*a->component()), 0) << "and shows nothing";
    EXPECT_TRUE(heard->events.empty());
    ASSERT_TRUE(serveSheet());
    EXPECT_TRUE(a->ready());
    EXPECT_EQ(regionShown(*a->component()), 1) << "region 1 when the image arrives";
    // Stepping begins with the image: the four steps spent waiting are not made up for, and the
    // next one shows region 2.
    frames(1);
    EXPECT_EQ(regionShown(*a->component()), 2);
}

TEST_F(Sheets, ACopyWhoseImageFailsEndsAtOnce) {
    readSamples();
    loadFire();
    TavroLoadService::getInstance().initialize(std::make_shared<NoTavroManager>(),
                                               std::make_shared<TavroBandwidthProfiler>());
    struct Case {
        const char* what;
        bool beforePlay;
        bool security;
    };
    for (const Case& c : {Case{"while playing", false, false}, Case{"before its play", true, false},
                          Case{"a security failure", false, true}}) {
        SCOPED_TRACE(c.what);
        // Dropped in each pass so that the copy made next has to request the sheet again, which
        // gives fail() a pending request to answer.
        SheetImageStore::destroyInstance();
        auto a = sheetCopy("101");
        auto other = controller().getAnimation("102");  // none: not loaded
        EXPECT_FALSE(other);
        auto heard = hear(*a);
        if (c.beforePlay) {
            ASSERT_TRUE(fail("skill/fire.png", c.security));
        }
        controller().playAnimation(a, {400, 300});
        if (c.beforePlay) {
            // A failure that came before the play is not reported by playAnimation itself. The END
            // waits for the first step.
            EXPECT_TRUE(heard->events.empty());
            frames(1);  // its first step ends it
        } else {
            frames(1);
            EXPECT_TRUE(heard->events.empty());
            // In this branch the END comes out of the failure itself, as no step follows before
            // the check below.
            ASSERT_TRUE(fail("skill/fire.png", c.security));
        }
        EXPECT_EQ(heard->events, (std::vector<std::string>{"END"}));
        EXPECT_TRUE(controller().renderingAnimations().empty());
    }
}

TEST_F(Sheets, ATemplateWhoseImageFailsFailsTheLoad) {
    readSamples();
    // The same id is loaded twice in a row. The second pass also shows that a failed load leaves
    // nothing behind that would keep a new request from being made.
    for (bool security : {false, true}) {
        SCOPED_TRACE(security ? "security" : "input/output");
        notices.clear();
        controller().loadAnimation("101");
        ASSERT_TRUE(fail("skill/fire.png", security));
        // The order matters to listeners: the completion notice for the id comes first even though
        // the load failed, and the failure notice follows it.
        EXPECT_EQ(notices, (std::vector<std::string>{"COMPLETE 101", "FAILED 101"}));
        EXPECT_FALSE(controller().inAnimation("101"));
        EXPECT_TRUE(controller().loadingAnimations().empty());
    }
}

TEST_F(Sheets, AnIndexPastTheEndDrawsTheLastRegion) {
    readSamples();
    loadFire();
    auto a = sheetCopy("101");
    auto& c = *a->component();
    // 3 is the last valid index, and 7 and 100 lie past it. Reading the frame back after the
    // render gives 3 in each case, so the clamped value is what the component keeps.
    for (int frame : {3, 7, 100}) {
        c.setCurrentFrame(frame);
        c.render();
        EXPECT_EQ(regionShown(c), 3) << frame;
        EXPECT_EQ(c.currentFrame(), 3);
    }
}

TEST_F(Sheets, CopiesShareOneSheetImage) {
    readSamples();
    loadFire();
    std::vector<std::shared_ptr<SpriteSheetAnimation>> copies;
    for (int i = 0; i < 5; ++i) copies.push_back(sheetCopy("101"));
    for (std::size_t i = 1; i < copies.size(); ++i) {
        const auto& c = *copies[i]->component();
        ASSERT_TRUE(c.hasSheetImage());
        // The comparison is of pointers: the sheet is one object for the five copies, while each
        // copy has a canvas bitmap of its own, since each may stand at a different region.
        EXPECT_EQ(c.sheetImage(), copies[0]->component()->sheetImage());
        EXPECT_NE(c.canvas()->bitmapData(), copies[0]->component()->canvas()->bitmapData());
    }
    EXPECT_EQ(requests("skill/fire.png"), 1);
    // playing copies draw from it and leave it whole
    for (auto& c : copies) controller().playAnimation(c, {100, 100});
    // Runs the five copies past their end, which comes on the third step, so that their release is
    // covered as well as their drawing.
    frames(4);
    auto image = SheetImageStore::getInstance().held(url("skill/fire.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getPixel32(16, 20), kRed);
}

}  // namespace
}  // namespace dvk::test
