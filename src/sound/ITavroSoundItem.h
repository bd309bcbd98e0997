#pragma once
// A sound the manager plays: embedded data, a preloaded file or a stream.

#include <memory>
#include <string>

#include "runtime/EventDispatcher.h"
#include "runtime/audio/AudioMixer.h"

namespace dvk {

class ITavroSoundItem : public EventDispatcher {
public:
    virtual void fadeTo(double volume, double seconds = 1) = 0;
    // The newest channel, or -1 when nothing could play.
    virtual int play(double startMs = 0, int loops = 0) = 0;
    virtual void cancel() = 0;
    virtual void setCurrentVolume(double v) = 0;
    virtual double currentVolume() const = 0;
    virtual void setTargetVolume(double v) = 0;
    virtual double targetVolume() const = 0;
    virtual const std::string& id() const = 0;
    virtual void setSound(audio::AudioClipPtr clip) = 0;
    virtual const audio::AudioClipPtr& sound() const = 0;
    virtual bool streaming() const { return false; }
};

using SoundItemPtr = std::shared_ptr<ITavroSoundItem>;

}  // namespace dvk
