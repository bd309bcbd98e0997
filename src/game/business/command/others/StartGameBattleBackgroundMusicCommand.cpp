/*
 * Starts the battle stream on the first execute; later calls only set the group volumes again,
 * which makes it fit for repeated battles.
 */
#include "game/business/command/others/StartGameBattleBackgroundMusicCommand.h"

#include "game/util/MapConfig.h"

namespace dvk {

void StartGameBattleBackgroundMusicCommand::execute(double) {
    if (!started_) {
        const std::string url = MapConfig::fillTemplate(
            MapConfig::getInstance().getValue("sound_assets_url"), MUSIC_KEY);
        sound_.playStreamingSound(MUSIC_NAME, url, ISoundService::BATTLE_MUSIC_GROUP);
        started_ = true;
    }
    auto battle = sound_.savedGroupVolume(ISoundService::BATTLE_MUSIC_GROUP);
    auto music = sound_.savedGroupVolume(ISoundService::MUSIC_GROUP);
    // A missing saved level does not count as muted: 0 paired with nothing still gives 0.5.
    bool muted = battle && music && *battle == 0 && *music == 0;
    sound_.setGroupVolume(ISoundService::BATTLE_MUSIC_GROUP, muted ? 0 : 0.5);
    sound_.setGroupVolume(ISoundService::MUSIC_GROUP, 0);
}

}  // namespace dvk
