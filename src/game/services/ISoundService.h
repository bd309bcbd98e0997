#pragma once
// Sound groups with volumes saved in the local store, as the game root and
// the world switches use them.

#include <map>
#include <optional>
#include <string>

namespace dvk {

class ISoundService {
public:
    static constexpr const char* MUSIC_GROUP = "TavroSoundManager.MUSIC_GROUP";
    static constexpr const char* BATTLE_MUSIC_GROUP = "TavroSoundManager.BATTLE_MUSIC_GROUP";
    static constexpr const char* SOUND_FX_GROUP = "TavroSoundManager.SOUND_FX_GROUP";
    static constexpr const char* GLOBAL_VOLUME = "TavroSoundManager.LAST_SAVED_VOLUME:GLOBAL";

    // The local-store key of a group's saved volume.
    static std::string getGroupVolumeSaveKey(const std::string& group) {
        return "TavroSoundManager.LAST_SAVED_VOLUME:" + group;
    }

    // Effect id to embedded sound.
    using SoundFxTable = std::map<std::string, std::string>;

    virtual ~ISoundService() = default;
    // Creates the group, when it does not exist, with its saved volume or else
    // the given level, and saves that volume.
    virtual void setDefaultGroupVolume(const std::string& group, double level) = 0;
    // One effect per entry, in the music group.
    virtual void initialize(const SoundFxTable& effects) = 0;
    virtual bool initialized() const = 0;
    // Clamped to 0..1; ignored before initialize and for a group that does not
    // exist yet. `save` false keeps the saved value (a temporary change).
    virtual void setGroupVolume(const std::string& group, double volume, bool save = true) = 0;
    // The group's current volume; none when the group does not exist.
    virtual std::optional<double> groupVolume(const std::string& group) const = 0;
    // The volume saved in the local store; none when nothing is saved.
    virtual std::optional<double> savedGroupVolume(const std::string& group) const = 0;
    // Streams a music file into the music group.
    virtual void playMusic(const std::string& name, const std::string& url) = 0;
};

}  // namespace dvk
