#pragma once
// The mixer as sound items use it: each play registers what to run when its
// channel ends, so one end handler on the mixer serves every item.

#include <functional>
#include <map>

#include "runtime/audio/AudioMixer.h"

namespace dvk {

class SoundChannels {
public:
    explicit SoundChannels(audio::AudioMixer& mixer);
    ~SoundChannels();
    SoundChannels(const SoundChannels&) = delete;
    SoundChannels& operator=(const SoundChannels&) = delete;

    // The channel, or -1; `onEnd` runs once when that play ends on its own.
    int play(const audio::AudioClipPtr& clip, double startMs, int repeats, audio::Lane lane,
             std::function<void(int channel)> onEnd);
    // Stops the channel without running its end.
    void stop(int channel);
    void setVolume(int channel, double volume) { mixer_.setVolume(channel, volume); }
    double volume(int channel) const { return mixer_.volume(channel); }
    audio::AudioMixer& mixer() { return mixer_; }

private:
    void ended(int channel);
    audio::AudioMixer& mixer_;
    std::map<int, std::function<void(int)>> onEnd_;
};

}  // namespace dvk
