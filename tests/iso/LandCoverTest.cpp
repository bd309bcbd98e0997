#include <gtest/gtest.h>

#include <optional>

#include "RealTutorial.h"
#include "Screenshot.h"
#include "game/services/GameServices.h"
#include "iso/ILandCoverMap.h"
#include "iso/IsoDefenseCover.h"
#include "iso/IsoExpansionCover.h"
#include "iso/IsoExtendCover.h"
#include "iso/IsoInvadeCover.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "iso/LandCoverArt.h"
#include "iso/MapExpansionEvent.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk::iso {
namespace {

using C = IsoStageConstants;

// The map side of the covers, recording what the covers ask of it.
struct CoverMap : ILandCoverMap {
    std::shared_ptr<IsoStage> stage = std::make_shared<IsoStage>(1024, 768);
    // One frame serves whichever cover is pointed at. It is made from a named skin, unlike the
    // shade, which is a numbered cover.
    std::shared_ptr<IsoExpansionCover> frame =
        std::make_shared<IsoExpansionCover>(cover_art::EXPANSION_UI);
    bool bought = false;  // a block beside the cover is bought
    bool targetInfo = false;
    std::vector<GridPoint> cleared;
    std::vector<IsoExtendCover*> removed;

    // The frame and the info panel must be on the stage beforehand, because the covers just move
    // them and switch them on and off. The frame starts hidden so that a visible one proves a
    // cover showed it.
    CoverMap() {
        frame->container()->setVisible(false);
        stage->addObject(frame, C::MOVE_TILE_OVERLAY_SCENE);
        stage->addObject(IsoExtendCover::getExpansionInfo(), C::OVERLAY_SCENE);
    }
    IsoStage* coverStage() const override { return stage.get(); }
    IsoExpansionCover* isoExpansionUICover() override { return frame.get(); }
    IsoSprite* isoExpansionInfo() override { return IsoExtendCover::getExpansionInfo().get(); }
    void changeIsoExpansionInfoText(const std::string& text) override {
        // The field comes from the panel's art and may be null, in which case the text is dropped.
        if (auto field = IsoExtendCover::getExpansionInfoText()) field->setText(text);
    }
    // One answer for whichever point is asked, enough to choose between a reachable block and one
    // too far off.
    bool checkExpasioned(const GridPoint&) const override { return bought; }
    void clearPlayerExpansionMapLayout(const GridPoint& origin) override {
        cleared.push_back(origin);
    }
    // Notes the cover, takes it off the stage and then disposes it, so a test can check both the
    // request and its effect. The pointer is borrowed; the fixture still owns the cover.
    void removeIsoExtendCover(IsoExtendCover* cover) override {
        removed.push_back(cover);
        stage->removeObject(cover);
        cover->dispose();
    }
    bool expansionTargetInfoIsShowing() const override { return targetInfo; }
};

// One request for the sale popup. The callback is kept so that a test can complete the purchase
// later, or after the cover is gone.
struct Offer {
    int type;
    GridPoint point;
    std::function<void()> bought;
};

// Stands for the game root. No popup opens; the number of offers tells whether a click got
// through.
struct RecordingRoot : IGameRootService {
    std::vector<Offer> offers;
    void addExpansionPopup(int type, GridPoint point, std::function<void()> bought) override {
        offers.push_back({type, point, std::move(bought)});
    }
};

// A tutorial whose step is set by hand. No value means that no step is running, and stopHelp ends
// the step as well as counting the call.
struct Tutorial : IUserHelpService {
    std::optional<std::string> step;
    int stops = 0;
    std::optional<std::string> currentStepActionType() const override { return step; }
    void stopHelp() override {
        ++stops;
        step.reset();
    }
};

// A map object with no record behind it. What counts for the cover is that the pointer to it is
// not null.
struct StubRef : MapObjectRef {
    Kind kind() const override { return Kind::Building; }
    std::shared_ptr<AbstractGamePlayerAssectObject> recordPtr() const override { return nullptr; }
    int gridX() const override { return 0; }
    int gridY() const override { return 0; }
};

// Tells the cover which map entity lies under the pointer; null, the default, means bare land.
struct EntityUnderPointer : IHomeMapService {
    MapObjectRefPtr entity;
    MapObjectRefPtr lastIsoMaoEntity() const override { return entity; }
};

// Sets up one sale cover with its shade on a real display stage, wired to the recording services,
// so that mouse events travel the normal way through the display list.
class BlockCoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        services().setRoot(&root);
        services().setHelp(&tutorial);
        services().setMap(&pointer);
        // The iso stage has to hang on the display stage, or injected mouse events would not reach
        // the cover.
        stage.addChild(map.stage);
        // The grid point and the position are set separately and must agree: 8 tiles of 32 units
        // make 256.
        cover->gridPoint = {8, 8};
        cover->moveTo(256, 256, 0);
        cover->relationExpansinoCover = shade;
        map.stage->addObject(cover, C::OVERLAY_SCENE);
        map.stage->addObject(shade, C::EXPASION_COVER_SCENE);
        map.stage->update(true);
        // The shade's layer is rendered directly, so its picture is there whether or not the
        // update above included that layer.
        map.stage->expansionCoverScene()->render();
    }
    // The services hold pointers to members of this fixture, so they must be reset before those
    // members are destroyed.
    void TearDown() override { services().restoreDefaults(); }

    // The stage point of the block's centre.
    Point centre() const { return cover->coverBitmap()->localToGlobal({256, 128}); }
    // Moves the virtual clock to an absolute time, then steps the tweens, which do not run by
    // themselves here.
    void at(double ms) {
        rt.advance(ms - rt.scheduler().now());
        TweenEngine::instance().update();
    }
    // The move comes first so that the cover notices the pointer before the button goes down; the
    // tests rely on both effects.
    void press(Point p) {
        stage.injectMouseMove(p.x, p.y);
        stage.injectMouseDown(p.x, p.y);
    }

    // Declared first, so the virtual clock exists before the stages and covers are made and
    // outlives them.
    ScopedVirtualRuntime rt;
    RecordingRoot root;
    Tutorial tutorial;
    EntityUnderPointer pointer;
    Stage stage{1024, 768};
    CoverMap map;
    // Holds a plain pointer to the map, so it is declared after it and destroyed before it.
    std::shared_ptr<IsoExtendCover> cover = std::make_shared<IsoExtendCover>(&map);
    std::shared_ptr<IsoExpansionCover> shade = std::make_shared<IsoExpansionCover>();
};

