/*
 * Checks the commands that start the home and battle music, using a sound manager with a fake
 * loader, mixer and volume store. A starter has two effects to verify: its stream is loaded and
 * played once, and the volumes of the music and battle groups are set. Volumes saved in the store
 * count only if they are there before makeManager builds the manager, and initialize comes before
 * the starter runs. The last test needs none of this and checks the static sound tables.
 */
#include <set>

#include "SoundTestSupport.h"
#include "game/business/command/others/StartGameBackgroundMusicCommand.h"
#include "game/business/command/others/StartGameBattleBackgroundMusicCommand.h"
#include "game/util/MapConfig.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/util/sound/GameSoundsForHome.h"

namespace dvk::test {
namespace {

constexpr const char* MUSIC = ISoundService::MUSIC_GROUP;
constexpr const char* BATTLE = ISoundService::BATTLE_MUSIC_GROUP;

struct MusicStarter : SoundTest {
    void SetUp() override {
        // The $ takes the sound's name, so map_bm is fetched from /assets/sound/map_bm.wav.
        MapConfig::getInstance().populate({{"sound_assets_url", "/assets/sound/$.wav"}});
        SoundTest::SetUp();
    }
    void TearDown() override { MapConfig::destroyInstance(); }
};

TEST_F(MusicStarter, BattleStarterVolumePairs) {
    struct Case {
        const char* name;
        // Silence needs both zeros stored. A single stored zero, or no stored value, still gives
        // the battle 0.5, and the home music ends at 0 in every case.
        std::optional<double> battleStored, musicStored;
        double battle, music;
    } cases[] = {
        {"first battle: nothing stored", std::nullopt, std::nullopt, 0.5, 0},
        {"music switched off", 0.0, 0.0, 0, 0},
        {"home music on", 0.0, 0.5, 0.5, 0},
        {"left during a battle", 0.5, 0.0, 0.5, 0},
        {"only one stored zero", std::nullopt, 0.0, 0.5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop shares one store and one loader, so both are emptied for each case; the new
        // manager then sees just this case's volumes, and the item count starts from zero.
        store.clear();
        loader.items.clear();
        if (c.battleStored)
            store.add(ISoundService::getGroupVolumeSaveKey(BATTLE), *c.battleStored);
        if (c.musicStored) store.add(ISoundService::getGroupVolumeSaveKey(MUSIC), *c.musicStored);
        makeManager();
        sound->initialize(GameSoundMap::getSoundFxLookup());
        StartGameBattleBackgroundMusicCommand battle(*sound);
        battle.execute(7);
        ASSERT_EQ(loader.items.size(), 1u);
        EXPECT_EQ(loader.items[0]->url(), "/assets/sound/battle_bm.wav");
        EXPECT_TRUE(sound->isLoading(StartGameBattleBackgroundMusicCommand::MUSIC_NAME));
        // A missing group reads as -1, which no case expects, so it fails the check instead of
        // dereferencing an empty optional.
        EXPECT_EQ(sound->groupVolume(BATTLE).value_or(-1), c.battle);
        EXPECT_EQ(sound->groupVolume(MUSIC).value_or(-1), c.music);
        // a second battle moves volumes only
        battle.execute();
        EXPECT_EQ(loader.items.size(), 1u);
    }
}

TEST_F(MusicStarter, HomeStarterStreamsOnceIntoTheMusicGroup) {
    sound->setDefaultGroupVolume(MUSIC, 0.5);
    sound->initialize(GameSoundMap::getSoundFxLookup());
    StartGameBackgroundMusicCommand(*sound, 7).execute();
    ASSERT_EQ(loader.items.size(), 1u);
    EXPECT_EQ(loader.items[0]->url(), "/assets/sound/map_bm.wav");
    FakeLoadService::complete(loader.items[0], wavBytes("map_bm"));
    EXPECT_EQ(*sound->groupVolume(MUSIC), 0.5);
    EXPECT_FALSE(sound->groupVolume(BATTLE));              // no battle group yet
    // The stream already plays, so the second start must neither load nor play it again.
    StartGameBackgroundMusicCommand(*sound, 7).execute();  // back from a battle
    EXPECT_EQ(loader.items.size(), 1u);
    EXPECT_EQ(mixer.playsOf("map_bm").size(), 1u);
}

TEST_F(MusicStarter, BothStoredZerosKeepEverythingSilent) {
    store.add(ISoundService::getGroupVolumeSaveKey(MUSIC), 0);
    store.add(ISoundService::getGroupVolumeSaveKey(BATTLE), 0);
    makeManager();
    // The default of 0.5 must not win over the stored zero.
    sound->setDefaultGroupVolume(MUSIC, 0.5);
    sound->initialize(GameSoundMap::getSoundFxLookup());
    // Cached files are delivered without a call to complete, so both streams reach the mixer
    // within execute.
    loader.cached["/assets/sound/map_bm.wav"] = wavBytes("map_bm");
    loader.cached["/assets/sound/battle_bm.wav"] = wavBytes("battle_bm");
    StartGameBackgroundMusicCommand(*sound).execute();
    StartGameBattleBackgroundMusicCommand(*sound).execute();
    ASSERT_EQ(mixer.plays.size(), 2u);  // both streams started
    for (const auto& p : mixer.plays) EXPECT_EQ(mixer.volume(p.channel), 0);
    // the interface effects share the music group
    EXPECT_TRUE(sound->playSoundFX(GameSoundMap::BUTTON_CLICK));
    EXPECT_EQ(mixer.volume(mixer.plays.back().channel), 0);
}

TEST(GameSounds, TablesNameTheirSounds) {
    auto lookup = GameSoundMap::getSoundFxLookup();
    EXPECT_EQ(lookup.size(), 14u);
    EXPECT_FALSE(lookup.count(GameSoundMap::GROUND_CLICK));
    EXPECT_EQ(lookup.at("TaskSuccess"), "LevelUp");
    EXPECT_EQ(lookup.at("LOOT_PICKUP_coin"), "LootPickupCoin");
    // Several ids may share one sound, so the names are gathered in a set before their number is
    // compared with the embedded sounds.
    std::set<std::string> used;
    for (auto& [id, name] : lookup) used.insert(name);
    EXPECT_EQ(used.size(), std::size(GameSoundMap::EMBEDDED_SOUNDS));
    EXPECT_EQ(GameSoundsForHome::HOMETOWN_SOUNDS_TO_PRELOAD(),
              (std::vector<std::string>{"collect_energy", "collect_money", "collect_steel",
                                        "construct_building", "place_building"}));
}

}  // namespace
}  // namespace dvk::test
