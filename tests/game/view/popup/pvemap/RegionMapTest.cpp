// The region maps and their manager, driven by synthetic pointer events.

#include "CampaignTestSupport.h"
#include "RealTutorial.h"
#include "game/model/Island.h"
#include "game/model/PveWorldMap.h"
#include "game/view/popup/pvemap/IslandUI.h"
#include "game/view/popup/pvemap/PVEMapPopup.h"
#include "game/view/popup/pvemap/PVEMapsScreen.h"
#include "game/view/popup/shared/GenericPopup.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

class RegionMap : public CampaignStage {
protected:
    PVEMapPopup& show(const std::string& name) {
        manager().showSpecPopup(name);
        PVEMapPopup* m = manager().currentlyPopup();
        EXPECT_TRUE(m);
        return *m;
    }
    static std::string lookOf(const PVEMapPopup& m, const std::string& island) {
        IslandUI* ui = m.islandUI(island);
        return ui ? ui->mc()->symbolName() : "(none)";
    }
};

TEST_F(RegionMap, IslandsShowTheirStatusAndTheArrowStandsOverTheCurrentOneAfter380Ms) {
    placePlayer(2000002, 1010201);
    PVEMapPopup& m = show("senlin");
    EXPECT_EQ(lookOf(m, "2000001"), "IslandPassed");
    EXPECT_EQ(lookOf(m, "2000002"), "IslandBoss_Enable");  // a boss placeholder keeps its stem
    EXPECT_EQ(lookOf(m, "2000004"), "IslandLock");         // locked: the picture's placeholder
    EXPECT_EQ(m.islandUI("2000004")->status(), IslandUI::LOCKED);
    // The tutorial's names point at what is on screen.
    EXPECT_EQ(registry["island:2000002"], m.islandUI("2000002")->mc());
    EXPECT_EQ(registry["pve_island:2000001"], m.islandUI("2000001")->mc());
    EXPECT_TRUE(registry.count("island:2000004"));

    advance(379);
    EXPECT_FALSE(m.arrow());
    advance(1);
    ASSERT_TRUE(m.arrow());
    const ClipPtr& current = m.islandUI("2000002")->mc();
    EXPECT_EQ(m.currentIsland(), m.islandUI("2000002"));
    EXPECT_EQ(m.arrow()->parent(), m.dragLayer().get());
    EXPECT_DOUBLE_EQ(m.arrow()->x(), current->x() + m.arrow()->width() / 2);
    EXPECT_DOUBLE_EQ(m.arrow()->y(), current->y());
    EXPECT_TRUE(m.arrowShown());

    // Under a queued popup the arrow hides; when the queue empties it
    // comes back while its island is still current.
    auto box = Popup::create<GenericPopup>(300, 200);
    PopupManager::instance().addPopup(box);
    advance(400);
    EXPECT_FALSE(m.arrowShown());
    EXPECT_FALSE(m.arrow()->visible());
    PopupManager::instance().removePopup(box);
    advance(400);
    EXPECT_TRUE(m.arrowShown());
    EXPECT_TRUE(m.arrow()->visible());

    // A won fight moves the player on: next() turns the island passed.
    placePlayer(2000004, 1020101);
    m.next();
    EXPECT_EQ(lookOf(m, "2000002"), "IslandBoss_Passed");
    EXPECT_EQ(lookOf(m, "2000004"), "IslandEnable");
    advance(380);
    EXPECT_EQ(m.currentIsland(), m.islandUI("2000004"));
}

TEST_F(RegionMap, TheLookOfAStatusFollowsTheBossRule) {
    const struct {
        const char* shown;
        int status;
        const char* look;
    } cases[] = {{"IslandLock", 0, "IslandEnable"},
                 {"IslandLock", 1, "IslandPassed"},
                 {"IslandEnable", 1, "IslandPassed"},
                 {"IslandBoss_Lock", 0, "IslandBoss_Enable"},
                 {"IslandBoss_Enable", 1, "IslandBoss_Passed"},
                 {"DragonBoss_Lock_2", 0, "DragonBoss_Enable"},
                 {"", 0, "IslandEnable"}};
    for (const auto& c : cases)
        EXPECT_EQ(IslandUI::lookFor(c.shown, c.status), c.look) << c.shown << " " << c.status;
}