TEST_F(BlockCoverTest, AClickOpensTheOfferOnlyWhenPressAndReleaseLieCloseTogether) {
    struct Case {
        double dx, dy;
        bool opens;
    };
    // In these rows the offer opens when |dx| + |dy| is at most 4. (3, 1) gives 4 and opens; (-3,
    // 2) gives 5 and does not, although neither offset is longer than 3 on one axis.
    const Case cases[] = {{3, 1, true},   {4, 1, false}, {0, 0, true},
                          {-2, -2, true}, {0, 5, false}, {-3, 2, false}};
    for (const auto& c : cases) {
        root.offers.clear();
        const Point p = centre();
        press(p);
        stage.injectMouseMove(p.x + c.dx, p.y + c.dy);
        stage.injectMouseUp(p.x + c.dx, p.y + c.dy);
        ASSERT_EQ(root.offers.size(), c.opens ? 1u : 0u) << c.dx << ", " << c.dy;
        if (c.opens) {
            EXPECT_EQ(root.offers[0].point, GridPoint(8, 8));
            EXPECT_EQ(root.offers[0].type, 1);  // no bought neighbour
        }
        // Either way the cover stops listening for releases.
        EXPECT_EQ(stage.listenerCount(MouseEvent::MOUSE_UP), 0u);
        // Takes the pointer off the cover, so the next row starts with a fresh roll-over.
        stage.injectMouseMove(0, 0);
    }
}

