// The clip kind over the virtual clock: one frame per display frame, its
// labels, its sound and START, its end in the step of the last frame, its
// placement, its readiness and the copies that share its frames.
#include "../../control/animation/EffectKitFixture.h"
#include "game/view/animation/MovieclipAnimation.h"

namespace dvk::test {
namespace {

using Clips = EffectKitTest;

// Plays a copy and records, per display frame, what it sent and whether its
// canvas was still in the layer.
struct Steps {
    std::vector<std::vector<std::string>> events;  // index: step - 1
    // Sampled after the step has run, so the step that ends the play already reads false.
    std::vector<bool> shown;
    // The pixel at (50, 40), the middle of a 100 by 80 canvas, or 0 when there is no bitmap to
    // read.
    std::vector<std::uint32_t> colour;
    std::vector<int> sounds;  // plays of the effect sound so far
};

// Each step's events are the slice that was added to the one growing list during that step. An id
// that gives no animation fails the expectation and returns empty records.
Steps playSteps(EffectKitTest& t, const std::string& id, int loops, int steps) {
    Steps out;
    AnimationPtr a = t.controller().getAnimation(id);
    EXPECT_TRUE(a);
    if (!a) return out;
    auto heard = t.hear(*a);
    // Held here so that the pixels can still be read after the play has ended and the canvas has
    // left the layer.
    auto canvas = a->canvas();
    t.controller().playAnimation(a, {400, 300}, loops);
    for (int s = 1; s <= steps; ++s) {
        // Taken after playAnimation has returned, so anything sent inside that call would fall in
        // no step. A START recorded at step 1 was therefore sent by the step itself.
        std::size_t before = heard->events.size();
        t.frames(1);
        out.events.emplace_back(heard->events.begin() + static_cast<long>(before),
                                heard->events.end());
        out.shown.push_back(t.inLayer(canvas.get()));
        out.colour.push_back(canvas->bitmapData() && canvas->bitmapData()->width() > 0
                                 ? canvas->bitmapData()->getPixel32(50, 40)
                                 : 0);
        out.sounds.push_back(static_cast<int>(t.mixer.playsOf("fire_hit").size()));
    }
    return out;
}

TEST_F(Clips, TwelveFramesWithTwoLabelsOverTwoLoops) {
    struct Case {
        const char* what;
        std::map<int, std::string> labels;
        const char* id;
        int loops;
        int steps;
        std::map<int, std::vector<std::string>> events;  // by step
        // One less than the step of END, because the canvas goes in the same step: 23 for an END
        // at 24, 11 for an END at 12.
        int lastShownStep;
    };
    const std::map<int, std::string> two = {{5, "hit"}, {9, "after"}};
    // The step of an event is the frames of the finished loops plus the frame of its label. With
    // 12 frames, "hit" on frame 5 comes at steps 5 and 12 + 5 = 17, "after" on frame 9 at 9 and
    // 21, and two loops end at 24.
    for (const Case& c : {
             // Runs two steps past the end, to show that nothing more is sent and the canvas does
             // not come back.
             Case{"labels on 5 and 9, 2 loops",
                  two,
                  "102",
                  2,
                  26,
                  {{5, {"FRAME_EVENT hit"}},
                   {9, {"FRAME_EVENT after"}},
                   {17, {"FRAME_EVENT hit"}},
                   {21, {"FRAME_EVENT after"}},
                   {24, {"END"}}},
                  23},
             Case{"a label on frame 1",
                  {{1, "first"}},
                  "102",
                  2,
                  24,
                  {{1, {"FRAME_EVENT first"}}, {13, {"FRAME_EVENT first"}}, {24, {"END"}}},
                  23},
             Case{"with a sound, START opens each loop",
                  two,
                  "103",
                  2,
                  24,
                  {{1, {"START"}},
                   {5, {"FRAME_EVENT hit"}},
                   {9, {"FRAME_EVENT after"}},
                   {13, {"START"}},
                   {17, {"FRAME_EVENT hit"}},
                   {21, {"FRAME_EVENT after"}},
                   {24, {"END"}}},
                  23},
             Case{"a loop count of 0 plays one loop",
                  two,
                  "102",
                  0,
                  14,
                  {{5, {"FRAME_EVENT hit"}}, {9, {"FRAME_EVENT after"}}, {12, {"END"}}},
                  11},
         }) {
        SCOPED_TRACE(c.what);
        // The cases load the same ids with different labels, so each needs a controller that holds
        // no clip from the one before. A new instance knows neither the layer nor the settings,
        // hence the attach and readSamples that follow.
        AnimationController::destroyInstance();
        controller().attach(layer, sound.get());
        readSamples();
        controller().loadAnimation(c.id);
        ASSERT_TRUE(serve("anim/skill_thunder.anim", clipLibrary("skill_thunder", 12, c.labels)));
        // Only 103 has a sound, and it is not ready until that sound has arrived.
        if (std::string(c.id) == "103") {
            ASSERT_TRUE(serveSound());
        }
        ASSERT_TRUE(controller().inAnimation(c.id));
        // The counts in Steps are running totals, so plays left from an earlier case would shift
        // them.
        mixer.plays.clear();
        Steps s = playSteps(*this, c.id, c.loops, c.steps);
        for (int step = 1; step <= c.steps; ++step) {
            // A step that is not listed must be silent, so it is compared with an empty list and
            // not skipped.
            auto want = c.events.count(step) ? c.events.at(step) : std::vector<std::string>{};
            EXPECT_EQ(s.events[step - 1], want) << "step " << step;
            EXPECT_EQ(s.shown[step - 1], step <= c.lastShownStep) << "step " << step;
            if (step <= c.lastShownStep) {
                // Maps a step to its frame in the 12-frame loop: step 12 gives frame 12, step 13
                // gives frame 1 again, and step 23 gives frame 11.
                EXPECT_EQ(s.colour[step - 1], frameColour((step - 1) % 12 + 1)) << "step " << step;
            }
        }
        if (std::string(c.id) == "103") {
            // The records count from 0, so index 0 is step 1, index 11 the last step of the first
            // loop and index 12 the first step of the second.
            EXPECT_EQ(s.sounds[0], 1) << "the sound at step 1";
            EXPECT_EQ(s.sounds[11], 1);
            EXPECT_EQ(s.sounds[12], 2) << "and at step 13";
        } else {
            EXPECT_EQ(s.sounds.back(), 0);
        }
        EXPECT_TRUE(controller().renderingAnimations().empty());
    }
}

TEST_F(Clips, ReadinessWaitsForTheSoundToArriveOrFail) {
    readSamples();
    struct Case {
        const char* what;
        bool soundFirst;
        bool soundFails;
    };
    for (const Case& c :
         {Case{"the sound after the movie", false, false},
          Case{"the sound before the movie", true, false}, Case{"a failing sound", false, true}}) {
        SCOPED_TRACE(c.what);
        AnimationController::destroyInstance();
        // Loading starts over with an empty cache, so that each case makes its own requests for
        // the movie and the sound and the order of the answers is what is tested.
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        controller().attach(layer, sound.get());
        readSamples();
        notices.clear();
        // The old listener belonged to the controller just destroyed; the new one needs its own,
        // and the notices must count this case alone.
        hooks.dispose();
        hooks += controller().listen(AnimationController::ANIMATION_LOAD_COMPLETE,
                                     [this](Event&) { notices.push_back("COMPLETE"); });
        controller().loadAnimation("103");
        if (c.soundFirst) {
            ASSERT_TRUE(serveSound());
        }
        ASSERT_TRUE(serveThunder());
        // With the sound already there, the movie completes the load at once, so only the other
        // two cases have a waiting state to check.
        if (!c.soundFirst) {
            EXPECT_TRUE(notices.empty()) << "waits for its sound";
            EXPECT_FALSE(controller().inAnimation("103"));
            // A failure ends the wait just as an arrival does: an effect whose sound is lost still
            // becomes ready to play.
            ASSERT_TRUE(c.soundFails ? fail("sound/fire_hit.wav") : serveSound());
        }
        // Exactly one notice, whichever of the two files came last.
        EXPECT_EQ(notices, (std::vector<std::string>{"COMPLETE"}));
        EXPECT_TRUE(controller().inAnimation("103"));
    }
}

TEST_F(Clips, APlayStandsTheCanvasOnThePointMovedByTheOffsets) {
    readSamples();
    // the layer moved and scaled: the point is converted into it
    layer->setX(30);
    layer->setY(-10);
    layer->setScaleX(2);
    layer->setScaleY(2);
    loadThunder("106");
    AnimationPtr a = controller().getAnimation("106");
    controller().playAnimation(a, {400, 300});
    ASSERT_TRUE(inLayer(a->canvas().get()));
    // The corner lands 40 left of and 100 above the point (400, 300), which is the share of the
    // offsets. Undoing the layer's move and scale, it stands at (360 - 30) / 2 = 165 and (200 +
    // 10) / 2 = 105 within the layer.
    Point corner = a->canvas()->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(corner.x, 360);
    EXPECT_DOUBLE_EQ(corner.y, 200);
    // The doubled layer enlarges the canvas only on the stage; its bitmap keeps the clip's own
    // size.
    EXPECT_EQ(a->canvas()->bitmapData()->width(), 100);
    EXPECT_EQ(a->canvas()->bitmapData()->height(), 80);
}

TEST_F(Clips, CopiesShareTheFramesAndOwnTheirCanvas) {
    readSamples();
    loadThunder();
    auto a = std::dynamic_pointer_cast<MovieclipAnimation>(controller().getAnimation("102"));
    auto b = std::dynamic_pointer_cast<MovieclipAnimation>(controller().getAnimation("102"));
    ASSERT_TRUE(a && b);
    // Compares the pointers, not the contents: each getAnimation call gives a new animation over
    // one and the same list of frames.
    EXPECT_EQ(a->bitmapDataArray(), b->bitmapDataArray());
    EXPECT_EQ(a->bitmapDataArray()->size(), 12u);
    EXPECT_EQ(a->specialLabels(), b->specialLabels());
    EXPECT_EQ(*a->specialLabels(), (std::map<int, std::string>{{5, "hit"}, {9, "after"}}));
    // Each copy draws into its own bitmap, otherwise two plays at different frames would overwrite
    // each other.
    EXPECT_NE(a->canvas()->bitmapData(), b->canvas()->bitmapData());
    EXPECT_EQ(a->canvas()->bitmapData()->getPixel32(5, 5), 0u) << "a blank canvas";
    EXPECT_EQ(a->assetURL(), url("anim/skill_thunder.anim"));
    // disposing a copy leaves the shared frames to the others
    auto shared = a->bitmapDataArray();
    a->dispose();
    EXPECT_FALSE((*shared)[0]->disposed());
    // The remaining copy is played only after the other was disposed, which shows that the shared
    // frames can still be drawn and not merely that they are still listed.
    controller().playAnimation(b, {0, 100});
    frames(1);
    EXPECT_EQ(b->canvas()->bitmapData()->getPixel32(50, 40), frameColour(1));
}

}  // namespace
}  // namespace dvk::test
