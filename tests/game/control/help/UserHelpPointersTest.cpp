// The tutorial's pointers: the target table, the kind tables, the click
// mask and its hole, the masked pointer's table, the drag demonstration
// and the map glide of a "movemap" step.
#include <array>
#include <map>

#include "CommandTestSupport.h"
#include "game/control/help/UserHelpController.h"
#include "game/services/IHomeMapService.h"
#include "game/util/MapConfig.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "game/view/tooltip/IsoArrowTooltip.h"
#include "game/view/tooltip/IsoPrePlaceObject.h"
#include "iso/IsoStage.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk::test {
namespace {

// Checks where the tutorial controller puts its arrows, click mask, drag hand and map glide,
// against a small stage with plain buttons and fake map objects. The fixture wires the
// controller's host hooks to three layers, a name registry and a list of objects, and logs the
// side calls as strings. A test registers a help, makes one of its steps current and then asks for
// a pointer, because the step's rules decide about the mask and the tile marker. An unresolved
// target shows up as a cleared current step. The glide and drag tests run on a virtual clock that
// is moved by hand.
struct Entity : IIsoMapEntity {
    Entity(int gx, int gy, double height, std::string name)
        : gx_(gx), gy_(gy), h_(height), name_(std::move(name)) {}
    // Scene units are 32 to a tile, so an entity on tile (3, 4) reports (96, 128).
    double x() const override { return gx_ * 32.0; }
    double y() const override { return gy_ * 32.0; }
    double z() const override { return 0; }
    int gridX() const override { return gx_; }
    int gridY() const override { return gy_; }
    int gridWidth() const override { return 2; }
    int gridLength() const override { return 2; }
    void moveToGrid(int, int) override {}
    std::string cacheKey() const override { return ""; }
    bool isType(const std::string&) const override { return false; }
    std::string toString() const override { return name_; }
    double assetX() const override { return 0; }
    // The height passed to the constructor comes out here and lifts the arrow: the farm's 50 moves
    // it from y 496 to 446.
    double assetY() const override { return h_; }
    double currentScreenX() const override { return 0; }
    double currentScreenY() const override { return 0; }
    bool isInViewableArea() const override { return true; }
    bool mouseEnabled() const override { return true; }
    void setMouseEvents(bool) override {}
    bool isWalkable() const override { return false; }
    bool isBuildable() const override { return false; }
    bool isDrivable() const override { return false; }
    int gx_, gy_;
    double h_;
    std::string name_;
};

using DisplayContainerPtr = std::shared_ptr<DisplayContainer>;

// Names the player whose map is on screen; it stays null until a test sets it, as the invader
// targets need.
struct ShownMap : IHomeMapService {
    Player* shown = nullptr;
    Player* targetPlayer() const override { return shown; }
};

// A 100 by 40 button at (300, 200) of a HUD layer.
DisplayContainerPtr button(double x = 300, double y = 200) {
    auto b = std::make_shared<DisplayContainer>();
    b->graphics().beginFill(0x3060c0);
    b->graphics().drawRect(0, 0, 100, 40);
    b->setPosition(x, y);
    return b;
}

// Owns the stage, the layers and the controller under test; the hooks capture this fixture, so the
// controller is stopped before teardown goes on.
class UserHelpPointersTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        player = &makePlayer();
        services().setMap(&map);
        iso = std::make_shared<iso::IsoStage>(1024, 768);
        stage.addChild(iso);
        // Later children draw on top: the mask in the dialog layer covers the HUD buttons, and the
        // arrows in the tooltip layer stand above the mask.
        for (const auto& layer : {hudLayer, dialogLayer, tooltipLayer}) stage.addChild(layer);
        HelpPointerHost& h = controller.pointerHost();
        h.tooltipLayer = [this]() -> DisplayContainer* { return tooltipLayer.get(); };
        h.dialogLayer = [this]() -> DisplayContainer* { return dialogLayer.get(); };
        // An unknown name gives null, while a known name may still give a button that was never
        // put on the stage; the controller has to refuse both.
        h.registryElement = [this](const std::string& name) -> DisplayObjectPtr {
            auto it = registry.find(name);
            return it == registry.end() ? nullptr : it->second;
        };
        h.toggleSettings = [this] { calls.push_back("settings"); };
        h.isoStage = [this] { return iso.get(); };
        // Objects are keyed as kind, colon, id, for example "prop:300001". The list is searched in
        // insertion order, so the earliest match wins.
        h.firstMapObject = [this](const std::string& kind,
                                  const std::string& id) -> const IIsoMapEntity* {
            for (const auto& [k, e] : objects)
                if (k == kind + ":" + id) return e.get();
            return nullptr;
        };
        h.showCover = [this] { calls.push_back("cover"); };
        h.hideCover = [this] { calls.push_back("uncover"); };
        h.unlockButton = [this](const std::string& name) { calls.push_back("unlock " + name); };
        h.hidePveArrow = [this] { calls.push_back("hide island arrow"); };
    }
    // Stopping comes first, while the layers and the map are still in place. The services hold a
    // pointer to this fixture's own map, so it is taken back before the fixture is destroyed.
    void TearDown() override {
        controller.stop();
        services().setMap(nullptr);
        CommandTest::TearDown();
    }
    // A help of one id with steps (id, action_type, action_item, enforcement).
    void help(int id, std::vector<std::array<std::string, 4>> steps) {
        // Step ids arrive as text and go through stoi, so they must be numeric. The mask test
        // calls this repeatedly with id 60 to give the same step new rules.
        auto h = std::make_shared<UserHelp>();
        h->id = id;
        for (const auto& s : steps) {
            UserHelpStep step;
            step.id = std::stoi(s[0]);
            step.action_type = s[1];
            step.action_item = s[2];
            step.enforcement = s[3];
            step.cursor = "0";
            h->pushStep(step);
        }
        controller.userHelps().put(id, h);
    }
    DisplayObjectPtr addButton(const std::string& name, double x = 300, double y = 200) {
        auto b = button(x, y);
        hudLayer->addChild(b);
        // A repeated name makes the registry point at the newest button, while the earlier one
        // stays on the HUD layer.
        registry[name] = b;
        return b;
    }
    // Where the only pointer stands in the game root, and its turn.
    Point pointerAt() const {
        // With several pointers this reads the one drawn last. (-1, -1) stands for none, a place
        // that no expected pointer uses.
        const auto& p = controller.overlays().pointers;
        return p.empty() ? Point{-1, -1} : p.back()->localToGlobal({0, 0});
    }
    // Needs at least one pointer, since it reads the last entry without a check; call it after the
    // size has been asserted.
    double pointerTurn() const { return controller.overlays().pointers.back()->rotation(); }
    bool maskShown() const {
        const auto& m = controller.overlays().mask;
        // Being a child of the dialog layer is not enough: the mask must be its lowest child, so
        // that dialogs stay reachable above it.
        return m && m->parent() == dialogLayer.get() && dialogLayer->getChildIndex(m.get()) == 0;
    }
    // The layers stand at the origin, so the mask's own position is also where its hole's centre
    // lies on the stage.
    Point maskAt() const {
        const auto& m = controller.overlays().mask;
        return m ? Point{m->x(), m->y()} : Point{-1, -1};
    }
    void at(ScopedVirtualRuntime& rt, double ms) {
        // The time is absolute, not a step: at 600 and then at 2400 advances the clock by 1800. It
        // must not lie before the current time. The tween engine is then updated by hand so that
        // positions catch up with the clock.
        rt.advance(ms - rt.scheduler().now());
        TweenEngine::instance().update();
    }

    Player* player = nullptr;
    ShownMap map;
    Stage stage{1024, 768};
    std::shared_ptr<iso::IsoStage> iso;
    DisplayContainerPtr hudLayer = std::make_shared<DisplayContainer>(),
                        dialogLayer = std::make_shared<DisplayContainer>(),
                        tooltipLayer = std::make_shared<DisplayContainer>();
    std::map<std::string, DisplayObjectPtr> registry;
    // A vector of pairs rather than a map, because the order of insertion decides which object is
    // the first found.
    std::vector<std::pair<std::string, std::shared_ptr<Entity>>> objects;
    // Side calls in the order they came, so a comparison checks their sequence as well as their
    // presence.
    std::vector<std::string> calls;
    UserHelpController controller;
};

