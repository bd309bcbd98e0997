#include "game/business/command/others/StartGameBackgroundMusicCommand.h"

#include <algorithm>

#include "game/util/MapConfig.h"

namespace dvk {

void StartGameBackgroundMusicCommand::execute() {
    (void)delaySeconds_;
    const std::string url =
        MapConfig::fillTemplate(MapConfig::getInstance().getValue("sound_assets_url"), MUSIC_KEY);
    sound_.playMusic(MUSIC_NAME, url);
    restoreHomeMusicVolumes(sound_);
}

void StartGameBackgroundMusicCommand::restoreHomeMusicVolumes(ISoundService& sound) {
    // A stored pair of exact zeros is the player's "music off"; anything
    // else (a missing value too) plays the home music at 0.5.
    auto battle = sound.savedGroupVolume(ISoundService::BATTLE_MUSIC_GROUP);
    auto music = sound.savedGroupVolume(ISoundService::MUSIC_GROUP);
    const bool off = battle && music && *battle == 0 && *music == 0;
    sound.setGroupVolume(ISoundService::BATTLE_MUSIC_GROUP, 0);
    sound.setGroupVolume(ISoundService::MUSIC_GROUP, off ? 0 : 0.5);
}

}  // namespace dvk
