/*
 * Calls the HUD's click handlers one by one and compares everything each click set off with one
 * expected string. The fixture puts an active GameSession on top of the shared HUD support, whose
 * fakes record opened screens, shop calls, confirmations, tutorial steps and analytics. Tests that
 * use the shared HUD call start() first, while the PVE gate test builds its own GUI from a host
 * with replaced callbacks. The remaining tests look at named controls, what a shop click leaves
 * behind, and the layout of the activity row.
 */
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/components/ui/HBox.h"
#include "proxy/GameSession.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk::testing {
namespace {

class GuiButtonsTest : public HudTest {
protected:
    // The base set-up runs first, then the session becomes active, so a session is in place before
    // a test body calls start().
    void SetUp() override {
        HudTest::SetUp();
        session = std::make_shared<GameSession>(Value::object());
        GameSession::setActiveSession(session);
    }
    // Takes the steps of SetUp in reverse, so the global active session is gone before the base
    // fixture is torn down.
    void TearDown() override {
        GameSession::setActiveSession(nullptr);
        HudTest::TearDown();
    }
    // Everything the click reached, in one line.
    std::string outcome() const {
        // Parts are joined in this fixed order, not in the order the calls happened, so an
        // expected string proves what was reached but not which came first. Counters add one word
        // however high they are: two shop openings would still read "shop". An empty string means
        // that nothing recorded here was reached.
        std::string out;
        auto add = [&](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
        for (const auto& s : screens.opened) add(s);
        if (shop.shops) add("shop");
        for (const auto& o : shop.offers) add("offer:" + o);
        for (const auto& c : messages.confirms) add("confirm:" + c);
        if (formations.opened) add("formation");
        if (formations.preBattleOpened) add("pre-battle formation");
        if (quests.nextSteps) add("nextStep");
        if (quests.stops) add("stopHelp");
        for (const auto& a : analytics.actions) add(a);
        return out;
    }
    std::shared_ptr<GameSession> session;
};

TEST_F(GuiButtonsTest, EachClickPassesItsGates) {
    struct Case {
        const char* what;
        // Runs after the loop has reset the shared state and just before the click, so it can
        // override any of those defaults.
        std::function<void()> arrange;
        std::function<void(GUI&)> click;
        const char* expected;
    };
    const Case cases[] = {
        {"build at home", [] {}, [](GUI& g) { g.onBuildBtnClick(); }, "shop build_btn_click"},
        {"build on a campaign map", [this] { hud->setState("SELECT_MAP"); },
         [](GUI& g) { g.onBuildBtnClick(); }, ""},
        {"build in a help step",
         [this] {
             // The step is enforced and names another control, yet the build click still opens the
             // shop and also moves the step on. Compare the bag, which an enforced step for
             // another control blocks.
             step = HudTutorialStep{"x", "1"};
         },
         [](GUI& g) { g.onBuildBtnClick(); }, "shop nextStep build_btn_click"},
        {"bag", [] {}, [](GUI& g) { g.onBagBtnClick(); }, "bag bag_btn_click"},
        {"bag in the step that names it",
         [this] {
             // When the step names the bag button, the click moves the tutorial on and the bag
             // screen does not open, hence no "bag" in the result.
             step = HudTutorialStep{"ui_main_button_bag", "1"};
         },
         [](GUI& g) { g.onBagBtnClick(); }, "nextStep bag_btn_click"},
        {"bag in another enforced step",
         [this] {
             // An enforced step for another control swallows the click before the analytics action
             // is sent, so the result is empty.
             step = HudTutorialStep{"ui_shop", "1"};
         },
         [](GUI& g) { g.onBagBtnClick(); }, ""},
        {"bag in a free step",
         [this] {
             // Same item as the case above, but "0" instead of "1" makes the step free: the bag
             // opens and the step is not advanced.
             step = HudTutorialStep{"ui_shop", "0"};
         },
         [](GUI& g) { g.onBagBtnClick(); }, "bag bag_btn_click"},
        {"PVP at level 5", [this] { player->setLevel(5); }, [](GUI& g) { g.onPvpBtnClick(); },
         "confirm:arena from level 6 pvp_btn_click"},
        {"PVP at level 6 in a step",
         [this] {
             // Level 6 is the first that opens the arena; at level 5 the same click ends in a
             // confirmation. The default-made step still counts as a running one, unlike an empty
             // optional, and so the click stops the help.
             player->setLevel(6);
             step = HudTutorialStep{};
         },
         [](GUI& g) { g.onPvpBtnClick(); }, "arena stopHelp pvp_btn_click"},
        {"PVE bar without a lock", [] {}, [](GUI& g) { g.onPveTimeClick(); }, ""},
        {"PVE bar with a lock running",
         [this] {
             // The lock began 10 seconds ago and lasts 600, so it is still running at the click.
             // The loop does not undo it, so the case without a lock has to stay ahead of this
             // one.
             setPveLock(nowSeconds() - 10, 600);
             hud->showpvetime();
         },
         [](GUI& g) { g.onPveTimeClick(); }, "cleanTimeQueue4"},
        {"coins", [] {}, [](GUI& g) { g.onBuyCurrencyClick("coin"); }, "offer:coin:1000"},
        {"coins on qq_pengyou", [this] { session->sns_id = "qq_pengyou"; },
         [](GUI& g) { g.onBuyCurrencyClick("coin"); }, ""},
        {"essence on qq_pengyou", [this] { session->sns_id = "qq_pengyou"; },
         [](GUI& g) { g.onBuyCurrencyClick("essence"); }, ""},
        {"energy on qq_pengyou", [this] { session->sns_id = "qq_pengyou"; },
         [](GUI& g) { g.onBuyEnergyClick(); }, "offer:energy:1"},
        {"formation", [] {}, [](GUI& g) { g.onZhenFaBtnClick(); }, "formation zhenfa_click"},
        {"equipment", [] {}, [](GUI& g) { g.onEquipmentBtnClick(); },
         "equipment equipment_switch_click"},
        {"PVE without an island", [] {}, [](GUI& g) { g.onPveBtnClick(); },
         "worldMap pve_btn_click"},
        {"previous map with no page shown", [] {}, [](GUI& g) { g.onPrevMapClick(); }, ""},
    };
    // One HUD serves all the cases, which is why the loop has to put back whatever an earlier case
    // changed.
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the SELECT_MAP state of the campaign case, in which the build click does nothing.
        hud->setState("DEFAULT");
        screens.opened.clear();
        // A fresh recorder clears the shop count and the offers together.
        shop = RecordingShop{};
        messages.confirms.clear();
        formations.opened = 0;
        quests.nextSteps = quests.stops = 0;
        analytics.actions.clear();
        step.reset();
        // Takes back the qq_pengyou id, under which the coin and essence offers are held back but
        // the energy offer is not.
        session->sns_id = "mobile";
        player->setLevel(1);
        c.arrange();
        c.click(*hud);
        EXPECT_EQ(outcome(), c.expected);
    }
}

TEST_F(GuiButtonsTest, TheBuildClickRemembersTheShopTabAndDropsTheCursors) {
    start();
    hud->onBuildBtnClick();
    // The chosen tab is kept in the store under this key, so it outlasts the click itself.
    EXPECT_EQ(store->get("shopMenuIndex_new").toInt32(), 1);
    EXPECT_EQ(cursorsRemoved, 1);
}

TEST_F(GuiButtonsTest, ControlsHaveTheirCaptionsAndRegistryNames) {
    start();
    // The casts are not checked, so pass only a container that has a text field named "text".
    auto caption = [](const DisplayObjectPtr& b) {
        return std::static_pointer_cast<DisplayContainer>(b)->getChild<TextField>("text")->text();
    };
    EXPECT_EQ(caption(hud->buildButton()), "Shop");
    EXPECT_EQ(hud->getChildWithName("ui_main_button_build"), hud->buildButton());
    EXPECT_EQ(hud->getChildWithName("ui_main_button_map"), hud->zfButton());
    EXPECT_EQ(hud->getChildWithName("quest_npc2"), hud->questIcon());
    EXPECT_EQ(hud->getChildWithName("ui_main_dailyReward"), hud->pointsBox());
    // A name without a control gives null, the same answer as for a name nobody ever used.
    EXPECT_EQ(hud->getChildWithName("ui_setting_button_zoomin"), nullptr);
    EXPECT_EQ(hud->getChildWithName("never registered"), nullptr);
    EXPECT_TRUE(GameSkinButtonManager::getInstance().isRegistered(hud->coinBar()));
    // A second element under a name replaces the first; nothing empties it.
    auto other = std::make_shared<DisplayContainer>();
    hud->pushChildMapWithName("ui_main_button_build", other);
    EXPECT_EQ(hud->getChildWithName("ui_main_button_build"), other);
    hud->pushChildMapWithName("ui_main_button_build", nullptr);
    EXPECT_EQ(hud->getChildWithName("ui_main_button_build"), nullptr);
}

TEST_F(GuiButtonsTest, ThePveGateOfTheQuestScreens) {
    struct Case {
        const char* what;
        // No list at all and an empty list are separate inputs; both keep the gate shut.
        std::optional<std::vector<std::string>> showing;
        bool completed10020;
        const char* environment;
        bool expected;
    };
    // The gate opens when 10020 is showing or completed, when 10023 is showing, or in the dev
    // environment. Showing 10021 and 10022 is not enough: {"10021"} passes only because 10020 is
    // completed.
    const Case cases[] = {
        {"no list", std::nullopt, false, "", false},
        {"an empty list", std::vector<std::string>{}, false, "", false},
        {"only 10021 and 10022", std::vector<std::string>{"10021", "10022"}, false, "", false},
        {"10020 completed", std::vector<std::string>{"10021"}, true, "", true},
        {"10020 showing", std::vector<std::string>{"10020"}, false, "", true},
        {"10023 showing", std::vector<std::string>{"10001", "10023"}, false, "", true},
        {"dev", std::nullopt, false, "dev", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HudHost h = host();
        // Both callbacks hold the loop's case by reference, which works because the GUI using them
        // is created and destroyed within the same round.
        h.showingQuestIds = [&] { return c.showing; };
        h.questCompleted = [&](const std::string& id) { return id == "10020" && c.completed10020; };
        session->setEnvironment(c.environment);
        // A GUI built straight from the host is enough for this check; start() is not called.
        GUI gate(h);
        EXPECT_EQ(gate.checkPveButton(), c.expected);
    }
}

TEST_F(GuiButtonsTest, TheActivityRowTakesTheGiftBagAndKeepsToTheRightEdge) {
    start();
    hud->openActive(100);
    hud->openActive(7);
    ASSERT_EQ(hud->activityRow()->numChildren(), 2);
    // This call adds no child of its own: the row is still two wide below, and one child is left
    // once 100 is closed.
    hud->onGambleShow();
    // The row's left edge moves by 84 for each child, so that its right end stays at 1034: 1034 -
    // 168 = 866 with two children, 1034 - 84 = 950 with one.
    EXPECT_DOUBLE_EQ(hud->activityRow()->x(), 1024 + 10 - 84 * 2);
    hud->closeActive(100);
    EXPECT_EQ(hud->activityRow()->numChildren(), 1);
    EXPECT_DOUBLE_EQ(hud->activityRow()->x(), 1024 + 10 - 84);
    hud->closeActive(100);  // not in the row any more: ignored
    // Removes the one child left, which was opened as activity 7.
    hud->removieloginactivity();
    EXPECT_EQ(hud->activityRow()->numChildren(), 0);
    // Measured from the top bar as it stands, so a change in that bar's height does not break the
    // check.
    const double topBottom = hud->topBar()->y() + hud->topBar()->height();
    EXPECT_DOUBLE_EQ(hud->activityRow()->y(), topBottom + 45);
}

}  // namespace
}  // namespace dvk::testing
