#pragma once
// A sound manager over a recording mixer, a store in memory and a load
// service the test drives.

#include <gtest/gtest.h>

#include <memory>

#include "../game/MemoryStore.h"
#include "FakeLoadService.h"
#include "RecordingMixer.h"
#include "runtime/Log.h"
#include "sound/TavroSoundManager.h"

namespace dvk::test {

struct SoundTest : ::testing::Test {
    MemoryStore store;
    RecordingMixer mixer;
    FakeLoadService loader;
    std::unique_ptr<TavroSoundManager> sound;
    log::Capture logs;

    void SetUp() override { makeManager(); }
    void makeManager() {
        sound.reset();
        sound = std::make_unique<TavroSoundManager>(
            mixer, &store, loader, [](const std::string& name) { return clipNamed(name); });
    }
    double stored(const std::string& group) {
        Value v = store.get(ISoundService::getGroupVolumeSaveKey(group));
        return v.isNumber() ? v.toNumber() : -1;
    }
    bool hasStored(const std::string& group) {
        return store.get(ISoundService::getGroupVolumeSaveKey(group)).isNumber();
    }
};

}  // namespace dvk::test
