/*
 * Routes the mixer's single end handler to the callback stored for the channel that ended.
 */
#include "sound/SoundChannels.h"

namespace dvk {

SoundChannels::SoundChannels(audio::AudioMixer& mixer) : mixer_(mixer) {
    mixer_.setEndHandler([this](int channel) { ended(channel); });
}

SoundChannels::~SoundChannels() {
    mixer_.setEndHandler({});
}

int SoundChannels::play(const audio::AudioClipPtr& clip, double startMs, int repeats,
                        audio::Lane lane, std::function<void(int)> onEnd) {
    int channel = mixer_.play(clip, startMs, repeats, lane);
    if (channel >= 0) onEnd_[channel] = std::move(onEnd);
    return channel;
}

void SoundChannels::stop(int channel) {
    // The callback goes first, so an end reported during the stop finds nothing to run.
    onEnd_.erase(channel);
    mixer_.stop(channel);
}

void SoundChannels::ended(int channel) {
    auto it = onEnd_.find(channel);
    if (it == onEnd_.end()) return;
    // Moved out and erased before the call, so the callback can start a new play that registers
    // the same channel number.
    auto fn = std::move(it->second);
    onEnd_.erase(it);
    if (fn) fn(channel);
}

}  // namespace dvk
