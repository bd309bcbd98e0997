#pragma once
// Walkers for tests without art: an action animation that only records the
// symbols it is asked to put up, a movable entity whose steps the test makes,
// and a character that shows such an animation.

#include <string>
#include <vector>

#include "iso/IsoAction.h"
#include "iso/IsoCharacter.h"
#include "iso/IsoMovableEntity.h"

namespace dvk::iso::testing {

class RecordingAction : public IsoAction {
public:
    using IsoAction::IsoAction;
    void update() override {
        if (owner()) symbols.push_back(owner()->animationSymbolName());
    }
    void play() override { ++plays; }
    void stop() override {}
    double height() const override { return 0; }
    double width() const override { return 0; }
    bool isReady() const override { return true; }
    std::vector<std::string> symbols;
    int plays = 0;
};

inline std::string symbolOf(const IsoMovableEntity& e) {
    return "T_" + e.action() + "_" + e.virtualDirection();
}

class StepWalker : public IsoMovableEntity {
public:
    StepWalker() {
        auto a = std::make_shared<RecordingAction>(this);
        recorder = a.get();
        setAnimation(a);
    }
    std::string animationSwf() const override { return "T_" + action(); }
    std::string animationSymbolName() const override { return symbolOf(*this); }
    void step(int x, int y) { travelToGrid(x, y); }
    int arrivals = 0;
    RecordingAction* recorder;

protected:
    void nextMovement() override { ++arrivals; }
};

class TestCharacter : public IsoCharacter {
public:
    TestCharacter() {
        auto a = std::make_shared<RecordingAction>(this);
        recorder = a.get();
        setAnimation(a);
    }
    std::string animationSwf() const override { return "T_" + action(); }
    std::string animationSymbolName() const override { return symbolOf(*this); }
    RecordingAction* recorder;
};

}  // namespace dvk::iso::testing
