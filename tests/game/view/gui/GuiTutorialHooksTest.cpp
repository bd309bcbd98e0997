// The HUD's tutorial hooks against the real step engine: each row arranges
// a running step, clicks a control and checks where the tutorial went and
// what opened.
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "game/control/help/UserHelpController.h"
#include "proxy/GameSession.h"

namespace dvk::testing {
namespace {

// Gives the HUD a real step controller with a help of four steps. The help service and the active
// session are global and refer to objects of this fixture, so TearDown() clears both before those
// objects go.
class GuiTutorialHooksTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        session = std::make_shared<GameSession>(Value::object());
        GameSession::setActiveSession(session);
        auto help = std::make_shared<UserHelp>();
        help->id = 777;
        // Steps follow each other in the order they are pushed: 77701 leads to 77702, and that to
        // 77703. The last two name the same item and differ only in enforcement, which is what
        // decides whether the bag may open.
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
        // The step is looked up on each call, so the HUD sees the controller's present state. The
        // early return for no running step comes first because the two values below are
        // dereferenced unchecked.
        h.tutorialStep = [this]() -> std::optional<HudTutorialStep> {
            if (!tutorial.currentStepId()) return std::nullopt;
            return HudTutorialStep{*tutorial.currentStepActionItem(),
                                   *tutorial.currentStepEnforcement()};
        };
        // Replaces the HUD that HudTest made with one that can read the step; this has to happen
        // before a case calls start().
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
        // An empty value means that no step is running after the click.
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
             // The level is raised inside the click because the loop sets it back to 1 just
             // before.
             player->setLevel(6);
             g.onPvpBtnClick();
         },
         std::nullopt, "arena"},
        {"bag without a step: the bag", 0, [](GUI& g) { g.onBagBtnClick(); }, std::nullopt, "bag"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one HUD and one controller, so the state, the opened screens, the level
        // and the step are put back before each click.
        hud->setState("DEFAULT");
        screens.opened.clear();
        player->setLevel(1);
        // Stopping first matters for the rows with step 0: they set no step, and one left by the
        // row before would still be running.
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

namespace dvk::testing {
namespace {

TEST_F(GuiTutorialHooksTest, TheWheelAndTheFullScreenButtonAgainstTheRealStep) {
    // Starting from the present host keeps the step lookup made in SetUp(); only the two
    // full-screen callbacks are replaced.
    HudHost h = hud->host();
    bool full = false;
    h.fullScreen = [&full] { return full; };
    // Both callbacks work on the same flag, so a toggle reads back what the last one set.
    h.setFullScreen = [&full](bool on) { full = on; };
    hud = std::make_shared<GUI>(h);
    struct Case {
        const char* what;
        int step;  // 0: none
        std::function<void(GUI&)> act;
        std::optional<int> after;
        bool zoomed, fullScreen;
    };
    const std::vector<Case> cases = {
        {"the wheel in a step: no zooming", 77701, [](GUI& g) { g.onMouseWheel(-1); }, 77701, false,
         false},
        {"the wheel without a step zooms", 0, [](GUI& g) { g.onMouseWheel(-1); }, std::nullopt,
         true, false},
        {"full screen in a step: on, then the next step", 77701,
         [](GUI& g) { g.onFullScreenToggle(); }, 77702, false, true},
        {"full screen without a step", 0, [](GUI& g) { g.onFullScreenToggle(); }, std::nullopt,
         false, true},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The button toggles, so each row has to begin outside full screen for a single press to
        // mean on.
        full = false;
        zooms.clear();
        tutorial.stopHelp();
        if (c.step) tutorial.setCurrentStep(c.step);
        c.act(*hud);
        EXPECT_EQ(tutorial.currentStepId(), c.after);
        // Only whether a zoom happened is compared, not its factor.
        EXPECT_EQ(!zooms.empty(), c.zoomed);
        EXPECT_EQ(full, c.fullScreen);
    }
}

// The new-player rows: the saved step 90100 starts help 901 at its first step.
TEST_F(GuiTutorialHooksTest, TheCampaignAndReturnHomeButtonsMoveTheNewPlayersTutorialOn) {
    struct Case {
        const char* what;
        bool newPlayer;
        std::function<void(GUI&)> act;
        std::optional<int> after;
        const char* opened;
        bool returnHomeTakesTheMouse;
    };
    const std::vector<Case> cases = {
        {"campaign in the tutorial: the next step, then the campaign", true,
         [](GUI& g) { g.onPveBtnClick(); }, 90102, "worldMap", true},
        {"campaign outside it: the campaign only", false, [](GUI& g) { g.onPveBtnClick(); },
         std::nullopt, "worldMap", true},
        {"return home in the tutorial: the next step, the button off", true,
         [](GUI& g) { g.onReturnHomeClick(); }, 90102, "", false},
        {"return home outside it", false, [](GUI& g) { g.onReturnHomeClick(); }, std::nullopt, "",
         true},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial.stop();  // ends the new-player mode of the case before
        // 90128 is a saved step from which init() starts no tutorial; the assertion below confirms
        // this for each row.
        player->userTutorialStepid = c.newPlayer ? UserHelpController::NEW_PLAYER_STEP : 90128;
        // The help holds two steps, so moving on from 90101 leads to 90102, the value that the
        // tutorial rows expect.
        tutorial.init(R"(<helps><help id="901">
            <step id="90101" action_type="onclick" action_item="ui_main_button_pve" enforcement="1"/>
            <step id="90102" action_type="onclick" action_item="ui_main_button_build" enforcement="1"/>
          </help></helps>)");
        ASSERT_EQ(tutorial.inHelpingForNewUser(), c.newPlayer);
        // Return home during the tutorial switches this button off, and the row after it expects
        // the button on, so each row starts with it enabled.
        hud->returnHomeButton()->setMouseEnabled(true);
        screens.opened.clear();
        c.act(*hud);
        EXPECT_EQ(tutorial.currentStepId(), c.after);
        // Only the first opened screen is compared, and an empty text stands for none.
        const std::string opened = screens.opened.empty() ? "" : screens.opened.front();
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(hud->returnHomeButton()->mouseEnabled(), c.returnHomeTakesTheMouse);
    }
}

}  // namespace
}  // namespace dvk::testing
