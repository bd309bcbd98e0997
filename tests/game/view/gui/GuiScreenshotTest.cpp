#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "Screenshot.h"
#include "game/model/InitialGameArea.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/HomeMapLayout.h"

namespace dvk::testing {
namespace {

class GuiScreenshotTest : public HudTest {};

TEST_F(GuiScreenshotTest, TheHudInDefaultOverTheIsland) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/map.json");
    auto iso = std::make_shared<GameIsoStage>(1024, 768);
    HomeMapLayout layout{*iso};
    layout.layout(InitialGameArea::layoutText());
    stage.addChild(iso);
    HudHost h = host();
    h.zoomStage = [iso](double f) { iso->zoom(f); };
    hud = std::make_shared<GUI>(h);
    player->setLevel(6);
    player->coin = 12500;
    player->essence = 830;
    player->points = 45;
    player->setUserLevelAndMaxEnergy(450);
    player->setEnergy(14);
    start();
    hud->setState("DEFAULT");
    update();
    after(1000);
    iso->update(true);
    EXPECT_TRUE(matchesScreenshot(stage, "gui/hud_default_over_island"));
}

}  // namespace
}  // namespace dvk::testing
