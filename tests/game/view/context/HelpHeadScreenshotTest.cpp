// A friend's help bubble with its panel open over a house, drawn with the
// generated art.
#include "../iso/map/BuildingViewFixture.h"
#include "Screenshot.h"
#include "game/util/AppConfig.h"
#include "game/view/context/ConfirmHelpUserHeadContext.h"
#include "iso/IsoStageConstants.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::testing {
namespace {

// Places one bubble over a house, opens its panel, lets the fade run out on the fixture's clock
// and compares the drawn stage with a stored picture. Art and captions are loaded before the
// objects that use them are made, and the shared registry and texts are emptied last, after the
// bubble is disposed.
class HelpHeadScreenshotTest : public BuildingViewTest {};

TEST_F(HelpHeadScreenshotTest, AHelpBubbleWithItsPanelOpenOverAHouse) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/building/House_1_SW.anim");
    AppConfig::text.populate("accept=Accept\ncancel=Cancel\n");
    Stage screen{560, 300};
    // Takes the place of the fixture's stage and has the size of screen, so that centring on the
    // house centres it in the picture.
    stage = std::make_shared<GameIsoStage>(560, 300);
    screen.addChild(stage);
    auto house = building("224", 3);
    ASSERT_TRUE(house->hasSkin());
    stage->centerOnIso(*house);
    const Value lina = Value::object(
        {{"gameuid", 88}, {"name", "Lina"}, {"photoSmall", ""}, {"content", Value::array()}});
    auto bubble =
        std::make_shared<ConfirmHelpUserHeadContext>(lina, Value::array(), nullptr, stage.get());
    stage->addObject(bubble, iso::IsoStageConstants::OVERLAY_SCENE);
    // The house's height serves as z, which lifts the bubble to the top of the building.
    bubble->moveTo(house->x(), house->y(), house->height());
    // Opens the panel by a direct call, so no pointer has to be placed.
    bubble->showHelpDetail();
    advance(600);  // the panel has faded in
    ASSERT_EQ(bubble->status(), 1);
    // Brings the layers up to date after the move and the fade, before anything is drawn.
    stage->update(true);
    screen.render();
    EXPECT_TRUE(matchesScreenshot(screen, "help_bubble_open_over_house",
                                  {.width = 560, .height = 300, .background = 0xFF3A6B35}));
    bubble->dispose();
    SymbolRegistry::global().clear();
    AppConfig::clear();
}

}  // namespace
}  // namespace dvk::testing
