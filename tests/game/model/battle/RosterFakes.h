/*
 * Stands in for the display side of the battle roster: the scene wraps each model in a fighter,
 * keeps the fighter handed back to it and can report it ready within that same call, while the
 * loader holds its completion callback until a test runs it.
 */
#pragma once
// A fighter view, scene and library loader that record what the roster and
// the model tell them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/battle/BattleWorldMap.h"
#include "game/model/battle/IBattleFighterView.h"

namespace dvk::test {

struct FakeFighter : IBattleFighterView, EventDispatcher {
    explicit FakeFighter(std::shared_ptr<BattleObject> m) : model(std::move(m)) {
        model->owner = this;
    }
    // The model is shared and can outlive this view, so its bare back pointer must be cleared
    // here.
    ~FakeFighter() override { model->owner = nullptr; }
    void showHealth(double current, double maximum) override {
        shown.push_back({current, maximum});
    }
    void setDie() override { ++deaths; }
    EventDispatcher& events() override { return *this; }
    void ready() { dispatch(READY); }

    std::shared_ptr<BattleObject> model;
    std::vector<std::pair<double, double>> shown;
    int deaths = 0;
};

struct FakeRosterScene : IBattleRosterScene {
    std::shared_ptr<IBattleFighterView> makeFighter(
        const std::shared_ptr<BattleObject>& model) override {
        return std::make_shared<FakeFighter>(model);
    }
    void addBattleCharacters(const std::shared_ptr<IBattleFighterView>& f) override {
        // The cast is unchecked and holds only for views that makeFighter built.
        auto fighter = std::static_pointer_cast<FakeFighter>(f);
        fighters.push_back(fighter);
        if (readyAtOnce) fighter->ready();
    }
    std::vector<std::shared_ptr<FakeFighter>> fighters;
    bool readyAtOnce = true;
};

struct FakeLibraries : IFighterLibraries {
    void loadFighterLibraries(const std::vector<std::string>& k, std::function<void()> d) override {
        // A second request overwrites the kinds and callback of the first; only the batch count
        // still shows both.
        kinds = k;
        done = std::move(d);
        ++batches;
    }
    std::vector<std::string> kinds;
    std::function<void()> done;
    int batches = 0;
};

}  // namespace dvk::test
