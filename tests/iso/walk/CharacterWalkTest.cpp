// Walking characters: walks along A* paths, the facings and symbols of
// their steps, detours around tiles that became unwalkable, stepping out
// of an object, and the refused walks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestEntities.h"
#include "TestWalkers.h"
#include "iso/IsoMovableEntityEvent.h"
#include "iso/Map.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"

namespace dvk::iso {
namespace {

using testing::TestCharacter;

constexpr const char* kOpenMap = R"(<Map title="QOV" width="24" height="24"/>)";

struct Step {
    int x, y;
    std::string facing;
    bool operator==(const Step&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Step& s) {
    return os << "(" << s.x << ", " << s.y << ") " << s.facing;
}

struct CharacterFixture : ::testing::Test {
    ScopedVirtualRuntime rt;
    Map map{nullptr};
    log::Capture lines;
    std::shared_ptr<TestCharacter> hero = std::make_shared<TestCharacter>();
    std::vector<std::string> events;
    std::vector<Step> steps;  // each tile the walk enters, with its facing
    ListenerGroup hooks;

    void SetUp() override {
        ASSERT_TRUE(map.initializeLayout(kOpenMap));
        map.addObject(hero);
        for (const char* t : {IsoMovableEntityEvent::START, IsoMovableEntityEvent::STOP})
            hooks += hero->listen(t, [this, t](Event&) { events.push_back(t); });
        hooks += hero->listen(IsoMovableEntityEvent::UPDATE, [this](Event&) {
            Step s{hero->gridX(), hero->gridY(), hero->direction()};
            if (steps.empty() || !(steps.back() == s)) steps.push_back(s);
        });
    }
    void TearDown() override { Tween::killAll(); }
    void walkFor(double ms) {
        for (double t = 0; t < ms; t += 10) {
            rt.advance(10);
            TweenEngine::instance().update();
        }
    }
};

TEST_F(CharacterFixture, DiagonalWalkOnAnOpenMap) {
    hero->moveToGrid(2, 2);
    hero->walkToGrid(4, 4);
    EXPECT_EQ(events, std::vector<std::string>{IsoMovableEntityEvent::START});
    EXPECT_EQ(hero->action(), "Walk");
    // The zero-length step on (2, 2) passed straight on to (3, 3).
    EXPECT_EQ(hero->gridX(), 3);
    EXPECT_TRUE(hero->tiles().empty());  // no tile held while walking
    walkFor(2000);
    EXPECT_EQ(steps, (std::vector<Step>{{3, 3, "S"}, {4, 4, "S"}}));
    EXPECT_EQ(hero->action(), "Idle");
    EXPECT_EQ(events, (std::vector<std::string>{IsoMovableEntityEvent::START,
                                                IsoMovableEntityEvent::STOP}));
    EXPECT_EQ(hero->recorder->symbols.back(), "T_Idle_S");
    ASSERT_EQ(hero->tiles().size(), 1u);  // a plain character takes its tile again
    EXPECT_EQ(hero->tiles()[0]->owner(), hero.get());
}

TEST_F(CharacterFixture, WalkWestShowsTheNorthWestThenTheWestSymbol) {
    hero->moveToGrid(3, 3);
    hero->walkToGrid(0, 5);
    walkFor(3000);
    EXPECT_EQ(steps, (std::vector<Step>{{2, 3, "NW"}, {1, 4, "W"}, {0, 5, "W"}}));
    const std::vector<std::string> shown = hero->recorder->symbols;
    EXPECT_NE(std::find(shown.begin(), shown.end(), "T_Walk_NW"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "T_Walk_W"), shown.end());
    EXPECT_EQ(hero->gridX(), 0);
    EXPECT_EQ(hero->gridY(), 5);
}

TEST_F(CharacterFixture, ATileThatBecameUnwalkableIsWalkedAround) {
    hero->moveToGrid(2, 2);
    hero->walkToGrid(6, 2);
    // Something is built on the way while the first step runs.
    auto block = testing::building();
    block->setGridWidth(1);
    block->setGridLength(1);
    map.addObject(block);
    block->moveToGrid(4, 2);
    ASSERT_FALSE(map.isTileWalkable(4, 2));
    walkFor(5000);
    EXPECT_EQ(hero->gridX(), 6);
    EXPECT_EQ(hero->gridY(), 2);
    // Round the block to the next walkable tile of the old path, (5, 2); no
    // corner of the block is cut.
    EXPECT_EQ(
        steps,
        (std::vector<Step>{
            {3, 2, "SE"}, {3, 1, "NE"}, {4, 1, "SE"}, {5, 1, "SE"}, {5, 2, "SW"}, {6, 2, "SE"}}));
    EXPECT_EQ(events.back(), IsoMovableEntityEvent::STOP);
    EXPECT_EQ(std::count(events.begin(), events.end(), IsoMovableEntityEvent::STOP), 1);
}

TEST_F(CharacterFixture, NoWayLeftStopsWithTheReason) {
    hero->moveToGrid(2, 2);
    hero->walkToGrid(4, 2);
    // The rest of the way, goal included, becomes unwalkable.
    std::vector<std::shared_ptr<testing::TestEntity>> blocks;
    for (int x : {3, 4}) {
        blocks.push_back(testing::building());
        blocks.back()->setGridWidth(1);
        blocks.back()->setGridLength(1);
        map.addObject(blocks.back());
        blocks.back()->moveToGrid(x, 2);
    }
    walkFor(2000);
    EXPECT_TRUE(lines.contains("No replacement tile found, so stopping!"));
    EXPECT_EQ(events.back(), IsoMovableEntityEvent::STOP);
    EXPECT_EQ(hero->action(), "Idle");
}

TEST_F(CharacterFixture, StandingInsideAnObjectStepsOutFirst) {
    auto block = testing::building();
    block->setGridWidth(2);
    block->setGridLength(2);
    map.addObject(block);
    block->moveToGrid(2, 2);
    hero->moveToGrid(2, 2);  // inside the 2 by 2 block
    hero->walkToGrid(6, 2);
    // It jumped to the first walkable tile of the path, (2, 1), and set off.
    EXPECT_DOUBLE_EQ(hero->x(), 64);
    EXPECT_DOUBLE_EQ(hero->y(), 32);
    walkFor(5000);
    EXPECT_EQ(hero->gridX(), 6);
    EXPECT_EQ(hero->gridY(), 2);
    for (const Step& s : steps) EXPECT_FALSE(block->hitTestGridPoint({s.x, s.y})) << s;
}

TEST_F(CharacterFixture, AWalkToTheOwnTileOnlyStops) {
    hero->moveToGrid(7, 7);
    hero->walkToGrid(7, 7);
    EXPECT_EQ(events, std::vector<std::string>{IsoMovableEntityEvent::STOP});
    EXPECT_EQ(hero->action(), "Idle");
    EXPECT_TRUE(lines.contains(" was asked to walk to current position = (7, 7)"));
}

// A walk from or to a position off the map is refused with a log line
// instead of searching from a missing tile.
TEST_F(CharacterFixture, WalksOffTheMapAreRefused) {
    struct Case {
        const char* what;
        int fromX, fromY, toX, toY;
    };
    const std::vector<Case> cases = {
        {"never placed", -1, -1, 3, 3},
        {"beyond the far edge", 30, 4, 3, 3},
        {"to a point off the map", 3, 3, 3, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        events.clear();
        hero->moveToGrid(c.fromX, c.fromY);
        hero->walkToGrid(c.toX, c.toY);
        EXPECT_TRUE(lines.contains("which is not a way on the map")) << lines.text();
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(hero->action(), "Idle");
        EXPECT_TRUE(hero->path().empty());
    }
    TestCharacter loose;  // on no map at all
    loose.walkToGrid(1, 1);
    EXPECT_TRUE(lines.contains("without a map"));
}

std::shared_ptr<Shape> square(double size) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(-size / 2, -size / 2, size, size);
    s->graphics().endFill();
    return s;
}

struct RoadPiece : testing::TestEntity {
    RoadPiece() : TestEntity("Road_1_SW", TileRole::PlayerProp) {}
    bool isRoad() const override { return true; }
};

// What stands on the tiles around the character and covers it is faded
// while it passes; a road met on the way ends the look-around.
TEST_F(CharacterFixture, ObjectsThatHideTheCharacterAreFadedWhileItPasses) {
    struct Case {
        const char* what;
        bool roadFirst, covers;
        double buildingAlpha;
    };
    const std::vector<Case> cases = {
        {"a building that covers the character", false, true, 0.5},
        {"a building beside it that covers nothing of it", false, false, 1},
        {"a road on the tile looked at before it", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = std::make_shared<DisplayContainer>();
        auto walker = std::make_shared<TestCharacter>();
        map.addObject(walker);
        walker->moveToGrid(2, 2);
        walker->setSprites({square(20)});
        auto house = testing::building();
        house->setGridWidth(1);
        house->setGridLength(1);
        map.addObject(house);
        house->moveToGrid(2, 3);
        auto picture = square(c.covers ? 400 : 10);
        if (!c.covers) picture->setX(300);
        house->setSprites({picture});
        std::shared_ptr<testing::TestEntity> way;
        if (c.roadFirst) {
            way = std::make_shared<RoadPiece>();
            way->setGridWidth(1);
            way->setGridLength(1);
            map.addObject(way);
            way->moveToGrid(3, 3);
            way->setSprites({square(400)});
        }
        for (IsoMapEntity* e : std::vector<IsoMapEntity*>{walker.get(), house.get(), way.get()}) {
            if (!e) continue;
            root->addChild(e->container());
            e->render();
        }
        walker->walkToGrid(8, 2);
        EXPECT_DOUBLE_EQ(house->spritesContainer()->alpha(), c.buildingAlpha);
        if (way) {
            EXPECT_DOUBLE_EQ(way->spritesContainer()->alpha(), 1);
        }
        EXPECT_EQ(walker->fadedCount(), c.buildingAlpha < 1 ? 1u : 0u);
        walkFor(2000);  // two tiles on, the house is no longer looked at
        EXPECT_DOUBLE_EQ(house->spritesContainer()->alpha(), 1);
        Tween::killAll();
        map.removeMapObject(walker.get());
        map.removeMapObject(house.get());
        if (way) map.removeMapObject(way.get());
    }
}

TEST_F(CharacterFixture, TheTextNamesTheCharacterAndItsTile) {
    TestCharacter other;
    other.setCacheKey("Avatar");
    other.moveToGrid(3, 4);
    EXPECT_EQ(other.toString(),
              "[IsoCharacter #" + std::to_string(other.objectId()) + ": Avatar: (3, 4)]");
    EXPECT_EQ(other.objectId(), hero->objectId() + 1);
}

}  // namespace
}  // namespace dvk::iso
