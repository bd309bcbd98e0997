#pragma once
// What the kit's tests share: the generated UI art in the global symbol
// space, a sound port that records the effects played, and a stage with a
// pointer to press things with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/GameServices.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::test {

struct RecordingSound : ISoundService {
    std::vector<std::string> played;
    // Shared with the tests' own records, to see the order of things.
    std::vector<std::string>* journal = nullptr;
    bool playSoundFX(const std::string& id) override {
        played.push_back(id);
        if (journal) journal->push_back("sound " + id);
        return true;
    }
};

struct KitTest : ::testing::Test {
    RecordingSound sound;
    StagePtr stage = std::make_shared<Stage>(1024, 768);

    void SetUp() override {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        services().setSound(&sound);
    }
    void TearDown() override {
        services().setSound(nullptr);
        SymbolRegistry::global().clear();
    }
    // A press and release at a stage point.
    void clickAt(double x, double y) {
        stage->injectMouseMove(x, y);
        stage->injectMouseDown(x, y);
        stage->injectMouseUp(x, y);
    }
};

}  // namespace dvk::test
