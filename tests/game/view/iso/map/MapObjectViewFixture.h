/*
 * Builds map-object views in a known state and records what they ask of their surroundings. SetUp
 * loads the database, hands the fakes to the context and fills the view links with callbacks that
 * append to the fixture's lists and counters. A test then calls garbage(), prop() or pet(), which
 * make a record, add it to the active player and put a view over it on the stage's map. After
 * acting on the view, the test reads the recordings. The links and the game objects are
 * singletons, so TearDown has to undo what SetUp set.
 */
#pragma once
// What the prop, pet and garbage view tests share: a small database (a
// stump and a rock, decorations, a road, a wall, the quest-givers, a raid
// gate, the signpost, a wolf), an active player, the home stage with its
// map and the real bars on a virtual clock, and recording fakes of the
// ports and of the views' links.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuildingViewFixture.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "game/util/AppConfig.h"
#include "game/view/iso/map/GameIsoPlayerGarbage.h"
#include "game/view/iso/map/GameIsoPlayerPet.h"
#include "game/view/iso/map/GameIsoPlayerProp.h"
#include "game/view/iso/map/GameMap.h"
#include "game/view/iso/map/MapObjectViewLinks.h"
#include "iso/IsoMapEntityEvents.h"
#include "iso/Tile.h"

namespace dvk::testing {

// The Rock's clean_output mixes usable pairs with an unknown field name, an entry without a colon
// and an amount that is not a number, so a reader of it meets each kind of bad entry between good
// ones. The raid's itemid names the Gate prop, and the Wolf's coin_destroy of 40 is the sum the
// pet sale test expects to be paid. Changing an id or amount here changes what those tests see.
inline constexpr const char* kMapObjectDatabase = R"(<dvk:database xmlns:dvk="urn:test">
<Group id="Level">
  <Level id="1" levelupexp="1000" power="30"/>
</Group>
<Group id="Garbage">
  <Garbage id="500001" type="garbage" name="Stump" grid="1_1" base_cache_key="Stump"
           clean_energy_cost="1" clean_output="wood:5,coin:3"/>
  <Garbage id="500002" type="garbage" name="Rock" grid="1_1" base_cache_key="Rock"
           clean_energy_cost="2" clean_output="gem0:2,nosuchfield:4,junk,coin:x,essence:1"/>
</Group>
<Group id="Prop">
  <Prop id="241001" type="1" name="Flowers" grid="1_1" base_cache_key="Flowers"/>
  <Prop id="241004" type="300" name="Elder" grid="1_1" base_cache_key="Elder"/>
  <Prop id="241005" type="300" name="Guard" grid="1_1" base_cache_key="Guard"/>
  <Prop id="241009" type="1" name="Gate" grid="1_1" base_cache_key="RaidGate"/>
  <Prop id="241010" type="1" name="Signpost" grid="1_1" base_cache_key="Biaozhi_0"/>
  <Prop id="251001" type="1001" name="Road" grid="1_1" base_cache_key="Road"/>
  <Prop id="252001" type="2001" name="Wall" grid="1_1" base_cache_key="Wall"/>
</Group>
<Group id="Raid">
  <Raid id="7" name="Cave" itemid="241009"/>
</Group>
<Group id="Pet">
  <Pet id="910101" name="Wolf" base_cache_key="Wolf" type="1" grid="1_1" coin_destroy="40"/>
</Group>
<Group id="Item">
  <Item id="100001" name="coin" type="coin"/>
  <Item id="100003" name="essence" type="essence"/>
  <Item id="100005" name="wood" type="wood"/>
  <Item id="100041" name="ruby" type="gem"/>
</Group>
</dvk:database>)";

// Records two calls and leaves the rest to FakeHomeMap, including the area name that tests set to
// choose the map's mode.
struct RecordingMap : FakeHomeMap {
    int cursorClears = 0;
    std::vector<MapObjectRefPtr> petMoves;
    void removeAllCursors() override { ++cursorClears; }
    void onPetMove(MapObjectRefPtr v) override { petMoves.push_back(std::move(v)); }
};

// Neither kind of box answers by itself: a message drops its callback, and a confirmation waits
// until the test calls lastOk. Both kinds of text go into one list in the order they were shown.
struct RecordingMessages : IMessageBoxService {
    std::vector<std::string> shown;
    std::function<void()> lastOk;
    void showMessage(const std::string& text, std::function<void()>) override {
        shown.push_back(text);
    }
    void showConfirm(const std::string& text, std::function<void()> ok, std::function<void()>,
                     const std::string&, const std::string&) override {
        shown.push_back(text);
        // Replaces the callback of an earlier confirmation, so lastOk belongs to the latest one.
        // It is empty until a confirmation has been shown, and calling it then would throw.
        lastOk = std::move(ok);
    }
};

// Serves as both the quest and the help service, so one object holds the state for either port. An
// empty step means that no help step is current.
struct RecordingQuests : IQuestService, IUserHelpService {
    std::optional<std::int32_t> step;
    std::vector<std::string> showing;
    bool complete10002 = false;
    int nextSteps = 0;
    std::vector<std::string> dialogs;
    std::optional<std::int32_t> currentStepId() const override { return step; }
    std::vector<std::string> showingQuestIds() const override { return showing; }
    bool isQuestComplete(const std::string& id) const override {
        // Any other quest id counts as not complete, whatever the flag says.
        return id == "10002" && complete10002;
    }
    void doNextStep() override { ++nextSteps; }
    void showQuestDialog(const std::string& npc) override { dialogs.push_back(npc); }
};

