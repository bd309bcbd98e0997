/*
 * Lets a building view run without a server or real time. SetUp() loads the database into the
 * game's singletons, plugs the fakes into the services and makes the player active; building()
 * then puts a record and its view on the stage. Time and state move separately: advance() moves
 * the clock and runs one stage frame, which drives the bars, while tick() runs the state pass that
 * makes a product harvestable. Commands stay unanswered until a test calls succeed() or fail(), so
 * late replies can be played. TearDown() has to undo what the singletons hold.
 */
#pragma once
// What the building view tests share: a small database (a house of three
// steps, a coin mill, the farm, barracks, an academy), an active player, the
// home stage with the real bars, a virtual clock, and recording fakes of the
// map mode, the shop's missing-resource screen, the command sender and the
// loot layer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/control/area/AvatarController.h"
#include "game/control/area/PlayerBuildingManager.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/services/GameServices.h"
#include "game/util/DateUtil.h"
#include "game/view/context/MapProgressBars.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "proxy/IAmfCommand.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayEvents.h"

namespace dvk::testing {

// The tests rely on these numbers. build_exp lists one reward per step, so house 224 gives 5, 10
// and 20. Ids refer across groups: output items to Item, map_item_id to Pet, and upgrade_cost to
// PetUpgradeCost. Item 999999 of product 326 is left undefined on purpose, for the broken pay-out.
inline constexpr const char* kBuildingDatabase = R"(<dvk:database xmlns:dvk="urn:test">
<Group id="Level">
  <Level id="1" levelupexp="1000" power="30"/>
</Group>
<Group id="Building">
  <Building id="224" type="house" name="House" total_construct_step="3" build_energy_cost="4"
            build_exp="5,10,20" population_add="5" population_limit_add="3" input_id="330"
            base_cache_key="House" grid="2_2"/>
  <Building id="225" type="house" name="Hut" total_construct_step="4" build_energy_cost="1"
            build_exp="5" base_cache_key="Hut" grid="2_2"/>
  <Building id="211" type="industry" name="CoinMill" total_construct_step="1" base_cache_key="Mill" grid="2_2"/>
  <Building id="212" type="industry" name="EssenceWell" total_construct_step="1" base_cache_key="Well" grid="2_2"/>
  <Building id="220001" type="industry" name="Farm" total_construct_step="1" base_cache_key="Farm" grid="2_2"/>
  <Building id="210001" type="military" name="Barracks" total_construct_step="1" base_cache_key="Barracks" grid="2_2"/>
  <Building id="300001" type="academy" name="Academy" total_construct_step="1" base_cache_key="Academy" grid="2_2"/>
  <Building id="230012" type="industry" name="Smelter" total_construct_step="3" base_cache_key="Smelter" grid="2_2"/>
  <Building id="400001" type="hero" name="HeroHall" total_construct_step="1" base_cache_key="Hero" grid="2_2"/>
</Group>
<Group id="Product">
  <Product id="323" type="coin" name="Coins" second_to_output="600" output_exp="5"
           output_item1_id="100001" output_item1_qty="100"/>
  <Product id="324" type="essence" name="Drops" second_to_output="600" output_item1_id="100003"
           output_item1_qty="50"/>
  <Product id="325" type="wood" name="Logs" second_to_output="600" output_item1_id="100005"
           output_item1_qty="30"/>
  <Product id="326" type="coin" name="Odd" second_to_output="600" output_item1_id="999999"
           output_item1_qty="7" output_item2_id="100001" output_item2_qty="9"/>
  <Product id="330" type="coin" name="Rent" second_to_output="600" output_item1_id="100001"
           output_item1_qty="20"/>
  <Product id="340" type="coin" name="Wheat" second_to_output="600" output_item1_id="100001"
           output_item1_qty="10"/>
  <Product id="320001" type="coin" name="product_320001" second_to_output="600"
           output_item1_id="100001" output_item1_qty="10"/>
  <Product id="600" type="pet" name="Recruit" map_item_id="910101" second_to_output="60"/>
</Group>
<Group id="Pet">
  <Pet id="910101" upgrade_cost="501,502" base_cache_key="Wolf" type="1" grid="1_1"/>
</Group>
<Group id="PetUpgradeCost">
  <PetUpgradeCost id="501" second_to_output="100"/>
  <PetUpgradeCost id="502" second_to_output="200"/>
</Group>
<Group id="Item">
  <Item id="100001" name="coin" type="coin"/>
  <Item id="100003" name="essence" type="essence"/>
  <Item id="100005" name="wood" type="wood"/>
  <Item id="100022" name="exp" type="exp"/>
</Group>
</dvk:database>)";

// The map mode and the area state the views read.
struct FakeHomeMap : IHomeMapService {
    // Plain fields, so a test can switch the mode or the area between two clicks.
    std::string mode = "HOME";
    std::string area = "HOME";
    std::string controllerState() const override { return mode; }
    std::string areaState() const override { return area; }
};

struct RecordingShop : IShopService {
    std::vector<std::vector<ResourceShortfall>> offers;
    void showNeedResource(const std::vector<ResourceShortfall>& s,
                          std::function<void(int)>) override {
        // Only the shortfalls are kept. The callback is dropped, so the player never answers the
        // offer.
        offers.push_back(s);
    }
};

