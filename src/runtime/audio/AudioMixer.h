#pragma once
// What the sound manager needs of the audio output: decoding a sound file
// into a clip, playing a clip on a channel with a repeat count, a channel's
// volume and stop, and the notice that a channel finished (always delivered
// on the program thread).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dvk::audio {

// A decoded sound; each mixer makes its own kind.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    virtual double durationMs() const = 0;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Where a clip plays: endless music on the reserved channels, so effects
// can never take them; everything else on the others.
enum class Lane { Effect, Music };

// Repeats as the sound items count them (0 and 1 play once, n plays n times)
// turned into the mixer's extra loops; kEndless plays without end (-1).
constexpr int kEndless = 2147483647;
int mixerLoops(int repeats);

class AudioMixer {
public:
    using EndHandler = std::function<void(int channel)>;

    virtual ~AudioMixer() = default;
    // A clip of a WAV or OGG file, or nullptr with the reason in `error`.
    virtual AudioClipPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error) = 0;
    // The channel now playing the clip, or -1 when no channel of the lane is
    // free (or the output is silent).
    virtual int play(const AudioClipPtr& clip, double startMs, int repeats, Lane lane) = 0;
    // 0 to 1; a channel that does not play ignores it and reads 0.
    virtual void setVolume(int channel, double volume) = 0;
    virtual double volume(int channel) const = 0;
    // Stops the channel; its end notice follows like a natural end.
    virtual void stop(int channel) = 0;
    virtual bool playing(int channel) const = 0;
    virtual int channelCount() const = 0;
    // Called once per finished play with its channel.
    void setEndHandler(EndHandler handler) { onEnd_ = std::move(handler); }

protected:
    void notifyEnd(int channel) {
        if (onEnd_) onEnd_(channel);
    }

private:
    EndHandler onEnd_;
};

}  // namespace dvk::audio
