// The free starting tile of a new object and the footprint test of a
// dragged one, with the generated cover art.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "MapTestViews.h"
#include "Screenshot.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/model/player/GameObjectManager.h"
#include "iso/Tile.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk {
namespace {

// Sets up a 24 x 24 map inside a home stage and checks where a new object's footprint may start
// and whether a dragged footprint may lie where it is held. The tests steer both answers through
// tile state, either set directly (bought, sea, taken) or changed by adding views. The idle search
// is judged by the grid point it returns, the footprint test by its bool together with the frames
// of the cover clip in the hover scene. The object database and the cover symbols are global, so
// they are loaded before the layout, and the symbols are cleared again after the map is disposed.
class GameMapPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(testing::kMapTestDatabase));
        GameObjectManager::getInstance().init(doc);
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        ASSERT_TRUE(map().initializeLayout(R"(<Map width="24" height="24"/>)"));
    }
    void TearDown() override {
        map().dispose();
        SymbolRegistry::global().clear();
    }
    GameMap& map() { return stage->gameMap(); }
    void openAll() {
        // A new map's land does not count as bought by itself here, and the idle search takes
        // bought tiles only, so most tests open the whole map first.
        for (const auto& t : map().tiles()) t->setExpaned(true);
    }
    // Every cell frame of the cover now shown.
    std::vector<int> cellFrames(int width, int length) {
        std::vector<int> frames;
        auto* cover = map().moveCover();
        // Without a cover the list stays empty. It then differs from the width x length frames the
        // caller expects, so a missing cover fails the comparison instead of being dereferenced.
        if (!cover || cover->sprites().empty()) return frames;
        auto art = std::dynamic_pointer_cast<DisplayContainer>(cover->sprites().front());
        for (int x = 1; x <= width; ++x)
            for (int y = 1; y <= length; ++y) {
                auto cell =
                    art->getChild<Clip>("grid_" + std::to_string(x) + "_" + std::to_string(y));
                // A cell missing from the art is recorded as 0, which matches neither the free
                // frame 1 nor the blocked frame 2.
                frames.push_back(cell ? cell->currentFrame() : 0);
            }
        return frames;
    }

    std::shared_ptr<GameIsoStage> stage = std::make_shared<GameIsoStage>(1024, 768);
    testing::MapTestViews views;
};

TEST_F(GameMapPlacementTest, TheIdleTileIsTheFirstFreeFootprintFromSevenSeven) {
    openAll();
    EXPECT_EQ(map().getIdleGridPoint(2, 2), GridPoint(7, 7));

    // A 3 x 3 footprint whose third column is owned moves on along y.
    auto blocker = views.building("1", 1, 9, 7);
    map().addObject(blocker);
    // From (7, 7) the footprint spans x 7 to 9 and y 7 to 9 and meets the blocker at (9, 7). One
    // step along y it spans y 8 to 10 and is free. The 2 x 2 footprint below only reaches x 8, so
    // it keeps (7, 7).
    EXPECT_EQ(map().getIdleGridPoint(3, 3), GridPoint(7, 8));
    EXPECT_EQ(map().getIdleGridPoint(2, 2), GridPoint(7, 7));

    // A pet on a road leaves no owner on its tile but counts as taken.
    map().removeMapObject(blocker.get());
    // The blocker has just left the map, so its pointer serves here only as a non-null occupant;
    // the tile itself has no owner.
    map().getTileAt(7, 7)->setUper(blocker.get());
    EXPECT_EQ(map().getIdleGridPoint(1, 1), GridPoint(7, 8));
    map().getTileAt(7, 7)->setUper(nullptr);

    // Footprint tiles past the map's edge do not count against it.
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y)
            if (!(x == 23 && y == 23)) map().getTileAt(x, y)->setUper(blocker.get());
    // A 2 x 2 footprint at (23, 23) has three of its four cells at x or y 24. They are ignored, so
    // the one free corner tile is enough.
    EXPECT_EQ(map().getIdleGridPoint(2, 2), GridPoint(23, 23));
    map().getTileAt(23, 23)->setUper(blocker.get());
    // With no free start left the answer is (10, 10), although that tile is taken as well. The
    // result alone therefore does not tell a caller that the place is free.
    EXPECT_EQ(map().getIdleGridPoint(2, 2), GridPoint(10, 10));
    // The tiles were given raw pointers to a view owned by this test, while the map lives on until
    // TearDown, so the pointers are removed before the view goes.
    for (const auto& t : map().tiles()) t->setUper(nullptr);
}

