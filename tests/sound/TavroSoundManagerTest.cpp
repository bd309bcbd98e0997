/*
 * Checks the sound manager from stored volumes to the plays that reach a recording mixer. Sounds
 * come in three ways: embedded effects looked up by initialize, preloads watched by
 * monitorPreload, and streams fetched by playStreamingSound; the tests answer the last two through
 * the fake load service. Each sound belongs to a volume group, whose level is read from the store
 * or set as a default. Default levels come before initialize and volume changes after it, because
 * setGroupVolume is ignored until then.
 */
#include <cmath>
#include <optional>

#include "SoundTestSupport.h"
#include "game/util/sound/GameSoundMap.h"
#include "net/loader/TavroLoadSound.h"
#include "runtime/audio/AudioMixer.h"
#include "sound/TavroMediaEvent.h"

namespace dvk::test {
namespace {

// Short names for the groups; embedded effects are in MUSIC and preloaded ones in FX, which the
// volume tests depend on.
constexpr const char* MUSIC = ISoundService::MUSIC_GROUP;
constexpr const char* BATTLE = ISoundService::BATTLE_MUSIC_GROUP;
constexpr const char* FX = ISoundService::SOUND_FX_GROUP;

// Repeats count how often a sound is heard, loops how often it is heard again: 5 repeats are 4
// loops. Zero, one and negative counts all play once, and endless becomes -1.
TEST(AudioMixerLoops, RepeatCountsBecomeMixerLoops) {
    struct Case {
        int repeats;
        int loops;
    } cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {5, 4}, {audio::kEndless, -1}};
    for (auto c : cases) EXPECT_EQ(audio::mixerLoops(c.repeats), c.loops) << c.repeats;
}

using SoundManager = SoundTest;

// An empty store gives volume 1, and construction writes it back at once, so the key exists
// afterwards.
TEST_F(SoundManager, GlobalVolumeIsReadAndStoredAtConstruction) {
    EXPECT_EQ(store.get(ISoundService::GLOBAL_VOLUME).toNumber(), 1);
    EXPECT_EQ(sound->getGlobalVolume(), 1);
    store.add(ISoundService::GLOBAL_VOLUME, 0.25);
    // Builds a second manager over the same store, as a new program run would find it.
    makeManager();
    EXPECT_EQ(sound->getGlobalVolume(), 0.25);
    EXPECT_EQ(store.get(ISoundService::GLOBAL_VOLUME).toNumber(), 0.25);
}

TEST_F(SoundManager, StoreCasesOfGroupVolumes) {
    // An empty storedBefore means a first run, and an empty set means that setGroupVolume is not
    // called.
    struct Case {
        const char* name;
        std::optional<double> storedBefore;  // music group's stored value
        double defaultLevel;
        std::optional<double> set;  // setGroupVolume after initialize
        double group;
        double storedAfter;
    } cases[] = {
        {"first run takes the level", std::nullopt, 0.8, std::nullopt, 0.8, 0.8},
        {"the stored value wins", 0.3, 0.8, std::nullopt, 0.3, 0.3},
        {"a stored zero wins", 0.0, 0.8, std::nullopt, 0.0, 0.0},
        {"the level is not clamped", std::nullopt, 1.5, std::nullopt, 1.5, 1.5},
        {"a set above 1 is clamped", std::nullopt, 0.8, 1.7, 1, 1},
        {"a set below 0 is clamped", std::nullopt, 0.8, -0.2, 0, 0},
        {"a set in range is stored", 0.3, 0.8, 0.5, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the level stored by one case would win over the default of the next.
        store.clear();
        // Has to come before the default level is set, because that is when a stored value takes
        // its place.
        if (c.storedBefore) store.add(ISoundService::getGroupVolumeSaveKey(MUSIC), *c.storedBefore);
        makeManager();
        sound->setDefaultGroupVolume(MUSIC, c.defaultLevel);
        sound->initialize(GameSoundMap::getSoundFxLookup());
        if (c.set) sound->setGroupVolume(MUSIC, *c.set);
        // A missing group reads as -1, which no case expects, so it fails the check instead of
        // dereferencing an empty optional.
        EXPECT_EQ(sound->groupVolume(MUSIC).value_or(-1), c.group);
        EXPECT_EQ(stored(MUSIC), c.storedAfter);
        // a second default level changes nothing once the group exists
        sound->setDefaultGroupVolume(MUSIC, 0.123);
        EXPECT_EQ(sound->groupVolume(MUSIC).value_or(-1), c.group);
    }
}

// Three calls that must not go wrong quietly: a set before initialize, a set on a group without
// members or level, and a set that is not to be stored.
TEST_F(SoundManager, GroupThatDoesNotExistYetAndCallsBeforeInitialize) {
    sound->setDefaultGroupVolume(MUSIC, 0.8);
    sound->setGroupVolume(MUSIC, 0.2);  // before initialize: ignored
    EXPECT_EQ(*sound->groupVolume(MUSIC), 0.8);
    sound->initialize({});
    sound->setGroupVolume(BATTLE, 0.5);  // no battle group yet
    EXPECT_FALSE(sound->groupVolume(BATTLE));
    EXPECT_FALSE(hasStored(BATTLE));
    // The two getters differ for a missing group: groupVolume gives an empty optional,
    // getGroupVolume gives 0.
    EXPECT_EQ(sound->getGroupVolume(BATTLE), 0);
    // a temporary change keeps the stored value
    sound->setGroupVolume(MUSIC, 0, false);
    EXPECT_EQ(*sound->groupVolume(MUSIC), 0);
    EXPECT_EQ(stored(MUSIC), 0.8);
    EXPECT_TRUE(sound->isMusicOn());  // reads the stored value
}

TEST_F(SoundManager, EmbeddedEffectsFollowTheMusicGroup) {
    // A silent music group makes the link visible: every embedded effect below starts at volume 0.
    sound->setDefaultGroupVolume(MUSIC, 0);
    sound->initialize(GameSoundMap::getSoundFxLookup());
    // True means that the effect was found and asked to play, not that it can be heard.
    EXPECT_TRUE(sound->playSoundFX(GameSoundMap::BUTTON_CLICK));
    // Two ids may share one clip; this one is recorded as ButtonClick too.
    EXPECT_TRUE(sound->playSoundFX(GameSoundMap::TAB_CLICK));
    ISoundService& port = *sound;  // as the views reach it
    EXPECT_TRUE(port.playSoundFX(GameSoundMap::LEVEL_UP));
    ASSERT_EQ(mixer.plays.size(), 3u);
    EXPECT_EQ(mixer.plays[0].clip, "ButtonClick");
    EXPECT_EQ(mixer.plays[1].clip, "ButtonClick");
    EXPECT_EQ(mixer.plays[2].clip, "LevelUp");
    for (const auto& p : mixer.plays) {
        EXPECT_EQ(p.lane, audio::Lane::Effect);
        EXPECT_EQ(p.repeats, 0);
        EXPECT_EQ(mixer.volume(p.channel), 0);
    }
    // a preloaded effect plays at 1: nothing sets the effect group's volume
    auto item = std::make_shared<TavroLoadSound>("/assets/sound/collect_money.wav");
    // Registers the effect under the file name without folder and ending, which is the id played
    // below.
    sound->monitorPreload(item);
    FakeLoadService::complete(item, wavBytes("money"));
    EXPECT_TRUE(sound->playSoundFX("collect_money"));
    EXPECT_EQ(mixer.volume(mixer.plays.back().channel), 1);
    // The preload is the only member, so the embedded effects played above were not put into this
    // group.
    EXPECT_TRUE(sound->group(FX)->size() == 1);
}

// Unknown ids and ids still loading give different texts, and in both cases playSoundFX returns
// false and the mixer is not asked.
TEST_F(SoundManager, EffectsThatCannotPlayReportWhy) {
    sound->initialize(GameSoundMap::getSoundFxLookup());
    auto item = std::make_shared<TavroLoadSound>("/assets/sound/construct_building.wav");
    // Left unanswered on purpose, so the effect stays in its loading state for the third case.
    sound->monitorPreload(item);
    struct Case {
        const char* id;
        const char* text;
    } cases[] = {
        {GameSoundMap::GROUND_CLICK, "Sound effect [GROUND_CLICK] was not found!"},
        {"never_registered", "Sound effect [never_registered] was not found!"},
        {"construct_building",
         "Sound effect [construct_building] was requested before it was fully loaded!"},
    };
    for (auto c : cases) {
        // Empties the capture so that a text from the case before cannot satisfy this one.
        logs.clear();
        EXPECT_FALSE(sound->playSoundFX(c.id)) << c.id;
        EXPECT_TRUE(logs.contains(std::string("play sound error::") + c.text)) << logs.text();
    }
    EXPECT_TRUE(mixer.plays.empty());
}

TEST_F(SoundManager, PreloadsNameTheirEffectAndFailQuietly) {
    EXPECT_EQ(TavroSoundManager::effectIdOf("/assets/sound/collect_money.wav"), "collect_money");
    // The query is dropped, and then only the last ending, so a.b.ogg?cb=1 gives a.b.
    EXPECT_EQ(TavroSoundManager::effectIdOf("http://h/s/a.b.ogg?cb=1"), "a.b");
    EXPECT_EQ(TavroSoundManager::effectIdOf("/s/noending"), "noending");

    // Three ways to fail: a load error, a security error, and bytes that arrive but do not decode.
    auto failed = std::make_shared<TavroLoadSound>("/assets/sound/collect_steel.wav");
    auto refused = std::make_shared<TavroLoadSound>("/assets/sound/place_building.wav");
    auto broken = std::make_shared<TavroLoadSound>("/assets/sound/collect_energy.wav");
    for (LoadItemPtr i : {failed, refused, broken}) sound->monitorPreload(i);
    FakeLoadService::fail(failed);
    FakeLoadService::fail(refused, TavroLoadErrorEvent::LOAD_SECURITY_ERROR);
    FakeLoadService::complete(broken, {'n', 'o', 'p', 'e'});
    EXPECT_TRUE(logs.contains("Failed to preload /assets/sound/collect_steel.wav"));
    EXPECT_TRUE(logs.contains("Failed to preload /assets/sound/collect_energy.wav"));
    for (const char* id : {"collect_steel", "place_building", "collect_energy"}) {
        // Both must be false: a failed preload is neither left loading nor offered for play.
        EXPECT_FALSE(sound->isLoading(id)) << id;
        EXPECT_FALSE(sound->isPlayable(id)) << id;
    }
}

// Follows one stream from request to replay. The first request returns an item that starts once
// its bytes arrive; a later one plays the same item on a further channel and returns null.
TEST_F(SoundManager, StreamedSoundsPlayOnArrivalAndReplayOverlapping) {
    sound->setDefaultGroupVolume(MUSIC, 0.5);
    sound->initialize({});
    auto first = sound->playStreamingSound("background_music", "/assets/sound/map_bm.wav");
    ASSERT_TRUE(first);
    ASSERT_EQ(loader.items.size(), 1u);
    EXPECT_TRUE(sound->isLoading("background_music"));
    EXPECT_TRUE(mixer.plays.empty());
    FakeLoadService::complete(loader.items[0], wavBytes("map_bm"));
    EXPECT_TRUE(sound->isPlayable("background_music"));
    ASSERT_EQ(mixer.plays.size(), 1u);
    EXPECT_EQ(mixer.plays[0].lane, audio::Lane::Music);
    EXPECT_EQ(mixer.plays[0].repeats, audio::kEndless);
    // The item took on the group's level, although it was made after that level was set.
    EXPECT_EQ(first->targetVolume(), 0.5);

    // already playable: plays again beside the first play, no new item
    EXPECT_FALSE(sound->playStreamingSound("background_music", "/assets/sound/map_bm.wav"));
    EXPECT_EQ(loader.items.size(), 1u);
    ASSERT_EQ(mixer.plays.size(), 2u);
    EXPECT_NE(mixer.plays[0].channel, mixer.plays[1].channel);
    EXPECT_EQ(first->channels().size(), 2u);
    // the port's start of music does not start a third copy
    sound->playMusic("background_music", "/assets/sound/map_bm.wav");
    EXPECT_EQ(mixer.plays.size(), 2u);
}

// Here the bytes are there during the call itself, so the manager has to cope with a load that
// finishes before playStreamingSound returns.
TEST_F(SoundManager, CachedStreamIsPlayingWhenTheCallReturns) {
    loader.cached["/assets/sound/map_bm.wav"] = wavBytes("map_bm");
    sound->initialize({});
    auto item = sound->playStreamingSound("background_music", "/assets/sound/map_bm.wav");
    ASSERT_TRUE(item);
    EXPECT_TRUE(sound->isPlayable("background_music"));
    EXPECT_FALSE(sound->isLoading("background_music"));
    EXPECT_EQ(item->channels().size(), 1u);
}

// Requests for a name that is still loading are not merged: each makes its own item and load, and
// both are heard on arrival.
TEST_F(SoundManager, TwoRequestsBeforeArrivalMakeTwoItems) {
    sound->initialize({});
    auto a = sound->playStreamingSound("battle_background_music", "/s/battle_bm.wav", BATTLE);
    auto b = sound->playStreamingSound("battle_background_music", "/s/battle_bm.wav", BATTLE);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(sound->group(BATTLE)->size(), 2u);
    FakeLoadService::complete(loader.items[0], wavBytes("battle"));
    FakeLoadService::complete(loader.items[1], wavBytes("battle"));
    EXPECT_EQ(mixer.plays.size(), 2u);
    EXPECT_TRUE(sound->isPlayable("battle_background_music"));
    // Two loads ran under one name, and after both have arrived nothing is left marked as loading.
    EXPECT_FALSE(sound->isLoading("battle_background_music"));
}

TEST_F(SoundManager, FailedStreamsLeaveTheNameAbsent) {
    // a security error counts as a load error: the name is not left loading
    for (const char* type :
         {TavroLoadErrorEvent::LOAD_ERROR, TavroLoadErrorEvent::LOAD_SECURITY_ERROR}) {
        SCOPED_TRACE(type);
        // Restarts the numbering, so items 0 and 1 are this round's first and second request.
        loader.items.clear();
        sound->initialize({});
        auto item = sound->playStreamingSound("battle_hit", "/s/battle_hit.wav", BATTLE);
        ASSERT_TRUE(item);
        // Counted after the request, so it includes the new item, and the failure must take
        // exactly that one out again.
        std::size_t members = sound->group(BATTLE)->size();
        FakeLoadService::fail(loader.items[0], type);
        EXPECT_FALSE(sound->isLoading("battle_hit"));
        EXPECT_FALSE(sound->isPlayable("battle_hit"));
        EXPECT_EQ(sound->group(BATTLE)->size(), members - 1);
        logs.clear();
        EXPECT_FALSE(sound->playSoundFX("battle_hit"));
        // The not-found text, rather than the one for a sound still loading, shows that the name
        // is gone altogether.
        EXPECT_TRUE(logs.contains("was not found!"));
        // the next request fetches anew
        EXPECT_TRUE(sound->playStreamingSound("battle_hit", "/s/battle_hit.wav", BATTLE));
        EXPECT_EQ(loader.items.size(), 2u);
        // Fails the second request too, so the next round does not start with the name still
        // loading.
        FakeLoadService::fail(loader.items[1], type);
    }
}

// Unlike an undecodable preload, a stream that does not decode keeps its name as playable, which
// is why the second request below fetches nothing.
TEST_F(SoundManager, UndecodableStreamIsLoggedAndPlaysNothing) {
    sound->initialize({});
    sound->playStreamingSound("background_music", "/assets/sound/map_bm.wav");
    FakeLoadService::complete(loader.items[0], {'<', 'h', 't', 'm', 'l'});
    EXPECT_TRUE(logs.contains("/assets/sound/map_bm.wav does not decode"));
    EXPECT_TRUE(mixer.plays.empty());
    // playable without sound data: asking again plays nothing and fetches nothing
    EXPECT_FALSE(sound->playStreamingSound("background_music", "/assets/sound/map_bm.wav"));
    EXPECT_TRUE(mixer.plays.empty());
    EXPECT_EQ(loader.items.size(), 1u);
}

// Two plays of one effect share an item but hold separate channels. A group volume has to reach
// both, and a cancel has to stop both.
TEST_F(SoundManager, GroupVolumeReachesEveryChannelOfAnItem) {
    sound->setDefaultGroupVolume(MUSIC, 1);
    sound->initialize(GameSoundMap::getSoundFxLookup());
    sound->playSoundFX(GameSoundMap::BUTTON_CLICK);
    sound->playSoundFX(GameSoundMap::BUTTON_CLICK);
    ASSERT_EQ(mixer.plays.size(), 2u);
    sound->setGroupVolume(MUSIC, 0.25);
    for (const auto& p : mixer.plays) EXPECT_EQ(mixer.volume(p.channel), 0.25);
    auto item = sound->getSoundFX(GameSoundMap::BUTTON_CLICK);
    int completes = 0;
    auto h = item->listen(TavroMediaEvent::PLAYBACK_COMPLETE, [&](Event&) { ++completes; });
    item->cancel();
    EXPECT_EQ(completes, 2);  // one per play
    EXPECT_EQ(mixer.stops, 2);
    for (const auto& p : mixer.plays) EXPECT_FALSE(mixer.playing(p.channel));
    // Hands over whatever ends the mixer still holds; cancel has already reported these plays, so
    // the count stays at 2.
    mixer.deliverEnds();  // the stopped channels' ends are not reported again
    EXPECT_EQ(completes, 2);
}

TEST_F(SoundManager, FixedChannelCountBoundsThePlays) {
    sound->setDefaultGroupVolume(MUSIC, 1);
    sound->initialize(GameSoundMap::getSoundFxLookup());
    // Two channels are kept back for music, so effects can fill only the rest.
    int effectChannels = mixer.channelCount() - 2;
    for (int i = 0; i < effectChannels; ++i)
        EXPECT_TRUE(sound->playSoundFX(GameSoundMap::LOOT_PICKUP));
    // The listener is added once the channels are full, so it counts only the play that finds none
    // free.
    auto item = sound->getSoundFX(GameSoundMap::LOOT_PICKUP);
    int completes = 0;
    auto h = item->listen(TavroMediaEvent::PLAYBACK_COMPLETE, [&](Event&) { ++completes; });
    // no free channel: reported complete at once, no error
    EXPECT_TRUE(sound->playSoundFX(GameSoundMap::LOOT_PICKUP));
    // The mixer was asked and refused, and the refused play is recorded with channel -1.
    EXPECT_EQ(mixer.plays.back().channel, -1);
    EXPECT_EQ(completes, 1);
    // music keeps its reserved channels
    loader.cached["/s/map_bm.wav"] = wavBytes("map_bm");
    // The bytes are cached, so the music has its channel by the time the call returns, even with
    // every effect channel taken.
    auto music = sound->playStreamingSound("background_music", "/s/map_bm.wav");
    EXPECT_EQ(music->channels().size(), 1u);
}

}  // namespace
}  // namespace dvk::test
