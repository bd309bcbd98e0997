// The map entity base: footprints and tiles, moves, events and looks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestEntities.h"
#include "iso/EntityLooks.h"
#include "iso/IsoMapEntityEvents.h"
#include "iso/IsoStage.h"
#include "iso/Map.h"
#include "iso/Tile.h"
#include "runtime/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

namespace dvk::iso {
namespace {

using testing::TestEntity;

// A map of 24 by 24 tiles, so valid grid points run from 0 to 23 on both axes; the edge cases
// below rest on that.
constexpr const char* kHome = R"(<Map title="QOV" width="24" height="24"/>)";

struct MapFixture : ::testing::Test {
    Map map{nullptr};
    log::Capture lines;
    void SetUp() override { ASSERT_TRUE(map.initializeLayout(kHome)); }

    // The footprint is set before the move, because the move is what claims tiles and it needs the
    // size by then. The entity must also be on the map first: one that belongs to no map moves but
    // claims nothing, as MovesOffAndOnTheMap shows.
    std::shared_ptr<TestEntity> place(const std::string& key, int x, int y, int w, int l) {
        auto e = std::make_shared<TestEntity>(key);
        e->setGridWidth(w);
        e->setGridLength(l);
        map.addObject(e);
        e->moveToGrid(x, y);
        return e;
    }
    // Keeps the order in which the entity lists its tiles, so comparing with a literal list also
    // checks that order: x in the outer loop, y in the inner one.
    static std::vector<std::pair<int, int>> cells(const IsoMapEntity& e) {
        std::vector<std::pair<int, int>> out;
        for (const Tile* t : e.tiles()) out.emplace_back(t->gridX(), t->gridY());
        return out;
    }
};

TEST_F(MapFixture, FootprintClaimsAndReleases) {
    struct Case {
        const char* what;
        int x, y, w, l;
        std::vector<std::pair<int, int>> tiles;
    };
    // Tiles off the map are left out of the footprint. A 3 by 2 entity at (22, 23) would cover x
    // 22 to 24 and y 23 to 24, of which (22, 23) and (23, 23) exist; a 2 by 2 one at (-1, -1)
    // keeps just (0, 0).
    const std::vector<Case> cases = {
        {"3 by 2 at (5, 7)", 5, 7, 3, 2, {{5, 7}, {5, 8}, {6, 7}, {6, 8}, {7, 7}, {7, 8}}},
        {"past the map's edge", 22, 23, 3, 2, {{22, 23}, {23, 23}}},
        {"before the map's origin", -1, -1, 2, 2, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto e = place("Building_a", c.x, c.y, c.w, c.l);
        EXPECT_EQ(cells(*e), c.tiles);
        for (const Tile* t : e->tiles()) EXPECT_EQ(t->owner(), e.get());
        e->clearTiles();
        EXPECT_TRUE(e->tiles().empty());
        // The points come from the table, since the entity's own list is empty after clearTiles.
        for (const auto& [x, y] : c.tiles) EXPECT_EQ(map.getTileAt(x, y)->owner(), nullptr);
        map.removeMapObject(e.get());
    }
    auto e = place("Building_a", 5, 7, 3, 2);
    EXPECT_TRUE(e->hitTestGridPoint({7, 8}));
    // Width 3 from x 5 ends at 7, so (8, 7) is the first column outside, while (7, 8) is the far
    // corner inside.
    EXPECT_FALSE(e->hitTestGridPoint({8, 7}));
}

TEST_F(MapFixture, AnOverlapKeepsTheFirstOwnerAndIsLogged) {
    auto first = place("Building_first", 5, 5, 2, 2);
    // The first covers 5 to 6 and the second 6 to 7 on both axes, so (6, 6) is the one tile they
    // share.
    auto second = place("Building_second", 6, 6, 2, 2);
    EXPECT_EQ(map.getTileAt(6, 6)->owner(), first.get());
    EXPECT_EQ(map.getTileAt(7, 7)->owner(), second.get());
    EXPECT_EQ(cells(*second).size(), 4u);  // the refused tile is listed all the same
    EXPECT_TRUE(lines.contains(
        "Building_second can't take ownership over tile [Tile150: (6, 6)] because it is "
        "already owned by Building_first"));
    // Clearing must check the owner of a listed tile before releasing it. The second entity lists
    // (6, 6) without owning it, and a blind release would take it from the first.
    second->clearTiles();
    EXPECT_EQ(map.getTileAt(6, 6)->owner(), first.get());
    EXPECT_EQ(map.getTileAt(7, 7)->owner(), nullptr);
}

TEST_F(MapFixture, MovesOffAndOnTheMap) {
    TestEntity loose("Prop_x");
    loose.setGridWidth(1);
    loose.setGridLength(1);
    std::vector<std::pair<GridPoint, GridPoint>> moves;
    auto h = loose.listen(IsoMapEntityMoveEvent::MOVE, [&](Event& e) {
        auto* m = e.as<IsoMapEntityMoveEvent>();
        moves.emplace_back(m->oldGridPoint, m->newGridPoint);
    });
    // A tile is 32 units wide, so (3, 4) becomes 96 and 128. The position changes and the event
    // goes out although there is no map to claim tiles on.
    loose.moveToGrid(3, 4);
    EXPECT_EQ(loose.x(), 96);
    EXPECT_EQ(loose.y(), 128);
    EXPECT_TRUE(loose.tiles().empty());
    ASSERT_EQ(moves.size(), 1u);
    // An entity that was not placed yet reports (-1, -1) as its old grid point.
    EXPECT_EQ(moves[0].first, GridPoint(-1, -1));
    EXPECT_EQ(moves[0].second, GridPoint(3, 4));

    auto placed = place("Prop_y", 2, 2, 1, 1);
    // A target off the map is logged but not refused: the position follows it, the old tile is
    // given up and no new one is taken.
    placed->moveToGrid(201, 5);
    EXPECT_EQ(placed->x(), 201 * 32);
    EXPECT_TRUE(placed->tiles().empty());
    EXPECT_EQ(map.getTileAt(2, 2)->owner(), nullptr);
    EXPECT_TRUE(lines.contains("Invalid grid point for Prop_y = (201, 5)"));
}

// Neither setter compares with the value it already holds, so listeners must cope with an event
// that brings no change.
TEST(IsoMapEntityEvents, RepeatedSettersStillAnnounce) {
    TestEntity e("Prop_z");
    int enabled = 0, directions = 0;
    auto h1 = e.listen(IsoGridObjectMouseEvent::MOUSE_ENABLED, [&](Event&) { ++enabled; });
    auto h2 = e.listen(IsoMapEntityEvent::CHANGE_DIRECTION, [&](Event&) { ++directions; });
    e.setMouseEvents(true);
    e.setMouseEvents(true);
    EXPECT_EQ(enabled, 2);
    EXPECT_TRUE(e.spritesContainer()->mouseEnabled());
    e.setDirection("SE");
    e.setDirection("SE");
    EXPECT_EQ(directions, 2);
    EXPECT_EQ(e.toString(), "[Prop_z: (-1, -1)]");
    EXPECT_TRUE(e.isType("Prop"));
    EXPECT_FALSE(e.isType("Building"));
}

// Without filters it returns a glow of colour 0, which spares the callers a read from an empty
// list. A first filter of another kind makes std::get throw and fails the test.
GlowFilter glowOf(const IsoMapEntity& e) {
    const auto& f = e.displayObject()->filters();
    return f.empty() ? GlowFilter{0, 0} : std::get<GlowFilter>(f.front());
}

TEST(IsoMapEntityLooks, GlowsAndTheInvadingUser) {
    TestEntity e("Building_g");
    // The glows are put on the display object's filters, so the entity needs a picture before they
    // can be read.
    e.setDisplayObject(std::make_shared<Bitmap>(BitmapData::create(4, 4, 0xFF000000)));
    int highlights = 0;
    auto h = e.listen(IsoMapEntityHighLightedEvent::HIGHLIGHTED, [&](Event&) { ++highlights; });
    e.highLighted(true);
    EXPECT_EQ(glowOf(e).color, 0xFFFF00u);
    e.highLighted(false);
    EXPECT_TRUE(e.displayObject()->filters().empty());

    e.setInvadingUser("42");
    EXPECT_TRUE(e.isInvaded());
    EXPECT_EQ(glowOf(e).color, 0xE43838u);
    e.highLighted(true);  // the invaded glow stays
    EXPECT_EQ(glowOf(e).color, 0xE43838u);
    // Four calls have touched the look by now, but the listener heard three events.
    EXPECT_EQ(highlights, 3);
    // The help glow replaces the invaded one. Its colour surviving the next call proves that
    // setting the same user again does not put the invaded glow back.
    e.helpedLighted(true);
    e.setInvadingUser("42");  // unchanged: nothing happens
    EXPECT_EQ(glowOf(e).color, 0x24CEE0u);
    e.setInvadingUser("");
    EXPECT_TRUE(e.displayObject()->filters().empty());
}

TEST(IsoMapEntityLooks, RoadsNeverGlowAsInvaded) {
    struct Road : TestEntity {
        Road() : TestEntity("Road_1_SW", TileRole::PlayerProp) {}
        bool isRoad() const override { return true; }
    } road;
    road.setDisplayObject(std::make_shared<Bitmap>(BitmapData::create(4, 4, 0xFF000000)));
    road.setInvadingUser("42");
    EXPECT_TRUE(road.displayObject()->filters().empty());
}

// Carrying fades the whole container, a work order the sprites container, so the two states are
// read from different objects.
TEST(IsoMapEntityLooks, AlphasWhileCarriedOrQueued) {
    TestEntity e("Prop_a");
    e.setBeingMoved(true);
    EXPECT_EQ(e.container()->alpha(), 0.5);
    e.setBeingMoved(false);
    EXPECT_EQ(e.container()->alpha(), 1);
    e.setInWorkOrder(true);
    EXPECT_EQ(e.spritesContainer()->alpha(), 0.5);
}

TEST_F(MapFixture, DarkerOutsideTheBoughtLand) {
    auto e = place("Building_d", 4, 4, 2, 2);
    EXPECT_FALSE(e->inExpandedArea());
    EXPECT_EQ(e->container()->colorTransform(), looks::darkerTransform());
    // The flagged square, 0 to 7 on both axes, holds the whole footprint of 4 to 5. The entity is
    // not moved or added again, yet the darker transform must be gone when it is read.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) map.getTileAt(x, y)->setExpaned(true);
    EXPECT_TRUE(e->inExpandedArea());
    EXPECT_TRUE(e->container()->colorTransform().identity());
    EXPECT_NEAR(looks::darkerTransform().redMultiplier, 0.4, 1e-9);
}

// The picture is 10 wide: at x -10 it ends just left of the screen, at -9 its last column lies on
// column 0.
TEST(IsoMapEntityViewable, OnScreenWhenOneColumnShows) {
    Stage stage(200, 100);
    IsoStage iso(200, 100);
    auto e = std::make_shared<TestEntity>("Prop_v");
    auto pic = std::make_shared<Bitmap>(BitmapData::create(10, 10, 0xFF000000));
    e->setDisplayObject(pic);
    auto holder = std::make_shared<DisplayContainer>();
    holder->addChild(pic);
    stage.addChild(holder);
    EXPECT_FALSE(e->isInViewableArea());  // no iso stage yet
    e->setIsoStage(&iso);
    pic->setX(-10);
    EXPECT_FALSE(e->isInViewableArea());
    pic->setX(-9);
    EXPECT_TRUE(e->isInViewableArea());
    // -1 from the holder and -9 from the picture make -10 again, which is out of view.
    holder->setX(-1);  // the parents' places count too
    EXPECT_FALSE(e->isInViewableArea());
    // Put back first, so that leaving the stage is the one reason for the last result.
    holder->setX(0);
    stage.removeChild(holder.get());
    EXPECT_FALSE(e->isInViewableArea());  // off the stage
}

}  // namespace
}  // namespace dvk::iso