TEST_F(GameMapPlacementTest, TheIdleTileIsOnBoughtLandOnly) {
    struct Case {
        const char* what;
        int fromX, fromY, toX, toY;  // the bought square, ends included
        int width, length;
        GridPoint expected;
    };
    // In the second case land is bought for x 7 and 8 only, so a footprint three wide never fits
    // and the fallback (10, 10) comes back. The third case shows that the search also covers tiles
    // before (7, 7), and the fourth that a single bought tile cannot hold a 2 x 2 footprint.
    const Case cases[] = {
        {"bought land after (7, 7)", 16, 16, 23, 23, 2, 2, {16, 16}},
        {"a footprint that would reach unbought land", 7, 7, 8, 23, 3, 3, {10, 10}},
        {"bought land before (7, 7)", 0, 0, 5, 5, 2, 2, {0, 0}},
        {"bought land too small", 0, 0, 0, 0, 2, 2, {10, 10}},
    };
    for (const Case& c : cases) {
        // Each case rewrites the flag on the whole map, so no land bought for an earlier case
        // remains.
        for (const auto& t : map().tiles())
            t->setExpaned(t->gridX() >= c.fromX && t->gridX() <= c.toX && t->gridY() >= c.fromY &&
                          t->gridY() <= c.toY);
        const GridPoint at = map().getIdleGridPoint(c.width, c.length);
        EXPECT_EQ(at, c.expected) << c.what;
        // The fallback point is left out of this check because it lies on unbought land in the
        // cases that expect it.
        for (int dx = 0; dx < c.width && at != GridPoint(10, 10); ++dx)
            for (int dy = 0; dy < c.length; ++dy)
                EXPECT_TRUE(map().getTileAt(at.x + dx, at.y + dy)->expaned()) << c.what;
    }
}

TEST_F(GameMapPlacementTest, TheFootprintTestByCase) {
    openAll();
    // (1, 1) sea; (2, 2) a road with nothing on it; (3, 3) a road with a pet
    // on it; (4, 4) a building; (0, 5) not opened.
    map().getTileAt(1, 1)->isSea = 0;
    auto road = views.prop("6", 13, 1001, 2, 2);
    auto busyRoad = views.prop("6", 14, 1001, 3, 3);
    auto pet = views.pet("9", 3, 3);
    auto mill = views.building("1", 11, 4, 4);
    for (const auto& v : std::vector<std::shared_ptr<iso::IsoMapEntity>>{road, busyRoad, pet, mill})
        map().addObject(v);
    // The road stays the tile's owner while the pet is its uper. The pet cases depend on this
    // split: a road as owner lets a pet pass, another pet as uper does not.
    ASSERT_EQ(map().getTileAt(3, 3)->owner(), busyRoad.get());
    ASSERT_EQ(map().getTileAt(3, 3)->uper(), pet.get());
    map().getTileAt(0, 5)->setExpaned(false);

    // These three views are never added to the map, so no tile refers to them. The mill and the
    // first pet do stand on it, which is how the table can test that an entity does not block
    // itself.
    auto otherPet = views.pet("9");
    auto building = views.building("1", 12, 0, 0);
    auto big = views.building("1", 15, 0, 0, 2);
    struct Case {
        const char* what;
        iso::IsoMapEntity* entity;
        GridPoint at;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"free land", building.get(), {10, 10}, true},
        {"sea", building.get(), {1, 1}, false},
        {"not opened", building.get(), {0, 5}, false},
        {"off the map", building.get(), {24, 3}, false},
        {"building on a road", building.get(), {2, 2}, false},
        {"building on a building", building.get(), {4, 4}, false},
        {"its own place", mill.get(), {4, 4}, true},
        {"pet on a bare road", otherPet.get(), {2, 2}, true},
        {"pet on a road with a pet", otherPet.get(), {3, 3}, false},
        {"that pet where it stands", pet.get(), {3, 3}, true},
        {"pet on a building", otherPet.get(), {4, 4}, false},
        {"pet on sea", otherPet.get(), {1, 1}, false},
        {"2 x 2 over the map's edge", big.get(), {23, 10}, false},
        {"2 x 2 with one sea cell", big.get(), {0, 0}, false},
        {"2 x 2 on free land", big.get(), {12, 12}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(map().addIsoMoveCover(*c.entity, {0, 0, 0}, c.at), c.ok);
        const int w = c.entity->gridWidth(), l = c.entity->gridLength();
        // One look over the whole footprint.
        EXPECT_EQ(cellFrames(w, l), std::vector<int>(std::size_t(w * l), c.ok ? 1 : 2));
    }
    EXPECT_TRUE(stage->movableHoverScene()->contains(map().moveCover()));
}

