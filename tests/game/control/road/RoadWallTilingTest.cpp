// Roads and walls re-skinned from their neighbours on the home map.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "../../view/iso/map/MapTestViews.h"
#include "Screenshot.h"
#include "game/control/road/RoadController.h"
#include "game/control/road/TilingSkin.h"
#include "game/control/wall/WallController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/view/iso/GameIsoStage.h"
#include "iso/Tile.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

// A road or wall that keeps the skin it was given.
class SkinnedProp : public testing::TypedProp {
public:
    using TypedProp::TypedProp;
    void changeSkin(int code) override { skin = code; }
    int skin = 0;
};

TEST(TilingSkin, EverySetOfSidesHasItsSkin) {
    struct Case {
        bool up, down, left, right;
        int road, wall;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 6, 6},   {0, 1, 1, 1, 4, 4},   {1, 0, 1, 1, 5, 5},   {1, 1, 1, 0, 7, 12},
        {1, 1, 0, 1, 13, 13}, {0, 0, 1, 1, 2, 2},   {1, 1, 0, 0, 3, 3},   {1, 0, 1, 0, 9, 9},
        {1, 0, 0, 1, 8, 8},   {0, 1, 1, 0, 12, 12}, {0, 1, 0, 1, 1, 1},   {1, 0, 0, 0, 15, 15},
        {0, 0, 0, 1, 11, 11}, {0, 0, 1, 0, 10, 10}, {0, 1, 0, 0, 14, 14}, {0, 0, 0, 0, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "up " << c.up << " down " << c.down << " left "
                                          << c.left << " right " << c.right);
        const JoinedSides s{c.up, c.down, c.left, c.right};
        EXPECT_EQ(roadSkin(s), c.road);
        EXPECT_EQ(wallSkin(s), c.wall);
    }
}

class RoadWallTest : public ::testing::Test {
protected:
    void SetUp() override {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(testing::kMapTestDatabase));
        GameObjectManager::getInstance().init(doc);
        ASSERT_TRUE(map().initializeLayout(R"(<Map width="24" height="24"/>)"));
    }
    void TearDown() override { map().dispose(); }
    GameMap& map() { return stage->gameMap(); }

    std::shared_ptr<SkinnedProp> piece(int type, int x, int y, int size = 1) {
        auto r = views.record<PlayerProp>(std::to_string(type), ++ids, x, y);
        auto p = iso::IsoStaticEntity::create<SkinnedProp>(*r, type);
        p->setFootprint(size, size);
        map().addObject(p);
        p->moveToGrid(x, y);
        return p;
    }
    void refresh() { refreshRoadsAndWalls(map()); }

    std::shared_ptr<GameIsoStage> stage = std::make_shared<GameIsoStage>(1024, 768);
    testing::MapTestViews views;
    int ids = 0;
};

TEST_F(RoadWallTest, LinesOfRoadsJoinAndTheirEndsPointInward) {
    auto lone = piece(1001, 20, 20);
    // One column, rows 5 to 7; one row, columns 10 to 12.
    auto r5 = piece(1001, 3, 5), r6 = piece(1001, 3, 6), r7 = piece(1001, 3, 7);
    auto c10 = piece(1001, 10, 3), c11 = piece(1001, 11, 3), c12 = piece(1001, 12, 3);
    refresh();
    EXPECT_EQ(lone->skin, 2);
    EXPECT_EQ(r6->skin, 2);
    EXPECT_EQ(r5->skin, 10);
    EXPECT_EQ(r7->skin, 11);
    EXPECT_EQ(c11->skin, 3);
    EXPECT_EQ(c10->skin, 14);
    EXPECT_EQ(c12->skin, 15);
    EXPECT_TRUE(stage->sceneDirty);

    // Destroying the middle of a line makes both ends single pieces.
    map().removeMapObject(r6.get());
    refresh();
    EXPECT_EQ(r5->skin, 2);
    EXPECT_EQ(r7->skin, 2);
}

TEST_F(RoadWallTest, OnlyTheSameTypeJoinsAndAPetOnARoadDoesNotCut) {
    auto a = piece(1001, 5, 5), b = piece(1002, 6, 5);
    auto c = piece(1001, 5, 6);
    // A pet stands on c: c is still the tile's owner.
    map().getTileAt(5, 6)->setUper(a.get());
    refresh();
    EXPECT_EQ(a->skin, 10);  // joined left (c), not down (another type)
    EXPECT_EQ(b->skin, 2);
    EXPECT_EQ(c->skin, 11);
    map().getTileAt(5, 6)->setUper(nullptr);
}

TEST_F(RoadWallTest, WallsJoinByTheirOwnRules) {
    // Up, down and left: walls take 12 where roads take 7.
    auto w = piece(2001, 10, 10);
    piece(2001, 9, 10);
    piece(2001, 11, 10);
    piece(2001, 10, 11);
    auto r = piece(1001, 15, 15);
    piece(1001, 14, 15);
    piece(1001, 16, 15);
    piece(1001, 15, 16);
    w->container()->setVisible(false);
    refresh();
    EXPECT_EQ(w->skin, 12);
    EXPECT_EQ(r->skin, 7);
    EXPECT_TRUE(w->container()->visible());

    // A 1 x 1 wall beside a 2 x 2 wall of another type stays alone; two
    // 2 x 2 walls join only when both tiles of the side hold one.
    auto big = piece(2100, 2, 2, 2);
    auto small = piece(2001, 4, 2);
    auto beside = piece(2100, 2, 4, 2);  // left of big: (2, 4) and (3, 4)
    refresh();
    EXPECT_EQ(small->skin, 2);
    EXPECT_EQ(big->skin, 10);
    EXPECT_EQ(beside->skin, 11);
    auto half = piece(2100, 5, 6, 2);  // down of beside would be (4, 4) and (4, 5)
    refresh();
    EXPECT_EQ(beside->skin, 11);
    EXPECT_EQ(half->skin, 2);
}

}  // namespace
}  // namespace dvk

namespace dvk {
namespace {

// The generated road and wall art: skins 1 to 15 in a row each, every one
// joined towards the sides its number stands for.
TEST(RoadWallArt, EverySkinShowsTheSidesItJoins) {
    auto& art = SymbolRegistry::global();
    const std::string dir = std::string(DVK_ART_DIR) + "/prop/";
    art.load(dir + "road1_SW.anim");
    art.load(dir + "wall1_SW.anim");
    auto sheet = std::make_shared<DisplayContainer>();
    int row = 0;
    for (const char* key : {"road1_SW", "wall1_SW"}) {
        for (int skin = 1; skin <= 15; ++skin) {
            ClipPtr clip = art.createClip(key);
            ASSERT_TRUE(clip) << key;
            ASSERT_EQ(clip->totalFrames(), 15);
            clip->gotoAndStop(skin);
            clip->setPosition(8 + (skin - 1) % 8 * 72.0, 8 + (row + (skin - 1) / 8) * 64.0);
            sheet->addChild(clip);
        }
        row += 2;
    }
    sheet->setScaleX(2);  // big enough to see each join
    sheet->setScaleY(2);
    EXPECT_TRUE(
        testing::matchesScreenshot(*sheet, "road/road_wall_skins", {1200, 544, 0xFF3A6B35}));
    art.clear();
}

}  // namespace
}  // namespace dvk
