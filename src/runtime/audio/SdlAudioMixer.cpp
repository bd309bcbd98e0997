/*
 * Plays decoded sounds on SDL_mixer channels and reports finished channels through the main loop.
 * Clips hold their samples at once or, when deferred, from the first play or measurement on; they
 * share the open device with the mixer, and whichever goes last ends it. play() numbers each start
 * of a channel, the finish callback queues the channel with that number, and deliverEnds() passes
 * on the ends whose number still holds. Without a device, play() returns -1.
 */
#include "runtime/audio/SdlAudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/Log.h"

namespace dvk::audio {

namespace {

std::mutex gActiveMutex;
SdlAudioMixer* gActive = nullptr;  // the mixer the channel callback reports to

bool looksLikeSoundFile(const std::vector<std::uint8_t>& b) {
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 &&
        std::memcmp(b.data() + 8, "WAVE", 4) == 0)
        return true;
    return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0;
}

class SilentClip : public AudioClip {
public:
    double durationMs() const override { return 0; }
};

}  // namespace

// The open device; clips keep it open until the last of them is freed.
struct SdlAudioMixer::Device {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    bool leftToExit = false;
    ~Device() {
        Mix_HaltChannel(-1);
        // Closing waits for SDL's audio thread to play out two buffers;
        // with every channel halted, the device ends with the process instead.
        if (leftToExit) return;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

namespace {

class ChunkClip : public AudioClip {
public:
    ChunkClip(Mix_Chunk* chunk, std::shared_ptr<SdlAudioMixer::Device> device)
        : chunk_(chunk), device_(std::move(device)) {}
    // Runs before device_ is released, so the samples go while the device is still open. play()
    // keeps no reference to the clip: dropping the last one cuts the sound off.
    ~ChunkClip() override { Mix_FreeChunk(chunk_); }
    double durationMs() const override {
        int bytesPerFrame = SDL_AUDIO_BITSIZE(device_->format) / 8 * device_->channels;
        if (bytesPerFrame <= 0 || device_->frequency <= 0) return 0;
        // alen counts bytes in the device's format, which the loader converts to: 176400 bytes of
        // 16-bit stereo at 44100 Hz make 44100 frames of 4 bytes, so 1000 ms.
        return 1000.0 * chunk_->alen / bytesPerFrame / device_->frequency;
    }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
    std::shared_ptr<SdlAudioMixer::Device> device_;
};

AudioClipPtr decodeOn(const std::shared_ptr<SdlAudioMixer::Device>& device,
                      const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (!looksLikeSoundFile(bytes)) {
        error = "not a WAV or OGG file";
        return nullptr;
    }
    if (!device) return std::make_shared<SilentClip>();
    // Reads the bytes in place; the chunk gets samples of its own, so they may go once this
    // returns. The 1 below has the loader close rw, also when it fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    return std::make_shared<ChunkClip>(chunk, device);
}

// Read and decoded on first use, on the program thread.
class DeferredClip : public AudioClip {
public:
    DeferredClip(std::shared_ptr<SdlAudioMixer::Device> device,
                 std::function<std::vector<std::uint8_t>()> read, std::string what)
        : device_(std::move(device)), read_(std::move(read)), what_(std::move(what)) {}
    double durationMs() const override {
        const AudioClip* c = resolve();
        return c ? c->durationMs() : 0;
    }
    const ChunkClip* chunkClip() const { return dynamic_cast<const ChunkClip*>(resolve()); }

private:
    // read_ doubles as the mark that nothing was tried yet: cleared after the first read, it keeps
    // a failed clip from being read and logged again. The members are mutable because clips are
    // shared as const; no lock guards them.
    const AudioClip* resolve() const {
        if (read_) {
            std::vector<std::uint8_t> bytes = read_();
            read_ = nullptr;
            std::string error = "missing";
            if (!bytes.empty()) decoded_ = decodeOn(device_, bytes, error);
            if (!decoded_) log::error(what_ + ": " + error);
            // A decoded chunk holds the device itself, and a failed clip must not keep it open.
            device_.reset();
        }
        return decoded_.get();
    }
    mutable std::shared_ptr<SdlAudioMixer::Device> device_;
    mutable std::function<std::vector<std::uint8_t>()> read_;
    mutable AudioClipPtr decoded_;
    std::string what_;
};

}  // namespace

// generation_ is sized with the same minimum of 1 as the clamp below, so each channel number has
// its counter, starting at 0.
SdlAudioMixer::SdlAudioMixer(MainLoop& loop, SdlAudioOptions options)
    : options_(options),
      loop_(loop),
      generation_(std::make_unique<std::atomic<std::uint64_t>[]>(
          static_cast<std::size_t>(std::max(options.channels, 1)))) {
    options_.channels = std::max(options_.channels, 1);
    // Leaves at least one channel to effects: with channels 1 and musicChannels 2, music gets
    // none.
    options_.musicChannels = std::clamp(options_.musicChannels, 0, options_.channels - 1);
    if (options_.dummyDriver) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::error(std::string("audio: no audio device (") + SDL_GetError() +
                   "); sounds stay silent");
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::error(std::string("audio: no audio device (") + Mix_GetError() +
                   "); sounds stay silent");
        // The audio subsystem stays up: stopping it joins the drivers'
        // device-watching threads, which wake only every 100 ms or so.
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    device_ = std::make_shared<Device>();
    Mix_QuerySpec(&device_->frequency, &device_->format, &device_->channels);
    Mix_AllocateChannels(options_.channels);
    Mix_ReserveChannels(options_.musicChannels);
    {
        // Released before Mix_ChannelFinished, which takes the audio lock: the callback runs under
        // that lock and then takes this mutex, so holding both here in the other order could
        // deadlock.
        std::lock_guard lock(gActiveMutex);
        gActive = this;
    }
    Mix_ChannelFinished(&SdlAudioMixer::onChannelFinished);
    pump_ = loop.pump([this] { deliverEnds(); });
    log::info(std::string("audio: playing through the ") + SDL_GetCurrentAudioDriver() + " driver");
}

SdlAudioMixer::~SdlAudioMixer() {
    if (device_) {
        // Unhooked before halting, so sounds cut off here queue no ends for a mixer on its way
        // out.
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
    }
    std::lock_guard lock(gActiveMutex);
    if (gActive == this) gActive = nullptr;
}

void SdlAudioMixer::leaveDeviceToExit() {
    if (device_) device_->leftToExit = true;
}

// Runs on the audio thread, or on the caller's when stop() halts a channel. It just queues and
// wakes the loop, because SDL_mixer must not be called from this callback. gActiveMutex stays held
// so that the mixer can't be destroyed meanwhile.
void SdlAudioMixer::onChannelFinished(int channel) {
    std::lock_guard lock(gActiveMutex);
    SdlAudioMixer* m = gActive;
    if (!m || channel < 0 || channel >= m->options_.channels) return;
    {
        std::lock_guard ends(m->endsMutex_);
        m->ends_.emplace_back(channel, m->generation_[static_cast<std::size_t>(channel)].load());
    }
    m->loop_.wake();
}

void SdlAudioMixer::deliverEnds() {
    std::vector<std::pair<int, std::uint64_t>> ends;
    {
        // Swapped out under the lock and delivered without it, as a handler may call stop(), whose
        // callback takes the same mutex.
        std::lock_guard lock(endsMutex_);
        ends.swap(ends_);
    }
    // An end queued as (3, 7) is dropped once play() has moved channel 3 on to 8.
    for (auto [channel, gen] : ends) {
        // an end queued before the channel started again belongs to the old play
        if (generation_[static_cast<std::size_t>(channel)].load() == gen) notifyEnd(channel);
    }
}

AudioClipPtr SdlAudioMixer::decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
    return decodeOn(device_, bytes, error);
}

AudioClipPtr SdlAudioMixer::decodeWhenUsed(std::function<std::vector<std::uint8_t>()> read,
                                           std::string what) {
    return std::make_shared<DeferredClip>(device_, std::move(read), std::move(what));
}

int SdlAudioMixer::play(const AudioClipPtr& clip, double startMs, int repeats, Lane lane) {
    auto* chunkClip = dynamic_cast<const ChunkClip*>(clip.get());
    if (auto* deferred = dynamic_cast<const DeferredClip*>(clip.get()))
        chunkClip = deferred->chunkClip();
    if (!device_ || !chunkClip) return -1;
    if (startMs > 0) log::debug("audio: start offsets are not supported; playing from the start");
    // With 16 channels, 2 of them for music, music searches 0 and 1, effects 2 to 15.
    int first = lane == Lane::Music ? 0 : options_.musicChannels;
    int last = lane == Lane::Music ? options_.musicChannels : options_.channels;
    SDL_LockAudio();
    int channel = -1;
    for (int c = first; c < last; ++c) {
        if (!Mix_Playing(c)) {
            channel = c;
            break;
        }
    }
    if (channel >= 0) {
        // Counted up before the start, so even a very short clip's end carries the new number.
        ++generation_[static_cast<std::size_t>(channel)];
        // A channel keeps the volume of its last play, so it is reset to full; a caller sets its
        // own after play() returns.
        Mix_Volume(channel, MIX_MAX_VOLUME);
        channel = Mix_PlayChannel(channel, chunkClip->chunk(), mixerLoops(repeats));
    }
    SDL_UnlockAudio();
    return channel;
}

void SdlAudioMixer::setVolume(int channel, double volume) {
    if (!valid(channel)) return;
    // std::clamp passes NaN through, and lround has no defined result for it.
    if (std::isnan(volume)) volume = 0;
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

double SdlAudioMixer::volume(int channel) const {
    if (!valid(channel) || !Mix_Playing(channel)) return 0;
    return static_cast<double>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

void SdlAudioMixer::stop(int channel) {
    if (valid(channel)) Mix_HaltChannel(channel);
}

bool SdlAudioMixer::playing(int channel) const {
    return valid(channel) && Mix_Playing(channel) != 0;
}

}  // namespace dvk::audio
