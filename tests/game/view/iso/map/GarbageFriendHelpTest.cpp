// Friend help on a garbage view: a visitor's clean on the friend's island,
// which pays only a clean with a reward, and on the owner's island the
// replay of an accepted clean, which hands the other friends' confirmations
// on to the other objects of their lists.
#include "FriendHelpFixture.h"
#include "game/business/HelpCommand.h"
#include "runtime/Log.h"

namespace dvk::testing {
namespace {

// Plays friend help on garbage from both sides. On a visit, a help pushed for a view dims it,
// sends one command and pays the visitor when the help bar ends. At home, friends' confirmations
// wait on the view until the owner accepts; the replay then moves them to other objects, runs the
// same bar and credits the owner without sending anything. The record lists, the map, the sender
// and the recorded bubbles are checked together, since a clean has to change them in step.
class GarbageFriendHelpTest : public FriendHelpTest {
protected:
    // A garbage of the visited friend's island.
    std::shared_ptr<GameIsoPlayerGarbage> friendsGarbage(const std::string& itemid, int dataid,
                                                         int x) {
        auto r = std::make_shared<PlayerGarbage>();
        r->setItemid(itemid);
        r->setDataid(dataid);
        r->setGridX(x);
        r->setGridY(4);
        // The same record goes into the friend's list and behind the view, so a clean that
        // succeeds has to remove it from both the list and the map.
        visited->addGarbages(r);
        return place<GameIsoPlayerGarbage>(r, true);
    }
    bool onMap(const std::shared_ptr<GameIsoPlayerGarbage>& g) {
        return stage->gameMap().find(g.get()) != nullptr;
    }
    static bool listed(const Player& p, int dataid) {
        for (const auto& g : p.garbages())
            if (g->dataid() == dataid) return true;
        return false;
    }
};

TEST_F(GarbageFriendHelpTest, AVisitorsCleanTakesTheGarbageOffTheFriendsMapAndPaysTheVisitor) {
    visiting();
    auto log = friendsGarbage("500003", 51, 4);
    ASSERT_TRUE(pushVisit(log, "clean"));
    EXPECT_DOUBLE_EQ(log->spritesContainer()->alpha(), 0.5) << "dimmed while its help runs";
    ASSERT_EQ(sender.names(), std::vector<std::string>{HelpCommand::WIRE});
    const Value p = sentParams(0);
    EXPECT_EQ(p["fgameuid"].toString(), "9");
    EXPECT_EQ(p["dataid"].toInt32(), 51);
    EXPECT_EQ(p["itemtype"].toString(), "garbage");
    EXPECT_EQ(p["helptype"].toString(), "clean");
    EXPECT_EQ(p["itemid"].toString(), "500003");

    // The bar runs for 800: at 799 nothing has changed, and the last step takes the garbage away
    // and pays.
    advance(799);
    EXPECT_TRUE(onMap(log));
    advance(1);
    EXPECT_FALSE(onMap(log));
    EXPECT_FALSE(listed(*visited, 51)) << "the record leaves the friend's list";
    // A visitor's clean pays 7 wood, while the owner's replay of the same item further down pays
    // 2, so the two amounts must not be taken from the same entry.
    EXPECT_EQ(player->wood, 7);
    EXPECT_EQ(player->diamond(), 1) << "gem0 is the visited friend's ore";
    EXPECT_EQ(player->ruby(), 0);
    EXPECT_FALSE(visits().isWorking());
    EXPECT_EQ(sender.sent.size(), 1u) << "no building/Destroy for a friend's garbage";
}

TEST_F(GarbageFriendHelpTest, OnlyACleanWithARewardPays) {
    visiting();
    auto log = friendsGarbage("500003", 51, 4);     // pays for a clean only
    auto pebble = friendsGarbage("500004", 52, 6);  // its help row pays "0"
    auto stump = friendsGarbage("500001", 53, 8);   // no help row
    ASSERT_TRUE(pushVisit(log, "build"));
    ASSERT_TRUE(pushVisit(pebble, "clean"));
    ASSERT_TRUE(pushVisit(stump, "clean"));
    // The three helps share one queue and each needs its own run of the bar. A help that pays
    // nothing still has to end properly, or the ones behind it would never start.
    for (int i = 0; i < 3; ++i) runHelpBar();
    EXPECT_EQ(sender.sent.size(), 3u) << "each help sent once, one after another";
    // Without a reward the garbage is not removed either; it only returns to full alpha.
    EXPECT_TRUE(onMap(log) && onMap(pebble) && onMap(stump));
    EXPECT_EQ(player->wood, 0);
    EXPECT_EQ(player->coin, 0);
    EXPECT_FALSE(visits().isWorking());
    for (const auto& g : {log, pebble, stump}) EXPECT_DOUBLE_EQ(g->spritesContainer()->alpha(), 1);
}

TEST_F(GarbageFriendHelpTest, AHelpQueuedForAGarbageCleanedMeanwhileSendsNothing) {
    visiting();
    auto log = friendsGarbage("500003", 51, 4);
    ASSERT_TRUE(pushVisit(log, "clean"));
    // Both helps are accepted while the garbage is still there. The second has to check again when
    // its turn comes, because the first has removed its target by then.
    ASSERT_TRUE(pushVisit(log, "build"));
    runHelpBar();
    EXPECT_FALSE(onMap(log));
    EXPECT_EQ(sender.sent.size(), 1u) << "the second help finds the garbage gone";
    EXPECT_FALSE(visits().isWorking());
    EXPECT_EQ(player->wood, 7);
}

TEST_F(GarbageFriendHelpTest, AReplayedCleanHandsTwoFriendsConfirmationsOnAndCreditsTheOwner) {
    auto cleaned = garbage("500003", 41, 4);
    auto other = garbage("500001", 42, 6);
    auto cottage = mapBuilding("226", 1, 601);
    const Value ann = friendRecord(21, "ann"), bob = friendRecord(22, "bob");
    // Ann helped the cleaned garbage, something no longer here and the
    // cottage; Bob the cleaned garbage and the other one.
    cleaned->initHelpConfirmInfo(ann, helpList({41, 999, 601}));
    cleaned->initHelpConfirmInfo(bob, helpList({41, 42}));
    // Two friends are waiting, but a view shows one bubble at a time, for the friend who was added
    // first.
    cleaned->showHelpConfirm();
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0]->friendId, 21);
    EXPECT_TRUE(stage->overlayScene()->contains(bubbles[0]->sprite.get()));

