#pragma once
// Sound groups with volumes saved in the local store, as the game root and
// the world switches use them, and the interface effects the views play.
// Default (no sound manager): no group exists, nothing is saved or played.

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
    virtual void setDefaultGroupVolume(const std::string& /*group*/, double /*level*/) {}
    // One effect per entry, in the music group.
    virtual void initialize(const SoundFxTable& /*effects*/) {}
    virtual bool initialized() const { return false; }
    // Clamped to 0..1; ignored before initialize and for a group that does not
    // exist yet. `save` false keeps the saved value (a temporary change).
    virtual void setGroupVolume(const std::string& /*group*/, double /*volume*/,
                                bool /*save*/ = true) {}
    // The group's current volume; none when the group does not exist.
    virtual std::optional<double> groupVolume(const std::string& /*group*/) const { return {}; }
    // The volume saved in the local store; none when nothing is saved.
    virtual std::optional<double> savedGroupVolume(const std::string& /*group*/) const {
        return {};
    }
    // Streams a music file into the music group.
    virtual void playMusic(const std::string& /*name*/, const std::string& /*url*/) {}
    // Plays an interface effect by id ("BUTTON_CLICK"); false when it did not play.
    virtual bool playSoundFX(const std::string& /*id*/) { return false; }
};

}  // namespace dvk
