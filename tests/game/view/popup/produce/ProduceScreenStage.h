/*
 * Gives the popup tests a stage, a player and a database whose prices they can calculate with.
 * SetUp loads the data and texts, connects the recorders, attaches the popup layer and creates the
 * player, and TearDown undoes the process-wide parts. A test then adds a building, opens a screen
 * on it, runs frames so that openings and closings take effect, and reads cells, commands and
 * offers back. Commands and shop offers are only recorded, so a test plays the shop's answer
 * itself by calling the stored completion.
 */
#pragma once
// The production screens on a real stage: the popup layer of a game root,
// the sample database with a test works (industry building 229001 listing
// five products, one of them 329001 at 100 coins and 2 energy) and a test
// factory (229002, seven products), a player, commands recorded instead of
// sent, the missing-resource offer recorded, and pictures read from the
// generated art.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../battle/FormationEditorStage.h"
#include "game/model/Pet.h"
#include "game/model/Product.h"
#include "game/model/player/ModelLookups.h"
#include "game/services/IShopService.h"
#include "game/view/gui/producePanel/GuiProduceIndustryPanel.h"
#include "game/view/gui/producePanel/GuiProducePetPanel.h"
#include "game/view/popup/BuildingUpGradePopup.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/popup/ProducePopupManager.h"
#include "game/view/popup/WorkInProgressPopup.h"

