#pragma once
// The sound groups of this build: volumes kept and saved in the local store
// as the sound manager keeps them; music is named in the log, not played,
// until the audio output exists.

#include <map>
#include <string>

#include "game/services/ISoundService.h"

namespace dvk {

class IShareObjectManager;

class LocalSoundManager : public ISoundService {
public:
    // Reads the saved global volume; writes 1 when none is saved.
    explicit LocalSoundManager(IShareObjectManager* store);

    void setDefaultGroupVolume(const std::string& group, double level) override;
    void initialize(const SoundFxTable& effects) override;
    bool initialized() const override { return initialized_; }
    void setGroupVolume(const std::string& group, double volume, bool save = true) override;
    std::optional<double> groupVolume(const std::string& group) const override;
    std::optional<double> savedGroupVolume(const std::string& group) const override;
    void playMusic(const std::string& name, const std::string& url) override;

    double globalVolume() const { return global_; }
    const std::string& playingMusic() const { return music_; }
    std::size_t effectCount() const { return effects_.size(); }

private:
    std::optional<double> readNumber(const std::string& key) const;
    void save(const std::string& key, double v);

    IShareObjectManager* store_;
    bool initialized_ = false;
    double global_ = 1;
    std::map<std::string, double> groups_;
    SoundFxTable effects_;
    std::string music_;
};

}  // namespace dvk
