// A house under construction with its construction bar half way, drawn with
// the generated construction-site art.
#include "BuildingViewFixture.h"
#include "Screenshot.h"
#include "game/util/AppConfig.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::testing {
namespace {

class BuildingScreenshotTest : public BuildingViewTest {};

TEST_F(BuildingScreenshotTest, AHouseUnderConstructionShowsItsBar) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/building/Building_2_2_0_SW.anim");
    AppConfig::text.populate("buildingStatusClearing=Clearing\n");
    Stage screen{320, 240};
    stage = std::make_shared<GameIsoStage>(320, 240);
    stage->setProgressBarFactory(makeMapProgressBar);
    screen.addChild(stage);
    auto house = building("224", 0);
    ASSERT_TRUE(house->hasSkin());
    stage->centerOnIso(*house);
    house->onClick();
    advance(1000);
    ASSERT_TRUE(stage->constructionBar());
    stage->update(true);
    screen.render();
    EXPECT_TRUE(matchesScreenshot(screen, "house_under_construction",
                                  {.width = 320, .height = 240, .background = 0xFF3A6B35}));
    SymbolRegistry::global().clear();
    AppConfig::clear();
}

}  // namespace
}  // namespace dvk::testing
