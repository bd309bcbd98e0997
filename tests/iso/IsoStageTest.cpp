/*
 * Exercises the isometric stage: which layers an update renders and in what order, how objects
 * enter, change and leave layers, when they are disposed, and how panning, zooming and tweening
 * move the view. The fixture hangs a recorder on its named layers, so the work of an update reads
 * as a list of layer names. The flags that ask for a render live in the stage and carry over
 * between updates, so a test sets or clears them before it relies on a result. Render order,
 * stacking order and the set of layers searched on removal are three separate rules, checked
 * separately.
 */
#include <gtest/gtest.h>

#include "TestEntities.h"
#include "iso/IDisposable.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "iso/IsoStageEvent.h"
#include "runtime/Runtime.h"
#include "runtime/iso/IsoSprite.h"
#include "runtime/tween/Tween.h"

namespace dvk::iso {
namespace {

using C = IsoStageConstants;
using testing::TestEntity;

// Notes the name of each layer as it renders.
struct RenderLog : ISceneStyleRenderer {
    // Borrowed from the fixture. The recorders share one list, so the names stand in the order the
    // layers rendered.
    std::vector<std::string>* out;
    std::string name;
    RenderLog(std::vector<std::string>* o, std::string n) : out(o), name(std::move(n)) {}
    void renderScene(IsoScene&) override { out->push_back(name); }
};

// Gives a test a stage whose layers report their rendering. The recorders write to the fixture's
// list, which is emptied before an update that is to be judged.
class IsoStageTest : public ::testing::Test {
protected:
    IsoStage stage{1024, 768};
    std::vector<std::string> rendered;
    // The order here is neither the render order nor the stacking order. It matters in the dispose
    // test, where an index links a layer to the sprite put on it.
    const std::vector<const char*> names = {C::FLOOR_BACKGROUND_SCENE,
                                            C::FLOOR_SCENE,
                                            C::FLOOR_OVERLAY_SCENE,
                                            C::EXPASION_COVER_SCENE,
                                            C::EXPASION_BLEND_COVER_SCENE,
                                            C::MOVE_TILE_OVERLAY_SCENE,
                                            C::SCENE,
                                            C::MOVABLE_HOVER_SCENE,
                                            C::LOOT_SCENE,
                                            C::OVERLAY_SCENE,
                                            C::GRID_SCENE,
                                            C::INVADE_COVER_SCENE,
                                            C::STATIC_HOVER_SCENE,
                                            C::ROAD_SCENE};
    void SetUp() override {
        for (const char* n : names)
            stage.layer(n)->setStyleRenderers({std::make_shared<RenderLog>(&rendered, n)});
    }
    // Returns a copy holding the names from this one update; whatever earlier updates recorded is
    // dropped first.
    std::vector<std::string> updateOnce(bool force = false) {
        rendered.clear();
        stage.update(force);
        return rendered;
    }
};

TEST_F(IsoStageTest, UpdateRendersTheFlaggedLayersInItsOrder) {
    using V = std::vector<std::string>;
    // A new stage starts with these flags set, so its first update draws the object layers but
    // none of the ground or cover layers.
    EXPECT_EQ(updateOnce(), (V{"SCENE", "STATIC_HOVER_SCENE", "MOVABLE_HOVER_SCENE",
                               "OVERLAY_SCENE", "LOOT_SCENE"}));
    // Movable hover stays set; the loot layer renders always.
    EXPECT_EQ(updateOnce(), (V{"MOVABLE_HOVER_SCENE", "LOOT_SCENE"}));
    // Cleared by hand because update leaves this flag set; otherwise the layer would turn up in
    // the list below.
    stage.movableHoverSceneDirty = false;
    stage.markFloorSceneAsDirty();
    // This flag works the other way round: false asks for a render, and update sets it to true
    // once the layer is drawn.
    stage.floorOverlaySceneRended = false;
    // One mark brings in two layers, the expansion cover and its blend cover.
    stage.markExpasionSceneAsDirty();
    // This mark toggles instead of setting. One call keeps the layer rendering on each update
    // until a second call switches it off, so an extra call has the opposite effect.
    stage.markMoveGridCoverSceneDirty();
    stage.markRoadSceneDirty(true);
    stage.sceneDirty = stage.staticHoverSceneDirty = stage.overlaySceneDirty = true;
    EXPECT_EQ(updateOnce(),
              (V{"FLOOR_SCENE", "FLOOR_OVERLAY_SCENE", "EXPASION_COVER_SCENE",
                 "EXPASION_BLEND_COVER_SCENE", "MOVE_TILE_OVERLAY_SCENE", "ROAD_SCENE", "SCENE",
                 "STATIC_HOVER_SCENE", "OVERLAY_SCENE", "LOOT_SCENE"}));
    EXPECT_TRUE(stage.floorOverlaySceneRended);
    // Only the move-grid flag stays; a second toggle switches it off.
    EXPECT_EQ(updateOnce(), (V{"MOVE_TILE_OVERLAY_SCENE", "LOOT_SCENE"}));
    stage.markMoveGridCoverSceneDirty();
    EXPECT_EQ(updateOnce(), (V{"LOOT_SCENE"}));
}

// A forced update gets through the pause and does not need the pause lifted first.
TEST_F(IsoStageTest, PauseHoldsBackOnlyUnforcedUpdates) {
    stage.pauseIsoRendering();
    EXPECT_TRUE(updateOnce().empty());
    EXPECT_EQ(updateOnce(true).back(), "LOOT_SCENE");
    stage.renderThenPause();
    EXPECT_TRUE(stage.paused());
}

TEST_F(IsoStageTest, AddObjectPicksTheLayerAndItsFlag) {
    // Uses up the flags a new stage starts with, so that those seen later come from addObject.
    stage.update();
    stage.movableHoverSceneDirty = false;
    struct Case {
        std::string layer;
        // Points at the stage's own scene pointer, which stays valid as long as the stage does.
        const IsoScenePtr* expected;
        bool scene, overlay;
    };
    // A name the stage does not know, such as "nonsense", falls back to the main scene and sets
    // its flag. The floor and road layers set neither of the two flags checked here.
    const Case cases[] = {
        {"scene", &stage.scene(), true, false},
        {"", &stage.scene(), true, false},
        {"nonsense", &stage.scene(), true, false},
        {C::SCENE, &stage.scene(), true, false},
        {C::OVERLAY_SCENE, &stage.overlayScene(), false, true},
        {C::FLOOR_SCENE, &stage.floorScene(), false, false},
        {C::ROAD_SCENE, &stage.roadScene(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        // One stage serves the whole table, so a flag left by the row before would hide a missing
        // one.
        stage.sceneDirty = stage.overlaySceneDirty = false;
        auto e = std::make_shared<TestEntity>("E");
        std::vector<IsoDisplayObject*> added;
        auto l = stage.listen(IsoStageEvent::OBJECT_ADDED, [&](Event& ev) {
            added.push_back(static_cast<IsoStageEvent&>(ev).object);
        });
        stage.addObject(e, c.layer);
        EXPECT_TRUE((*c.expected)->contains(e.get()));
        EXPECT_EQ(stage.sceneDirty, c.scene);
        EXPECT_EQ(stage.overlaySceneDirty, c.overlay);
        // The entity keeps the name as it was passed, even where the object landed on the main
        // scene by fallback.
        EXPECT_EQ(e->scene(), c.layer);
        EXPECT_EQ(e->isoStage(), &stage);
        EXPECT_EQ(added, std::vector<IsoDisplayObject*>{e.get()});
    }
}

TEST_F(IsoStageTest, AddingAgainMovesBetweenLayersOrKeepsTheDepth) {
    auto a = std::make_shared<IsoSprite>(), b = std::make_shared<IsoSprite>();
    stage.addObject(a, C::FLOOR_SCENE);
    // With no layer given the main scene is meant. The object has to leave the floor layer, or it
    // would be held by two layers at once.
    stage.addObject(a);
    EXPECT_FALSE(stage.floorScene()->contains(a.get()));
    stage.addObject(b);
    int sent = 0;
    auto l = stage.listen(IsoStageEvent::OBJECT_ADDED, [&](Event&) { ++sent; });
    // Adding to the same layer again keeps a in front of the list, before b which came later, yet
    // the event is still sent once.
    stage.addObject(a);
    EXPECT_EQ(stage.scene()->children().front(), a);
    EXPECT_EQ(sent, 1);
}

TEST_F(IsoStageTest, RemoveObjectFindsEntitiesOnEveryLayerAndNeverDisposesLoot) {
    // An entity on the movable-hover layer leaves it and is disposed.
    auto moving = std::make_shared<TestEntity>("Moving");
    stage.addObject(moving, C::MOVABLE_HOVER_SCENE);
    // Dispose is the default, so a caller that wants to keep an entity has to pass false.
    stage.removeObject(moving.get());
    EXPECT_FALSE(stage.movableHoverScene()->contains(moving.get()));
    EXPECT_EQ(moving->container()->parent(), nullptr);
    EXPECT_EQ(moving->disposals, 1);
    // Loot stays undisposed even with dispose asked for.
    auto loot = std::make_shared<TestEntity>("Loot");
    auto icon = std::make_shared<IsoSprite>();
    stage.addObject(icon, C::LOOT_SCENE);
    // Here the layer is read; how often loot is disposed is counted in the table of the next test.
    stage.removeObject(icon.get(), true);
    EXPECT_FALSE(stage.lootScene()->contains(icon.get()));
    // Kept entities are only taken off.
    auto kept = std::make_shared<TestEntity>("Kept");
    stage.addObject(kept, C::ROAD_SCENE);
    stage.removeObject(kept.get(), false);
    EXPECT_FALSE(stage.roadScene()->contains(kept.get()));
    EXPECT_EQ(kept->disposals, 0);
    // A null object is accepted and ignored.
    stage.removeObject(nullptr);
    // An object not on the searched layers stays there.
    auto floor = std::make_shared<IsoSprite>();
    stage.addObject(floor, C::FLOOR_SCENE);
    stage.removeObject(floor.get());
    EXPECT_TRUE(stage.floorScene()->contains(floor.get()));
}

// A disposable picture that is no map entity (a plate, a bar, a floor
// snapshot) counts its disposals.
struct DisposablePicture : IsoSprite, IDisposable {
    void dispose() override { ++disposals; }
    int disposals = 0;
};

TEST_F(IsoStageTest, RemoveObjectDisposesAnyDisposableHeldByALayerOrNot) {
    // Disposal does not depend on finding the object: one on the floor layer, which is not
    // searched, or on no layer is disposed too. The loot layer is the exception, with 0 disposals
    // although dispose is asked for.
    struct Case {
        const char* what;
        const char* layer;  // nullptr: on no layer
        bool dispose;
        int disposals;
    } cases[] = {
        {"on the overlay layer", C::OVERLAY_SCENE, true, 1},
        {"on the static-hover layer, kept", C::STATIC_HOVER_SCENE, false, 0},
        {"on a layer not searched", C::FLOOR_SCENE, true, 1},
        {"on no layer", nullptr, true, 1},
        {"on the loot layer", C::LOOT_SCENE, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto picture = std::make_shared<DisposablePicture>();
        if (c.layer) stage.addObject(picture, c.layer);
        stage.removeObject(picture.get(), c.dispose);
        EXPECT_EQ(picture->disposals, c.disposals);
    }
    // A map entity on no layer is disposed as well.
    auto away = std::make_shared<TestEntity>("Away");
    stage.removeObject(away.get());
    EXPECT_EQ(away->disposals, 1);
}

TEST_F(IsoStageTest, DisposeEmptiesAllButTheGroundLayers) {
    std::vector<std::shared_ptr<IsoSprite>> held;
    // The list keeps the sprites alive after the layers drop them, so contains is asked about
    // objects that still exist.
    for (const char* n : names) {
        held.push_back(std::make_shared<IsoSprite>());
        stage.addObject(held.back(), n);
    }
    stage.dispose();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Made a std::string so that the comparisons below go by text and not by pointer.
        const std::string n = names[i];
        const bool stays =
            n == C::FLOOR_BACKGROUND_SCENE || n == C::FLOOR_SCENE || n == C::GRID_SCENE;
        EXPECT_EQ(stage.layer(n)->contains(held[i].get()), stays) << n;
    }
    // The ground needs this second call. Despite its name, it leaves the background layer's
    // children in place.
    stage.disposeMapBackGroundEndFloorEndGrid();
    EXPECT_TRUE(stage.floorScene()->children().empty());
    EXPECT_FALSE(stage.floorBackGroundScene()->children().empty());
}

TEST_F(IsoStageTest, TheViewStacksRoadsAboveTheFloorOverlayAndTheInvasionCoverAboveTheMoveGrid) {
    std::vector<std::string> stack;
    // The view hands out scenes without names, so they are matched by pointer. The grid and
    // static-hover layers are missing from the expected stack because the view does not list them.
    for (const auto& s : stage.scenes())
        for (const char* n : names)
            if (stage.layer(n) == s) stack.push_back(n);
    EXPECT_EQ(stack, (std::vector<std::string>{
                         C::FLOOR_BACKGROUND_SCENE, C::FLOOR_SCENE, C::FLOOR_OVERLAY_SCENE,
                         C::ROAD_SCENE, C::EXPASION_COVER_SCENE, C::EXPASION_BLEND_COVER_SCENE,
                         C::MOVE_TILE_OVERLAY_SCENE, C::INVADE_COVER_SCENE, C::SCENE,
                         C::MOVABLE_HOVER_SCENE, C::LOOT_SCENE, C::OVERLAY_SCENE}));
    // The lowest scene, the floor background, takes no mouse input.
    EXPECT_FALSE(stage.scenes()[0]->container()->mouseEnabled());
}

TEST_F(IsoStageTest, PanAndZoomEvents) {
    int pans = 0, zooms = 0;
    auto p = stage.listen(IsoStageEvent::PAN, [&](Event&) { ++pans; });
    auto z = stage.listen(IsoStageEvent::ZOOM, [&](Event&) { ++zooms; });
    // panBy moves the view silently; pan is the call that tells listeners.
    stage.panBy(5, 5);
    EXPECT_EQ(pans, 0);
    stage.pan(5, 5);
    EXPECT_EQ(pans, 1);
    auto s = std::make_shared<IsoSprite>();
    s->setSize(64, 64, 0);
    // Centring sends two pan events, taking the count from 1 to 3. The sprite is 64 by 64 at the
    // origin, so its middle (32, 32) lies at screen y (32 + 32) / 2 = 32.
    stage.centerOnIso(*s);
    EXPECT_EQ(pans, 3);
    EXPECT_EQ(stage.currentY(), 32);
    stage.zoom(1);
    // The zoom value is the same as before and is announced all the same.
    stage.zoom(1);
    EXPECT_EQ(zooms, 2);
    // The class just holds constants; its constructor throws so that nobody makes an instance.
    EXPECT_THROW(IsoStageConstants(), std::logic_error);
}

TEST_F(IsoStageTest, TweenScreenToGridBringsTheTileToTheCentreThenCallsBack) {
    // Puts the test on a virtual clock, so the delay passes without real waiting.
    ScopedVirtualRuntime rt;
    int called = 0;
    stage.tweenScreenToGrid(
        24, 16, [&] { ++called; }, 2);
    // Takes an absolute time and advances by the difference. The tween engine has to be updated by
    // hand afterwards, or the container would not move.
    auto at = [&](double ms) {
        rt.advance(ms - rt.scheduler().now());
        TweenEngine::instance().update();
    };
    at(1900);
    EXPECT_EQ(stage.mainContainer()->x(), 0);  // still waiting
    at(2600);
    // Tile (24, 16) lies at screen (256, 640).
    EXPECT_EQ(stage.mainContainer()->x(), -256);
    EXPECT_EQ(stage.mainContainer()->y(), -640);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(stage.currentX(), 256);
}

}  // namespace
}  // namespace dvk::iso
