#pragma once
// The audio output over SDL2_mixer: clips are Mix_Chunks on a fixed set of
// channels (the first ones reserved for endless music, so both pieces of
// music can play at once, one of them at volume 0). A channel's end arrives
// on the audio thread, wakes the main loop and is handed to the program
// thread by a main-loop pump. When no device opens the mixer stays silent: files are still checked
// and every play gives no channel.

#include <atomic>
#include <functional>
#include <string>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/MainLoop.h"
#include "runtime/audio/AudioMixer.h"

namespace dvk::audio {

struct SdlAudioOptions {
    bool dummyDriver = false;  // headless runs and CI: SDL's dummy driver
    int channels = 16;
    int musicChannels = 2;
};

class SdlAudioMixer : public AudioMixer {
public:
    SdlAudioMixer(MainLoop& loop, SdlAudioOptions options = {});
    ~SdlAudioMixer() override;
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    AudioClipPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error) override;
    // A clip whose bytes are read and decoded when it is first played or
    // measured, so that a start-up does not pay for sounds it does not use
    // yet. A failure is logged then, naming `what`, and the clip is silent.
    AudioClipPtr decodeWhenUsed(std::function<std::vector<std::uint8_t>()> read, std::string what);
    int play(const AudioClipPtr& clip, double startMs, int repeats, Lane lane) override;
    void setVolume(int channel, double volume) override;
    double volume(int channel) const override;
    void stop(int channel) override;
    bool playing(int channel) const override;
    int channelCount() const override { return options_.channels; }

    bool silent() const { return !device_; }
    // For the program's way out: the device is silenced when the mixer and
    // its clips go, but not closed (closing plays out SDL's buffers first).
    void leaveDeviceToExit();

    // Runs the ends queued by the audio thread (the pump calls it).
    void deliverEnds();

    struct Device;

private:
    static void onChannelFinished(int channel);
    bool valid(int channel) const { return device_ && channel >= 0 && channel < options_.channels; }

    SdlAudioOptions options_;
    MainLoop& loop_;
    std::shared_ptr<Device> device_;
    std::unique_ptr<std::atomic<std::uint64_t>[]> generation_;
    std::mutex endsMutex_;
    std::vector<std::pair<int, std::uint64_t>> ends_;
    PumpHandle pump_;
};

}  // namespace dvk::audio
