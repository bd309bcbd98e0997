// A new player's tutorial in the running program against its local gateway:
// after the two pages of the first speech, step 90102's masked pointer
// stands on the HUD's build button, the mask holds every click but the
// button's, and the button's click moves the tutorial on and takes the
// pointer and the mask away.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/ProgramRoot.h"
#include "ProgramSteps.h"
#include "game/GameRootView.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/NpcDialogPopup.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

// Sends one whole click as move, press and release at one stage point. It goes through the stage's
// own input, so whatever lies on top there gets it, which is what lets a mask hold it.
void click(Stage& stage, Point at) {
    stage.injectMouseMove(at.x, at.y);
    stage.injectMouseDown(at.x, at.y);
    stage.injectMouseUp(at.x, at.y);
}

// Works in the same global coordinates as the clicks: a box at x 100 with width 40 gives x 120.
Point centre(const DisplayObject& o) {
    const Rect b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// True when the click at the point lands on the object or inside it.
bool reaches(Stage& stage, Point at, const DisplayObject* what) {
    // The hit object may be a child of the wanted one, so the walk goes up through the parents. An
    // empty spot gives null and so false.
    for (DisplayObject* d = stage.objectUnder(at); d; d = d->parent())
        if (d == what) return true;
    return false;
}

// The steps run inside program.run(), long after the startup callback has returned. A failed
// ASSERT in a step leaves only that step; if it comes before the click, the tutorial stays on
// 90102 and the check on finished() reports it.
TEST(ProgramTutorialPointer, TheMaskedPointerLeavesOnlyTheBuildButtonToClick) {
    const fs::path root = test::freshProgramRoot("dvk-tutorial-pointer");
    DvkProgram program;
    test::ProgramSteps steps;
    // A second owner of the arrow: it can still be asked whether it was disposed once the tutorial
    // has dropped it.
    std::shared_ptr<ArrowTooltip> shown;
    program.onStartupComplete = [&steps, &shown](ProgramParts& parts) {
        UserHelpController& tutorial = parts.tutorial;
        steps.then(
            [&parts, &tutorial] {
                // The step id alone is not enough: the dialog must also be up, or the clicks would
                // not reach it.
                return tutorial.currentStepId() == 90101 && parts.npcDialog &&
                       DialogManager::getInstance().holds(parts.npcDialog.get());
            },
            [&parts] {
                // One click for each of the two pages.
                click(parts.stage, {512, 300});
                click(parts.stage, {512, 300});
            });
        steps.then(
            [&tutorial] { return tutorial.currentStepId() == 90102; },
            [&parts, &tutorial, &shown] {
                const DisplayObjectPtr build = parts.hud->getChildWithName("ui_main_button_build");
                ASSERT_TRUE(build);
                ASSERT_EQ(tutorial.overlays().pointers.size(), 1u);
                const auto& arrow = tutorial.overlays().pointers[0];
                shown = arrow;
                EXPECT_EQ(arrow->parent(), parts.rootView->tooltipContainer.get());
                const Rect b = build->getBounds(nullptr);
                // The arrow's local origin is its tip. For a button at x 100, y 500 and width 60
                // it must land on (130, 500), the middle of the top edge.
                const Point tip = arrow->localToGlobal({0, 0});
                EXPECT_NEAR(tip.x, b.x + b.width / 2, 0.5);
                EXPECT_NEAR(tip.y, b.y, 0.5);
                const DisplayObjectPtr& mask = tutorial.overlays().mask;
                ASSERT_TRUE(mask);
                EXPECT_EQ(mask->parent(), parts.rootView->dialogContainer.get());
                // Index 0 puts the mask beneath whatever else the dialog container holds.
                EXPECT_EQ(parts.rootView->dialogContainer->getChildIndex(mask.get()), 0);
                EXPECT_TRUE(reaches(parts.stage, centre(*build), build.get()));
                EXPECT_TRUE(reaches(parts.stage, {512, 300}, mask.get()))
                    << "the island takes no click";
                EXPECT_TRUE(reaches(parts.stage, centre(*parts.hud->bagButton()), mask.get()))
                    << "nor the bag button";
                // Comes last, since this click takes away the mask that the checks above need.
                click(parts.stage, centre(*build));
            });
        // Waits for any other step, not for 90103, so a wrong successor fails the check below
        // instead of leaving the test waiting.
        steps.then([&tutorial] { return tutorial.currentStepId() != 90102; },
                   [&tutorial, &shown] {
                       EXPECT_EQ(tutorial.currentStepId(), 90103);
                       EXPECT_TRUE(tutorial.overlays().pointers.empty());
                       ASSERT_TRUE(shown);
                       EXPECT_TRUE(shown->disposed());
                       EXPECT_EQ(shown->parent(), nullptr);
                       // The pointer list is emptied, but the mask object stays in overlays() and
                       // is only taken off its parent.
                       EXPECT_EQ(tutorial.overlays().mask->parent(), nullptr);
                   });
        // Holds at once, so the loop is told to quit in the same poll that ran the checks above.
        steps.then([] { return true; }, [] { Runtime::loop().quit(DvkProgram::EXIT_OK); });
        steps.start();
    };
    const int status = program.run(
        DVK_EXE_PATH, {"--headless", "--root", root.string(), "--settings",
                       (root / "assets/deploy/test.settings").string(), "--uid", "tutorial-pointer",
                       "--state", (root / "tutorial.state").string(), "--seconds", "60"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    // reached() counts from 0: a 2 means the wait for the step after 90102 never ended.
    EXPECT_TRUE(steps.finished()) << "stopped before step " << steps.reached();
    fs::remove_all(root);
}

}  // namespace
}  // namespace dvk
