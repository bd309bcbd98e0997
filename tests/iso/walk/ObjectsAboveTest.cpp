// What is drawn over an entity: the entities after it in its layer whose
// pictures share more than 1000 pixels with its own, kept until cleared (a
// walker works it out again on another tile, a static entity has none); and
// the sea marker of the tile it stands on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestEntities.h"
#include "TestWalkers.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "iso/IsoStaticEntity.h"
#include "iso/Map.h"
#include "iso/Tile.h"
#include "runtime/display/Shape.h"

namespace dvk::iso {
namespace {

using C = IsoStageConstants;
using testing::StepWalker;
using testing::TestEntity;

// A filled square of `side` pixels at (x, y) of the entity's picture,
// drawn as the layer draws it.
template <class Entity>
void paint(Entity& e, double x, double y, double side) {
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0x3366CC);
    square->graphics().drawRect(x, y, side, side);
    square->graphics().endFill();
    e.setSprites({square});
    e.render();
}

struct ObjectsAbove : ::testing::Test {
    IsoStage stage{1024, 768};
    Map map{&stage};
    void SetUp() override { ASSERT_TRUE(map.initializeLayout(R"(<Map width="24" height="24"/>)")); }

    // On the overlay layer, which keeps the order things were added in.
    std::shared_ptr<TestEntity> entity(const std::string& key, double x, double side) {
        auto e = std::make_shared<TestEntity>(key);
        paint(*e, x, 0, side);
        map.addObject(e, C::OVERLAY_SCENE);
        return e;
    }
    static std::vector<std::string> keys(const std::vector<std::shared_ptr<IsoMapEntity>>& list) {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(e->cacheKey());
        return out;
    }
};

TEST_F(ObjectsAbove, OnlyLaterEntitiesSharingMoreThanAThousandPixelsCountAndTheListIsKept) {
    // Squares of 100 px on a row; `base` covers 0 .. 100.
    auto before = entity("before", 0, 100);  // earlier in the order: never above
    auto base = entity("base", 0, 100);
    auto wide = entity("wide", 50, 100);     // shares 50 x 100 pixels
    auto thin = entity("thin", 95, 100);     // shares 5 x 100 = 500 pixels
    auto edge = entity("edge", 90, 100);     // shares 10 x 100 = 1000: not more
    auto apart = entity("apart", 300, 100);  // shares nothing
    auto corner = entity("corner", 60, 40);  // inside the square: 40 x 40 = 1600
    EXPECT_EQ(keys(base->getObjectsAboveInScene()), (std::vector<std::string>{"wide", "corner"}));
    EXPECT_EQ(keys(before->getObjectsAboveInScene()),
              (std::vector<std::string>{"base", "wide", "corner"}));

    // Kept until cleared: a move changes nothing until then.
    paint(*wide, 400, 0, 100);
    EXPECT_EQ(keys(base->getObjectsAboveInScene()), (std::vector<std::string>{"wide", "corner"}));
    map.clearCacheForObjectsAboveInScene();
    EXPECT_EQ(keys(base->getObjectsAboveInScene()), (std::vector<std::string>{"corner"}));

    // What is gone drops out of a kept list; outside a layer, none.
    map.removeMapObject(corner.get());
    corner.reset();
    EXPECT_TRUE(base->getObjectsAboveInScene().empty());
    auto loose = std::make_shared<TestEntity>("loose");
    paint(*loose, 0, 0, 100);
    EXPECT_TRUE(loose->getObjectsAboveInScene().empty());
}

TEST_F(ObjectsAbove, AWalkerWorksItOutAgainOnAnotherTileAndAStaticEntityHasNone) {
    auto walker = std::make_shared<StepWalker>();
    paint(*walker, 0, 0, 100);
    map.addObject(walker, C::OVERLAY_SCENE);
    // Its tile, without moving its picture.
    walker->setGridX(3);
    walker->setGridY(3);
    auto over = entity("over", 20, 100);
    EXPECT_EQ(keys(walker->getObjectsAboveInScene()), std::vector<std::string>{"over"});
    paint(*over, 500, 0, 100);
    EXPECT_EQ(keys(walker->getObjectsAboveInScene()), std::vector<std::string>{"over"})
        << "the same tile: the kept list";
    walker->setGridX(4);
    EXPECT_TRUE(walker->getObjectsAboveInScene().empty()) << "another tile: worked out again";

    auto still = std::make_shared<IsoStaticEntity>("Static_1_SW");
    paint(*still, 0, 0, 100);
    map.addObject(still, C::OVERLAY_SCENE);
    paint(*over, 0, 0, 100);
    map.removeMapObject(over.get(), false);
    map.addObject(over, C::OVERLAY_SCENE);  // after the static entity now
    EXPECT_TRUE(still->getObjectsAboveInScene().empty());
}

TEST_F(ObjectsAbove, TheSeaMarkerIsTheTilesWhereItStands) {
    auto e = std::make_shared<TestEntity>("boat");
    EXPECT_EQ(e->isSea(), -1) << "on no map";
    map.addObject(e);
    e->moveToGrid(5, 6);
    EXPECT_EQ(e->isSea(), -1) << "land";
    map.getTileAt(5, 6)->isSea = 2;
    EXPECT_EQ(e->isSea(), 2);
    e->moveToGrid(30, 6);
    EXPECT_EQ(e->isSea(), -1) << "off the grid";
}

}  // namespace
}  // namespace dvk::iso
