// The program's popups, driven in the running program after its start-up:
// the back key's exit prompt from the generated art, and a server fault that
// puts the server-error popup in front of the open prompt.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../../support/ProgramRoot.h"
#include "Screenshot.h"
#include "game/Game.h"
#include "game/GameRootView.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/error/ServerErrorPopup.h"
#include "proxy/ProtocolServices.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/KeyboardEvent.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

// The program's frame inside the box (the map around it is another area's).
::testing::AssertionResult frameInsideLooksLike(Stage& stage, const Popup& box,
                                                const std::string& name) {
    stage.render();
    const double inset = 12;
    auto crop = stage.frameBuffer()->crop(
        {box.x() + inset, box.y() + inset, box.width() - 2 * inset, box.height() - 2 * inset});
    return testing::matchesScreenshot(Bitmap(crop), name);
}

TEST(ProgramPopups, TheBackKeyAsksAndAServerFaultShowsInFrontOfTheQuestion) {
    fs::path root = test::freshProgramRoot("dvk-popups");

    bool reached = false;
    DvkProgram program;
    bool faulted = false;
    TimerHandle fault;
    program.onStartupComplete = [&](ProgramParts& parts) {
        reached = true;
        PopupManager& popups = PopupManager::instance();

        KeyboardEvent back(KeyboardEvent::KEY_DOWN, Game::BACK_KEY);
        parts.stage.dispatchEvent(back);
        ASSERT_EQ(popups.activeCount(), 1u);
        auto* prompt = dynamic_cast<ConfirmPopup*>(popups.currentPopup().get());
        ASSERT_TRUE(prompt);
        EXPECT_TRUE(prompt->cancelButton()->visible());
        EXPECT_EQ(prompt->parent(), parts.rootView->popupContainer.get());
        EXPECT_EQ(parts.services.popups().activeCount(), 1u);
        EXPECT_TRUE(frameInsideLooksLike(parts.stage, *prompt, "program/exit_confirm"));

        // Once the start-up has completed: what the request proxy does on an
        // input/output error.
        fault = Runtime::scheduler().timeout(0, [&parts, prompt, &faulted] {
            faulted = true;
            PopupManager& popups = PopupManager::instance();
            ProtocolServices::current().showServerErrorPopup("input/output error");
            ASSERT_EQ(popups.activeCount(), 2u);
            auto* error = dynamic_cast<ServerErrorPopup*>(popups.currentPopup().get());
            ASSERT_TRUE(error);
            const auto& layer = *parts.rootView->popupContainer;
            EXPECT_EQ(layer.getChildIndex(error), layer.numChildren() - 1);
            EXPECT_LT(layer.getChildIndex(prompt), layer.getChildIndex(error));
            // The whole error popup, its Reload button included.
            parts.stage.render();
            const Rect box = error->getBounds(nullptr);
            ASSERT_GT(box.width, 0);
            ASSERT_TRUE(error->button());
            const Rect button = error->button()->getBounds(nullptr);
            EXPECT_GE(button.y, box.y);
            EXPECT_LE(button.y + button.height, box.y + box.height);
            EXPECT_TRUE(testing::matchesScreenshot(Bitmap(parts.stage.frameBuffer()->crop(box)),
                                                   "program/server_error_over_confirm"));
        });
    };
    int status = program.run(DVK_EXE_PATH,
                             {"--headless", "--root", root.string(), "--settings",
                              (root / "assets/deploy/test.settings").string(), "--frames", "5"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(faulted);
    fs::remove_all(root);
}

}  // namespace
}  // namespace dvk
