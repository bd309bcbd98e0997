// Picking through a real stage: presses and releases on the home stage,
// the tile pick, the pick on drawn pixels around the pointer, the near
// release, the tutorial's target and what closes the gate.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "RealTutorial.h"
#include "game/control/cursor/CursorController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/services/GameServices.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameIsoStage.h"
#include "iso/Tile.h"
#include "map/MapTestViews.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

// A building that counts its clicks.
class ClickBuilding : public iso::IsoBuilding {
public:
    using IsoBuilding::IsoBuilding;
    void onClick(const MouseEvent&) override { ++clicks; }
    int clicks = 0;
};

class ClickPet : public testing::TestPet {
public:
    using TestPet::TestPet;
    void onClick(const MouseEvent&) override { ++clicks; }
    int clicks = 0;
};

// The tutorial as its port gives it.
class HelpSteps : public IUserHelpService {
public:
    std::optional<std::string> currentStepEnforcement() const override { return enforcement; }
    std::optional<std::string> currentStepActionType() const override { return action; }
    const IIsoMapEntity* currentStepTarget() const override { return target; }
    std::optional<std::string> enforcement, action;
    const IIsoMapEntity* target = nullptr;
};

class PickingTest : public ::testing::Test {
protected:
    void SetUp() override {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(testing::kMapTestDatabase));
        GameObjectManager::getInstance().init(doc);
        ASSERT_TRUE(map().initializeLayout(R"(<Map width="24" height="24"/>)"));
        for (const auto& t : map().tiles()) t->setExpaned(true);
        stage.addChild(iso);
        // The tiles of the tests well inside the screen.
        iso->panBy(0, 300);
        services().setHelp(&help);
        picking.gates.popupActive = [this] { return popup; };
        picking.gates.areaState = [this] { return state; };
        picking.cameraDragging = [] { return false; };
        picking.start();
    }
    void TearDown() override {
        services().setHelp(nullptr);
        map().dispose();
    }
    GameMap& map() { return iso->gameMap(); }

    // A building whose skin is a w x h opaque picture standing on its
    // footprint's front corner.
    std::shared_ptr<ClickBuilding> building(int x, int y, int size, int w, int h) {
        auto r = views.record<PlayerBuilding>("1", 1, x, y);
        auto b = iso::IsoStaticEntity::create<ClickBuilding>(*r);
        b->setFootprint(size, size);
        skin(*b, w, h);
        map().addObject(b);
        b->moveToGrid(x, y);
        iso->update(true);
        return b;
    }
    void skin(iso::IsoMapEntity& e, int w, int h) {
        auto data = BitmapData::create(w, h, 0xFF806040);
        auto pic = std::make_shared<Bitmap>(data);
        pic->setPosition(-w / 2.0, -h);
        e.setDisplayObject(pic);
        e.setSprites({pic});
    }
    // The stage point over the middle of a tile.
    Point tileCentre(int x, int y) {
        iso::Pt3 a = iso::Map::gridToScreen({x, y}), b = iso::Map::gridToScreen({x + 1, y + 1});
        Point p = iso->scene()->container()->localToGlobal({(a.x + b.x) / 2, (a.y + b.y) / 2});
        Point back = iso->scene()->container()->globalToLocal(p);
        EXPECT_EQ(iso::Map::screenToGrid(back.x, back.y), GridPoint(x, y));
        return p;
    }
    void click(Point at, Point release) {
        stage.injectMouseMove(at.x, at.y);
        stage.injectMouseDown(at.x, at.y);
        stage.injectMouseMove(release.x, release.y);
        stage.injectMouseUp(release.x, release.y);
    }
    void click(Point at) { click(at, at); }

    Stage stage{1024, 768};
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(1024, 768);
    DisplayObjectMouseController picking{*iso};
    testing::MapTestViews views;
    HelpSteps help;
    bool popup = false;
    std::string state = "HOME";
};