namespace dvk::test {

// Splices extra rows into the text of the sample database, loads the result through a temporary
// file and deletes that file. The function must return void because it uses ASSERT macros. A
// failed ASSERT leaves only this function, not the SetUp that called it.
inline void loadDatabaseWithTestWorks() {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml");
    std::stringstream all;
    all << in.rdbuf();
    std::string xml = all.str();
    // The new rows go directly in front of an existing building, which makes them its siblings in
    // the XML.
    const std::string buildingAnchor = "<Building id=\"200001\"";
    auto at = xml.find(buildingAnchor);
    ASSERT_NE(at, std::string::npos);
    // The ids in input_id and upgrade must match rows that are added here or already in the
    // sample. 229003 to 229005 share the upgrade rows 130 to 132, which cost 0, 500 and 900 coins
    // and open at levels 1, 10 and 12.
    xml.insert(
        at,
        "<Building id=\"229001\" name=\"TestWorks\" type=\"industry\" "
        "base_cache_key=\"Farm\" grid=\"2_2\" total_construct_step=\"1\" "
        "input_id=\"320001,320005,329001,320010,320011\"/>\n  "
        "<Building id=\"229002\" name=\"TestFactory\" type=\"industry\" "
        "base_cache_key=\"Farm\" grid=\"2_2\" total_construct_step=\"1\" "
        "input_id=\"320001,320002,320003,320004,320005,320010,320011\"/>\n  "
        "<Building id=\"229003\" name=\"TestHouse\" type=\"house\" "
        "base_cache_key=\"House\" grid=\"2_2\" total_construct_step=\"1\" "
        "upgrade=\"130,131,132\" input_id=\"329010,329011,329012\"/>\n  "
        "<Building id=\"229004\" name=\"TestHut\" type=\"house\" "
        "base_cache_key=\"House\" grid=\"2_2\" total_construct_step=\"1\" "
        "upgrade=\"130,131,132\" input_id=\"329010\"/>\n  "
        "<Building id=\"229005\" name=\"TestMill\" type=\"industry\" "
        "base_cache_key=\"Farm\" grid=\"2_2\" total_construct_step=\"1\" "
        "upgrade=\"130,131,132\" input_id=\"320001,329021,329022,329023,329024,329025\"/>\n  "
        "<BuildingUpgrade id=\"130\" coin_cost=\"0\" unlock_level=\"1\"/>\n  "
        "<BuildingUpgrade id=\"131\" coin_cost=\"500\" unlock_level=\"10\"/>\n  "
        "<BuildingUpgrade id=\"132\" coin_cost=\"900\" unlock_level=\"12\"/>\n  ");
    const std::string productAnchor = "<Product id=\"320001\"";
    // Searched only now, because the insertion above may have moved everything behind it.
    at = xml.find(productAnchor);
    ASSERT_NE(at, std::string::npos);
    // The row borrows the name product_320003, so it shows that product's label and picture under
    // its own id. Its 3725 seconds are 1 h 2 m 5 s, which makes all three parts of the time text
    // appear.
    xml.insert(at,
               "<Product id=\"329001\" name=\"product_320003\" type=\"coin\" "
               "second_to_output=\"3725\" output_item1_id=\"100001\" output_item1_qty=\"80\" "
               "building_level=\"1\" power_cost=\"2\" coin_cost=\"100\"/>\n  ");
    std::string outputs;
    // Read by the same index, so each product pairs one coin yield with one essence yield: 329010
    // gives 100 and 5, 329011 gives 150 and 8, 329012 gives 200 and 10.
    const int coins[] = {100, 150, 200}, essence[] = {5, 8, 10};
    for (int i = 0; i < 3; ++i)
        outputs += "<Product id=\"32901" + std::to_string(i) +
                   "\" name=\"product_320003\" type=\"coin\" second_to_output=\"600\" "
                   "output_item1_id=\"100001\" output_item1_qty=\"" +
                   std::to_string(coins[i]) + "\" output_item2_id=\"100003\" output_item2_qty=\"" +
                   std::to_string(essence[i]) + "\"/>\n  ";
    // Products 329021 to 329025, named after product_320001 to product_320005. All need building
    // level 2, so a mill of level 1 has only 320001 without that requirement from these rows.
    for (int i = 1; i <= 5; ++i)
        outputs += "<Product id=\"32902" + std::to_string(i) + "\" name=\"product_32000" +
                   std::to_string(i) +
                   "\" type=\"coin\" second_to_output=\"600\" output_item1_id=\"100001\" "
                   "output_item1_qty=\"10\" building_level=\"2\"/>\n  ";
    // The anchor is looked up again because 329001 now stands in front of it. It was found above
    // and has not been removed, so this search cannot fail.
    xml.insert(xml.find(productAnchor), outputs);
    // The process id in the name keeps test programs that run at the same time from overwriting
    // each other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("dvk-produce-db-" + std::to_string(::getpid()) + ".xml");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // load reads the file.
    std::ofstream(path) << xml;
    auto r = GameObjectManager::getInstance().load(path.string());
    // Removed before the result is checked, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(r.ok) << r.error;
}

// The offer to buy missing resources, recorded: its rows and completion.
struct RecordedShop : IShopService {
    // Keeps the completion without running it. A test sets the player's resources as if the
    // purchase had gone through and then calls done(0). Only the latest offer is kept, while the
    // counter covers them all.
    void showNeedResource(const std::vector<ResourceShortfall>& s,
                          std::function<void(int)> completion) override {
        shortfalls = s;
        done = std::move(completion);
        ++offers;
    }
    std::vector<ResourceShortfall> shortfalls;
    std::function<void(int)> done;
    int offers = 0;
};

// Test files use this class under local alias names, so each suite gets the same fixture. The
// helpers are public so that free functions such as office() can call them.
class ProduceScreenStage : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        loadDatabaseWithTestWorks();
        // The expected strings in the tests come from here, so a changed text must be changed
        // there too. {0} and {1} are filled in by the screens: "{0} level {1} needed" becomes
        // "Test works level 2 needed".
        AppConfig::text.populate(
            "server_error=Server error\nerrorMsg=Message:\nTestWorks=Test works\n"
            "TestFactory=Test factory\nBarracks=Barracks\nFarm=Farm\n"
            "requiresBuildingLevel={0} level {1} needed\npetProducePannelResource=Cost:\n"
            "industryProducePannelProduce=Yield:\nshibing_tip1=Health\nshibing_tip2=Attack\n"
            "shibing_tip3=Armour\nring=Ring\nshoes=Shoes\nbagsheet_3=Skill\nzhaomu=Recruit\n"
            "CritSkill_1=Cleave: hits two in a row\nCritSkill_8=Volley\n"
            "product_320001=Wheat\nproduct_320005=Corn\nproduct_320003=Barley\nproduct_320004="
            "Pumpkins\n"
            "product_320010=Logs\nproduct_320011=Essence\ntimeHour=h\ntimeMinute=m\n"
            "timeSencond=s\ntimeDay=d\nmoneyNotEnoughTips=Not enough gems\n"
            "workInProgressPopupFinish=Finish for {0} gems\nworkInProgressPopupFinish1=Finish\n"
            "pet_910101=Swordsman\ncoin=Coins\nupgrade_attack=Sharper blades\nclose=Close\n"
            "building_click_upgrade=Upgrade\nTestHouse=Test house\nMainCity=Main city\n"
            "expasionPopuptitle=New land\nextendButton=Buy land\n"
            "expasionPopupBond=Needs level {0}\nTechname_1=Cheaper building\nTech=Research\n"
            "Techname_2=Head start\nTechname_3=Coin yield\nTechname_4=Essence yield\n"
            "Techname_5=More energy\nTechname_6=More houses\nTechname_7=More farms\n"
            "Techname_10=Quick finish\nTechname_11=Sturdy walls\nTechname_12=Trade routes\n"
            "Techname_13=Keen scouts\nTechname_14=Deep wells\n"
            "requiresLevel=Requires level \nrequiresMainCityLevel=Main city level \n"
            "unlock_battle=a won campaign battle\nOffice=Office\n"
            "govermentPopupDes=The {0} needs staff\ngovermentPopupUnfinishTitle=Staff the offices\n"
            "askForhelpButton=Ask friends\nfinishConstructButton=Finish\n"
            "govermentUseMoneyButton=Hire for {0} gems\ngovermentShareReminderButton=Remind\n"
            "yisi=Clerk\n201001_job1=Scribe\n201001_job2=Treasurer\n201001_job3=Archivist\n"
            "201001_job4=Herald\n201001_job5=Steward\n");
        // The $ is replaced by a name: product_320003 gives
        // /assets/icon/industry/product_320003.png.
        MapConfig::getInstance().populate(
            {{"assets_url", "/assets/"},
             {"industryIcon_assets_url", "/assets/icon/industry/$.png"},
             {"petIcon_assets_url", "/assets/icon/pet/$.png"},
             {"gift_assets_url", "/assets/gift/$.png"},
             {"shop_assets_url", "/assets/shop"},
             {"govermentJobIcon_url", "/assets/icon/job/$.png"},
             {"npc_assets_url", "/assets/npcs/$.png"}});
        // The service is set for all images but points at a member of this fixture, so TearDown
        // has to clear it before the fixture goes away.
        Image::setLoadService(&pictures);
        for (const char* library : {"/ui.json", "/icons.json"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + library);
        context.setMessages(&boxes);
        context.setShop(&shop);

        // The layer is put on the stage before it is handed to the manager, so an opened popup has
        // a stage and the tests can use stage() to tell open from closed.
        popupLayer = std::make_shared<Sprite>();
        stage.addChild(popupLayer);
        PopupHost host;
        host.layer = popupLayer;
        host.stageWidth = 1000;
        host.stageHeight = 700;
        host.stage = &stage;
        PopupManager::instance().attach(host);
        ports.doNextStep = [this] { ++nextSteps; };
        // Reads the flag at each call, so a test can switch the tutorial on or off at any time
        // after SetUp.
        ports.inHelpingForNewUser = [this] { return tutorial; };

        player = &makePlayer();
        // The tests calculate from these values: after one 329001, for example, 900 coins and 8
        // energy remain.
        player->setLevel(5);
        player->coin = 1000;
        player->setEnergy(10);
    }
    // The popups are closed first, while the layer, the recorders and the player still exist. The
    // base class, which was set up first, is taken down last.
    void TearDown() override {
        PopupManager::instance().closeAll();
        Image::setLoadService(nullptr);
        Tween::killAll();
        CommandTest::TearDown();
    }

public:
    // The building is complete, because its step is set to the item's own total. Every building
    // gets the data id 42 and the same grid cell, so two of them in one test cannot be told apart
    // by either.
    std::shared_ptr<PlayerBuilding> building(const std::string& itemId, int level = 1) {
        auto b = std::make_shared<PlayerBuilding>();
        b->setItemid(itemId);
        b->setDataid(42);
        b->setGridX(9);
        b->setGridY(9);
        b->setLevel(level);
        b->setConstruct_step(b->total_construct_step());
        player->addPlayerBuilding(b);
        return b;
    }
    void addPet(const std::string& kind) {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(kind);
        player->pets().push_back(pet);
    }
    // The view is also kept in a member, so it outlives this call. The result is null for a
    // building without such a screen, and the frames run in that case too.
    std::shared_ptr<ProducePopup> open(const std::shared_ptr<PlayerBuilding>& b) {
        view = viewOf(MapObjectRef::Kind::Building, b);
        auto screen = ProducePopup::open(view);
        frames(2);
        return screen;
    }
    // The clock moves before the stage ticks, so each tick sees the new time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.advance(30);
            stage.tick();
        }
    }
    // Returns the cells of the page on display, not of all pages, and skips items of another type.
    // The pointers are not owned and last only as long as the grid keeps its cells.
    template <class Cell>
    std::vector<Cell*> cells(ProducePopup& s) {
        std::vector<Cell*> out;
        for (const auto& c : s.grid()->panelItems)
            if (auto* cell = dynamic_cast<Cell*>(c.get())) out.push_back(cell);
        return out;
    }
    std::vector<std::string> sent() { return proxy->names(); }
    // False for a null screen as well as for one that has left the stage.
    bool shown(const std::shared_ptr<ProducePopup>& s) const { return s && s->stage() != nullptr; }

    Stage stage{1000, 700};
    SpritePtr popupLayer;
    ArtPictures pictures;
    RecordedBoxes boxes;
    RecordedShop shop;
    Player* player = nullptr;
    std::shared_ptr<TestView> view;
    int nextSteps = 0;
    bool tutorial = false;
};

}  // namespace dvk::test
