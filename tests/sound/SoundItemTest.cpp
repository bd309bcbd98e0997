/*
 * Checks one sound item over a recording mixer, where a test ends a play itself by calling finish
 * with its channel. The item takes a sound, each play claims a channel, and start and completion
 * events are counted by the fixture's listeners. Volumes have two sides, the target kept by the
 * item and the current one on its channels. Fades run on the virtual clock and move only when a
 * test advances it and then updates the tween engine.
 */
#include <gtest/gtest.h>

#include "RecordingMixer.h"
#include "runtime/Runtime.h"
#include "runtime/tween/Tween.h"
#include "sound/TavroEmbeddedSound.h"
#include "sound/TavroMediaEvent.h"

namespace dvk::test {
namespace {

// Member order matters: channels keeps to the mixer declared before it, and hooks comes last so
// that it goes first, while the item and the counters its listeners use still exist.
struct SoundItem : ::testing::Test {
    ScopedVirtualRuntime runtime;
    RecordingMixer mixer;
    SoundChannels channels{mixer};
    std::shared_ptr<TavroEmbeddedSound> item =
        std::make_shared<TavroEmbeddedSound>(channels, "BUTTON_CLICK");
    int starts = 0, completes = 0;
    ListenerGroup hooks;
    void SetUp() override {
        item->setSound(clipNamed("ButtonClick"));
        hooks += item->listen(TavroMediaEvent::PLAYBACK_START, [this](Event&) { ++starts; });
        hooks += item->listen(TavroMediaEvent::PLAYBACK_COMPLETE, [this](Event&) { ++completes; });
    }
};

TEST_F(SoundItem, EachPlayEndsWithOneCompletion) {
    int a = item->play();
    int b = item->play(0, 3);
    EXPECT_EQ(starts, 2);
    // Index 1 is the play of b, so setting the sound in SetUp recorded no play of its own.
    EXPECT_EQ(mixer.plays[1].repeats, 3);
    mixer.finish(a);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(item->completed());  // the second play runs on
    mixer.finish(a);                  // a channel ends only once
    EXPECT_EQ(completes, 1);
    mixer.finish(b);
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(item->completed());
    item->cancel();  // completed already: nothing
    EXPECT_EQ(completes, 2);
}

// The first cancel completes the item although no channel was taken; the second finds it completed
// and stays silent.
TEST_F(SoundItem, CancelOfAnItemThatNeverPlayedCompletesOnce) {
    auto idle = std::make_shared<TavroEmbeddedSound>(channels, "idle");
    int n = 0;
    auto h = idle->listen(TavroMediaEvent::PLAYBACK_COMPLETE, [&](Event&) { ++n; });
    idle->cancel();
    idle->cancel();
    EXPECT_EQ(n, 1);
}

TEST_F(SoundItem, VolumesReachTheChannelsAndWaitForTheNextPlay) {
    EXPECT_EQ(item->currentVolume(), 0);  // no channel
    // With no channel yet this is only remembered, and the play below starts at 0.4.
    item->setTargetVolume(0.4);
    int c = item->play();
    EXPECT_DOUBLE_EQ(mixer.volume(c), 0.4);
    EXPECT_DOUBLE_EQ(item->currentVolume(), 0.4);
    // Changes the running channel alone, so the target stays at 0.4.
    item->setCurrentVolume(0.9);
    EXPECT_DOUBLE_EQ(mixer.volume(c), 0.9);
    EXPECT_DOUBLE_EQ(item->targetVolume(), 0.4);
    mixer.finish(c);
    item->fadeTo(0.2);  // without a channel: only the next play hears it
    EXPECT_EQ(item->targetVolume(), 0.2);
    EXPECT_DOUBLE_EQ(mixer.volume(item->play()), 0.2);
}

TEST_F(SoundItem, ANewFadeReplacesARunningOne) {
    int c = item->play();
    // A fade from full volume to 0 over one second; 500 ms later it should be somewhere near the
    // middle, and the wide bounds leave the easing open.
    item->fadeTo(0, 1);
    runtime.advance(500);
    TweenEngine::instance().update();
    double halfway = mixer.volume(c);
    EXPECT_GT(halfway, 0.2);
    EXPECT_LT(halfway, 0.8);
    item->fadeTo(1, 1);  // the fade down stops here
    // Goes past the end of the second fade, so the volume must be exactly 1; a first fade still
    // running would pull it towards 0.
    runtime.advance(1100);
    TweenEngine::instance().update();
    EXPECT_DOUBLE_EQ(mixer.volume(c), 1);
    EXPECT_EQ(item->targetVolume(), 1);
}

// A caller waiting for the completion is not left hanging: play returns -1 and the event still
// comes, once.
TEST_F(SoundItem, NoSoundDataPlaysNothingAndCompletes) {
    auto empty = std::make_shared<TavroEmbeddedSound>(channels, "empty");
    int n = 0;
    auto h = empty->listen(TavroMediaEvent::PLAYBACK_COMPLETE, [&](Event&) { ++n; });
    EXPECT_EQ(empty->play(), -1);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(empty->completed());
}

TEST_F(SoundItem, AutoPlayStartsWhenTheSoundArrives) {
    // Auto-play and the endless count are given to the constructor, so setSound alone starts it.
    // No lane is named, yet the play lands in the music lane.
    auto music = std::make_shared<TavroEmbeddedSound>(channels, "m", true, audio::kEndless);
    music->setSound(clipNamed("tune"));
    ASSERT_EQ(mixer.playsOf("tune").size(), 1u);
    EXPECT_EQ(mixer.playsOf("tune")[0].repeats, audio::kEndless);
    EXPECT_EQ(mixer.playsOf("tune")[0].lane, audio::Lane::Music);
}

}  // namespace
}  // namespace dvk::test