TEST_F(GameMapPlacementTest, HidingDropsTheCoverAndAFootprintWithoutArtIsBlocked) {
    openAll();
    auto building = views.building("1", 12, 0, 0);
    // The cover's position and the grid point under test are separate arguments: the sprite takes
    // x 64 and y 32 from the first, while the second only decides the answer.
    ASSERT_TRUE(map().addIsoMoveCover(*building, {64, 32, 0}, {10, 10}));
    iso::IsoSprite* first = map().moveCover();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x(), 64);
    EXPECT_EQ(first->y(), 32);
    EXPECT_TRUE(stage->movableHoverScene()->contains(first));
    map().hideIsoMoveCover();
    EXPECT_FALSE(map().moveCover());
    EXPECT_TRUE(stage->movableHoverScene()->children().empty());
    map().hideIsoMoveCover();  // nothing to hide

    auto huge = views.building("1", 13, 0, 0, 6);
    // Six cells from (2, 2) reach (7, 7), all of it open and empty, so the refusal can only come
    // from the lack of a 6 x 6 cover.
    EXPECT_FALSE(map().addIsoMoveCover(*huge, {0, 0, 0}, {2, 2}));
}

TEST_F(GameMapPlacementTest, TheArtHasACoverForEachSizeUpToFiveWithAFreeAndABlockedCell) {
    for (int w = 1; w <= 5; ++w)
        for (int l = 1; l <= 5; ++l) {
            const std::string name = "Move_Cover_" + std::to_string(w) + "_" + std::to_string(l);
            SCOPED_TRACE(name);
            auto art =
                std::dynamic_pointer_cast<DisplayContainer>(SymbolRegistry::global().create(name));
            ASSERT_TRUE(art);
            // One child per cell and nothing else, named from grid_1_1 up to the size. The cover
            // shows its verdict through the two frames of each cell.
            EXPECT_EQ(art->numChildren(), w * l);
            for (int x = 1; x <= w; ++x)
                for (int y = 1; y <= l; ++y) {
                    auto cell =
                        art->getChild<Clip>("grid_" + std::to_string(x) + "_" + std::to_string(y));
                    ASSERT_TRUE(cell);
                    EXPECT_EQ(cell->totalFrames(), 2);
                }
        }
    EXPECT_TRUE(SymbolRegistry::global().has("ExpasionTargetInfo"));
}

// A 3 x 3 cover as the test leaves it over free land and over a road, and
// the expansion target info.
TEST_F(GameMapPlacementTest, ThePictureOfAFreeAndABlockedCover) {
    openAll();
    auto road = views.prop("6", 13, 1001, 13, 13);
    map().addObject(road);
    auto building = views.building("1", 12, 0, 0, 3);
    auto picture = std::make_shared<DisplayContainer>();
    const GridPoint places[] = {{5, 5}, {12, 12}};
    for (int i = 0; i < 2; ++i) {
        // The first place spans 5 to 7 on both axes and is free. The second spans 12 to 14 and
        // contains the road at (13, 13).
        EXPECT_EQ(map().addIsoMoveCover(*building, {0, 0, 0}, places[i]), i == 0);
        auto art = map().moveCover()->sprites().front();
        art->setX(110 + 220 * i);
        art->setY(10);
        // Each cover's art goes into the picture before the next call makes another cover, so both
        // can be drawn side by side, at x 110 and x 330.
        picture->addChild(art);
    }
    auto info = SymbolRegistry::global().create("ExpasionTargetInfo");
    ASSERT_TRUE(info);
    info->setX(460);
    info->setY(90);
    picture->addChild(info);
    EXPECT_TRUE(testing::matchesScreenshot(*picture, "iso/move_cover_free_blocked",
                                           {520, 120, 0xFF305030}));
}

}  // namespace
}  // namespace dvk