struct RecordingAnalytics : IAnalyticsService {
    std::vector<std::string> actions;
    void track(const std::string& category, const std::string& action) override {
        // Joined with a slash so that a test can compare both parts as one string.
        actions.push_back(category + "/" + action);
    }
};

// A text tip that only remembers its text and whether it was disposed.
struct FakeTip : IBuildingOverlay {
    std::string text;
    bool disposed = false;
    // There is nothing to draw, so code using the tip has to accept a null display.
    iso::IsoDisplayObjectPtr display() override { return nullptr; }
    void setAlpha(double) override {}
    void dispose() override { disposed = true; }
};

class MapObjectViewTest : public BuildingViewTest {
protected:
    // The base class goes first, because the stage, player and context used below are inherited. A
    // failed ASSERT here ends the setup, and the test body is then not run.
    void SetUp() override {
        BuildingViewTest::SetUp();
        auto r = GameObjectManager::getInstance().loadFromText(kMapObjectDatabase, "objects.xml");
        ASSERT_TRUE(r.ok) << r.error;
        context.setMap(&map);
        context.setMessages(&messages);
        context.setQuests(&quests);
        context.setHelp(&quests);
        context.setAnalytics(&analytics);
        ASSERT_TRUE(stage->gameMap().initializeLayout(R"(<Map width="24" height="24"/>)"));
        player->wood = 0;
        player->selfore = "ruby";
        // These callbacks capture the fixture, while the links object is a singleton that would
        // outlive it; TearDown destroys it for that reason.
        auto& l = links();
        l.onPropMove = [this](MapObjectRefPtr v) { propMoves.push_back(std::move(v)); };
        l.onGarbageMove = [this](MapObjectRefPtr v) { garbageMoves.push_back(std::move(v)); };
        l.refreshRoads = [this] { ++roadRefreshes; };
        l.refreshWalls = [this] { ++wallRefreshes; };
        l.openRaid = [this](std::int32_t id, bool state) {
            // Raid 7 is recorded as "7 level" when the flag is true and as "7 entry" when it is
            // false.
            raids.push_back(std::to_string(id) + (state ? " level" : " entry"));
        };
        l.setClearCursor = [this] { ++clearCursors; };
        l.makeTextTip = [this](iso::IsoMapEntity&, const std::string& text, std::uint32_t,
                               std::uint32_t) {
            auto tip = std::make_shared<FakeTip>();
            tip->text = text;
            // The fixture and the view share the tip, so a test can still read its text and
            // disposed flag after the view has dropped it.
            tips.push_back(tip);
            return tip;
        };
    }
    void TearDown() override {
        MapObjectViewLinks::destroyInstance();
        AvatarController::getInstance().clearWorkOrder();
        BuildingViewTest::TearDown();
    }
    static MapObjectViewLinks& links() { return MapObjectViewLinks::getInstance(); }

    // The land flag is set by hand on the view's tiles and on the view itself, so that the two
    // agree whatever land the player has bought. The tiles are read after addObject, once the view
    // stands on the map.
    template <class View, class Record>
    std::shared_ptr<View> place(std::shared_ptr<Record> record, bool expanded) {
        auto view = std::make_shared<View>(record);
        view->initialize();
        stage->gameMap().addObject(view);
        for (iso::Tile* t : view->tiles()) t->setExpaned(expanded);
        view->setInExpandedArea(expanded);
        return view;
    }
    std::shared_ptr<GameIsoPlayerGarbage> garbage(const std::string& itemid, int dataid, int x,
                                                  int y = 4) {
        auto r = std::make_shared<PlayerGarbage>();
        r->setItemid(itemid);
        r->setDataid(dataid);
        r->setGridX(x);
        r->setGridY(y);
        player->addGarbages(r);
        return place<GameIsoPlayerGarbage>(r, true);
    }
    // Props stand in row 6, apart from garbage in row 4 by default and pets in row 10, so equal x
    // values do not put different kinds on one tile.
    std::shared_ptr<GameIsoPlayerProp> prop(const std::string& itemid, int x, bool expanded = true,
                                            int dataid = 0) {
        auto r = std::make_shared<PlayerProp>();
        r->setItemid(itemid);
        // Without a dataid the id follows from the column: x 8 gives 708. Two props in the same
        // column would share an id unless the caller passes one.
        r->setDataid(dataid ? dataid : 700 + x);
        r->setGridX(x);
        r->setGridY(6);
        r->setDirection("SW");
        // The itemid has to be set before this question. A record whose prop() is null is kept
        // with the ordinary props.
        if (r->prop() && (r->prop()->isRoad() || r->prop()->isWall()))
            player->addRoad_walls(r);
        else
            player->addProps(r);
        return place<GameIsoPlayerProp>(r, expanded);
    }
    std::shared_ptr<GameIsoPlayerPet> pet(int status, int x = 10) {
        auto r = std::make_shared<PlayerPet>();
        r->setItemid("910101");
        r->setDataid(900 + x);
        r->setGridX(x);
        r->setGridY(10);
        player->addPets(r);
        auto view = place<GameIsoPlayerPet>(r, true);
        // Set after the view is on the map, so the view has to react to the change. A status that
        // takes the pet off the map can be tested this way too.
        r->setStatus(status);
        return view;
    }

    RecordingMap map;
    RecordingMessages messages;
    RecordingQuests quests;
    RecordingAnalytics analytics;
    // Filled by the link callbacks; pet moves are recorded in the map fake instead.
    std::vector<MapObjectRefPtr> propMoves, garbageMoves;
    std::vector<std::string> raids;
    std::vector<std::shared_ptr<FakeTip>> tips;
    int roadRefreshes = 0, wallRefreshes = 0, clearCursors = 0;
};

}  // namespace dvk::testing
