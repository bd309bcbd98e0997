// A house under construction with its construction bar half way, and a farm
// with its ripe crop, drawn with the generated art.
#include "BuildingViewFixture.h"
#include "Screenshot.h"
#include "game/util/AppConfig.h"
#include "game/view/iso/map/BuildingViewLinks.h"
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

// Between two Build steps the site shows the look of the step it reached,
// never the grey footprint: the step's end asked for that look.
TEST_F(BuildingScreenshotTest, ASiteBetweenTwoBuildStepsShowsItsNextLook) {
    auto& symbols = SymbolRegistry::global();
    symbols.load(std::string(DVK_ART_DIR) + "/building/Building_2_2_0_SW.anim");
    std::vector<std::string> asked;
    BuildingViewLinks::getInstance().loadSkin = [&](GameIsoPlayerBuilding& view) {
        asked.push_back(view.cacheKey());
        // The library comes at once, as from the loader's cache.
        symbols.load(std::string(DVK_ART_DIR) + "/building/" + view.cacheKey() + ".anim");
        view.initialize();
    };
    Stage screen{320, 240};
    stage = std::make_shared<GameIsoStage>(320, 240);
    stage->setProgressBarFactory(makeMapProgressBar);
    screen.addChild(stage);
    auto house = building("224", 0);
    ASSERT_TRUE(house->hasSkin());
    house->onClick();
    advance(2000);
    ASSERT_EQ(house->playerBuilding()->construct_step(), 1);
    EXPECT_EQ(asked, std::vector<std::string>{"Building_2_2_1_SW"});
    EXPECT_TRUE(house->hasSkin()) << "the site shows its look, not the footprint";
    EXPECT_FALSE(house->showsPlaceholder());
    stage->centerOnIso(*house);
    stage->update(true);
    screen.render();
    EXPECT_TRUE(matchesScreenshot(screen, "house_between_two_build_steps",
                                  {.width = 320, .height = 240, .background = 0xFF3A6B35}));
    BuildingViewLinks::getInstance().loadSkin = nullptr;
    symbols.clear();
}

// The crop lies on the farm's field: the overlay is shifted by the skin's
// anchor, as the skin's own picture is.
TEST_F(BuildingScreenshotTest, AFarmShowsItsCropOnItsField) {
    auto& symbols = SymbolRegistry::global();
    symbols.load(std::string(DVK_ART_DIR) + "/building/Farm_1_SW.anim");
    symbols.load(std::string(DVK_ART_DIR) + "/harvest.json");
    Stage screen{320, 240};
    stage = std::make_shared<GameIsoStage>(320, 240);
    screen.addChild(stage);
    auto farm = building("220001", 1, 501, "320001");
    ASSERT_TRUE(farm->hasSkin());
    advance(601000);
    tick();
    ASSERT_EQ(farm->farmStatusCacheKey(), "product_320001_SW");
    ASSERT_TRUE(farm->farmPerformDisplayObj());
    stage->centerOnIso(*farm);
    stage->update(true);
    screen.render();
    const Rect skin = farm->displayObject()->getBounds(&screen);
    const Rect crop = farm->farmPerformDisplayObj()->getBounds(&screen);
    EXPECT_GE(crop.x, skin.x);
    EXPECT_LE(crop.x + crop.width, skin.x + skin.width);
    EXPECT_GE(crop.y + 8, skin.y) << "the ripe plants may stand a little above the roof";
    EXPECT_LE(crop.y + crop.height, skin.y + skin.height);
    EXPECT_TRUE(matchesScreenshot(screen, "farm_with_its_crop",
                                  {.width = 320, .height = 240, .background = 0xFF3A6B35}));
    symbols.clear();
}

}  // namespace
}  // namespace dvk::testing
