#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "HudTestSupport.h"
#include "Screenshot.h"
#include "game/model/InitialGameArea.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/gui/GuiCurrencyBar.h"
#include "game/view/gui/GuiFriendListBar.h"
#include "game/view/iso/GameIsoStage.h"
#include "../iso/map/LaidOutMap.h"

namespace dvk::testing {
namespace {

class GuiScreenshotTest : public HudTest {};

// The English texts of the game, as the program shows them.
void englishTexts() {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/local/text_en.xml");
    std::stringstream file;
    file << in.rdbuf();
    const std::string all = file.str();
    const auto from = all.find("<![CDATA[") + 9;
    AppConfig::text.populate(all.substr(from, all.find("]]>") - from));
}

// The screen only: the friend bar's slid-in panel lies past the right edge.
const ScreenshotOptions kScreen{.width = 1024, .height = 768};

TEST_F(GuiScreenshotTest, TheHudInDefaultOverTheIsland) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/map.json");
    auto iso = std::make_shared<GameIsoStage>(1024, 768);
    layOutMap(*iso);
    stage.addChild(iso);
    HudHost h = host();
    h.zoomStage = [iso](double f) { iso->zoom(f); };
    hud = std::make_shared<GUI>(h);
    englishTexts();
    player->setLevel(6);
    player->coin = 12500;
    player->essence = 830;
    player->points = 45;
    player->setUserLevelAndMaxEnergy(450);
    player->setEnergy(14);
    start();
    hud->setState("DEFAULT");
    // The activities have been read: the row keeps to the right edge.
    hud->onGambleShow();
    update();
    after(1000);
    iso->update(true);
    EXPECT_TRUE(matchesScreenshot(stage, "gui/hud_default_over_island", kScreen));
}

// The HUD makes its friend bar: slid in, only its tab shows at the right
// edge; the tab slides it out with its invite button, which the tutorial
// finds in the HUD's registry.
TEST_F(GuiScreenshotTest, TheHudsFriendBarSlidOutOverTheIsland) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/map.json");
    auto iso = std::make_shared<GameIsoStage>(1024, 768);
    layOutMap(*iso);
    stage.addChild(iso);
    HudHost h = host();
    h.zoomStage = [iso](double f) { iso->zoom(f); };
    hud = std::make_shared<GUI>(h);
    englishTexts();
    player->setLevel(6);
    start();
    hud->setState("DEFAULT");
    update();
    const auto& bar = hud->friendListBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent(), hud.get());
    EXPECT_EQ(bar->status(), 0);
    EXPECT_EQ(bar->x(), 1024 - GuiFriendListBar::buttonWidth);
    ASSERT_TRUE(bar->part("b6"));
    EXPECT_EQ(hud->getChildWithName("inviteFriendBtn"), bar->part("b6"));
    // The tab, as a player clicks it.
    stage.renderChanges();
    const Rect tab = bar->part("b")->getBounds(&stage);
    stage.injectMouseMove(tab.x + tab.width / 2, tab.y + tab.height / 2);
    stage.injectMouseDown(tab.x + tab.width / 2, tab.y + tab.height / 2);
    stage.injectMouseUp(tab.x + tab.width / 2, tab.y + tab.height / 2);
    EXPECT_EQ(bar->status(), 1);
    EXPECT_EQ(bar->x(), 1024 - bar->width());
    after(1000);
    iso->update(true);
    EXPECT_TRUE(matchesScreenshot(stage, "gui/hud_friend_bar_open", kScreen));
    // In battle and on the campaign map the bar is away.
    for (const char* away : {"BATTLE", "SELECT_MAP"}) {
        hud->setState(away);
        EXPECT_FALSE(bar->visible()) << away;
    }
    hud->setState("NEIGHBOR");
    EXPECT_TRUE(bar->visible());
}

// The self-drawn bars a HUD would place: a coin bar and the steel bar,
// beside the HUD on the island.
TEST_F(GuiScreenshotTest, TheSelfDrawnCurrencyAndSteelBarsBesideTheHud) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/map.json");
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/icons.json");
    auto iso = std::make_shared<GameIsoStage>(1024, 768);
    layOutMap(*iso);
    stage.addChild(iso);
    HudHost h = host();
    h.zoomStage = [iso](double f) { iso->zoom(f); };
    hud = std::make_shared<GUI>(h);
    player->coin = 12500;
    start();
    hud->setState("DEFAULT");
    update();
    auto coins = GameStatBar::create<GuiCurrencyBar>(IconFactory::getCoinIcon(24), 140, 33);
    coins->setPosition(110, 70);
    coins->setCurrencyValue(12500);
    auto steel = GameStatBar::create<GuiSteel>();
    steel->setPosition(110, 110);
    steel->setCurrencyValue(340);
    stage.addChild(coins);
    stage.addChild(steel);
    after(1000);
    iso->update(true);
    EXPECT_TRUE(matchesScreenshot(stage, "gui/currency_and_steel_bars", kScreen));
    coins->dispose();
    steel->dispose();
    IconFactory::reset();
}

}  // namespace
}  // namespace dvk::testing
