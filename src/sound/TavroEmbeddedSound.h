#pragma once
// A sound item over decoded data. It keeps every channel it started, so a
// volume change, a fade or a cancel reaches overlapping plays too; each play
// ends with one PLAYBACK_COMPLETE.

#include <vector>

#include "runtime/tween/Tweenable.h"
#include "sound/ITavroSoundItem.h"
#include "sound/SoundChannels.h"

namespace dvk {

class TavroEmbeddedSound : public ITavroSoundItem,
                           public Tweenable,
                           public std::enable_shared_from_this<TavroEmbeddedSound> {
public:
    TavroEmbeddedSound(SoundChannels& channels, std::string id, bool autoPlay = false,
                       int loops = 0);
    ~TavroEmbeddedSound() override;

    void fadeTo(double volume, double seconds = 1) override;
    int play(double startMs = 0, int loops = 0) override;
    void cancel() override;
    void setCurrentVolume(double v) override;
    double currentVolume() const override;
    void setTargetVolume(double v) override;
    double targetVolume() const override { return target_; }
    const std::string& id() const override { return id_; }
    void setSound(audio::AudioClipPtr clip) override;
    const audio::AudioClipPtr& sound() const override { return sound_; }

    const std::vector<int>& channels() const { return playing_; }
    bool completed() const { return completed_; }

    std::optional<double> tweenValue(std::string_view name) const override;
    bool setTweenValue(std::string_view name, double value) override;

protected:
    audio::Lane lane() const {
        return loops_ >= audio::kEndless ? audio::Lane::Music : audio::Lane::Effect;
    }
    SoundChannels& channels_;

private:
    void channelEnded(int channel);
    void complete();

    std::string id_;
    bool autoPlay_;
    int loops_;
    audio::AudioClipPtr sound_;
    std::vector<int> playing_;
    double target_ = 1;
    double volume_ = 1;  // what the channels were last set to
    bool completed_ = false;
};

}  // namespace dvk
