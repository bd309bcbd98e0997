#pragma once
// Starts the battle music once per run and makes the battle group the
// audible one, unless the player switched the music off (both saved at 0).

#include "sound/TavroSoundManager.h"

namespace dvk {

class StartGameBattleBackgroundMusicCommand {
public:
    static constexpr const char* MUSIC_NAME = "battle_background_music";
    static constexpr const char* MUSIC_KEY = "battle_bm";

    explicit StartGameBattleBackgroundMusicCommand(TavroSoundManager& sound) : sound_(sound) {}
    // The delay is kept for the callers; the music starts at once.
    void execute(double delaySeconds = 0);
    bool started() const { return started_; }

private:
    TavroSoundManager& sound_;
    bool started_ = false;
};

}  // namespace dvk
