/*
 * Plays one clip on as many channels as asked and reports starts and completions as events. play()
 * records each channel in playing_; channelEnded() or cancel() takes it out again, and that list
 * decides whether a volume change has anything to act on. Fades run as a tween on the
 * "currentVolume" property, which leads back to setCurrentVolume().
 */
#include "sound/TavroEmbeddedSound.h"

#include <algorithm>

#include "runtime/Log.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Tween.h"
#include "sound/TavroMediaEvent.h"

namespace dvk {

TavroEmbeddedSound::TavroEmbeddedSound(SoundChannels& channels, std::string id, bool autoPlay,
                                       int loops)
    : channels_(channels), id_(std::move(id)), autoPlay_(autoPlay), loops_(loops) {}

TavroEmbeddedSound::~TavroEmbeddedSound() {
    Tween::killTweensOf(static_cast<const Tweenable*>(this));
    for (int c : playing_) channels_.stop(c);
}

int TavroEmbeddedSound::play(double startMs, int loops) {
    completed_ = false;
    int channel = -1;
    if (sound_) {
        // The callback holds a weak pointer, so a running channel does not keep the item alive.
        // The item must be owned by a shared_ptr when it plays, otherwise the end of the channel
        // never reaches it.
        std::weak_ptr<TavroEmbeddedSound> self = weak_from_this();
        channel = channels_.play(sound_, startMs, loops, lane(), [self](int ended) {
            if (auto item = self.lock()) item->channelEnded(ended);
        });
    } else {
        log::error("Error trying to play sound with id = " + id_ + ": no sound data");
    }
    // A play that cannot start still reports completion, without a start event, so a listener
    // waiting for the end is not left hanging.
    if (channel < 0) {
        complete();
        return -1;
    }
    playing_.push_back(channel);
    channels_.setVolume(channel, target_);
    volume_ = target_;
    dispatchEvent(TavroMediaEvent(TavroMediaEvent::PLAYBACK_START));
    return channel;
}

void TavroEmbeddedSound::complete() {
    // With overlapping plays the event goes out for each one, but completed_ turns true only when
    // the last has ended.
    if (playing_.empty()) completed_ = true;
    dispatchEvent(TavroMediaEvent(TavroMediaEvent::PLAYBACK_COMPLETE));
}

void TavroEmbeddedSound::channelEnded(int channel) {
    auto it = std::find(playing_.begin(), playing_.end(), channel);
    if (it == playing_.end()) return;
    playing_.erase(it);
    complete();
}

void TavroEmbeddedSound::cancel() {
    if (playing_.empty()) {
        // An idle item reports completion on the first cancel only; completed_ silences repeats
        // until the next play.
        if (!completed_) complete();
        return;
    }
    // one completion per play still running
    std::vector<int> running;
    // Emptied before the first event, so listeners already see an idle item.
    running.swap(playing_);
    for (std::size_t i = 0; i < running.size(); ++i) {
        channels_.stop(running[i]);
        if (i + 1 == running.size()) completed_ = true;
        dispatchEvent(TavroMediaEvent(TavroMediaEvent::PLAYBACK_COMPLETE));
    }
}

void TavroEmbeddedSound::setCurrentVolume(double v) {
    if (playing_.empty()) return;
    volume_ = v;
    for (int c : playing_) channels_.setVolume(c, v);
}

double TavroEmbeddedSound::currentVolume() const {
    return playing_.empty() ? 0 : channels_.volume(playing_.back());
}

void TavroEmbeddedSound::setTargetVolume(double v) {
    target_ = v;
    setCurrentVolume(v);
}

void TavroEmbeddedSound::fadeTo(double volume, double seconds) {
    target_ = volume;
    // a new fade replaces a running one (the tween's overwrite)
    if (playing_.empty()) {
        Tween::killTweensOf(static_cast<const Tweenable*>(this));
        return;
    }
    Tween::to(static_cast<Tweenable&>(*this), seconds,
              TweenVars().to("currentVolume", volume).ease(ease::quadInOut));
}

std::optional<double> TavroEmbeddedSound::tweenValue(std::string_view name) const {
    if (name != "currentVolume") return std::nullopt;
    return playing_.empty() ? 0.0 : volume_;
}

bool TavroEmbeddedSound::setTweenValue(std::string_view name, double value) {
    if (name != "currentVolume") return false;
    setCurrentVolume(value);
    return true;
}

void TavroEmbeddedSound::setSound(audio::AudioClipPtr clip) {
    sound_ = std::move(clip);
    if (autoPlay_ && sound_) play(0, loops_);
}

}  // namespace dvk
