/*
 * Checks how the HUD places, shows and enables its elements from state to state, when it reports a
 * state change, and when queued level-ups and unlocked pets come through. The cases drive the
 * objects that HudTest provides: they set the player, the queues or the session, let start() build
 * the HUD, and then call setState() and read the display tree back. Placement is judged by parent
 * and coordinates, visibility and mouse access by separate checks, because a button can be hidden
 * and still enabled. The symbol registry and the active session are global, so a case that changes
 * them has to put them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "HudTestSupport.h"
#include "game/control/gui/UIStateChangeEvent.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/components/ui/HBox.h"
#include "game/view/components/ui/VBox.h"
#include "proxy/GameSession.h"
#include "runtime/Log.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolLibrary.h"

namespace dvk::testing {
namespace {

class GuiLayoutTest : public HudTest {
protected:
    bool enabled(const DisplayObjectPtr& b) const { return b->mouseEnabled(); }
    // The parent is compared by address and visibility plays no part, so a hidden button that is
    // still a child of the row counts as being in it.
    bool inBottomRow(const DisplayObjectPtr& b) const {
        return b->parent() == hud->mainUIHbox().get();
    }
    bool inColumn(const DisplayObjectPtr& b) const {
        return b->parent() == hud->mainUIVbox().get();
    }
};

TEST_F(GuiLayoutTest, TheStartUpPlacesTheGroupsAndKeepsTheArtsLook) {
    start();
    EXPECT_EQ(hud->state(), "DEFAULT");
    EXPECT_EQ(hud->getChildIndex(hud->mainArt().get()), 0);
    // The bottom row: bag, strengthen, equipment, formation, build, left
    // of the handles in the bottom-right corner.
    auto row = hud->mainUIHbox();
    ASSERT_EQ(row->numChildren(), 5);
    EXPECT_EQ(row->getChildAt(0), hud->bagButton());
    EXPECT_EQ(row->getChildAt(4), hud->buildButton());
    // The handle ends flush with the right edge and the row ends where the handle begins. With a
    // handle 30 wide and a row 300 wide, the two x values would be 994 and 694.
    EXPECT_DOUBLE_EQ(hud->hideUIMC()->x(), 1024 - hud->hideUIMC()->width());
    EXPECT_DOUBLE_EQ(row->x(), 1024 - hud->hideUIMC()->width() - row->width());
    // The row's lower edge comes to 768 + 5 = 773, five units below the bottom of the area.
    EXPECT_DOUBLE_EQ(row->y(), 768 - row->height() + 5);
    auto column = hud->mainUIVbox();
    // The pvp button counts here although it is invisible at this point: hiding it does not take
    // it out of the column.
    ASSERT_EQ(column->numChildren(), 2);
    EXPECT_EQ(column->getChildAt(0), hud->pvpButton());
    EXPECT_DOUBLE_EQ(column->x(), 1024 - column->width());
    // Quest icon under the top bar, training 80 below it; link hidden.
    const double topBottom = hud->topBar()->y() + hud->topBar()->height();
    EXPECT_DOUBLE_EQ(hud->questIcon()->y(), topBottom);
    EXPECT_DOUBLE_EQ(hud->trainIcon()->y(), topBottom + 80);
    EXPECT_DOUBLE_EQ(hud->activityRow()->y(), topBottom + 10);
    EXPECT_FALSE(hud->linkButton()->visible());
    EXPECT_FALSE(hud->pvpButton()->visible());
    EXPECT_FALSE(hud->returnHomeButton()->visible());
    EXPECT_FALSE(hud->showUIMC()->visible());
    EXPECT_TRUE(hud->hideUIMC()->visible());
    // The default zoom index is stored and applied.
    EXPECT_EQ(store->get("PREFERRED_ISO_ZOOM").toInt32(), 2);
    // Comparing the whole list also proves that the zoom was applied exactly once, with factor 1
    // for the stored index 2.
    EXPECT_EQ(zooms, std::vector<double>({1}));
}

TEST_F(GuiLayoutTest, EveryStateShowsAndEnablesItsElements) {
    // The level is raised before start(). The start-up case leaves it alone and finds the pvp
    // button hidden in DEFAULT, while the DEFAULT row below expects it on show.
    player->setLevel(6);
    start();
    struct Row {
        const char* state;
        bool topBar, build, buildInRow, bagEnabled, pvpShown, pvpEnabled, pveInColumn, returnHome,
            prevNext, activity, quest, bottomRow, handle;
    };
    // The rows run in this order on one HUD, so each state is entered from the one above it.
    // DEFAULT comes last and thereby proves that the build button, the pve button and the enabled
    // flags return after a battle. SELECT_MAP shows why shown and enabled have columns of their
    // own: its pvp button is enabled but not shown.
    const Row rows[] = {
        // state       top  build inRow bagOn pvp  pvpOn pveCol home  prev  act   quest row  handle
        {"SELECT_MAP", true, false, false, true, false, true, false, true, true, false, true, true,
         true},
        {"NEIGHBOR", true, false, false, false, false, false, false, false, false, false, false,
         false, true},
        {"BATTLE", false, false, false, false, false, false, false, false, false, false, false,
         false, false},
        {"DEFAULT", true, true, true, true, true, true, true, false, false, true, true, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        hud->setState(r.state);
        EXPECT_EQ(shown(hud->topBar()), r.topBar);
        EXPECT_EQ(shown(hud->buildButton()), r.build);
        EXPECT_EQ(inBottomRow(hud->buildButton()), r.buildInRow);
        // The state is a plain character pointer, so the std::string makes this compare the text
        // and not the addresses. In BATTLE the bag and pvp flags are left unchecked, and the
        // table's false for them carries no weight.
        if (r.state != std::string("BATTLE")) {
            EXPECT_EQ(enabled(hud->bagButton()), r.bagEnabled);
        }
        EXPECT_EQ(shown(hud->pvpButton()), r.pvpShown);
        if (r.state != std::string("BATTLE")) {
            EXPECT_EQ(enabled(hud->pvpButton()), r.pvpEnabled);
        }
        EXPECT_EQ(inColumn(hud->pveButton()), r.pveInColumn);
        EXPECT_EQ(shown(hud->returnHomeButton()), r.returnHome);
        EXPECT_EQ(shown(hud->prevBtn()), r.prevNext);
        EXPECT_EQ(shown(hud->activityRow()), r.activity);
        EXPECT_EQ(shown(hud->questIcon()), r.quest);
        EXPECT_EQ(shown(hud->mainUIHbox()), r.bottomRow);
        // Which of the two handles shows depends on whether the rows are collapsed, so the table
        // only asks whether one of them does.
        EXPECT_EQ(shown(hud->showUIMC()) || shown(hud->hideUIMC()), r.handle);
    }
}

TEST_F(GuiLayoutTest, TheStateEventGoesOutOnlyOnAChangeButEveryCallLaysOut) {
    start();
    std::vector<std::string> seen;
    // The listener is added after start(), so nothing that the start-up sends can get into the
    // list.
    auto h = hud->listen(UIStateChangeEvent::CHNAGE, [&](Event& e) {
        seen.push_back(static_cast<UIStateChangeEvent&>(e).state());
    });
    // Two levels wait for four calls. The DEFAULT call, which changes nothing, takes 7, the first
    // SELECT_MAP takes 8, and the last two calls find the queue empty.
    screens.levels = {7, 8};
    hud->setState("DEFAULT");
    hud->setState("SELECT_MAP");
    hud->setState("SELECT_MAP");
    hud->setState("SELECT_Friend_FOR_BATTLE");
    EXPECT_EQ(seen, std::vector<std::string>({"SELECT_MAP", "SELECT_Friend_FOR_BATTLE"}));
    EXPECT_EQ(hud->oldState(), "SELECT_MAP");
    // Each map-state layout has the shown region set up the previous and
    // next buttons, after they were shown.
    EXPECT_EQ(screens.regionButtonRefreshes, 2);
    // One queued level per re-layout, also without a change.
    EXPECT_EQ(quests.levelUps, std::vector<std::int32_t>({7, 8}));
    // Two campaign maps in a row keep the build button out; home puts it last.
    EXPECT_FALSE(inBottomRow(hud->buildButton()));
    hud->setState("DEFAULT");
    ASSERT_EQ(hud->mainUIHbox()->numChildren(), 5);
    EXPECT_EQ(hud->mainUIHbox()->getChildAt(4), hud->buildButton());
}

TEST_F(GuiLayoutTest, WhatABattleQueuedShowsOnlyOutsideTheBattle) {
    start();
    // Both lists are filled before the battle begins. The empty results during BATTLE mean that
    // the entries stay queued, and the return to DEFAULT then delivers them.
    screens.unlockedPets = {"510001"};
    screens.levels = {3};
    hud->setState("BATTLE");
    EXPECT_TRUE(screens.opened.empty());
    EXPECT_TRUE(quests.levelUps.empty());
    hud->setState("DEFAULT");
    EXPECT_EQ(screens.opened, std::vector<std::string>({"unlockPet510001"}));
    EXPECT_EQ(quests.levelUps, std::vector<std::int32_t>({3}));
}

TEST_F(GuiLayoutTest, CollapsingHidesTheRowsAndExpandingInANeighbourShowsThemDisabled) {
    player->setLevel(6);
    start();
    hud->setState("NEIGHBOR");
    EXPECT_FALSE(shown(hud->mainUIHbox()));
    EXPECT_TRUE(shown(hud->showUIMC()));
    EXPECT_TRUE(shown(hud->pveTimeBar()));
    const double collapsedY = hud->midPanel()->y();
    hud->expand();
    EXPECT_TRUE(shown(hud->bagButton()));
    // Expanding decides what is shown, not what may be used: the bag button appears but takes no
    // mouse input. The pve button is the exception and stays enabled.
    for (const auto& b : {hud->buildButton(), hud->bagButton(), hud->strengthenButton(),
                          hud->equipmentButton(), hud->zfButton(), hud->pvpButton()})
        EXPECT_FALSE(b->mouseEnabled());
    EXPECT_TRUE(hud->pveButton()->mouseEnabled());
    // y grows downwards, so the smaller value means that the middle panel moved up when the rows
    // opened.
    EXPECT_LT(hud->midPanel()->y(), collapsedY);
    // The icons belong to the own map only.
    EXPECT_FALSE(shown(hud->questIcon()));
}

TEST_F(GuiLayoutTest, TheRollOverTellsThatThePointerIsOverTheHud) {
    start();
    std::vector<bool> told;
    hud->onOverUI = [&](bool over) { told.push_back(over); };
    Event over(MouseEvent::ROLL_OVER), out(MouseEvent::ROLL_OUT);
    hud->dispatchEvent(over);
    EXPECT_TRUE(hud->isOverUI());
    hud->dispatchEvent(out);
    EXPECT_FALSE(hud->isOverUI());
    EXPECT_EQ(told, std::vector<bool>({true, false}));
}

// The generated art without one child.
std::string artWithout(const std::string& child) {
    // Works on the parsed JSON and returns it as text again. Only the first frame of the main
    // symbol is touched, and a name that is not found leaves the art complete.
    std::ifstream in(std::string(DVK_ART_DIR) + "/ui.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str());
    auto& children = doc["symbols"]["dvk.gameUI.MainUI"]["frames"][0]["children"];
    for (auto it = children.begin(); it != children.end(); ++it)
        if (it->value("name", "") == child) {
            // Erasing makes the iterator unusable, so the loop has to end here. Only the first
            // child of that name goes.
            children.erase(it);
            break;
        }
    return doc.dump();
}

TEST_F(GuiLayoutTest, AMissingChildStopsTheStartUpWithItsName) {
    for (const char* child : {"link", "pvetime", "questIcon"}) {
        SCOPED_TRACE(child);
        // With the registry emptied first, the main symbol can only come from the document that
        // lacks the child.
        SymbolRegistry::global().clear();
        SymbolRegistry::global().add(
            SymbolLibrary::parse(artWithout(child), DVK_ART_DIR, "broken-ui.json"));
        auto broken = std::make_shared<GUI>(host());
        // The capture has to exist before the GUI joins the stage, because addChild() is what sets
        // off the start-up and its message.
        log::Capture log;
        stage.addChild(broken);
        EXPECT_FALSE(broken->started());
        EXPECT_TRUE(log.contains(std::string("not found gui by name") + child)) << log.text();
        // The state still answers, and a re-layout changes nothing.
        broken->setState("BATTLE");
        EXPECT_EQ(broken->state(), "BATTLE");
        stage.removeChild(broken.get());
    }
    // The registry outlives this case, so the full art is loaded again for the cases that follow.
    SymbolRegistry::global().clear();
    useHudArt();
}

}  // namespace
}  // namespace dvk::testing

namespace dvk::testing {
namespace {

TEST_F(GuiLayoutTest, AValidVipRecordPutsItsBadgeOnTheLevelPanel) {
    auto session = std::make_shared<GameSession>(Value::object());
    session->vip_obj = Value::object({{"is_valid", 1}, {"is_annual", 0}, {"level", 3}});
    // The session has to be active before start(), since the badge is expected right after the
    // start-up.
    GameSession::setActiveSession(session);
    start();
    ASSERT_TRUE(hud->vipBadge());
    EXPECT_EQ(hud->vipBadge()->parent(), hud->mainUILeft().get());
    // The badge is a child of the level panel, so this x is measured from the panel and not from
    // the stage.
    EXPECT_DOUBLE_EQ(hud->vipBadge()->x(), 255);
    hud->setState("BATTLE");
    EXPECT_FALSE(shown(hud->vipBadge()));
    // The active session is global; left set, its VIP record would reach later cases, including
    // the one that expects no badge.
    GameSession::setActiveSession(nullptr);
}

TEST_F(GuiLayoutTest, WithoutAValidVipRecordThereIsNoBadge) {
    start();
    EXPECT_FALSE(hud->vipBadge());
}

}  // namespace
}  // namespace dvk::testing
