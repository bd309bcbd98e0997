/*
 * Checks how the sound manager shares volumes with a local store. A saved volume wins over a
 * default, and a default is itself saved when the store has none. Building a second manager on the
 * same store plays the part of a restart, as the store carries the values over.
 */
#include <gtest/gtest.h>

#include "MemoryStore.h"
#include "game/LocalSoundManager.h"

namespace dvk {
namespace {

using test::MemoryStore;

TEST(LocalSoundManager, GlobalVolumeIsSavedOnFirstStart) {
    MemoryStore store;
    LocalSoundManager first(&store);
    // The constructor itself writes the full volume 1 when the key is absent; the second manager
    // then finds 0.25 and keeps it.
    EXPECT_EQ(store.get(ISoundService::GLOBAL_VOLUME).toNumber(), 1);
    store.add(ISoundService::GLOBAL_VOLUME, 0.25);
    LocalSoundManager second(&store);
    EXPECT_EQ(second.globalVolume(), 0.25);
}

TEST(LocalSoundManager, DefaultGroupVolumePrefersTheSavedOne) {
    MemoryStore store;
    const std::string key = ISoundService::getGroupVolumeSaveKey(ISoundService::MUSIC_GROUP);
    EXPECT_EQ(key, "TavroSoundManager.LAST_SAVED_VOLUME:TavroSoundManager.MUSIC_GROUP");
    {
        LocalSoundManager s(&store);
        s.setDefaultGroupVolume(ISoundService::MUSIC_GROUP, 0.5);
        EXPECT_EQ(*s.groupVolume(ISoundService::MUSIC_GROUP), 0.5);
        EXPECT_EQ(store.get(key).toNumber(), 0.5);
        s.setDefaultGroupVolume(ISoundService::MUSIC_GROUP, 0.9);  // exists: nothing
        EXPECT_EQ(*s.groupVolume(ISoundService::MUSIC_GROUP), 0.5);
    }
    // A saved 0 is a real choice and not a missing value, so the default 0.5 must not replace it.
    store.add(key, 0);
    LocalSoundManager again(&store);
    again.setDefaultGroupVolume(ISoundService::MUSIC_GROUP, 0.5);
    EXPECT_EQ(*again.groupVolume(ISoundService::MUSIC_GROUP), 0);
}

TEST(LocalSoundManager, GroupVolumesClampSaveAndWaitForTheirGroup) {
    MemoryStore store;
    LocalSoundManager s(&store);
    s.setDefaultGroupVolume(ISoundService::MUSIC_GROUP, 0.5);
    s.setGroupVolume(ISoundService::MUSIC_GROUP, 0.1);  // before initialize: ignored
    EXPECT_EQ(*s.groupVolume(ISoundService::MUSIC_GROUP), 0.5);
    // Group volumes can be changed from here on; the default above was accepted earlier.
    s.initialize({{"click", "click.mp3"}});
    EXPECT_EQ(s.effectCount(), 1u);
    s.setGroupVolume(ISoundService::MUSIC_GROUP, 3);
    EXPECT_EQ(*s.groupVolume(ISoundService::MUSIC_GROUP), 1);
    EXPECT_EQ(*s.savedGroupVolume(ISoundService::MUSIC_GROUP), 1);
    s.setGroupVolume(ISoundService::MUSIC_GROUP, 0, false);  // for the background only
    EXPECT_EQ(*s.groupVolume(ISoundService::MUSIC_GROUP), 0);
    EXPECT_EQ(*s.savedGroupVolume(ISoundService::MUSIC_GROUP), 1);
    // This group never got a default, so the call neither creates the group nor leaves a saved
    // value.
    s.setGroupVolume(ISoundService::BATTLE_MUSIC_GROUP, 0.4);
    EXPECT_FALSE(s.groupVolume(ISoundService::BATTLE_MUSIC_GROUP));
    EXPECT_FALSE(s.savedGroupVolume(ISoundService::BATTLE_MUSIC_GROUP));
}

}  // namespace
}  // namespace dvk
