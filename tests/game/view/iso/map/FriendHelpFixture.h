#pragma once
// What the friend-help tests of the building and garbage views share: help
// rewards and a few more kinds over the map-object fixture (a cottage, a
// mill and a stingy mill, a town hall, a camp, a stump), the visited friend,
// recording fakes of the confirmation bubble and the help walk, and views
// filed in the map's registries so that help entries can find them.

#include <memory>
#include <string>
#include <vector>

#include "MapObjectViewFixture.h"
#include "game/control/area/VisitFriendController.h"
#include "game/model/player/GameUtils.h"
#include "game/view/iso/map/FriendHelpLinks.h"
#include "game/view/iso/map/MapObjectTexts.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk::testing {

inline constexpr const char* kFriendHelpDatabase = R"(<dvk:database xmlns:dvk="urn:test">
<Group id="Building">
  <Building id="226" type="house" name="Cottage" total_construct_step="3" build_energy_cost="1"
            build_exp="1,1,1" input_id="330" base_cache_key="Cottage" grid="2_2" be_help_id="1"/>
  <Building id="213" type="industry" name="CoinMill" total_construct_step="1"
            base_cache_key="Mill" grid="2_2" be_help_id="1"/>
  <Building id="214" type="industry" name="StingyMill" total_construct_step="1"
            base_cache_key="Mill" grid="2_2" be_help_id="2"/>
  <Building id="260001" type="government" name="TownHall" total_construct_step="4"
            input_id="330" base_cache_key="TownHall" grid="2_2" be_help_id="1"/>
  <Building id="210002" type="military" name="Camp" total_construct_step="1"
            base_cache_key="Barracks" grid="2_2" be_help_id="1"/>
</Group>
<Group id="Product">
  <Product id="1000" type="coin" name="Slow" second_to_output="1000" output_exp="2"
           output_item1_id="100001" output_item1_qty="40"/>
  <Product id="331" type="coin" name="Toll" second_to_output="600" output_exp="3"
           output_item1_id="100001" output_item1_qty="25" output_item2_id="100003"
           output_item2_qty="4"/>
</Group>
<Group id="Garbage">
  <Garbage id="500003" type="garbage" name="Log" grid="1_1" base_cache_key="Stump"
           clean_energy_cost="1" clean_output="wood:2,gem0:1" be_help_id="1"/>
  <Garbage id="500004" type="garbage" name="Pebble" grid="1_1" base_cache_key="Rock"
           clean_energy_cost="1" clean_output="coin:1" be_help_id="2"/>
</Group>
<Group id="Help">
  <Help id="1" build="coin:5" speedup="coin:3,gem0:2" harvest="exp:4,coin:6" revive="coin:1"
        clean="wood:7,gem0:1"/>
  <Help id="2" build="0" speedup="0" harvest="" revive="0" clean="0"/>
</Group>
<Group id="Item">
  <Item id="100022" name="exp" type="exp"/>
  <Item id="100042" name="diamond" type="diamond"/>
</Group>
</dvk:database>)";

// The bubble as the helped object sees it: the friend it is for, whether it
// was disposed, and a sprite to be placed in the overlay layer.
struct FakeBubble : IHelpBubble {
    int friendId = 0;
    Value helpInfo;
    IHelp* object = nullptr;
    bool disposed = false;
    iso::IsoDisplayObjectPtr sprite = std::make_shared<iso::IsoSprite>();
    int gameuid() const override { return friendId; }
    iso::IsoDisplayObjectPtr display() override { return sprite; }
    void dispose() override { disposed = true; }
};

class FriendHelpTest : public MapObjectViewTest {
protected:
    void SetUp() override {
        MapObjectViewTest::SetUp();
        auto r = GameObjectManager::getInstance().loadFromText(kFriendHelpDatabase, "help.xml");
        ASSERT_TRUE(r.ok) << r.error;
        visited = std::make_shared<Player>();
        visited->gameuid = "9";
        visited->uid = "friend-9";
        visited->selfore = "diamond";
        GameObjectManager::getInstance().neighborPlayer = visited;
        auto& l = FriendHelpLinks::getInstance();
        l.makeConfirmBubble = [this](IHelp& object, const Value& user, const Value& helpInfo) {
            auto b = std::make_shared<FakeBubble>();
            b->friendId = user["gameuid"].toInt32();
            b->helpInfo = helpInfo;
            b->object = &object;
            bubbles.push_back(b);
            return b;
        };
        l.deleOneIhelpObject = [this](IHelp& object) { walkReports.push_back(&object); };
    }
    void TearDown() override {
        // Drops not yet thrown would delay the next test's.
        GameUtils::cancelPendingLoot();
        VisitFriendController::getInstance().clear();
        FriendHelpLinks::destroyInstance();
        GameObjectManager::getInstance().neighborPlayer.reset();
        MapObjectViewTest::TearDown();
    }

    // A building filed in the map's registries (help entries find it).
    std::shared_ptr<GameIsoPlayerBuilding> mapBuilding(const std::string& itemid, int steps,
                                                       int dataid,
                                                       const std::string& product = "0") {
        auto record = std::make_shared<PlayerBuilding>();
        record->setItemid(itemid);
        record->setDataid(dataid);
        const int n = static_cast<int>(views.size());
        record->setGridX(2 + 3 * (n % 7));
        record->setGridY(13 + 3 * (n / 7));
        record->setConstruct_step(steps);
        record->setDirection("SW");
        if (product != "0") record->startProduce(product);
        player->addPlayerBuilding(record);
        auto view = std::make_shared<GameIsoPlayerBuilding>(record);
        view->initialize();
        stage->gameMap().addObject(view);
        views.push_back(view);
        PlayerBuildingManager::getInstance().add(record);
        tick();
        return view;
    }
    // On the visited friend's island.
    void visiting() {
        home.mode = "NEIGHBOR";
        home.area = "NEIGHBOR";
        map.mode = "NEIGHBOR";
        map.area = "NEIGHBOR";
    }
    static Value friendRecord(int gameuid, const char* name) {
        return Value::object({{"gameuid", gameuid},
                              {"name", name},
                              {"photoSmall", std::string("http://photos/") + name + ".png"},
                              {"content", Value::array()}});
    }
    static Value helpList(std::initializer_list<int> dataids) {
        Value list = Value::array();
        for (int id : dataids) list.push(Value::object({{"dataid", id}}));
        return list;
    }
    static VisitFriendController& visits() { return VisitFriendController::getInstance(); }
    template <class View>
    bool pushVisit(const std::shared_ptr<View>& view, const char* type) {
        auto target = sharedAs<IVisitFriendHelp>(*view);
        return visits().pushOrder(std::make_shared<VisitFriendOrder>(target, type));
    }
    Value sentParams(std::size_t i) { return sender.sent.at(i)->params()[0]; }
    // Runs the 800 ms friend-help bar to its end.
    void runHelpBar() {
        advance(799);
        advance(1);
    }

    std::shared_ptr<Player> visited;
    std::vector<std::shared_ptr<FakeBubble>> bubbles;
    std::vector<IHelp*> walkReports;
};

}  // namespace dvk::testing
