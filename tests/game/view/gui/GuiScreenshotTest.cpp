/*
 * Draws the HUD over a laid-out island and compares the result with stored pictures. Each case
 * adds the island to the stage first, then builds a new GUI whose zoom callback drives that
 * island, and only then calls start(). Time is advanced and the island updated before the
 * comparison, so both have settled into the state that the picture records.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "HudTestSupport.h"
#include "Screenshot.h"
#include "game/model/InitialGameArea.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/gui/GuiCurrencyBar.h"
#include "game/view/iso/GameIsoStage.h"
#include "../iso/map/LaidOutMap.h"

namespace dvk::testing {
namespace {

class GuiScreenshotTest : public HudTest {};

TEST_F(GuiScreenshotTest, TheHudInDefaultOverTheIsland) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/map.json");
    auto iso = std::make_shared<GameIsoStage>(1024, 768);
    layOutMap(*iso);
    stage.addChild(iso);
    HudHost h = host();
    h.zoomStage = [iso](double f) { iso->zoom(f); };
    // This replaces the fixture's HUD and has to come before start(), so that the HUD started is
    // the one wired to the island.
    hud = std::make_shared<GUI>(h);
    // The English texts of the game, as the program shows them.
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/local/text_en.xml");
    std::stringstream file;
    file << in.rdbuf();
    const std::string all = file.str();
    // The marker is 9 characters long, so this is the position of the first character of the text
    // itself, which runs up to the closing "]]>".
    const auto from = all.find("<![CDATA[") + 9;
    AppConfig::text.populate(all.substr(from, all.find("]]>") - from));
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
    EXPECT_TRUE(matchesScreenshot(stage, "gui/hud_default_over_island"));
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
    EXPECT_TRUE(matchesScreenshot(stage, "gui/currency_and_steel_bars"));
    coins->dispose();
    steel->dispose();
    // The reset comes after both bars are disposed of, because the coin bar was built with an icon
    // from this factory.
    IconFactory::reset();
}

}  // namespace
}  // namespace dvk::testing
