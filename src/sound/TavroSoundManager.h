#pragma once
// The one owner of sound playback: embedded interface effects, effects
// preloaded as files and files streamed when first asked for. Every sound
// belongs to a group whose volume is kept in the local store, so the music
// switch survives a restart. One instance per run, in the run's services.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ISoundService.h"
#include "net/loader/ITavroLoadService.h"
#include "sound/SoundChannels.h"
#include "sound/TavroSoundGroup.h"
#include "sound/TavroStreamingSound.h"

namespace dvk {

class IShareObjectManager;

class TavroSoundManager : public ISoundService {
public:
    // The decoded embedded sound of a name ("ButtonClick"), or nullptr.
    using EmbeddedSounds = std::function<audio::AudioClipPtr(const std::string& name)>;

    static constexpr const char* LAST_SAVED_VOLUME = "TavroSoundManager.LAST_SAVED_VOLUME:<group>";
    static constexpr const char* GROUP_TOKEN = "<group>";

    // Reads the global volume from the store and stores it back (1 when absent).
    TavroSoundManager(audio::AudioMixer& mixer, IShareObjectManager* store,
                      ITavroLoadService& loader, EmbeddedSounds embedded);
    ~TavroSoundManager() override;

    // ISoundService
    void setDefaultGroupVolume(const std::string& group, double level) override;
    void initialize(const SoundFxTable& effects) override;
    bool initialized() const override { return initialized_; }
    void setGroupVolume(const std::string& group, double volume, bool save = true) override;
    std::optional<double> groupVolume(const std::string& group) const override;
    std::optional<double> savedGroupVolume(const std::string& group) const override;
    // Streams it unless the name is loading or playable already.
    void playMusic(const std::string& name, const std::string& url) override;

    // The stored volume, else the group's, else 0.
    double getGroupVolume(const std::string& group) const;
    void setGlobalVolume(double volume);
    double getGlobalVolume() const { return global_; }
    bool isMusicOn() const;

    // Throws TavroSoundFXStillLoadingError or TavroSoundFXNotFoundError.
    SoundItemPtr getSoundFX(const std::string& id) const;
    bool playSoundFX(const std::string& id) override;
    // The new item, or nullptr when the name was playable (it plays again).
    std::shared_ptr<TavroStreamingSound> playStreamingSound(
        const std::string& name, const std::string& url, const std::string& group = MUSIC_GROUP,
        bool autoplay = true, int loop = audio::kEndless, double bufferMs = 3000);
    // Watches a sound file's load item, which the caller hands to the loader.
    void monitorPreload(const LoadItemPtr& item);

    // The effect id of a sound file's address: its file name without the ending.
    static std::string effectIdOf(const std::string& url);

    const TavroSoundGroup* group(const std::string& id) const;
    bool isPlayable(const std::string& id) const { return playable_.count(id) > 0; }
    bool isLoading(const std::string& id) const { return loading_.count(id) > 0; }

private:
    struct Loading {
        SoundItemPtr streamed;
        LoadItemPtr preload;
    };

    std::optional<double> readNumber(const std::string& key) const;
    void save(const std::string& key, double value);
    void addToGroup(const SoundItemPtr& item, const std::string& group);
    void updateGroupVolume(const std::string& group, double volume, bool save = true);
    void reapplyGroupVolume(const SoundItemPtr& item);
    void streamFinished(const std::shared_ptr<TavroStreamingSound>& item);
    void streamFailed(const std::shared_ptr<TavroStreamingSound>& item);
    void preloadFinished(const LoadItemPtr& item, const std::string& id);
    void preloadFailed(const LoadItemPtr& item, const std::string& id);

    SoundChannels channels_;
    IShareObjectManager* store_;
    ITavroLoadService& loader_;
    EmbeddedSounds embedded_;
    double global_ = 1;
    bool initialized_ = false;
    std::map<std::string, SoundItemPtr> playable_;
    std::map<std::string, Loading> loading_;
    std::map<std::string, std::unique_ptr<TavroSoundGroup>> groups_;
    std::map<const ITavroSoundItem*, std::string> groupOf_;
    // the listeners on each streamed item and preload being watched
    std::map<const void*, ListenerGroup> watching_;
    // items let go while they were sending their last event; freed at the next call
    std::vector<SoundItemPtr> retired_;
    std::vector<LoadItemPtr> retiredLoads_;
};

}  // namespace dvk
