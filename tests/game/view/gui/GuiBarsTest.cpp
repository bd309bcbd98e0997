/*
 * Drives the main HUD through a player record and checks what its bars, counters, PVE timer and
 * zoom show. Most tests call start(), change the player, call update() so that the HUD reads the
 * record, and let after() run the animations. The timer's text also needs stage.tick(). Several
 * tests run a table of cases over one HUD, so each case first restores the state that the one
 * before it left behind.
 */
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "runtime/Log.h"
#include "runtime/display/TextField.h"

namespace dvk::testing {
namespace {

class GuiBarsTest : public HudTest {
protected:
    // Expects the clip to be a container with a text field of that name; neither is checked, so a
    // wrong name fails by a null access and not by a comparison.
    std::string text(const DisplayObjectPtr& clip, const std::string& name) const {
        auto c = std::static_pointer_cast<DisplayContainer>(clip);
        return c->getChild<TextField>(name)->text();
    }
    int expFrame() const { return hud->levelBar()->currentFrame(); }
};

TEST_F(GuiBarsTest, TheExperienceSpanAndTheLevelUp) {
    struct Case {
        const char* what;
        std::int32_t boundsFrom;  // the experience the level bounds were set for
        std::int32_t level;
        std::int32_t exp;
        int midFrame;    // 250 ms into the 0.5 s tween from frame 1
        int finalFrame;  // once it and its completion ran
        std::int32_t levelAfter;
        std::vector<std::int32_t> celebrated;
    };
    // The final frame is the share of the level's span in per cent. At level 1 it is 50 / 100,
    // frame 50. At level 3, which runs from 300 to 600, it is (450 - 300) / 300, also frame 50.
    // The middle frame is half of that, or 50 where the bar first fills completely.
    const Case cases[] = {
        {"below level 1", 50, 1, 50, 25, 50, 1, {}},
        {"inside a level", 400, 3, 450, 25, 50, 3, {}},
        // A span of 1 of 1: the bar fills, then starts again at frame 1.
        {"at the threshold of the level", 300, 3, 300, 50, 1, 3, {}},
        {"at the top of the span", 40005, 8, 40005, 100, 100, 8, {}},
        // 650 passes 100, 300 and 600: straight to level 4, one re-run.
        {"two thresholds at once", 50, 1, 650, 6, 12, 4, {4}},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->setLevel(1);
        // The bounds are set from their own value and not from exp, so exp can run ahead of them.
        // In the last case they belong to 50 while exp is 650, which is what sets off the
        // level-up.
        player->setUserLevelAndMaxEnergy(c.boundsFrom);
        player->setLevel(c.level);
        player->exp = c.exp;
        quests.levelUps.clear();
        // The tween starts from the current frame, so the expected middle frames hold only from
        // frame 1.
        hud->levelBar()->gotoAndStop(1);
        update();
        after(250);
        EXPECT_EQ(expFrame(), c.midFrame);
        // Brings the total to 550 ms, past the end of the 500 ms tween.
        after(300);
        EXPECT_EQ(expFrame(), c.finalFrame);
        EXPECT_EQ(player->level(), c.levelAfter);
        EXPECT_EQ(text(hud->mainUILeft(), "t1"), std::to_string(c.levelAfter));
        EXPECT_EQ(quests.levelUps, c.celebrated);
    }
}

TEST_F(GuiBarsTest, EnergyAtItsMaximumShowsFrame99AndTakesNoClick) {
    start();
    const std::int32_t max = player->maxEnergy();
    player->setEnergy(max);
    update();
    // A full bar rests on frame 99, not 100.
    EXPECT_EQ(hud->energyFill()->currentFrame(), 99);
    EXPECT_FALSE(hud->energyBar()->mouseEnabled());
    EXPECT_EQ(text(hud->energyBar(), "num"), std::to_string(max) + "/" + std::to_string(max));
    player->setEnergy(max / 2.0);
    update();
    after(500);
    // Follows integer arithmetic: with a maximum of 15, half is taken as 7 and the frame is 100 *
    // 7 / 15 = 46.
    EXPECT_EQ(hud->energyFill()->currentFrame(), 100 * (max / 2) / max);
    EXPECT_TRUE(hud->energyBar()->mouseEnabled());
}

TEST_F(GuiBarsTest, CountersAndTheBadgeChangeOnThePlayerUpdateOnly) {
    start();
    player->coin = 1000;
    player->points = 7;
    update();
    EXPECT_EQ(text(hud->coinBar(), "num"), "1000");
    EXPECT_EQ(text(hud->moneyBar(), "num"), "7");
    EXPECT_FALSE(hud->bagBadge()->visible());
    // Without an update nothing moves, however long it waits.
    player->coin = 1500;
    after(2000);
    EXPECT_EQ(text(hud->coinBar(), "num"), "1000");
    // Changing the package also brings the player update that the coin was waiting for, so the
    // counter runs to 1500 as well.
    GameObjectManager::getInstance().updatePlayerPackageObj("item", 3);
    EXPECT_TRUE(hud->bagBadge()->visible());
    EXPECT_EQ(text(hud->bagBadge(), "t"), "3");
    after(750);
    EXPECT_EQ(text(hud->coinBar(), "num"), "1500");
}

TEST_F(GuiBarsTest, ThePveLockColoursItsTimeAndAnswersWhetherABattleMayStart) {
    start();
    struct Case {
        const char* what;
        std::optional<double> activate;  // none: no queue
        std::uint32_t colour;
        bool mayStart, barShown;
    };
    // The lock's length decides: 600 seconds shows the bar but still allows a battle, while 1800
    // turns the text red and forbids one.
    const Case cases[] = {
        {"no lock", std::nullopt, 0xFFFFCC, true, false},
        {"a lock below its maximum", 600, 0xFFFFCC, true, true},
        {"a lock at its maximum", 1800, 0xFF0000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one player, so a lock from the case before must go first.
        player->usertimequeue().clear();
        if (c.activate) setPveLock(nowSeconds(), *c.activate);
        hud->showpvetime();
        EXPECT_EQ(hud->istimeout(), c.mayStart);
        EXPECT_EQ(hud->pveTimeText()->format().color, c.colour);
        EXPECT_EQ(hud->pveTimeBar()->visible(), c.barShown);
        EXPECT_EQ(hud->battletime().has_value(), c.barShown);
    }
    // The red lock runs out: the bar hides and a battle may start again.
    stage.tick();
    // The 1800 second lock of the last case is still running here, so that case has to stay last
    // in the table.
    const std::string running = hud->pveTimeText()->text();
    EXPECT_NE(running, "00:00:00");
    // One millisecond past the end. The tick after it lets the HUD notice, since the clock alone
    // does not rewrite the text.
    after(1800 * 1000 + 1);
    stage.tick();
    EXPECT_EQ(hud->pveTimeText()->text(), "00:00:00");
    EXPECT_FALSE(hud->pveTimeBar()->visible());
    EXPECT_TRUE(hud->istimeout());
}

TEST_F(GuiBarsTest, TheCountdownTextChangesOncePerSecond) {
    start();
    setPveLock(nowSeconds(), 600);
    hud->showpvetime();
    std::vector<std::string> texts;
    // 70 frames of 1000 / 35 ms make 2000 ms. The text is compared on each frame, but only a
    // change is recorded.
    for (int frame = 0; frame < 70; ++frame) {
        after(1000.0 / 35);
        stage.tick();
        if (texts.empty() || texts.back() != hud->pveTimeText()->text())
            texts.push_back(hud->pveTimeText()->text());
    }
    EXPECT_EQ(texts.size(), 3u);  // 10:00 left, then two seconds down
}

TEST_F(GuiBarsTest, TheWheelStepsThroughTheZoomListWithinItsGates) {
    start();
    struct Case {
        const char* what;
        int from, delta;
        std::function<void()> arrange;
        int to;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {"back from the largest", 2, -1, [] {}, 1, {"WindowControl_ZoomIn"}},
        {"forward from the middle", 1, +1, [] {}, 2, {"WindowControl_ZoomOut"}},
        {"forward at the largest", 2, +1, [] {}, 2, {}},
        {"back at the smallest", 0, -1, [] {}, 0, {}},
        {"in a help step", 1, +1, [this] { step = HudTutorialStep{}; }, 1, {}},
        {"in battle", 1, +1, [this] { battle = true; }, 1, {}},
        {"behind the loading screen", 1, -1, [this] { loading = true; }, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The gates are opened before the zoom is wheeled to its start; with one still closed
        // those steps would be refused and the loops would not end.
        step.reset();
        battle = loading = false;
        while (hud->zoomIndex() > c.from) hud->onMouseWheel(-1);
        while (hud->zoomIndex() < c.from) hud->onMouseWheel(+1);
        // The steps to the starting index reported actions too, so they are dropped before the
        // step under test.
        quests.actions.clear();
        c.arrange();
        hud->onMouseWheel(c.delta);
        EXPECT_EQ(hud->zoomIndex(), c.to);
        EXPECT_EQ(quests.actions, c.reported);
        // The store holds the index, not the zoom value. A refused step leaves the index of the
        // last accepted one there.
        EXPECT_EQ(store->get("PREFERRED_ISO_ZOOM").toInt32(), c.to);
    }
    EXPECT_DOUBLE_EQ(hud->minZoom(), 0.5);
    EXPECT_DOUBLE_EQ(hud->maxZoom(), 1);
}

TEST_F(GuiBarsTest, TheChosenZoomStaysAcrossAVisitAndAFailedStoreKeepsIt) {
    // The HUD gets the dispatcher through its host when it is built, so this test makes a new HUD
    // before start().
    EventDispatcher map;
    HudHost h = host();
    h.mapEvents = &map;
    hud = std::make_shared<GUI>(h);
    start();
    hud->onMouseWheel(-1);  // 0.75
    Event ready("ReadyEvent.READY");
    map.dispatchEvent(ready);  // the neighbour's map
    // The chosen zoom has to be handed to the new map, so the last value given to the host is
    // checked and not only the HUD's own.
    EXPECT_DOUBLE_EQ(zooms.back(), 0.75);
    map.dispatchEvent(ready);  // home again
    EXPECT_DOUBLE_EQ(hud->curZoomValue(), 0.75);
    // A failed save must not undo the step: the zoom still goes from 0.75 to 0.5 and still reaches
    // the map.
    store->failing = true;
    hud->onMouseWheel(-1);
    EXPECT_DOUBLE_EQ(hud->curZoomValue(), 0.5);
    EXPECT_DOUBLE_EQ(zooms.back(), 0.5);
    EXPECT_TRUE(hud->atMinZoom());
}

TEST_F(GuiBarsTest, AZoomListThatIsNotNumbersIsLoggedAndGivesOneZoomOf1) {
    // Words, an empty list and a negative number. One bad entry rejects the whole list: 0.5 is not
    // kept from "0.5,-1".
    for (const char* bad :
         {"MAP_ZOOM_LEVELS=big,small\n", "MAP_ZOOM_LEVELS=\n", "MAP_ZOOM_LEVELS=0.5,-1\n"}) {
        SCOPED_TRACE(bad);
        // The default index 2 lies outside the one-entry list that results, so it must not be used
        // as it stands.
        AppConfig::game.populate(std::string(bad) + "MAP_ZOOM_DEFAULT_INDEX=2\n");
        // Starts capturing before the HUD is built, so that a message logged during construction
        // is caught.
        log::Capture log;
        auto odd = std::make_shared<GUI>(host());
        stage.addChild(odd);
        EXPECT_TRUE(log.contains("MAP_ZOOM_LEVELS")) << log.text();
        EXPECT_EQ(odd->zoomLevels(), std::vector<double>({1}));
        EXPECT_DOUBLE_EQ(odd->curZoomValue(), 1);
        odd->onMouseWheel(+1);
        EXPECT_DOUBLE_EQ(odd->curZoomValue(), 1);
        stage.removeChild(odd.get());
    }
}

}  // namespace
}  // namespace dvk::testing
