/*
 * Checks what GuiController asks of the game's services when it opens the strengthen screen and
 * the PVE map. Small recording services take the calls, and the fixture registers them together
 * with an active player and a three-region campaign. The strengthen screen depends on the player's
 * time queue: without one a command is sent, with one the popup opens. The PVE map depends on the
 * campaign's island lists, which decide between a region and the overview.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "game/control/gui/GuiController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/services/ICommandSender.h"
#include "game/services/IGameRootService.h"
#include "game/services/IGuiScreens.h"
#include "game/services/IPetEquipmentService.h"
#include "proxy/IAmfCommand.h"

namespace dvk {
namespace {

// The island lists have gaps on purpose: 4 follows the first region, 7 to 10 lie between the
// second and third, and 13 comes after the last.
constexpr const char* kCampaign = R"(<dvk:database xmlns:dvk="urn:test">
<Group id="PveWorldMap">
  <PveWorldMap id="1" name="forest" island_ids="1,2,3"/>
  <PveWorldMap id="2" name="desert" island_ids="5,6"/>
  <PveWorldMap id="3" name="ice" island_ids="11,12"/>
</Group>
</dvk:database>)";

struct Sent : ICommandSender {
    std::vector<std::string> wires;
    void sendCommand(std::shared_ptr<IAmfCommand> c) override { wires.push_back(c->command()); }
};
struct Root : IGameRootService {
    int loading = 0;
    void showAreaLoading(const std::string&) override { ++loading; }
};
// Tab changes and showing go into one list, so a test can check that the tab is set before the
// popup is shown.
struct Strengthen : IPetEquipmentService {
    std::vector<std::string> calls;
    void strengthenChangeTab(const std::string& id) override { calls.push_back("tab" + id); }
    void showStrengthenPopup() override { calls.push_back("show"); }
};
// Both kinds of opening share one list. A row expecting "world" alone therefore also proves that
// no region was opened first.
struct Screens : IGuiScreens {
    std::vector<std::string> opened;
    void openWorldMap() override { opened.push_back("world"); }
    bool openPveRegion(std::int32_t id) override {
        opened.push_back("region" + std::to_string(id));
        return true;
    }
};

class GuiControllerTest : public ::testing::Test {
protected:
    // The services are given the addresses of the fixture's own members, so each test gets fresh
    // recorders with empty lists.
    void SetUp() override {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(kCampaign));
        GameObjectManager::getInstance().init(doc);
        GameObjectManager::getInstance().setActivePlayer(player);
        services().setCommands(&sent);
        services().setRoot(&root);
        services().setPetEquipment(&strengthen);
        services().setScreens(&screens);
    }
    std::shared_ptr<Player> player = std::make_shared<Player>();
    Sent sent;
    Root root;
    Strengthen strengthen;
    Screens screens;
};

TEST_F(GuiControllerTest, TheStrengthenScreenFetchesItsQueueOnceBehindTheLoadingScreen) {
    GuiController& gui = GuiController::getInstance();
    // The player has no time queue yet, so this sends the request and shows the loading screen but
    // must not open the popup.
    gui.openStrengthenPopup();
    EXPECT_EQ(root.loading, 1);
    EXPECT_EQ(sent.wires, std::vector<std::string>({"pet/UpdateEquipment"}));
    EXPECT_TRUE(strengthen.calls.empty());
    // The reply brought the queue: the next time opens at once.
    player->assignUserTimeQueue(Value::array(
        {Value::object({{"typeid", 1}, {"times", 0}, {"activatetime", 60}, {"updatetime", 1}})}));
    gui.openStrengthenPopup();
    EXPECT_EQ(sent.wires.size(), 1u);
    EXPECT_EQ(strengthen.calls, std::vector<std::string>({"tab", "show"}));
}

TEST_F(GuiControllerTest, ThePveMapOpensTheRegionOfTheIslandOrOfTheOneBefore) {
    // Ids are whole: island 1 is not in "11,12" nor 12 in "1,2,3". An
    // island that neither it nor the one before it finds in a region opens
    // the overview.
    const std::pair<std::optional<std::int32_t>, const char*> cases[] = {
        {2, "region1"},  {6, "region2"},  {7, "region2"}, {4, "region1"},
        {1, "region1"},  {11, "region3"}, {12, "region3"}, {13, "region3"},
        {9, "world"},    {std::nullopt, "world"}};
    // Island 4 is in no list, but 3 is in the first, so region 1 opens. For 9 neither 9 nor 8 is
    // listed, so the overview opens: the search goes back one island and does not carry on to 6.
    for (const auto& [island, opened] : cases) {
        SCOPED_TRACE(island ? std::to_string(*island) : "none");
        // Each row compares the whole list, so the openings of the row before must go.
        screens.opened.clear();
        GuiController::getInstance().openPveMap(island);
        EXPECT_EQ(screens.opened, std::vector<std::string>({opened}));
    }
}

}  // namespace
}  // namespace dvk
