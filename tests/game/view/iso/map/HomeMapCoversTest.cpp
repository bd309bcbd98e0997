/*
 * Checks the covers that lie over the blocks of land a player has not bought, on a map of 24 by 24
 * tiles split into blocks of 8 by 8. The fixture registers a player and a recording root service,
 * and layOut() then builds the map from that player's blocks, so the player has to be set first.
 * Tests reach the covers through the map and drive them with mouse events injected into a stage.
 * The player registry, the services, the info panel and the text table are shared between tests,
 * which is why fixtures and tests put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Screenshot.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/HomeMapLayout.h"
#include "game/model/InitialGameArea.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "iso/IsoExpansionCover.h"
#include "iso/IsoExtendCover.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

// Stands in for the popup that offers a block for sale. It notes each offer and keeps the callback
// of the latest one, so a test can call bought() itself to complete the purchase.
struct RecordingRoot : IGameRootService {
    std::vector<std::pair<int, GridPoint>> offers;
    std::function<void()> bought;
    void addExpansionPopup(int type, GridPoint point, std::function<void()> callback) override {
        offers.emplace_back(type, point);
        bought = std::move(callback);
    }
};

class HomeMapCoversTest : public ::testing::Test {
protected:
    // A player who bought only the block at (8, 8).
    void SetUp() override {
        auto player = std::make_shared<Player>();
        player->setExpanedMapPoints({GridPoint(8, 8)});
        GameObjectManager::getInstance().setActivePlayer(player);
        services().setRoot(&root);
    }
    // The services hold the address of this fixture's root member, so they must let go of it
    // before the fixture is destroyed.
    void TearDown() override { services().restoreDefaults(); }

    void layOut() { home.layout(InitialGameArea::layoutText()); }
    GameMap& map() { return iso->gameMap(); }
    std::vector<GridPoint> coverOrigins() {
        std::vector<GridPoint> out;
        for (const auto& c : map().covers().extendCovers()) out.push_back(c->gridPoint);
        return out;
    }

    RecordingRoot root;
    // Declared before home, which keeps to this stage: members are built in the order of
    // declaration and destroyed in reverse, so the stage outlives the layout.
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(1024, 768);
    HomeMapLayout home{*iso};
};

TEST_F(HomeMapCoversTest, TheBoughtBlockIsMarkedAndEveryOtherBlockGetsACover) {
    layOut();
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y) {
            // The bought block covers tiles 8 to 15 both ways; 16 already belongs to the next
            // block. That makes 64 open tiles out of 576.
            const bool bought = x >= 8 && x < 16 && y >= 8 && y < 16;
            ASSERT_EQ(map().getTileAt(x, y)->expaned(), bought) << x << ", " << y;
        }
    // Nine blocks less the bought one leave eight, listed by x and then by y. The order matters to
    // other tests, which take entry 6 as the block at (16, 8).
    const std::vector<GridPoint> expected = {{0, 0},  {0, 8},  {0, 16}, {8, 0},
                                             {8, 16}, {16, 0}, {16, 8}, {16, 16}};
    EXPECT_EQ(coverOrigins(), expected);
    for (const auto& cover : map().covers().extendCovers()) {
        EXPECT_TRUE(iso->overlayScene()->contains(cover.get()));
        // One tile is 32 units, so the cover of a block at grid 16 stands at 512.
        EXPECT_EQ(cover->x(), cover->gridPoint.x * 32);
        EXPECT_EQ(cover->y(), cover->gridPoint.y * 32);
        ASSERT_TRUE(cover->relationExpansinoCover);
        EXPECT_TRUE(iso->expansionCoverScene()->contains(cover->relationExpansinoCover.get()));
        EXPECT_EQ(cover->relationExpansinoCover->gridPoint, cover->gridPoint);
    }
    // The frame waits hidden on the move-grid layer; the panel, hidden, lies
    // above the covers.
    auto* frame = map().covers().isoExpansionUICover();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(iso->moveGridCoverScene()->contains(frame));
    EXPECT_FALSE(frame->container()->visible());
    auto info = iso::IsoExtendCover::getExpansionInfo();
    // The last child is drawn on top, so the panel has to come after every cover.
    EXPECT_EQ(iso->overlayScene()->children().back(), info);
    EXPECT_FALSE(info->container()->visible());
    EXPECT_FALSE(info->container()->mouseEnabled());
    ASSERT_TRUE(map().covers().isoExpansionInfoText());
    map().covers().changeIsoExpansionInfoText("x");
    EXPECT_EQ(map().covers().isoExpansionInfoText()->text(), "x");

    // A second pass lays no second set; each cover gets a new shade.
    auto firstShade = map().covers().extendCovers()[0]->relationExpansinoCover;
    map().createPlayerExpansionMapLayout();
    EXPECT_EQ(coverOrigins().size(), 8u);
    EXPECT_NE(map().covers().extendCovers()[0]->relationExpansinoCover, firstShade);
    EXPECT_FALSE(iso->expansionCoverScene()->contains(firstShade.get()));
    // Still 8 and not 16: the old shades were taken off the layer before the new ones were added.
    EXPECT_EQ(iso->expansionCoverScene()->children().size(), 8u);
}

TEST_F(HomeMapCoversTest, ABlockIsReachableFromABoughtBlockBesideItNotAcrossACorner) {
    layOut();
    struct Case {
        GridPoint block;
        bool reachable;
    };
    // A block beside (8, 8) differs from it by 8 in one coordinate only. (16, 16) and (0, 0)
    // differ in both, so they touch it just at a corner.
    const Case cases[] = {{{16, 8}, true}, {{0, 8}, true},    {{8, 0}, true},
                          {{8, 16}, true}, {{16, 16}, false}, {{0, 0}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(map().checkExpasioned(c.block), c.reachable) << c.block.toString();
}

TEST_F(HomeMapCoversTest, AFriendsMapIsMarkedWithoutCoversAndAMissingOwnerOpensAll) {
    auto friendPlayer = std::make_shared<Player>();
    friendPlayer->setExpanedMapPoints({GridPoint(0, 0), GridPoint(16, 16)});
    GameObjectManager::getInstance().neighborPlayer = friendPlayer;
    // A stage of its own: no home layout listens to it.
    GameIsoStage visit(1024, 768);
    GameMap& m = visit.gameMap();
    m.initializeLayout(InitialGameArea::layoutText());
    // With false the marks come from the neighbour in the registry and no covers are laid. Tile
    // (23, 23) is the last one of the block at (16, 16).
    m.createPlayerExpansionMapLayout(false);
    EXPECT_TRUE(m.covers().extendCovers().empty());
    EXPECT_TRUE(m.getTileAt(0, 0)->expaned());
    EXPECT_TRUE(m.getTileAt(23, 23)->expaned());
    EXPECT_FALSE(m.getTileAt(8, 8)->expaned());

    // The same map is marked again with no owner. Tile (8, 8), closed a moment ago, must now be
    // open.
    GameObjectManager::getInstance().neighborPlayer = nullptr;
    m.createPlayerExpansionMapLayout(false);
    EXPECT_TRUE(m.getTileAt(8, 8)->expaned());
}

TEST_F(HomeMapCoversTest, BuyingABlockOpensItsTilesAndRemovesOnlyItsCover) {
    Stage stage(1024, 768);
    stage.addChild(iso);
    layOut();
    iso->update(true);
    auto cover = map().covers().extendCovers()[6];  // (16, 8)
    ASSERT_EQ(cover->gridPoint, GridPoint(16, 8));
    auto shade = cover->relationExpansinoCover;
    // A point on the cover's bitmap turned into stage coordinates, so the mouse hits the cover
    // wherever the map places it. The map is updated first so that the position is current.
    const Point p = cover->coverBitmap()->localToGlobal({256, 128});
    stage.injectMouseMove(p.x, p.y);
    EXPECT_TRUE(map().covers().isoExpansionUICover()->container()->visible());
    EXPECT_TRUE(iso::IsoExtendCover::getExpansionInfo()->container()->visible());
    EXPECT_EQ(map().covers().isoExpansionInfoText()->text(),
              AppConfig::text.getValue("expansion_info"));
    // Press and release at the same point make the click; moving there earlier only showed the
    // frame and the panel.
    stage.injectMouseDown(p.x, p.y);
    stage.injectMouseUp(p.x, p.y);
    ASSERT_EQ(root.offers.size(), 1u);
    EXPECT_EQ(root.offers[0], std::make_pair(0, GridPoint(16, 8)));

    // The offer's purchase.
    root.bought();
    // The local pointers keep the cover and its shade alive after removal, so both can still be
    // examined.
    EXPECT_TRUE(cover->disposed());
    EXPECT_FALSE(iso->overlayScene()->contains(cover.get()));
    const std::vector<GridPoint> left = {{0, 0},  {0, 8},  {0, 16}, {8, 0},
                                         {8, 16}, {16, 0}, {16, 16}};
    EXPECT_EQ(coverOrigins(), left);
    EXPECT_EQ(iso->expansionCoverScene()->children().size(), 7u);
    EXPECT_FALSE(iso->expansionCoverScene()->contains(shade.get()));
    for (int x = 16; x < 24; ++x)
        for (int y = 8; y < 16; ++y) ASSERT_TRUE(map().getTileAt(x, y)->expaned());
    EXPECT_FALSE(map().getTileAt(16, 16)->expaned());
    // The pointer has not moved, so it is the purchase itself that must hide the frame and the
    // panel.
    EXPECT_FALSE(map().covers().isoExpansionUICover()->container()->visible());
    EXPECT_FALSE(iso::IsoExtendCover::getExpansionInfo()->container()->visible());
}

TEST_F(HomeMapCoversTest, ClearingTheMapDropsTheCoversAndTheNextLayoutLaysThemAgain) {
    Stage stage(1024, 768);
    stage.addChild(iso);
    layOut();
    iso->update(true);
    auto cover = map().covers().extendCovers()[0];
    const Point p = cover->coverBitmap()->localToGlobal({256, 128});
    stage.injectMouseMove(p.x, p.y);
    // The button is left pressed while the map is cleared. The listener waiting for its release
    // must go with the covers, or the release below would make an offer for a cover that is gone.
    stage.injectMouseDown(p.x, p.y);
    home.clearManagersAndMap();
    EXPECT_TRUE(cover->disposed());
    EXPECT_TRUE(map().covers().extendCovers().empty());
    EXPECT_FALSE(map().covers().isExtendCoverInit());
    EXPECT_EQ(stage.listenerCount(MouseEvent::MOUSE_UP), 0u);
    stage.injectMouseUp(p.x, p.y);
    EXPECT_TRUE(root.offers.empty());
    layOut();
    EXPECT_EQ(coverOrigins().size(), 8u);
    EXPECT_TRUE(iso->moveGridCoverScene()->contains(map().covers().isoExpansionUICover()));
}

TEST_F(HomeMapCoversTest, AnIdleMapWithCoversDrawsNothingOnceTheirFadesEnd) {
    // The clock moves only through advance(). The 40 rounds of 30 below give the fades 1200 to
    // finish, and after that ten more rounds must draw nothing.
    ScopedVirtualRuntime rt;
    Stage stage(1024, 768);
    stage.addChild(iso);
    layOut();
    const Point p = map().covers().extendCovers()[6]->coverBitmap()->localToGlobal({256, 128});
    stage.injectMouseMove(p.x, p.y);
    for (int i = 0; i < 40; ++i) {
        rt.advance(30);
        TweenEngine::instance().update();
        stage.tick();
        stage.renderChanges();
    }
    for (int i = 0; i < 10; ++i) {
        rt.advance(30);
        stage.tick();
        EXPECT_FALSE(stage.renderChanges()) << i;
    }
}

// The pictures with the generated art.
class HomeMapCoverPictures : public HomeMapCoversTest {
protected:
    void SetUp() override {
        HomeMapCoversTest::SetUp();
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/map.json");
    }
    // The symbol registry is global, so the art is cleared here; otherwise later tests would run
    // with it loaded.
    void TearDown() override {
        SymbolRegistry::global().clear();
        HomeMapCoversTest::TearDown();
    }
};

TEST_F(HomeMapCoverPictures, ACoverWithItsInfoPanelAtZoomHalf) {
    ScopedVirtualRuntime rt;
    // Set before the map is laid out and the cover hovered, so that the panel has its text. The
    // table is shared and is emptied again at the end.
    AppConfig::text.populate("expansion_info=Click to buy this land.\n");
    Stage stage(1024, 768);
    stage.addChild(iso);
    layOut();
    iso->zoom(0.5);
    iso->update(true);
    auto cover = map().covers().extendCovers()[6];  // (16, 8), beside the bought block
    const Point p = cover->coverBitmap()->localToGlobal({256, 128});
    stage.injectMouseMove(p.x, p.y);
    rt.advance(600);
    TweenEngine::instance().update();
    iso->update(true);
    // The panel is scaled against the zoom: 0.5 times 2 is 1, so its text keeps its normal size on
    // a map at half zoom.
    EXPECT_NEAR(iso::IsoExtendCover::getExpansionInfo()->container()->scaleX(), 2, 1e-9);
    EXPECT_TRUE(
        testing::matchesScreenshot(*iso, "iso/home_cover_info_zoom_0_5", {1024, 768, 0xFF000000}));
    AppConfig::text.populate("");
}

}  // namespace
}  // namespace dvk
