/*
 * Stands in for the audio mixer and keeps a log in place of sound. play() takes the lowest free
 * channel of its lane, which then stays busy until finish() or stop(). finish() reports the end at
 * once, while stop() only queues it until the test calls deliverEnds(), so the code under test
 * meets ends that arrive after the channel is already free.
 */
#pragma once
// A mixer that plays nothing and records what it was asked: clips are named
// by the bytes they were decoded from ("RIFF....WAVE" + name), channels end
// when a test says so.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "runtime/audio/AudioMixer.h"

namespace dvk::test {

struct RecordedClip : audio::AudioClip {
    explicit RecordedClip(std::string n) : name(std::move(n)) {}
    double durationMs() const override { return 100; }
    std::string name;
};

inline std::vector<std::uint8_t> wavBytes(const std::string& name) {
    // The four zero bytes fill the size field between "RIFF" and "WAVE", which puts the name at
    // offset 12, where decode() picks it up.
    std::string s = std::string("RIFF") + std::string(4, '\0') + "WAVE" + name;
    return {s.begin(), s.end()};
}

inline audio::AudioClipPtr clipNamed(const std::string& name) {
    return std::make_shared<RecordedClip>(name);
}

class RecordingMixer : public audio::AudioMixer {
public:
    struct Play {
        std::string clip;
        int repeats;
        audio::Lane lane;
        // -1 if the lane had no free channel; the request is logged all the same.
        int channel;
    };

    // The first musicChannels channels belong to music and the rest to the other sounds: with the
    // defaults, 0 and 1 against 2 to 7.
    explicit RecordingMixer(int channels = 8, int musicChannels = 2)
        : channels_(channels),
          music_(musicChannels),
          volumes_(channels, 0),
          busy_(channels, false) {}

    audio::AudioClipPtr decode(const std::vector<std::uint8_t>& bytes,
                               std::string& error) override {
        std::string s(bytes.begin(), bytes.end());
        // The length is checked first because compare() throws when its start lies beyond the end
        // of the string. Twelve bytes are enough and give an empty name.
        if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
            error = "not a WAV or OGG file";
            return nullptr;
        }
        return std::make_shared<RecordedClip>(s.substr(12));
    }
    int play(const audio::AudioClipPtr& clip, double, int repeats, audio::Lane lane) override {
        int first = lane == audio::Lane::Music ? 0 : music_;
        int last = lane == audio::Lane::Music ? music_ : channels_;
        int channel = -1;
        for (int c = first; c < last; ++c)
            if (!busy_[c]) {
                channel = c;
                break;
            }
        auto* named = dynamic_cast<const RecordedClip*>(clip.get());
        // A clip of another class carries no name and is logged as "?".
        plays.push_back({named ? named->name : "?", repeats, lane, channel});
        if (channel >= 0) {
            busy_[channel] = true;
            // A reused channel starts at 1 again, not at the volume its last sound was left with.
            volumes_[channel] = 1;
        }
        return channel;
    }
    void setVolume(int channel, double v) override {
        if (playing(channel)) volumes_[channel] = v;
    }
    double volume(int channel) const override { return playing(channel) ? volumes_[channel] : 0; }
    void stop(int channel) override {
        // Stopping an idle channel does nothing, so stops counts real stops and no end is queued
        // twice for one sound.
        if (!playing(channel)) return;
        busy_[channel] = false;
        ++stops;
        finishQueue_.push_back(channel);  // the end follows, as from the audio thread
    }
    bool playing(int channel) const override {
        // The range is tested before the array is read, so the -1 of a failed play() can be passed
        // to setVolume(), volume() and stop().
        return channel >= 0 && channel < channels_ && busy_[channel];
    }
    int channelCount() const override { return channels_; }

    // The channel reaches its end by itself.
    void finish(int channel) {
        // Freed before the end is reported, so that a listener can start the next sound on this
        // same channel.
        busy_[channel] = false;
        notifyEnd(channel);
    }
    // Ends queued by stop().
    void deliverEnds() {
        // The queue is taken over before anyone is told: a listener may call stop() again, and
        // that end then waits for the next deliverEnds() instead of changing the list during the
        // loop.
        auto q = std::move(finishQueue_);
        finishQueue_.clear();
        for (int c : q) notifyEnd(c);
    }
    std::vector<Play> playsOf(const std::string& clip) const {
        std::vector<Play> out;
        std::copy_if(plays.begin(), plays.end(), std::back_inserter(out),
                     [&](const Play& p) { return p.clip == clip; });
        return out;
    }

    std::vector<Play> plays;
    int stops = 0;

private:
    int channels_, music_;
    std::vector<double> volumes_;
    std::vector<bool> busy_;
    std::vector<int> finishQueue_;
};

}  // namespace dvk::test
