/*
 * Starts the home track, then sets two volume groups from their saved levels, where a group with
 * nothing saved counts as 0. Only the case of two zeros is settled in execute; the rest goes to
 * restoreHomeMusicVolumes.
 */
#include "game/StartGameBackgroundMusicCommand.h"

#include <algorithm>

#include "game/util/MapConfig.h"

namespace dvk {

void StartGameBackgroundMusicCommand::execute() {
    (void)delaySeconds_;
    const std::string url =
        MapConfig::fillTemplate(MapConfig::getInstance().getValue("sound_assets_url"), MUSIC_KEY);
    sound_.playMusic(MUSIC_NAME, url);
    double battle = sound_.savedGroupVolume(ISoundService::BATTLE_MUSIC_GROUP).value_or(0);
    double music = sound_.savedGroupVolume(ISoundService::MUSIC_GROUP).value_or(0);
    // Zero is written out here because the helper returns without touching the groups in this
    // case.
    if (battle == 0 && music == 0) {
        sound_.setGroupVolume(ISoundService::BATTLE_MUSIC_GROUP, 0);
        sound_.setGroupVolume(ISoundService::MUSIC_GROUP, 0);
        return;
    }
    restoreHomeMusicVolumes(sound_);
}

void StartGameBackgroundMusicCommand::restoreHomeMusicVolumes(ISoundService& sound) {
    double music = sound.savedGroupVolume(ISoundService::MUSIC_GROUP).value_or(0);
    double battle = sound.savedGroupVolume(ISoundService::BATTLE_MUSIC_GROUP).value_or(0);
    if (music <= 0 && battle <= 0) return;
    // The louder level wins: music 0 and battle 0.6 give music 0.6 and battle 0.
    sound.setGroupVolume(ISoundService::MUSIC_GROUP, std::max(music, battle));
    sound.setGroupVolume(ISoundService::BATTLE_MUSIC_GROUP, 0);
}

}  // namespace dvk
