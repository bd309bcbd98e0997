// The HUD's tutorial hooks against the real step engine: each row arranges
// a running step, clicks a control and checks where the tutorial went and
// what opened.
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "game/control/help/UserHelpController.h"
#include "proxy/GameSession.h"

namespace dvk::testing {
namespace {

class GuiTutorialHooksTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        session = std::make_shared<GameSession>(Value::object());
        GameSession::setActiveSession(session);
        auto help = std::make_shared<UserHelp>();
        help->id = 777;
        auto step = [&](int id, const char* type, const char* item, const char* enforcement) {
            UserHelpStep s;
            s.id = id;
            s.action_type = type;
            s.action_item = item;
            s.enforcement = enforcement;
            help->pushStep(s);
        };
        step(77701, "onclick", "ui_main_button_build", "1");
        step(77702, "onclick", "ui_main_button_bag", "1");
        step(77703, "onclick", "ui_shop", "1");
        step(77704, "onclick", "ui_shop", "0");
        tutorial.userHelps().put(777, help);
        services().setHelp(&tutorial);
        // The HUD reads the running step as the program gives it.
        HudHost h = host();
        h.tutorialStep = [this]() -> std::optional<HudTutorialStep> {
            if (!tutorial.currentStepId()) return std::nullopt;
            return HudTutorialStep{*tutorial.currentStepActionItem(),
                                   *tutorial.currentStepEnforcement()};
        };
        hud = std::make_shared<GUI>(h);
    }
    void TearDown() override {
        services().setHelp(nullptr);
        GameSession::setActiveSession(nullptr);
        HudTest::TearDown();
    }
    std::shared_ptr<GameSession> session;
    UserHelpController tutorial;
};

TEST_F(GuiTutorialHooksTest, EachHudRowMovesTheRealStepOn) {
    struct Case {
        const char* what;
        int step;  // 0: none
        std::function<void(GUI&)> click;
        std::optional<int> after;
        const char* opened;  // the screen the click opened, "" for none
    };
    const std::vector<Case> cases = {
        {"build in a step: the next step (the shop opens through its port)", 77701,
         [](GUI& g) { g.onBuildBtnClick(); }, 77702, ""},
        {"bag in the step naming it: next step, no bag", 77702, [](GUI& g) { g.onBagBtnClick(); },
         77703, ""},
        {"bag in another enforced step: nothing", 77703, [](GUI& g) { g.onBagBtnClick(); }, 77703,
         ""},
        {"bag in a free step: the bag", 77704, [](GUI& g) { g.onBagBtnClick(); }, 77704, "bag"},
        {"arena in a step: the help stops", 77701,
         [this](GUI& g) {
             player->setLevel(6);
             g.onPvpBtnClick();
         },
         std::nullopt, "arena"},
        {"bag without a step: the bag", 0, [](GUI& g) { g.onBagBtnClick(); }, std::nullopt, "bag"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hud->setState("DEFAULT");
        screens.opened.clear();
        player->setLevel(1);
        tutorial.stopHelp();
        if (c.step) tutorial.setCurrentStep(c.step);
        c.click(*hud);
        EXPECT_EQ(tutorial.currentStepId(), c.after);
        const std::string opened = screens.opened.empty() ? "" : screens.opened.front();
        EXPECT_EQ(opened, c.opened);
    }
}

}  // namespace
}  // namespace dvk::testing
