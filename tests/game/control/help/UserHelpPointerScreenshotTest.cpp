// The masked pointer of step 90102 on the HUD's build button over the
// island: the arrow stands above the button, the transparent mask lets the
// clicks reach the button only.
#include <fstream>
#include <sstream>

#include "../../view/gui/HudTestSupport.h"
#include "../../view/iso/map/LaidOutMap.h"
#include "Screenshot.h"
#include "game/control/help/UserHelpController.h"
#include "game/view/iso/GameIsoStage.h"

namespace dvk::testing {
namespace {

// Drives the tutorial controller through one masked pointer step on a fully built HUD, then checks
// the result by hit tests and by a picture. The test lays out the island, starts the HUD, and adds
// a dialog layer and a tip layer above both. Three hooks hand the controller those layers and the
// HUD's named elements. The step must be current before the pointer is asked for, and the hit
// tests run before time is advanced for the arrow's fade.
class UserHelpPointerScreenshotTest : public HudTest {};

TEST_F(UserHelpPointerScreenshotTest, TheMaskedPointerOnTheBuildButton) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/map.json");
    auto iso = std::make_shared<GameIsoStage>(1024, 768);
    layOutMap(*iso);
    stage.addChild(iso);
    HudHost h = host();
    h.zoomStage = [iso](double f) { iso->zoom(f); };
    hud = std::make_shared<GUI>(h);
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/local/text_en.xml");
    std::stringstream file;
    file << in.rdbuf();
    const std::string all = file.str();
    // The 9 is the length of the opening CDATA marker, so the text starts right behind it and ends
    // before the closing one.
    const auto from = all.find("<![CDATA[") + 9;
    AppConfig::text.populate(all.substr(from, all.find("]]>") - from));
    player->setLevel(3);
    player->coin = 2000;
    player->setUserLevelAndMaxEnergy(150);
    player->setEnergy(20);
    start();
    hud->setState("DEFAULT");
    hud->onGambleShow();
    auto dialogs = std::make_shared<DisplayContainer>();
    auto tips = std::make_shared<DisplayContainer>();
    stage.addChild(dialogs);
    stage.addChild(tips);
    // A dialog already queued stays above the mask.
    auto queued = std::make_shared<DisplayContainer>();
    dialogs->addChild(queued);

    UserHelpController tutorial;
    HelpPointerHost& p = tutorial.pointerHost();
    p.tooltipLayer = [&]() -> DisplayContainer* { return tips.get(); };
    p.dialogLayer = [&]() -> DisplayContainer* { return dialogs.get(); };
    p.registryElement = [this](const std::string& name) { return hud->getChildWithName(name); };
    auto help = std::make_shared<UserHelp>();
    help->id = 901;
    help->isTutorial = true;
    UserHelpStep step;
    step.id = 90102;
    step.action_type = "showMaskCusor";
    step.action_item = "ui_main_button_build";
    step.enforcement = "1";
    help->pushStep(step);
    tutorial.userHelps().put(901, help);
    tutorial.setCurrentStep(90102);
    tutorial.showMaskCusor("ui_main_button_build");

    // A target that can't be found ends the help and clears the current step, so a step still set
    // proves that the name was resolved.
    ASSERT_EQ(tutorial.currentStepId(), 90102) << "the HUD registers its build button";
    const DisplayObjectPtr build = hud->getChildWithName("ui_main_button_build");
    const DisplayObjectPtr& mask = tutorial.overlays().mask;
    ASSERT_EQ(mask->parent(), dialogs.get());
    // Index 0 puts the mask beneath the queued dialog, which was added to the same layer earlier.
    EXPECT_EQ(dialogs->getChildIndex(mask.get()), 0);
    const Rect b = build->getBounds(nullptr);
    auto reaches = [&](Point at, const DisplayObject* what) {
        // The hit may land on a nested child, so the walk goes up the parents until it meets the
        // object asked for.
        for (DisplayObject* d = stage.objectUnder(at); d; d = d->parent())
            if (d == what) return true;
        return false;
    };
    EXPECT_TRUE(reaches({b.x + b.width / 2, b.y + b.height / 2}, build.get()));
    EXPECT_TRUE(reaches({b.x + b.width / 2, b.y - 100}, mask.get()));
    EXPECT_TRUE(reaches({512, 300}, mask.get())) << "the island takes no click";
    update();
    after(400);  // the arrow has faded in
    iso->update(true);
    ScreenshotOptions whole;
    whole.width = 1024;
    whole.height = 768;
    EXPECT_TRUE(matchesScreenshot(stage, "help/masked_pointer_on_build_button", whole));
    tutorial.stop();
}

}  // namespace
}  // namespace dvk::testing