    cleaned->setHelpStatus();
    cleaned->onClick();
    EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty()) << "a help waits: no clearing";

    // The capture has to exist before doHelp runs, as it collects the lines that call writes.
    log::Capture lines;
    cleaned->doHelp();
    EXPECT_TRUE(lines.contains("\"999\" names nothing on the map; skipped"));
    EXPECT_TRUE(bubbles[0]->disposed) << "the cleaned garbage's own bubble goes";
    // Bubble 0 was the garbage's own. From Ann's list 41 is the garbage itself and 999 is not on
    // the map, which leaves the cottage, 601. From Bob's list 41 drops out the same way and leaves
    // 42.
    ASSERT_EQ(bubbles.size(), 3u);
    EXPECT_EQ(bubbles[1]->friendId, 21);
    EXPECT_EQ(bubbles[1]->object, static_cast<IHelp*>(cottage.get()));
    EXPECT_EQ(bubbles[2]->friendId, 22);
    EXPECT_EQ(bubbles[2]->object, static_cast<IHelp*>(other.get()));
    ASSERT_EQ(cottage->helpContentArray().size(), 1u);
    EXPECT_EQ(cottage->getHelpUser()["name"].toString(), "ann");
    // The list is handed on uncut, still holding 41 and 999, so whoever receives it must skip such
    // entries again.
    EXPECT_EQ(cottage->helpContentArray()[0].helpInfo.size(), 3u) << "with his whole list";
    EXPECT_EQ(other->getHelpUser()["name"].toString(), "bob");
    // The confirmations have moved on as soon as the help starts, before the bar has run and while
    // the garbage is still on the map.
    EXPECT_TRUE(cleaned->helpContentArray().empty());

    runHelpBar();
    EXPECT_FALSE(onMap(cleaned));
    EXPECT_FALSE(listed(*player, 41));
    EXPECT_EQ(player->wood, 2) << "the kind's clean output";
    EXPECT_EQ(player->ruby(), 1) << "gem0 is the owner's ore";
    EXPECT_FALSE(cleaned->helpStatus());
    // One report for the one clean, although two friends had confirmed it.
    ASSERT_EQ(walkReports.size(), 1u);
    EXPECT_EQ(walkReports[0], static_cast<IHelp*>(cleaned.get()));
    EXPECT_TRUE(sender.sent.empty()) << "the owner's replay sends nothing";
    runtime.advance(1000);
    // One drop for the wood and one for the ruby.
    EXPECT_EQ(loot.drops.size(), 2u);
}

TEST_F(GarbageFriendHelpTest, AConfirmationWithNothingElseOnTheMapGoesWithTheGarbage) {
    auto cleaned = garbage("500003", 41, 4);
    cleaned->initHelpConfirmInfo(friendRecord(23, "cy"), helpList({41, 998}));
    // An empty value stands in place of the list, and the replay has to get past it as well.
    cleaned->initHelpConfirmInfo(friendRecord(24, "dee"), Value());  // no list at all
    log::Capture lines;
    cleaned->doHelp();
    EXPECT_TRUE(lines.contains("\"998\" names nothing on the map; skipped"));
    EXPECT_TRUE(lines.contains("friend 23 helped nothing else on the map"));
    EXPECT_TRUE(bubbles.empty());
    // Having nobody to hand a confirmation to does not stop the clean: the garbage still goes and
    // the walk is reported once.
    runHelpBar();
    EXPECT_FALSE(onMap(cleaned));
    EXPECT_EQ(walkReports.size(), 1u);
}

}  // namespace
}  // namespace dvk::testing