TEST_F(PickingTest, ANearReleaseClicksTheTileOwner) {
    auto house = building(10, 10, 1, 20, 20);
    const Point p = tileCentre(10, 10);
    struct Case {
        const char* name;
        Point release;
        int clicks;
    };
    const Case cases[] = {
        {"same place", p, 1},
        {"20 pixels away", {p.x + 12, p.y + 8}, 1},
        {"21 pixels away", {p.x + 12, p.y + 9}, 0},
        {"21 pixels back", {p.x - 21, p.y}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        house->clicks = 0;
        click(p, c.release);
        EXPECT_EQ(house->clicks, c.clicks);
        // A far release leaves the entity marked until the next pick.
        EXPECT_EQ(house->isOver(), c.clicks == 0);
        EXPECT_EQ(picking.lastIsoMaoEntity(), c.clicks ? nullptr : house.get());
    }
    // Empty land clicks nothing and clears the mark.
    click(tileCentre(3, 3));
    EXPECT_EQ(picking.lastIsoMaoEntity(), nullptr);
    EXPECT_FALSE(house->isOver());
}

TEST_F(PickingTest, TheUpperPartOfATallBuildingIsHitByItsPixels) {
    auto tower = building(12, 12, 1, 40, 150);
    // Two tiles behind the tower's tile, over its picture.
    const Point p = tileCentre(10, 10);
    ASSERT_EQ(map().getTileAt(10, 10)->owner(), nullptr);
    click(p);
    EXPECT_EQ(tower->clicks, 1);
    // Transparent pixels do not count.
    auto* pic = static_cast<Bitmap*>(tower->displayObject().get());
    pic->bitmapData()->fillRect({0, 0, 40, 150}, 0x00000000);
    click(p);
    EXPECT_EQ(tower->clicks, 1);
    // Beyond three tiles the pixels are not looked at.
    pic->bitmapData()->fillRect({0, 0, 40, 150}, 0xFF000000);
    auto far = building(16, 16, 1, 40, 400);
    click(tileCentre(10, 10));
    EXPECT_EQ(far->clicks, 0);
}

TEST_F(PickingTest, APetOnARoadIsPickedRatherThanTheRoad) {
    auto road = views.prop("1001", 5, 1001, 8, 8);
    map().addObject(road);
    road->moveToGrid(8, 8);
    auto r = views.record<PlayerPet>("9", -1, 8, 8);
    auto pet = iso::IsoStaticEntity::create<ClickPet>(*r);
    pet->setFootprint(1, 1);
    map().addObject(pet);
    pet->moveToGrid(8, 8);
    ASSERT_EQ(map().getTileAt(8, 8)->uper(), pet.get());
    click(tileCentre(8, 8));
    EXPECT_EQ(pet->clicks, 1);
}

TEST_F(PickingTest, TheTutorialTargetDecides) {
    auto pointed = building(14, 10, 1, 30, 30);
    auto other = building(10, 10, 1, 30, 30);
    help.target = pointed.get();
    struct Case {
        const char* name;
        const char* enforcement;
        int otherClicks;
    };
    // Enforced: another building's tile gives nothing and only the pointed
    // building counts by its pixels; free ("0"): the tile pick is free.
    const Case cases[] = {{"enforced", "1", 0}, {"free", "0", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        help.enforcement = c.enforcement;
        other->clicks = pointed->clicks = 0;
        click(tileCentre(10, 10));
        EXPECT_EQ(other->clicks, c.otherClicks);
        click(tileCentre(14, 10));
        EXPECT_EQ(pointed->clicks, 1);
    }
    // Free step, nothing on the tile: only the pointed building by its
    // pixels, not a neighbour's.
    help.enforcement = "0";
    auto tall = building(12, 12, 1, 40, 150);
    click(tileCentre(10, 11));
    EXPECT_EQ(tall->clicks, 0);
}

// The same rule with the step and its target held by the real step
// engine: a finished construction makes its building the target.
TEST_F(PickingTest, TheRealStepEnginesTargetDecides) {
    auto pointed = building(14, 10, 1, 30, 30);
    auto other = building(10, 10, 1, 30, 30);
    testing::RealTutorial tutorial({{77701, "onclick", "building:1", "1"},
                                    {77702, "onclick", "building:1", "0"}});
    struct Case {
        const char* name;
        std::int32_t step;  // 0: none
        bool targeted;
        int otherClicks;
    };
    const Case cases[] = {
        {"an enforced step pointing at a building", 77701, true, 0},
        {"a free step pointing at a building", 77702, true, 1},
        {"an enforced step pointing at nothing", 77701, false, 1},
        {"no step", 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tutorial.engine.stop();
        tutorial.at(c.step);
        if (c.targeted) tutorial.engine.onBuildObject(*pointed, "");
        ASSERT_EQ(tutorial.engine.currentStepTarget(), c.targeted ? pointed.get() : nullptr);
        other->clicks = pointed->clicks = 0;
        click(tileCentre(10, 10));
        EXPECT_EQ(other->clicks, c.otherClicks);
        click(tileCentre(14, 10));
        EXPECT_EQ(pointed->clicks, 1);
        // A building named by no build step leaves the step where it is.
        EXPECT_EQ(tutorial.step(), c.step ? std::optional<std::int32_t>(c.step) : std::nullopt);
    }
}

TEST_F(PickingTest, PopupsPlacingAndTheGateClickNothing) {
    auto house = building(10, 10, 1, 20, 20);
    const Point p = tileCentre(10, 10);
    struct Case {
        const char* name;
        std::function<void()> set, reset;
    };
    const Case cases[] = {
        {"popup open", [&] { popup = true; }, [&] { popup = false; }},
        {"placing", [&] { state = "PLACING_BUILDING"; }, [&] { state = "HOME"; }},
        {"invading", [&] { state = "INVADE"; }, [&] { state = "HOME"; }},
        {"over special UI", [&] { picking.isOverSpecialUI = true; },
         [&] { picking.isOverSpecialUI = false; }},
        {"over the HUD", [&] { picking.setOverHud(true); }, [&] { picking.setOverHud(false); }},
        {"sea", [&] { map().getTileAt(10, 10)->isSea = 1; },
         [&] { map().getTileAt(10, 10)->isSea = -1; }},
        {"unbought land", [&] { map().getTileAt(10, 10)->setExpaned(false); },
         [&] { map().getTileAt(10, 10)->setExpaned(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        house->clicks = 0;
        c.set();
        click(p);
        EXPECT_EQ(house->clicks, 0);
        c.reset();
        click(p);
        EXPECT_EQ(house->clicks, 1);
    }
    // A special thing is picked on unbought land.
    map().getTileAt(10, 10)->setExpaned(false);
    house->setIsSpecialThing(true);
    house->clicks = 0;
    click(p);
    EXPECT_EQ(house->clicks, 1);
}

TEST_F(PickingTest, TheEnablingRuleAndTheProductionChoice) {
    struct Case {
        const char* name;
        std::string state;
        bool popup, modal, started;
    };
    bool modal = true;
    picking.gates.currentPopupModal = [&] { return modal; };
    const Case cases[] = {
        {"home", "HOME", false, true, true},
        {"idle", "IDLE", false, true, false},
        {"placing a pet", "PLACING_PET", false, true, false},
        {"invade keeps it", "INVADE", false, true, true},
        {"modal popup", "HOME", true, true, false},
        {"back home", "HOME", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state = c.state;
        popup = c.popup;
        modal = c.modal;
        picking.applyEnablingRule();
        EXPECT_EQ(picking.started(), c.started);
    }
    // Started, a non-modal popup leaves it on.
    popup = true;
    modal = false;
    picking.applyEnablingRule();
    EXPECT_TRUE(picking.started());
    popup = false;

    // A click on empty land with a production choice removes all cursors.
    auto& cursors = CursorController::instance();
    cursors.setCursorWithoutImage();
    cursors.setProduceCursor(Value(1), Value::object({{"id", 3}}), {});
    click(tileCentre(3, 3));
    EXPECT_FALSE(cursors.hasProduceCursor());
    EXPECT_TRUE(cursors.stack().empty());
}

TEST_F(PickingTest, OnOverIsoObjectMarksOneEntity) {
    auto a = building(10, 10, 1, 20, 20), b = building(12, 12, 1, 20, 20);
    picking.onOverIsoObject(*a);
    EXPECT_TRUE(a->isOver());
    picking.onOverIsoObject(*b);
    EXPECT_FALSE(a->isOver());
    EXPECT_TRUE(b->isOver());
    EXPECT_EQ(picking.lastIsoMaoEntity(), b.get());
    picking.stop();
    EXPECT_FALSE(b->isOver());
    EXPECT_EQ(picking.lastIsoMaoEntity(), nullptr);
}

}  // namespace
}  // namespace dvk