TEST_F(BlockCoverTest, PointingShowsTheFrameAndTheGrowingPanelAndFadesTheShade) {
    // A bought neighbour makes the block reachable, which gives info type 0.
    map.bought = true;
    map.stage->zoom(0.5);
    at(0);
    // Worked out after the zoom, which changes where the block's middle lies on the stage.
    const Point p = centre();
    stage.injectMouseMove(p.x, p.y);
    EXPECT_EQ(IsoExtendCover::currentIsoExtedCover(), cover);
    EXPECT_EQ(cover->status(), 1);
    EXPECT_EQ(cover->expansionInfoType, 0);
    EXPECT_TRUE(map.frame->container()->visible());
    // The shared frame is moved onto the block pointed at.
    EXPECT_EQ(map.frame->container()->x(), cover->container()->x());
    EXPECT_EQ(map.frame->container()->y(), cover->container()->y());
    auto info = IsoExtendCover::getExpansionInfo();
    EXPECT_TRUE(info->container()->visible());
    EXPECT_EQ(IsoExtendCover::getExpansionInfoText()->text(), "expansion_info");
    // The block's centre tile (12, 12).
    EXPECT_EQ(info->x(), 12 * 32);
    EXPECT_EQ(info->y(), 12 * 32);
    // The info panel lies on the overlay layer, so moving it has to mark that layer, or the panel
    // would be drawn at its old place.
    EXPECT_TRUE(map.stage->overlaySceneDirty);
    EXPECT_EQ(info->container()->scaleX(), 0.5);
    at(300);
    EXPECT_NEAR(shade->container()->alpha(), 0, 1e-9);
    at(500);
    // The panel grows from 0.5 to 2, which is 1 / 0.5: it cancels the zoom, so the panel shows at
    // its natural size on a stage drawn at half size.
    EXPECT_NEAR(info->container()->scaleX(), 2, 1e-9);
    EXPECT_NEAR(info->container()->scaleY(), 2, 1e-9);

    stage.injectMouseMove(1, 1);
    EXPECT_EQ(IsoExtendCover::currentIsoExtedCover(), nullptr);
    EXPECT_EQ(cover->status(), 0);
    EXPECT_FALSE(map.frame->container()->visible());
    EXPECT_FALSE(info->container()->visible());
    // The pointer left at 500, so the shade has had 300 ms to fade back in, the same time within
    // which it had faded out.
    at(800);
    EXPECT_NEAR(shade->container()->alpha(), 1, 1e-9);
    cover->hideExpansionInfo();  // hidden already: nothing changes
    EXPECT_EQ(cover->status(), 0);
}

TEST_F(BlockCoverTest, AnUnreachableBlockSaysSoAndTheTargetPanelHoldsTheInfoBack) {
    map.targetInfo = true;
    const Point p = centre();
    stage.injectMouseMove(p.x, p.y);
    // The cover becomes the current one although its info is held back, so being current does not
    // mean that its look has changed.
    EXPECT_EQ(cover->status(), 0);
    EXPECT_EQ(IsoExtendCover::currentIsoExtedCover(), cover);
    // Whether to show the info is decided when the pointer comes in, so it has to leave and return
    // after the switch.
    stage.injectMouseMove(1, 1);
    map.targetInfo = false;
    stage.injectMouseMove(p.x, p.y);
    // Without a bought neighbour the info type is 1 and the panel shows the other text.
    EXPECT_EQ(cover->expansionInfoType, 1);
    EXPECT_EQ(IsoExtendCover::getExpansionInfoText()->text(), "expansion_info_sofar");
}

TEST_F(BlockCoverTest, ATutorialStepOfAnotherKindBlocksPointingAndClicks) {
    tutorial.step = "build";
    const Point p = centre();
    press(p);
    // The blocked step holds back the info as well, not just the click.
    EXPECT_EQ(cover->status(), 0);
    stage.injectMouseUp(p.x, p.y);
    EXPECT_TRUE(root.offers.empty());
    // The cover waits; the next release is judged against the same press.
    tutorial.step.reset();
    stage.injectMouseUp(p.x + 1, p.y + 1);
    EXPECT_EQ(root.offers.size(), 1u);
    // With no step running there is no help to stop, so the purchase offer must not call stopHelp.
    EXPECT_EQ(tutorial.stops, 0);

    // The one kind of step that lets the cover work. The release ends the tutorial help and still
    // opens the offer.
    tutorial.step = "expansion";
    stage.injectMouseMove(1, 1);
    press(p);
    EXPECT_EQ(cover->status(), 1);
    stage.injectMouseUp(p.x, p.y);
    EXPECT_EQ(tutorial.stops, 1);
    EXPECT_EQ(root.offers.size(), 2u);
}