TEST_F(RegionMap, HidingTheMapCancelsTheArrowTimersAndShowingItAgainKeepsTheDragPlace) {
    PVEMapPopup& m = show("senlin");
    // One wait per assignment of the current status: building, showing.
    EXPECT_EQ(m.islandUI("2000002")->pendingArrowTimers(), 2u);
    const Point before{m.dragLayer()->x(), m.dragLayer()->y()};
    dragBy({500, 400}, -120, -70);
    const Point dragged{m.dragLayer()->x(), m.dragLayer()->y()};
    EXPECT_EQ(dragged.x, before.x - 120);
    EXPECT_EQ(dragged.y, before.y - 70);

    manager().hidePopups();
    EXPECT_FALSE(m.visible());
    EXPECT_EQ(m.islandUI("2000002")->pendingArrowTimers(), 0u);
    advance(1000);
    EXPECT_FALSE(m.arrow());
    EXPECT_EQ(manager().currentlyPopup(), &m);
    // A press on a hidden map drags nothing.
    dragBy({500, 400}, 50, 50);
    EXPECT_EQ(m.dragLayer()->x(), dragged.x);

    manager().showCurrentlyPopup();
    EXPECT_TRUE(m.visible());
    EXPECT_EQ(m.dragLayer()->x(), dragged.x);
    EXPECT_EQ(m.dragLayer()->y(), dragged.y);
    advance(380);
    EXPECT_TRUE(m.arrow());
}

TEST_F(RegionMap, ShowingARegionSetsUpTheHudButtonsAlsoFromTheCache) {
    EXPECT_EQ(manager().currentlyPopup(), nullptr);
    manager().showCurrentlyPopup();  // nothing before the first request
    EXPECT_TRUE(hudStates.empty());

    PVEMapPopup& forest = show("senlin");
    EXPECT_EQ(hudStates.back(), "SELECT_MAP");
    EXPECT_FALSE(prev->visible());
    EXPECT_TRUE(next->visible());
    EXPECT_EQ(label(next), "Desert");

    PVEMapPopup& desert = show("shamo");
    EXPECT_TRUE(prev->visible());
    EXPECT_FALSE(next->visible());  // the greatest region id
    EXPECT_EQ(label(prev), "Forest");
    EXPECT_FALSE(forest.visible());
    EXPECT_TRUE(desert.visible());

    // Back to the cached forest: the buttons are its own again, and showing
    // it re-evaluates its islands.
    placePlayer(2000004, 1020101);
    PVEMapPopup& again = show("senlin");
    EXPECT_EQ(&again, &forest);
    EXPECT_EQ(manager().cache().size(), 2u);
    EXPECT_FALSE(prev->visible());
    EXPECT_TRUE(next->visible());
    EXPECT_FALSE(desert.visible());
    EXPECT_EQ(lookOf(forest, "2000004"), "IslandEnable");
    // The same region again leaves it shown and sets the buttons up again.
    next->setVisible(false);
    show("senlin");
    EXPECT_TRUE(forest.visible());
    EXPECT_TRUE(next->visible());

    // Previous and next go through the HUD's buttons' maps; during the
    // tutorial they do nothing.
    forest.onNext();
    EXPECT_EQ(manager().currentlyPopup(), &desert);
    EXPECT_TRUE(desert.visible());
    quests.helping = true;
    desert.onPrev();
    EXPECT_EQ(manager().currentlyPopup(), &desert);
    quests.helping = false;
    desert.onPrev();
    EXPECT_EQ(manager().currentlyPopup(), &forest);
    forest.onPrev();  // region 1 has no previous
    EXPECT_EQ(manager().currentlyPopup(), &forest);
}

