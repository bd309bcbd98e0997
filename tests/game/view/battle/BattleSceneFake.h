/*
 * Lets a test hand a blow to real fighter views, run frames and read back what they asked of the
 * scene. The test fills `order`, puts a fighter into a state and calls `run`; the fighter answers
 * through the IBattleScene overrides, which append to lists or raise counters.
 * attackedSoldierBeAttacked does more than record, as it passes the hit on to the target. Records
 * pile up until the whole scene is replaced.
 */
#pragma once
// A battle scene for fighter tests: two rows of cells on a stage, the two
// layers, the blow being played, and a record of every call the fighters
// make.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/view/battle/BattleCharacter.h"
#include "game/view/battle/IBattleScene.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace dvk::test {

struct Number {
    // Not owned and compared by address, so two equal-looking fighters still count as different
    // targets.
    BattleCharacter* target;
    std::int32_t amount;
    std::string style;
    bool operator==(const Number&) const = default;
};

class FakeBattleScene : public IBattleScene {
public:
    FakeBattleScene() {
        stage = std::make_shared<Stage>(1250, 650);
        grid = std::make_shared<DisplayContainer>();
        characters = std::make_shared<DisplayContainer>();
        main = std::make_shared<DisplayContainer>();
        stage->addChild(grid);
        // Added after the grid, so fighters are drawn over the cells.
        stage->addChild(main);
        main->addChild(characters);
        // Three columns and three rows, 90 apart, filled row by row: cell 4 is column 1, row 1,
        // which is (350, 390) for the player and (890, 390) for the enemy.
        for (int i = 0; i < 9; ++i) {
            playerCells.push_back(cell(260 + (i % 3) * 90, 300 + (i / 3) * 90));
            enemyCells.push_back(cell(800 + (i % 3) * 90, 300 + (i / 3) * 90));
        }
    }

    // `at` throws on an index outside 0 to 8.
    DisplayObjectPtr getPlayerCeil(int i) override { return playerCells.at(i); }
    DisplayObjectPtr getEnemyCeil(int i) override { return enemyCells.at(i); }
    DisplayContainer& mainContainerSprite() override { return *main; }
    DisplayContainer& characterContainer() override { return *characters; }
    void sortDepthByCeil() override { ++sorts; }
    const BattleOrderView& currentBattleOrder() const override { return order; }
    void dealHealthAndReward(BattleCharacter& target, std::int32_t amount,
                             const std::string& style) override {
        numbers.push_back({&target, amount, style});
    }
    void attackedSoldierBeAttacked(BattleCharacter& target, const std::string& state,
                                   std::int32_t part) override {
        parts.push_back(part);
        // Without this the target would never lose health, play its clip or report.
        target.setState(state, target.ceil(), part);
    }
    void dealCritSkill(std::int32_t skill, bool corps2) override {
        critSkills.push_back({skill, corps2});
    }
    void checkIsRoundOver(BattleCharacter& fighter) override { reports.push_back(&fighter); }
    void onAttackFadeOutOVer() override { ++fadeOuts; }
    void shake() override { ++shakes; }

    // Ticks until `done` or `frames` display frames have passed.
    template <class Done>
    int run(Done done, int frames = 60) {
        // Returns the frames ticked: 0 if `done` already holds, and `frames` when the limit ends
        // the loop.
        int n = 0;
        while (n < frames && !done()) {
            stage->tick();
            ++n;
        }
        return n;
    }

    std::shared_ptr<Stage> stage;
    std::shared_ptr<DisplayContainer> grid, characters, main;
    std::vector<DisplayObjectPtr> playerCells, enemyCells;
    BattleOrderView order;
    std::vector<Number> numbers;
    std::vector<std::int32_t> parts;
    std::vector<std::pair<std::int32_t, bool>> critSkills;
    std::vector<BattleCharacter*> reports;
    int sorts = 0, fadeOuts = 0, shakes = 0;

private:
    DisplayObjectPtr cell(double x, double y) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0x808080, 0.3);
        s->graphics().drawRect(0, 0, 64, 32);
        s->setX(x);
        s->setY(y);
        grid->addChild(s);
        return s;
    }
};

}  // namespace dvk::test