struct RecordingSender : ICommandSender {
    // The commands are held here so that their responders are still alive when a test answers them
    // later. Answering removes nothing, so an index stays valid for the whole test.
    std::vector<std::shared_ptr<IAmfCommand>> sent;
    void sendCommand(std::shared_ptr<IAmfCommand> c) override { sent.push_back(std::move(c)); }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const auto& c : sent) n.push_back(c->command());
        return n;
    }
    void succeed(std::size_t i, Value data = Value::object()) {
        // The responder runs inside this call, so its effects can be checked on the next line.
        // at() throws if no command with that index was sent.
        sent.at(i)->responder()->result(data);
    }
    void fail(std::size_t i) {
        // Takes the fault path with a made-up code.
        sent.at(i)->responder()->fault(Value::object({{"code", Value("x")}}));
    }
};

struct RecordingLoot : ILootService {
    std::vector<LootDrop> drops;
    void showLootIcon(const LootDrop& item, double, double, double) override {
        // Kept in the order of arrival, which the pay-out tests check. The position arguments are
        // ignored.
        drops.push_back(item);
    }
};

struct RecordingPopups : IPopupService {
    // Set by a test to make the game believe that popups are open; showConfirm() does not raise
    // it.
    std::size_t active = 0;
    std::vector<std::string> confirms;
    std::size_t activeCount() const override { return active; }
    void showConfirm(ConfirmRequest r, bool, const std::string&) override {
        confirms.push_back(r.message);
    }
};

class BuildingViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto r = GameObjectManager::getInstance().loadFromText(kBuildingDatabase, "buildings.xml");
        // A fatal failure here ends SetUp() and skips the test body, so no test runs on a
        // half-loaded database.
        ASSERT_TRUE(r.ok) << r.error;
        // The virtual clock's own time is given as the database's time, so that the two agree when
        // production times are compared.
        DateUtil::setLocalTimeOffsetFromDatabase(Runtime::nowMs());
        context.setMap(&home);
        context.setShop(&shop);
        context.setCommands(&sender);
        context.setLoot(&loot);
        context.setPopups(&popups);
        player = std::make_shared<Player>();
        player->gameuid = "1";
        player->setMaxEnergy(0);
        // Enough for two steps of house 224 at 4 each: 10 - 4 - 4 leaves 2, too little for the
        // third. Tests that need more energy raise it.
        player->setEnergy(10);
        player->population = 15;
        // Leaves room for 5 people, exactly the population_add of house 224.
        player->populationmax = 20;
        player->coin = 0;
        player->exp = 0;
        GameObjectManager::getInstance().setActivePlayer(player);
        stage->setProgressBarFactory(makeMapProgressBar);
    }
    void TearDown() override {
        // The views go first, while the active player is still set.
        for (auto& v : views) v->dispose();
        views.clear();
        // The manager is a singleton and would otherwise carry this player into the next test.
        GameObjectManager::getInstance().setActivePlayer(nullptr);
    }

    // A building of the kind with its steps done, on the stage.
    std::shared_ptr<GameIsoPlayerBuilding> building(const std::string& itemid, int steps,
                                                    int dataid = 501,
                                                    const std::string& product = "0") {
        auto record = std::make_shared<PlayerBuilding>();
        record->setItemid(itemid);
        record->setDataid(dataid);
        // Columns 8, 11, 14 and so on. The buildings are 2 wide, so one column stays free between
        // neighbours. The count is read before the new view joins the list.
        record->setGridX(8 + 3 * static_cast<int>(views.size()));
        record->setGridY(8);
        record->setConstruct_step(steps);
        record->setDirection("SW");
        // Comes after the item id and the steps, so production starts on a finished building at
        // the current virtual time. "0" stands for no product.
        if (product != "0") record->startProduce(product);
        player->addPlayerBuilding(record);
        auto view = std::make_shared<GameIsoPlayerBuilding>(record);
        view->initialize();
        stage->addObject(view);
        views.push_back(view);
        // Without art no skin is made, so the test registers the record.
        PlayerBuildingManager::getInstance().add(record);
        // Brings the new record's state in line with its steps and product, so that a click right
        // after building() finds it up to date.
        tick();
        return view;
    }
    // Moves the clock on and runs one frame of the stage.
    void advance(double ms) {
        // The clock moves before the frame, so the frame sees the new time. It is a single frame
        // however large ms is, and no state pass follows: call tick() when a state has to change.
        runtime.advance(ms);
        frame();
    }
    void frame() {
        Event e(display_event::ENTER_FRAME);
        stage->dispatchEvent(e);
    }
    void tick() { PlayerBuildingManager::getInstance().onTick(); }
    AvatarController& avatar() { return AvatarController::getInstance(); }

    // Declared first so that the virtual clock is in place before the services and the stage are
    // made, and is removed after them.
    ScopedVirtualRuntime runtime;
    GameServices context;
    FakeHomeMap home;
    RecordingShop shop;
    RecordingSender sender;
    RecordingLoot loot;
    RecordingPopups popups;
    std::shared_ptr<Player> player;
    // building() adds its view to the stage held here. A test that wants another stage must
    // replace it before the first building(), and must set the bar factory again if it needs bars.
    std::shared_ptr<GameIsoStage> stage = std::make_shared<GameIsoStage>(1024, 768);
    std::vector<std::shared_ptr<GameIsoPlayerBuilding>> views;
};

}  // namespace dvk::testing
