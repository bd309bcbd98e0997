/*
 * Exercises the SDL mixer with WAV bytes built in memory, so no sound file is needed. Clips go
 * from toneWav through decode or decodeWhenUsed into play, and the channel number play returns is
 * what volume, playing and stop take. Ends come back through the main loop, so a test that waits
 * for one has to keep turning the loop. The mixers share the fixture's loop, and the last test
 * makes two in a row to see what the first leaves behind.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/Runtime.h"
#include "runtime/audio/SdlAudioMixer.h"

namespace dvk::audio {
namespace {

// A mono 16-bit WAV of a tone.
std::vector<std::uint8_t> toneWav(int ms, int rate = 22050) {
    // Multiplies before dividing, so little is lost to whole numbers: 60 ms at 22050 is 1323
    // frames, and 10 ms is 220.
    const std::uint32_t frames = static_cast<std::uint32_t>(rate * ms / 1000);
    std::vector<std::uint8_t> out;
    // WAV numbers are little-endian, so the lowest byte goes out first whatever the host's byte
    // order is.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size counts everything after this field: 36 header bytes and two bytes a frame,
    // 2682 for the 1323 frames of 60 ms.
    put32(36 + frames * 2);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    // Format 1 is plain PCM; the 1 after it is the channel count.
    put16(1);
    put16(1);
    put32(static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: one channel of two bytes gives twice the rate, and
    // 2.
    put32(static_cast<std::uint32_t>(rate * 2));
    put16(2);
    put16(16);
    tag("data");
    put32(frames * 2);
    // Each sample becomes a signed 16-bit value first, because turning a negative double straight
    // into an unsigned type is undefined.
    for (std::uint32_t i = 0; i < frames; ++i)
        put16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate))));
    return out;
}

// The runtime is declared first because members are built in order and the loop is fetched from
// it.
struct SdlMixer : ::testing::Test {
    Runtime runtime{std::make_unique<SystemClock>()};
    MainLoop& loop = Runtime::loop();
};

TEST_F(SdlMixer, PlaysOnTheDummyDriverAndReportsTheEndOnTheLoop) {
    SdlAudioMixer mixer(loop, {true, 4, 1});
    ASSERT_FALSE(mixer.silent());
    std::string error;
    auto clip = mixer.decode(toneWav(60), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->durationMs(), 60, 5);

    // The handler fills this in the order the ends arrive, and the checks below compare that order
    // too.
    std::vector<int> ended;
    auto caller = std::this_thread::get_id();
    // Once one end arrives on another thread this stays false, since each call only ands to it.
    bool sameThread = true;
    mixer.setEndHandler([&](int c) {
        ended.push_back(c);
        sameThread = sameThread && std::this_thread::get_id() == caller;
    });
    int effect = mixer.play(clip, 0, 2, Lane::Effect);
    int music = mixer.play(clip, 0, kEndless, Lane::Music);
    EXPECT_GE(effect, 1);  // channel 0 is the music's
    EXPECT_EQ(music, 0);
    EXPECT_EQ(mixer.play(clip, 0, kEndless, Lane::Music), -1);  // one music channel
    mixer.setVolume(music, 0.5);
    EXPECT_NEAR(mixer.volume(music), 0.5, 0.01);

    // The clip plays in real time, so the wait is real too; the deadline turns a lost end into a
    // failed check instead of a hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ended.empty() && std::chrono::steady_clock::now() < deadline) {
        loop.turn();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(ended, std::vector<int>{effect});  // twice 60 ms, then its end
    EXPECT_TRUE(sameThread);
    // The refused second music play must not have disturbed the first, which is endless and so
    // still runs.
    EXPECT_TRUE(mixer.playing(music));
    mixer.stop(music);
    // A stopped channel reports its end as well, and up to 20 turns are allowed for it to arrive.
    for (int i = 0; i < 20 && ended.size() < 2; ++i) loop.turn();
    EXPECT_EQ(ended, (std::vector<int>{effect, music}));
    EXPECT_FALSE(mixer.playing(music));
}

// Bad input has to give both an empty clip and a filled error text, and a refused play gives -1
// instead of a channel.
TEST_F(SdlMixer, FilesThatDoNotDecodeGiveAReason) {
    SdlAudioMixer mixer(loop, {true, 4, 1});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"html", {'<', 'h', 't', 'm', 'l', '>', ' ', ' ', ' ', ' ', ' ', ' '}},
        {"cut wav",
         [] {
             // Twenty bytes end right after the length of the fmt chunk, so the file starts like a
             // WAV but has neither format fields nor samples.
             auto w = toneWav(10);
             w.resize(20);
             return w;
         }()},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(mixer.decode(c.bytes, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    EXPECT_EQ(mixer.play(nullptr, 0, 0, Lane::Effect), -1);
    EXPECT_EQ(mixer.volume(99), 0);
    mixer.stop(-1);
}

TEST_F(SdlMixer, AClipDecodedWhenUsedIsReadOnceAtItsFirstUse) {
    SdlAudioMixer mixer(loop, {true, 4, 1});
    ASSERT_FALSE(mixer.silent());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool plays;
    } cases[] = {
        {"tone", toneWav(40), true},
        {"missing", {}, false},
        {"not a sound", {'<', 'h', 't', 'm', 'l', '>', ' ', ' ', ' ', ' ', ' ', ' '}, false},
    };
    for (const auto& c : cases) {
        int reads = 0;
        // Made before the clip, and anew for each case, so it sees just the lines this clip
        // causes.
        log::Capture logged;
        auto clip = mixer.decodeWhenUsed(
            [&] {
                ++reads;
                return c.bytes;
            },
            std::string("sound ") + c.name);
        // Even bytes that are no sound give a clip here, as nothing has looked at them yet; the
        // failure shows at play.
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(reads, 0) << c.name;  // nothing read until it is used
        int channel = mixer.play(clip, 0, 0, Lane::Effect);
        EXPECT_EQ(channel >= 0, c.plays) << c.name;
        EXPECT_EQ(reads, 1) << c.name;
        if (c.plays) {
            EXPECT_NEAR(clip->durationMs(), 40, 5);
            mixer.stop(channel);
        } else {
            EXPECT_EQ(clip->durationMs(), 0) << c.name;
            EXPECT_TRUE(logged.contains(std::string("sound ") + c.name + ": ")) << c.name;
        }
        // For the failing cases this also shows that a failed decode is remembered and not tried
        // again.
        mixer.play(clip, 0, 0, Lane::Effect);
        EXPECT_EQ(reads, 1) << c.name;  // and read only once
        mixer.stop(-1);
    }
}

TEST_F(SdlMixer, ADeviceLeftToTheExitIsSilencedAndStaysUsable) {
    std::string error;
    // Kept outside the block so that the next mixer can be asked about the same channel number.
    int channel = -1;
    {
        SdlAudioMixer mixer(loop, {true, 4, 1});
        ASSERT_FALSE(mixer.silent());
        // Two seconds is far longer than the block takes, so the sound is still running when its
        // mixer is destroyed.
        auto clip = mixer.decode(toneWav(2000), error);
        ASSERT_TRUE(clip) << error;
        channel = mixer.play(clip, 0, 0, Lane::Effect);
        ASSERT_GE(channel, 0);
        mixer.leaveDeviceToExit();
    }
    // a mixer made afterwards finds the device silent and still plays
    SdlAudioMixer next(loop, {true, 4, 1});
    ASSERT_FALSE(next.silent());
    EXPECT_FALSE(next.playing(channel));
    auto clip = next.decode(toneWav(20), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_GE(next.play(clip, 0, 0, Lane::Effect), 0);
}

}  // namespace
}  // namespace dvk::audio
