#pragma once
// Starts the home music (a local command, not a server one) and brings the
// music groups to the player's saved levels.

#include "game/services/ISoundService.h"

namespace dvk {

class StartGameBackgroundMusicCommand {
public:
    static constexpr const char* MUSIC_NAME = "background_music";
    static constexpr const char* MUSIC_KEY = "map_bm";

    // The delay is kept for the callers; the music starts at once.
    StartGameBackgroundMusicCommand(ISoundService& sound, double delaySeconds = 0)
        : sound_(sound), delaySeconds_(delaySeconds) {}
    void execute();

    // The home world's music levels: the battle music at 0 and the home music
    // at 0.5, unless both saved levels are exactly 0 (the player's "music
    // off"), which keeps both at 0.
    static void restoreHomeMusicVolumes(ISoundService& sound);

private:
    ISoundService& sound_;
    double delaySeconds_;
};

}  // namespace dvk
