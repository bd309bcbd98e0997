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

    // Home music at the level the player chose, which a battle may have moved
    // into the battle-music group; both saved at 0 keeps the player muted.
    static void restoreHomeMusicVolumes(ISoundService& sound);

private:
    ISoundService& sound_;
    double delaySeconds_;
};

}  // namespace dvk