TEST_F(RegionMap, ClicksOnIslandsStartTheNextFightAReplayOrNothing) {
    placePlayer(2000002, 1010202);
    PVEMapPopup& m = show("senlin");
    const struct {
        const char* island;
        bool helping;
        std::vector<std::pair<std::string, bool>> started;
        int tutorialSteps;
    } cases[] = {
        // The current island: the player's next map, whichever it is.
        {"2000002", false, {{"1010202", false}}, 0},
        // A passed island: its last map again.
        {"2000001", false, {{"1010103", true}}, 0},
        // A locked island ignores the click.
        {"2000004", false, {}, 0},
        // During the tutorial a click only moves the tutorial on.
        {"2000002", true, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.island);
        started.clear();
        quests.nextSteps = 0;
        quests.helping = c.helping;
        clickAt(centreOf(*m.islandUI(c.island)->mc()));
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(quests.nextSteps, c.tutorialSteps);
    }
    quests.helping = false;

    // The server's content naming the island's maps makes it a replay.
    started.clear();
    player->pveBattleStatus->content = "1010201,1010202,1010203";
    clickAt(centreOf(*m.islandUI("2000002")->mc()));
    EXPECT_EQ(started, (std::vector<std::pair<std::string, bool>>{{"1010203", true}}));

    // A finished campaign names no next map: the current island replays
    // its last map instead of starting a map that does not exist.
    started.clear();
    player->pveBattleStatus->content.clear();
    placePlayer(2000002, 1099999);
    clickAt(centreOf(*m.islandUI("2000002")->mc()));
    EXPECT_EQ(started, (std::vector<std::pair<std::string, bool>>{{"1010203", true}}));
    // A new player's 0 names no map either: the island's first map, as a
    // fight.
    started.clear();
    placePlayer(2000002, 0);
    clickAt(centreOf(*m.islandUI("2000002")->mc()));
    EXPECT_EQ(started, (std::vector<std::pair<std::string, bool>>{{"1010201", false}}));
}

TEST_F(RegionMap, TheDragClampsEachAxisAndAPictureSmallerThanTheStageStaysCentredOnIt) {
    // The forest is larger than the stage on both axes.
    PVEMapPopup& forest = show("senlin");
    const double fw = forest.currentlyMC()->width(), fh = forest.currentlyMC()->height();
    ASSERT_GT(fw, W);
    ASSERT_GT(fh, H);
    EXPECT_EQ(forest.dragLayer()->x(), -(fw - W) / 2);
    EXPECT_EQ(forest.dragLayer()->y(), -(fh - H) / 2);
    EXPECT_FALSE(forest.getChildByName("backing"));
    const struct {
        double dx, dy, x, y;
    } forestCases[] = {{40, 30, -(fw - W) / 2 + 40, -(fh - H) / 2 + 30},
                       {5000, 5000, 0, 0},
                       {-9000, -9000, W - fw, H - fh},
                       {10, 0, W - fw + 10, H - fh}};
    for (const auto& c : forestCases) {
        dragBy({500, 400}, c.dx, c.dy);
        EXPECT_EQ(forest.dragLayer()->x(), c.x) << c.dx;
        EXPECT_EQ(forest.dragLayer()->y(), c.y) << c.dy;
    }

    // The desert is wider but lower than the stage: it drags across, and
    // stays at its centred height over the black backing.
    PVEMapPopup& desert = show("shamo");
    const double dw = desert.currentlyMC()->width(), dh = desert.currentlyMC()->height();
    ASSERT_GT(dw, W);
    ASSERT_LT(dh, H);
    EXPECT_EQ(desert.initialY(), (H - dh) / 2);
    EXPECT_EQ(desert.initialX(), -1);
    EXPECT_TRUE(desert.getChildByName("backing"));
    const struct {
        double dx, dy, x;
    } desertCases[] = {{30, 200, -(dw - W) / 2 + 30}, {-9000, -9000, W - dw}, {9000, 9000, 0}};
    for (const auto& c : desertCases) {
        dragBy({500, 400}, c.dx, c.dy);
        EXPECT_EQ(desert.dragLayer()->x(), c.x) << c.dx;
        EXPECT_EQ(desert.dragLayer()->y(), (H - dh) / 2) << c.dy;
    }
    EXPECT_EQ(forest.dragLayer()->x(), W - fw + 10);  // the hidden map kept its place

    // While a queued popup is open the moves are ignored.
    auto box = Popup::create<GenericPopup>(300, 200);
    PopupManager::instance().addPopup(box);
    dragBy({500, 400}, -100, 0);
    EXPECT_EQ(desert.dragLayer()->x(), 0);
}