// Tile (3, 4) lies at scene (-32, 112): on a 1024 by 768 view centred on
// the scene's origin at zoom 1, at (480, 496) of the root.
constexpr Point kTile34{480, 496};

TEST_F(UserHelpPointersTest, TargetsResolveToTheirPlaceOrStopTheHelp) {
    // One invader, 777, stands on tile (3, 4), so "invadecontext:777" resolves to that tile and
    // 778 finds nobody.
    player->user_beinvade =
        Value::array({Value::object({{"invadegameuid", 777}, {"iso_x", 3}, {"iso_y", 4}})});
    map.shown = player;
    objects.push_back({"building:220001", std::make_shared<Entity>(3, 4, 50, "farm")});
    struct Case {
        const char* target;
        const char* kind;
        bool found;
        Point pointer;
        double turn;
        bool marker;
    };
    // The tile's place follows from (3 - 4) * 32 = -32 and (3 + 4) * 16 = 112, added to the view's
    // centre (512, 384). For the button at (300, 200), kind 1 takes the middle of the top edge, 2
    // the left edge and 3 the bottom edge; the unlisted kind 7 behaves like 1.
    const std::vector<Case> cases = {
        {"invadecontext:777", "1", true, kTile34, 0, false},
        {"invadecontext:778", "1", false, {}, 0, false},
        {"tile_3_4", "1", true, kTile34, 0, true},
        {"building:220001", "1", true, {kTile34.x, kTile34.y - 50}, 0, false},
        {"ui_main_button_build", "1", true, {350, 200}, 0, false},
        {"ui_main_button_build", "2", true, {300, 220}, -90, false},
        {"ui_main_button_build", "3", true, {350, 240}, 180, false},
        {"ui_main_button_build", "7", true, {350, 200}, 0, false},
        {"ui_main_button_bag", "1", false, {}, 0, false},      // registered, off screen
        {"ui_main_button_nothing", "1", false, {}, 0, false},  // never registered
    };
    addButton("ui_main_button_build");
    registry["ui_main_button_bag"] = button();
    // The tile marker appears for this step but not for step 5001 below, so the step id matters
    // here and not just the target.
    help(901, {{"90104", "onclick", "x", "1"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " kind " + c.kind);
        // Set anew for each case, because a case whose target is missing leaves no current step
        // behind.
        controller.setCurrentStep(90104);
        // A fresh capture per case keeps the message of an earlier failure from satisfying this
        // one.
        log::Capture lines;
        controller.getCursorTarget(c.target, false, c.kind);
        EXPECT_EQ(controller.currentStepId().has_value(), c.found);
        if (!c.found) {
            EXPECT_TRUE(lines.contains("the help stops")) << lines.text();
            EXPECT_TRUE(controller.overlays().pointers.empty());
            continue;
        }
        // Exactly one, although earlier cases have drawn too: asking for a new target clears the
        // previous pointer.
        ASSERT_EQ(controller.overlays().pointers.size(), 1u);
        EXPECT_EQ(controller.overlays().pointers[0]->parent(), tooltipLayer.get());
        EXPECT_NEAR(pointerAt().x, c.pointer.x, 0.01);
        EXPECT_NEAR(pointerAt().y, c.pointer.y, 0.01);
        EXPECT_EQ(pointerTurn(), c.turn);
        EXPECT_EQ(controller.overlays().marker != nullptr, c.marker);
        if (c.marker) {
            // The marker sits in scene units, 3 * 32 and 4 * 32, unlike the pointer, which is
            // compared in stage coordinates.
            EXPECT_EQ(controller.overlays().marker->x(), 96);
            EXPECT_EQ(controller.overlays().marker->y(), 128);
            EXPECT_TRUE(iso->overlayScene()->contains(controller.overlays().marker.get()));
        }
    }
    // A tile of another step gets no ghost; the next clearing takes it off.
    help(50, {{"5001", "onclick", "x", "1"}});
    controller.setCurrentStep(5001);
    controller.getCursorTarget("tile_3_4");
    EXPECT_EQ(controller.overlays().marker, nullptr);
    EXPECT_TRUE(iso->overlayScene()->children().empty());
}

TEST_F(UserHelpPointersTest, TwoMapObjectNamesInOneHelpPointAtTheFirstFoundUntilItStops) {
    objects.push_back({"building:220001", std::make_shared<Entity>(3, 4, 50, "farm")});
    objects.push_back({"building:230004", std::make_shared<Entity>(10, 2, 80, "house")});
    help(105,
         {{"10501", "build", "building:220001", "0"}, {"10502", "build", "building:230004", "0"}});
    controller.setCurrentStep(10501);
    controller.getCursorTarget("building:220001");
    const Point first = pointerAt();
    controller.setCurrentStep(10502);
    controller.getCursorTarget("building:230004");
    // The second request is answered with the object already held. Had the house on tile (10, 2)
    // been looked up, the arrow would stand at x 512 + 8 * 32 = 768 instead of 480.
    EXPECT_EQ(pointerAt().x, first.x);
    EXPECT_EQ(pointerAt().y, first.y);
    EXPECT_EQ(controller.currentStepTarget(), objects[0].second.get());
    // Stopping drops the held object. The step has to be set again afterwards, and the same name
    // then resolves to the house.
    controller.stop();
    controller.setCurrentStep(10502);
    controller.getCursorTarget("building:230004");
    EXPECT_EQ(controller.currentStepTarget(), objects[1].second.get());
    EXPECT_NE(pointerAt().x, first.x);
}

TEST_F(UserHelpPointersTest, EachOperationMapsKindsToItsOwnArrows) {
    struct Case {
        const char* kind;
        PointerMaker target, element, inSelf;
    };
    using M = PointerMaker;
    // The three tables agree on kinds 1 and 2 and part from 3 on. The empty kind stands for any
    // unlisted value and shows each table's fallback: up, down and nothing.
    for (const Case& c : std::vector<Case>{{"1", M::Up, M::Up, M::Up},
                                           {"2", M::Left, M::Left, M::Left},
                                           {"3", M::Down, M::Right, M::None},
                                           {"4", M::Up, M::Down, M::None},
                                           {"", M::Up, M::Down, M::None}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(targetPointerOf(c.kind), c.target);
        EXPECT_EQ(elementPointerOf(c.kind), c.element);
        EXPECT_EQ(inSelfPointerOf(c.kind), c.inSelf);
    }
    // Drawn: showhelpCursor's "3" points from the right at the right edge's
    // middle, showhelpCursorInSelf's "1" stands in the target's own parent.
    help(50, {{"5001", "onclick", "x", "1"}});
    controller.setCurrentStep(5001);
    DisplayObjectPtr b = addButton("b");
    controller.showhelpCursor(b, "3");
    EXPECT_EQ(pointerTurn(), 90);
    // The button spans x 300 to 400 and y 200 to 240, so the middle of its right edge is (400,
    // 220).
    EXPECT_EQ(pointerAt().x, 400);
    EXPECT_EQ(pointerAt().y, 220);
    // An unlisted kind falls back to the arrow from below, turned by 180 at the bottom edge, y 200
    // + 40.
    controller.showhelpCursor(b, "9");
    EXPECT_EQ(pointerTurn(), 180);
    EXPECT_EQ(pointerAt().y, 240);
    controller.showhelpCursorInSelf(b, "1");
    ASSERT_EQ(controller.overlays().pointers.size(), 1u);
    EXPECT_EQ(controller.overlays().pointers[0]->parent(), hudLayer.get());
    // These are coordinates within the target's parent, not the tooltip layer: 300 + 50 for the
    // middle and 200 for the top edge.
    EXPECT_EQ(controller.overlays().pointers[0]->x(), 350);
    EXPECT_EQ(controller.overlays().pointers[0]->y(), 200);
    controller.showhelpCursorInSelf(b, "3");
    EXPECT_TRUE(controller.overlays().pointers.empty()) << "other kinds draw nothing";
    // Drawing nothing for a kind is no failure, so the help stays on its step.
    EXPECT_EQ(controller.currentStepId(), 5001);
}

TEST_F(UserHelpPointersTest, TheMaskHoldsTheClicksButAtItsHoleAndFollowsTheStepsRules) {
    DisplayObjectPtr build = addButton("ui_main_button_build");
    struct Case {
        const char* name;
        const char* kind;  // the step's action_type
        const char* item;
        const char* enforcement;
        bool shown;
        Point at;
    };
    // (350, 220) is the button's centre, 300 + 50 and 200 + 20. At (-100, -100) the hole of radius
    // 60 ends at -40 and lies wholly off the stage, so it lets no click through. Only the onclick
    // steps on the build button settle on its centre, and enforcement 0 takes the mask off the
    // layer.
    const std::vector<Case> cases = {
        {"enforced click", "onclick", "ui_main_button_build", "1", true, {350, 220}},
        {"free click", "onclick", "ui_main_button_build", "0", false, {350, 220}},
        {"confirm button", "onclick", "ui_teach_button_confirm", "1", true, {-100, -100}},
        {"another kind", "build", "ui_main_button_build", "1", true, {-100, -100}},
    };
    help(50, {{"5001", "onclick", "x", "1"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        help(60, {{"6001", c.kind, c.item, c.enforcement}});
        // Shown first, so the cases that leave it alone keep it shown.
        controller.setCurrentStep(5001);
        controller.showhelpCursor(build, "1", true);
        // The step under test becomes current only after the mask is up, so its own action type,
        // item and enforcement decide what happens next.
        controller.setCurrentStep(6001);
        controller.getCursorTarget("ui_main_button_build", true);
        EXPECT_EQ(maskShown(), c.shown);
        EXPECT_EQ(maskAt().x, c.at.x);
        EXPECT_EQ(maskAt().y, c.at.y);
    }
    // The masked pointer: the mask, fully transparent, centred on the button
    // takes every click but those within 60 pixels of its centre.
    controller.setCurrentStep(5001);
    controller.showMaskCusor("ui_main_button_build");
    ASSERT_TRUE(maskShown());
    // Alpha 0 hides the mask from sight but not from the hit test, which the checks below rely on.
    EXPECT_EQ(controller.overlays().mask->alpha(), 0);
    EXPECT_EQ(stage.objectUnder({350, 220}), build.get());
    bool masked = false;
    // This point is 80 pixels below the button's centre and so outside the hole of 60. The hit may
    // be a child of the mask, hence the walk up the parents.
    for (DisplayObject* d = stage.objectUnder({350, 300}); d; d = d->parent())
        masked = masked || d == controller.overlays().mask.get();
    EXPECT_TRUE(masked) << "the mask takes a click beside its hole";
    // A tile makes it click-through.
    controller.getCursorTarget("tile_3_4");
    // Nothing at all lies under the point that the mask held a moment ago, so a player can reach
    // the island.
    EXPECT_EQ(stage.objectUnder({350, 300}), nullptr);
    // Moving on and stopping take the pointers and the mask away.
    controller.showMaskCusor("ui_main_button_build");
    controller.doNextStep();
    EXPECT_FALSE(maskShown());
    EXPECT_TRUE(controller.overlays().pointers.empty());
    // Checked on the layer itself as well, so that no arrow lingers there after the controller has
    // forgotten it.
    EXPECT_TRUE(tooltipLayer->children().empty());
}

TEST_F(UserHelpPointersTest, TheMaskedPointersNamesChooseTheirKindAndUnlockFirst) {
    struct Case {
        const char* name;
        double turn;
        std::vector<std::string> calls;
    };
    // Turn 0 is an arrow from above, -90 from the left, 90 from the right and 180 from below. The
    // last row is a name without a rule of its own: default arrow, no unlocking. Note that
    // "zhenfaUPradeBtn" unlocks the map button and not itself.
    const std::vector<Case> cases = {
        {"ui_main_button_equipment", 0, {"unlock ui_main_button_equipment", "hide island arrow"}},
        {"ReturnHomeButton", 0, {"unlock ReturnHomeButton"}},
        {"zhenfaUPradeBtn", 0, {"unlock ui_main_button_map"}},
        {"ui_main_button_pve", -90, {"unlock ui_main_button_pve"}},
        {"equipmentCloseButton", -90, {}},
        {"strengthenCloseBtn", -90, {}},
        {"quest_npc2", 90, {}},
        {"ui_main_dailyReward", 180, {}},
        {"ui_main_button_build", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addButton(c.name);
        // The step's action type picks the operation and its action item carries the name, so this
        // goes through the step dispatch instead of calling the operation directly.
        help(70, {{"7001", "showMaskCusor", c.name, "1"}});
        // Emptied per case, since the comparison below is with the whole log.
        calls.clear();
        controller.showStepHelp(7001);
        EXPECT_EQ(calls, c.calls);
        ASSERT_EQ(controller.overlays().pointers.size(), 1u);
        EXPECT_EQ(pointerTurn(), c.turn);
        EXPECT_TRUE(maskShown());
        EXPECT_EQ(controller.currentStepId(), 7001);
    }
    // showCusor draws without the mask; the PVE button points from the left.
    help(71, {{"7101", "showCusor", "ui_main_button_pve", "1"}});
    controller.showStepHelp(7101);
    EXPECT_FALSE(maskShown());
    EXPECT_EQ(pointerTurn(), -90);
}

TEST_F(UserHelpPointersTest, TrainingAndMapObjectPointersKeepTheEarlierOnes) {
    objects.push_back({"prop:300001", std::make_shared<Entity>(3, 4, 20, "npc")});
    addButton("startTrainingBtn");
    // Actions joined by "&" pair up with the items at the same position: the training cursor takes
    // the button, the NPC cursor takes 300001, which is looked up as "prop:300001".
    help(72, {{"7201", "showTraingCursor&showNPCCursor", "startTrainingBtn&300001", "1"},
              {"7202", "showBuildingCursor", "220009", "1"},
              {"7203", "showSelectTraingCursor", "", "1"}});
    controller.showStepHelp(7201);
    // Both stay, where a plain target request would have replaced the first. Pointer 0 is above
    // the button at x 350, and the last stands over the NPC at y 496 - 20 = 476.
    ASSERT_EQ(controller.overlays().pointers.size(), 2u);
    EXPECT_EQ(controller.overlays().pointers[0]->localToGlobal({0, 0}).x, 350);
    EXPECT_EQ(pointerAt().y, kTile34.y - 20);
    EXPECT_TRUE(maskShown());
    // The mask has a single hole, and the later action has moved it from the button to the NPC's
    // tile.
    EXPECT_EQ(maskAt().x, kTile34.x);
    // The world pointer is recorded with the others and cleared with them.
    auto world = controller.getIsoUpCursor();
    // The test's own reference keeps the world pointer alive after the controller lets go of it,
    // so its arrow can still be asked whether it was disposed.
    EXPECT_EQ(world->isoStage(), iso.get());
    EXPECT_EQ(controller.overlays().worldPointers.size(), 1u);
    // With an empty item this step draws nothing here, so what remains to be seen is the clearing
    // of all earlier pointers and the mask.
    controller.showStepHelp(7203);
    EXPECT_TRUE(controller.overlays().pointers.empty());
    EXPECT_TRUE(controller.overlays().worldPointers.empty());
    EXPECT_TRUE(world->arrow()->disposed());
    EXPECT_FALSE(maskShown());
    log::Capture lines;
    controller.showStepHelp(7202);
    EXPECT_FALSE(controller.currentStepId()) << "no building 220009 on the map";
    EXPECT_TRUE(lines.contains("finds no building 220009")) << lines.text();
}

TEST_F(UserHelpPointersTest, TheDragDemonstrationGlidesTheHandOnceOrStopsOnAnUnknownName) {
    // Created before the step is shown, so that the hand's glide starts on the virtual clock.
    ScopedVirtualRuntime rt;
    addButton("pet_910101", 100, 100);
    addButton("prePetCeil4", 500, 300);
    help(73, {{"7301", "showDragMovtion", "pet_910101:prePetCeil4", "1"},
              {"7302", "showDragMovtion", "pet_910101:prePetCeil9", "1"}});
    controller.showStepHelp(7301);
    EXPECT_EQ(controller.helpState(), 1);
    // A copy of the pointer, because the hand is taken off its layer at the end and its last
    // position is still read afterwards.
    const DisplayObjectPtr hand = controller.overlays().hand;
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), tooltipLayer.get());
    // The glide runs from centre to centre: (100 + 50, 100 + 20) to (500 + 50, 300 + 20).
    EXPECT_EQ(hand->x(), 150);
    EXPECT_EQ(hand->y(), 120);
    at(rt, 2100);
    EXPECT_EQ(hand->parent(), nullptr) << "taken off at the end";
    EXPECT_EQ(hand->x(), 550);
    EXPECT_EQ(hand->y(), 320);
    // The first demonstration left the state at 1. Back at 0, the last check can show that a
    // failed one never raises it.
    controller.setHelpState(0);
    log::Capture lines;
    controller.showStepHelp(7302);
    EXPECT_FALSE(controller.currentStepId());
    EXPECT_EQ(controller.helpState(), 0);
    EXPECT_TRUE(lines.contains("finds no element prePetCeil9")) << lines.text();
}

TEST_F(UserHelpPointersTest, StepCursorTextsDrawTheirLastPointerAtTheActionItem) {
    DisplayObjectPtr senlin = addButton("pveMap:senlin", 600, 100);
    addButton("ui_main_button_pve", 20, 600);
    help(20001, {{"2000102", "onclick", "pveMap:senlin", "2_pveMap:se"},
                 {"2000103", "onclick", "0", "1"}});
    // This step's action item is "0", while the texts under test are passed to initCursor
    // directly.
    controller.setCurrentStep(2000103);
    controller.initCursor("0", "ui_main_button_pve");
    EXPECT_TRUE(controller.overlays().pointers.empty()) << "cursor 0 draws nothing";
    // An entry is a kind, an underscore and a name. The name has underscores of its own, so the
    // split belongs at the first one: kind 1 and "ui_main_button_pve", whose middle is 20 + 50 =
    // 70.
    controller.initCursor("1_ui_main_button_pve", "0");
    EXPECT_EQ(pointerAt().x, 70) << "the entries but no action item";
    controller.setCurrentStep(2000102);
    // Entries are separated by "|". The last pointer ends up on the action item, at the left edge
    // (600, 100 + 20), and not on the PVE button named by the last entry.
    controller.initCursor("2_pveMap:senlin|1_ui_main_button_pve", "pveMap:senlin");
    ASSERT_EQ(controller.overlays().pointers.size(), 1u);
    EXPECT_EQ(pointerTurn(), -90);
    EXPECT_EQ(pointerAt().x, 600);
    EXPECT_EQ(pointerAt().y, 120);
    EXPECT_TRUE(maskShown()) << "an onclick step whose enforcement is not 0";
    // The hole is centred on the action item, 600 + 50, and not on the arrow's tip at 600.
    EXPECT_EQ(maskAt().x, 650);
}

TEST_F(UserHelpPointersTest, AMoveMapStepGlidesTwiceUnderTheCoverAndEndsInTheCallback) {
    ScopedVirtualRuntime rt;
    help(74, {{"7401", "movemap", "0", "0"}, {"7402", "onclick", "x", "0"}});
    controller.setCurrentStep(7401);
    // Both texts are "0" and ask for no pointer; the step's action type alone starts the glide.
    controller.initCursor("0", "0");
    EXPECT_EQ(calls, std::vector<std::string>{"cover"});
    at(rt, 600);
    // Tile (24, 16) lies at scene (256, 640); (32, 24) at (256, 896).
    EXPECT_EQ(iso->mainContainer()->x(), -256);
    EXPECT_EQ(iso->mainContainer()->y(), -640);
    at(rt, 2400);
    EXPECT_EQ(controller.currentStepId(), 7401) << "still gliding";
    // The second glide leads from scene y 640 to 896 at the same x. The cover comes off and the
    // next step begins by this time, though neither had happened at 2400.
    at(rt, 2700);
    EXPECT_EQ(iso->mainContainer()->y(), -896);
    EXPECT_EQ(iso->currentY(), 896);
    EXPECT_EQ(calls, (std::vector<std::string>{"cover", "uncover"}));
    EXPECT_EQ(controller.currentStepId(), 7402);
}

TEST_F(UserHelpPointersTest, TheNewPlayersStartLoadsTheTutorialsArtLibrary) {
    MapConfig::getInstance().populate({{"assets_url", "/assets/"}});
    std::vector<std::string> urls;
    controller.pointerHost().loadArtLibrary = [&](const std::string& url) { urls.push_back(url); };
    UserHelpTable& helps = GameObjectManager::getInstance().userHelps();
    // This table belongs to a global manager that outlives the test, so it is emptied before use
    // and again at the end.
    helps.clear();
    auto tutorial = std::make_shared<UserHelp>();
    tutorial->id = 901;
    tutorial->isTutorial = true;
    UserHelpStep first;
    first.id = 90101;
    first.action_type = "onclick";
    tutorial->pushStep(first);
    helps.put(901, tutorial);
    // One below the tutorial's first step 90101, which marks a player who has not done any of it.
    player->userTutorialStepid = 90100;
    // The XML group is empty, so the tutorial comes from the table filled above.
    controller.init("<Group id=\"helps\"/>");
    ASSERT_EQ(urls.size(), 1u);
    // Searching backwards from position 0 tests for a prefix; what follows "v=" is left open.
    EXPECT_EQ(urls[0].rfind("/assets/UserHelpUI.anim?v=", 0), 0u) << urls[0];
    helps.clear();
}

}  // namespace
}  // namespace dvk::test