// The same rows with the step held by the real step engine.
TEST_F(BlockCoverTest, TheRealStepEnginesKindDecidesPointingAndClicks) {
    // Here the step comes from the engine, so its own rule for the action type is tested together
    // with the cover. The ids are made up for this table.
    dvk::testing::RealTutorial real({{77701, "build", "building:220001"},
                                     {77702, "expansion", "expansion"}});
    struct Case {
        const char* what;
        std::int32_t step;  // 0: none
        int status;         // the cover's look under the pointer
        bool opens;
        std::optional<std::int32_t> after;
    };
    const std::vector<Case> cases = {
        {"a step of another kind: no info, no offer", 77701, 0, false, 77701},
        {"an expansion step: the help stops, the offer opens", 77702, 1, true, std::nullopt},
        {"no step: the offer", 0, 1, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends whatever step the row before left behind, so the row starts from its own step
        // alone.
        real.engine.stop();
        real.at(c.step);
        root.offers.clear();
        stage.injectMouseMove(1, 1);
        const Point p = centre();
        press(p);
        EXPECT_EQ(cover->status(), c.status);
        stage.injectMouseUp(p.x, p.y);
        EXPECT_EQ(root.offers.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(real.step(), c.after);
        // A blocked release keeps the press; the next free one ends it.
        real.engine.stop();
        // After a blocked row this release opens a late offer for the press that was kept; the
        // next row clears the list before it counts.
        stage.injectMouseUp(p.x, p.y);
    }
    EXPECT_EQ(real.engine.oldStepId(), 77702) << "the expansion step was the one stopped";
}

TEST_F(BlockCoverTest, AReleaseOverAMapEntityIsIgnored) {
    // A non-null reference is enough: the release then belongs to the entity and not to the land
    // beneath it.
    pointer.entity = std::make_shared<StubRef>();
    const Point p = centre();
    press(p);
    stage.injectMouseUp(p.x, p.y);
    EXPECT_TRUE(root.offers.empty());
    // The press is still pending, which is why the same release opens the offer once the entity is
    // gone.
    EXPECT_EQ(stage.listenerCount(MouseEvent::MOUSE_UP), 1u);
    pointer.entity = nullptr;
    stage.injectMouseUp(p.x, p.y);
    EXPECT_EQ(root.offers.size(), 1u);
}

TEST_F(BlockCoverTest, BuyingHidesTheFrameOpensTheBlockThenRemovesTheCover) {
    std::vector<std::string> order;
    // The listener runs while the cover is still whole. Sending the event after the removal would
    // hand listeners a disposed cover.
    auto selected = cover->listen(MapExpansionEvent::SELECTED, [&](Event& e) {
        EXPECT_EQ(e.as<MapExpansionEvent>()->isoExpansionCover, nullptr);
        EXPECT_FALSE(cover->disposed());
        order.push_back("selected");
    });
    const Point p = centre();
    press(p);
    stage.injectMouseUp(p.x, p.y);
    ASSERT_EQ(root.offers.size(), 1u);
    // The frame stays up while the offer is open and goes when the purchase is made.
    EXPECT_TRUE(map.frame->container()->visible());
    root.offers[0].bought();
    EXPECT_FALSE(map.frame->container()->visible());
    // The map is told the block's origin tile, not its middle.
    EXPECT_EQ(map.cleared, std::vector<GridPoint>{GridPoint(8, 8)});
    EXPECT_EQ(order, std::vector<std::string>{"selected"});
    ASSERT_EQ(map.removed.size(), 1u);
    EXPECT_EQ(map.removed[0], cover.get());
    EXPECT_TRUE(cover->disposed());
    EXPECT_FALSE(map.stage->overlayScene()->contains(cover.get()));
    // A second call of the callback finds the cover gone.
    root.offers[0].bought();
    EXPECT_EQ(map.cleared.size(), 1u);
}

TEST_F(BlockCoverTest, ADisposedCoverUnhooksTheStageAndSendsNothing) {
    int selected = 0;
    auto handle = cover->listen(MapExpansionEvent::SELECTED, [&](Event&) { ++selected; });
    const Point p = centre();
    press(p);
    // The press hooks a release listener onto the display stage. dispose has to take it off, or
    // the stage would go on calling a cover that is gone.
    EXPECT_EQ(stage.listenerCount(MouseEvent::MOUSE_UP), 1u);
    EXPECT_EQ(cover->status(), 1);
    cover->dispose();
    EXPECT_EQ(stage.listenerCount(MouseEvent::MOUSE_UP), 0u);
    EXPECT_EQ(cover->coverBitmap(), nullptr);
    EXPECT_TRUE(cover->container()->children().empty());
    EXPECT_EQ(cover->status(), 0);
    // Its info went with it.
    EXPECT_FALSE(map.frame->container()->visible());
    EXPECT_EQ(IsoExtendCover::currentIsoExtedCover(), nullptr);
    stage.injectMouseUp(p.x, p.y);
    EXPECT_TRUE(root.offers.empty());
    // Called directly on a disposed cover, the purchase does nothing: no land is opened, no
    // removal is asked for and no event is sent.
    cover->onExpansionBought();
    EXPECT_TRUE(map.cleared.empty());
    EXPECT_TRUE(map.removed.empty());
    EXPECT_EQ(selected, 0);
    // An offer opened before the cover went runs into nothing.
    auto other = std::make_shared<IsoExtendCover>(&map);
    map.stage->addObject(other, C::OVERLAY_SCENE);
    other->moveTo(256, 256, 0);  // where the disposed one lay
    map.stage->update(true);
    // centre() can't be used here, because it reads the bitmap of the first cover, which dispose
    // has set to null.
    const Point q = other->coverBitmap()->localToGlobal({256, 128});
    press(q);
    stage.injectMouseUp(q.x, q.y);
    ASSERT_EQ(root.offers.size(), 1u);
    other->dispose();
    root.offers[0].bought();
    EXPECT_TRUE(map.cleared.empty());
}

TEST(LandCoverArea, BothBlockCoversHoldExactlyTheirBlocksTiles) {
    // Made without a map, since the area check needs just the grid point.
    IsoExtendCover extend(nullptr);
    IsoExpansionCover expansion;
    extend.gridPoint = expansion.gridPoint = {8, 8};
    struct Case {
        GridPoint p;
        bool in;
    };
    // A block runs 8 tiles from its origin, so from 8 it holds 8 to 15 on both axes; 16 and 7 are
    // the first points outside.
    const Case cases[] = {{{8, 8}, true},   {{15, 15}, true}, {{16, 8}, false}, {{7, 8}, false},
                          {{8, 16}, false}, {{8, 7}, false},  {{12, 15}, true}, {{15, 16}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(extend.checkGridPointInMyArea(c.p), c.in) << c.p.toString();
        EXPECT_EQ(expansion.checkGridPointInMyArea(c.p), c.in) << c.p.toString();
    }
}

TEST(InvadeCover, TheLookChangesOnlyWithTheAllowedState) {
    struct Case {
        bool border;
        // A pointer to a member, so that a row can name its raster before the shared set is looked
        // at.
        const BitmapDataPtr LandCoverShared::*notAllowed;
    };
    // The border changes the look for land that is not allowed. The allowed look checked below is
    // the same raster for both rows.
    const Case cases[] = {{false, &LandCoverShared::invadedCover},
                          {true, &LandCoverShared::invadedBorderCover}};
    for (const auto& c : cases) {
        IsoInvadeCover cover(c.border);
        EXPECT_EQ(cover.status(), 0);
        EXPECT_FALSE(cover.container()->mouseEnabled());
        EXPECT_FALSE(cover.container()->mouseChildren());
        auto first = cover.snapshot();
        ASSERT_TRUE(first);
        // Read after the cover is made, so that its raster has been drawn by then.
        const BitmapDataPtr& raster = LandCoverShared::getInstance().*c.notAllowed;
        ASSERT_TRUE(raster);
        // A copy of the raster, hung centred.
        EXPECT_NE(first->bitmapData(), raster);
        EXPECT_EQ(first->bitmapData()->getPixel32(160, 80), raster->getPixel32(160, 80));
        EXPECT_EQ(first->x(), -raster->width() / 2.0);
        cover.isAllowed(false);
        // A new cover already stands for not allowed, so this call must keep the same snapshot
        // object and not build an equal one.
        EXPECT_EQ(cover.snapshot(), first);
        cover.isAllowed(true);
        EXPECT_EQ(cover.status(), 1);
        ASSERT_NE(cover.snapshot(), first);
        const BitmapDataPtr& allowed = LandCoverShared::getInstance().invadedAllowedCover;
        EXPECT_EQ(cover.snapshot()->bitmapData()->getPixel32(160, 80),
                  allowed->getPixel32(160, 80));
        auto second = cover.snapshot();
        cover.isAllowed(true);
        EXPECT_EQ(cover.snapshot(), second);
        ASSERT_EQ(cover.container()->children().size(), 0u);  // shown on the next render
        cover.render();
        EXPECT_EQ(cover.container()->children().size(), 1u);
    }
    // The looks are drawn once and shared by every cover.
    const BitmapData* plain = LandCoverShared::getInstance().invadedCover.get();
    IsoInvadeCover another;
    EXPECT_EQ(LandCoverShared::getInstance().invadedCover.get(), plain);
}

TEST(InvadeCover, HighlightSwitchesBetweenTwoGlowsAndNeverNone) {
    IsoInvadeCover cover(true);
    cover.highLighted(true);
    ASSERT_EQ(cover.container()->filters().size(), 1u);
    EXPECT_EQ(std::get<GlowFilter>(cover.container()->filters()[0]).color, 0xFFFF00u);
    // Switching the highlight off puts another glow in place of the yellow one, so an empty filter
    // list can't be used to tell that a cover is not highlighted.
    cover.highLighted(false);
    ASSERT_EQ(cover.container()->filters().size(), 1u);
    EXPECT_EQ(std::get<GlowFilter>(cover.container()->filters()[0]).color, 0x0012F3u);
    cover.dispose();
    EXPECT_EQ(cover.snapshot(), nullptr);
    EXPECT_TRUE(cover.container()->children().empty());
}

TEST(ExpansionCover, OnlyTheNumberedCoverChangesFrames) {
    IsoExpansionCover numbered;
    // A cover made without a skin name holds a clip whose frames count from 1, and it stands still
    // until an index is set.
    ASSERT_TRUE(numbered.coverBitmap);
    EXPECT_EQ(numbered.coverBitmap->currentFrame(), 1);
    EXPECT_FALSE(numbered.coverBitmap->playing());
    numbered.setSkinIndex(3);
    const int frames = numbered.coverBitmap->totalFrames();
    // The number of frames depends on the art that is loaded. An index past the end stops on the
    // last frame, so with 2 frames index 3 shows frame 2.
    EXPECT_EQ(numbered.coverBitmap->currentFrame(), std::min(3, frames));
    numbered.highLighted(true);
    EXPECT_EQ(numbered.container()->filters().size(), 1u);
    numbered.highLighted(false);
    EXPECT_TRUE(numbered.container()->filters().empty());

    // A cover made from a skin name has no clip, and coverBitmap stays null; its picture appears
    // as a child after render, centred across its width.
    IsoExpansionCover skinned(cover_art::EXPANSION_UI);
    EXPECT_EQ(skinned.coverBitmap, nullptr);
    skinned.render();
    ASSERT_EQ(skinned.container()->children().size(), 1u);
    const auto picture = skinned.container()->children()[0];
    skinned.setSkinIndex(2);  // nothing to change
    skinned.render();
    // The same picture object, not a new one that looks alike.
    EXPECT_EQ(skinned.container()->children()[0], picture);
    EXPECT_EQ(picture->x(), -picture->width() / 2);
    numbered.dispose();
    EXPECT_EQ(numbered.coverBitmap, nullptr);
}

TEST(DefenseCover, TheLastCoverMadeChoosesTheArtOfAll) {
    IsoDefenseCover first(cover_art::INVADED_COVER);
    first.render();
    ASSERT_EQ(first.container()->children().size(), 1u);
    const double plainWidth = first.container()->children()[0]->width();
    // Making a second cover changes the art that the class shares. The first keeps its picture
    // until construct is called on it again.
    IsoDefenseCover second(cover_art::EXPANSION_UI);
    first.construct();
    first.render();
    // The new picture takes the place of the old one and is not added beside it. The changed width
    // below shows that it is the other art.
    ASSERT_EQ(first.container()->children().size(), 1u);
    EXPECT_NE(first.container()->children()[0]->width(), plainWidth);
    EXPECT_FALSE(first.container()->mouseEnabled());
}

// The pictures with the generated art.
class LandCoverPictures : public ::testing::Test {
protected:
    void SetUp() override {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/map.json");
    }
    // The registry is global, so the art is dropped again; other tests would otherwise find
    // symbols they expect to be missing.
    void TearDown() override { SymbolRegistry::global().clear(); }
};

TEST_F(LandCoverPictures, TheInvasionCoverInBothLooks) {
    auto holder = std::make_shared<DisplayContainer>();
    IsoInvadeCover cover(true);
    // World points whose screen points are the areas' top corners (170, 10)
    // and (510, 10), side by side.
    cover.moveTo(95, -75, 0);
    // Rendered before its container is hung up, because render is what puts the picture into it.
    cover.render();
    holder->addChild(cover.container());
    IsoInvadeCover allowed(true);
    allowed.isAllowed(true);
    // Screen x is x - y and screen y is (x + y) / 2, so this gives 265 + 245 = 510 and (265 - 245)
    // / 2 = 10. For the first cover it is 95 + 75 = 170 and (95 - 75) / 2 = 10.
    allowed.moveTo(265, -245, 0);
    allowed.render();
    holder->addChild(allowed.container());
    EXPECT_TRUE(
        testing::matchesScreenshot(*holder, "iso/invade_cover_looks", {680, 180, 0xFF3A5A2A}));
}

}  // namespace
}  // namespace dvk::iso