TEST_F(RegionMap, BadGameDataIsLoggedAndTheRestOfTheMapShows) {
    // A region without a picture, an island id without a record, an id
    // past the picture's island clips.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<dvk:database xmlns:dvk="urn:test">
<Group id="PveWorldMap">
  <PveWorldMap id="1" name="senlin" island_ids="2000001,7777777,2000003,2000002,2000004"/>
  <PveWorldMap id="2" name="nowhere" island_ids="2000001"/>
</Group>
<Group id="Island">
  <Island id="2000001" name="a" mapids="1010101"/>
  <Island id="2000002" name="b" mapids="1010201"/>
  <Island id="2000003" name="c" mapids="1020101"/>
  <Island id="2000004" name="d" mapids="1020102"/>
</Group>
</dvk:database>)"));
    GameObjectManager::getInstance().init(doc);
    GameObjectManager::getInstance().setActivePlayer(player);
    log::Capture cap;
    PVEMapPopup& m = show("senlin");
    EXPECT_TRUE(cap.contains("7777777"));
    EXPECT_TRUE(cap.contains("no clip island4 for island 2000002"));
    EXPECT_TRUE(cap.contains("no clip island5 for island 2000004"));
    EXPECT_EQ(m.islandDic().size(), 2u);
    EXPECT_TRUE(m.islandUI("2000001"));
    EXPECT_TRUE(m.islandUI("2000003"));
    EXPECT_FALSE(m.islandUI("7777777"));

    PVEMapPopup& nowhere = show("nowhere");
    EXPECT_TRUE(cap.contains("has no picture nowhere"));
    EXPECT_TRUE(nowhere.visible());
    EXPECT_TRUE(nowhere.islandDic().empty());

    // A name no region has shows nothing.
    manager().showSpecPopup("atlantis");
    EXPECT_EQ(manager().currentlyPopup(), &nowhere);
    EXPECT_TRUE(cap.contains("no region named 'atlantis'"));
}

}  // namespace
}  // namespace dvk::test

namespace dvk::test {
namespace {

TEST_F(RegionMap, TheOldOneRegionScreenBuildsNoIslandsAndLeadsHome) {
    int home = 0;
    PveMapHost host = manager().host();
    host.goHome = [&] { ++home; };
    manager().attach(host);
    const PveWorldMap* forest = GameObjectManager::getInstance().getPveWorldMapById(1);
    ASSERT_TRUE(forest);
    PVEMapsScreen screen(*forest);
    ASSERT_TRUE(screen.picture());
    EXPECT_EQ(screen.picture()->parent(), screen.content().get());
    EXPECT_EQ(screen.islandCount(), 0u);
    screen.next();
    screen.exitPVEMapScreen();
    EXPECT_EQ(home, 1);
}

// The same rows with the step held by the real step engine: the new
// player's island click moves the tutorial on instead of fighting, and the
// previous and next maps stay shut; a step of another help leaves both as
// they are.
TEST_F(RegionMap, TheNewPlayersTutorialThroughTheRealStepEngine) {
    placePlayer(2000002, 1010202);
    testing::RealTutorial tutorial(
        {{90101, "onclick", "senlin"}, {90102, "onclick", "ui_main_button_build"}});
    PVEMapPopup& forest = show("senlin");
    const struct {
        const char* what;
        bool newPlayer;
        std::vector<std::pair<std::string, bool>> started;
        std::optional<std::int32_t> after;
        const PVEMapPopup* afterNext;
    } cases[] = {
        {"the new player's tutorial", true, {}, 90102, &forest},
        {"a step of another help", false, {{"1010202", false}}, 90101, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial.newPlayerOrAt(c.newPlayer, 90101);
        PVEMapPopup& m = show("senlin");
        started.clear();
        clickAt(centreOf(*m.islandUI("2000002")->mc()));
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(tutorial.step(), c.after);
        m.onNext();
        if (c.afterNext) {
            EXPECT_EQ(manager().currentlyPopup(), c.afterNext);
        } else {
            EXPECT_NE(manager().currentlyPopup(), &forest);
        }
    }
}

}  // namespace
}  // namespace dvk::test
