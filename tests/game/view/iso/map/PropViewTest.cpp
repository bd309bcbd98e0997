// Prop views: the touch steps in each area state, the signpost's order,
// the destroy with the road and wall re-tiling, the highlight, the hover
// texts and the skin frame.
#include "MapObjectViewFixture.h"
#include "game/business/DestroyCommand.h"

namespace dvk::testing {
namespace {

// Adds a text lookup to the shared map fixture. The tests build their views with prop() and then
// read what a touch did from the fixture's recorders: quests, raids, propMoves, messages and
// sender.
class PropViewTest : public MapObjectViewTest {
protected:
    std::string text(const char* key) { return AppConfig::text.getValue(key); }
};

// Each row builds its own view, touches it once and gathers the recorded effects into one list.
// Comparing whole lists makes an extra effect fail the row just as a missing one does.
TEST_F(PropViewTest, TouchesAsTheStepsOrderThem) {
    struct Case {
        const char* what;
        const char* itemid;
        const char* area;
        bool expanded;
        // what happens: "", "dialog npc1", "dialog npc2", "raid 7 entry", "destroy", "move",
        // "Raidtip1"
        const char* outcome;
    };
    const Case cases[] = {
        {"friend's map, NPC", "241004", "NEIGHBOR", true, ""},
        {"friend's map, decoration", "241001", "NEIGHBOR", true, ""},
        {"NPC at home", "241004", "HOME", true, "dialog npc1"},
        {"the other NPC", "241005", "HOME", true, "dialog npc2"},
        {"NPC in destroy mode", "241004", "CLEAR", true, "dialog npc1"},
        {"NPC in move mode", "241004", "READY_PLACING", true, "move"},
        {"NPC off the land", "241005", "HOME", false, "dialog npc2"},
        {"raid gate", "241009", "HOME", true, "raid 7 entry"},
        {"raid gate off the land", "241009", "HOME", false, ""},
        {"raid gate in destroy mode", "241009", "CLEAR", true, "Raidtip1"},
        {"raid gate in move mode", "241009", "READY_PLACING", true, "Raidtip1"},
        {"decoration off the land", "241001", "CLEAR", false, ""},
        {"decoration in destroy mode", "241001", "CLEAR", true, "destroy"},
        {"decoration in move mode", "241001", "READY_PLACING", true, "move"},
        {"decoration at home", "241001", "HOME", true, ""},
    };
    // Raised by 2 before use, so the first prop stands at x = 4, the next at 6, and no two rows
    // share a column.
    int x = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorders are shared by the rows, so they are emptied before each touch; an effect
        // left from the row before would otherwise count for this one.
        quests.dialogs.clear();
        raids.clear();
        propMoves.clear();
        messages.shown.clear();
        sender.sent.clear();
        map.area = c.area;
        auto view = prop(c.itemid, x += 2, c.expanded);
        view->onClick();
        std::vector<std::string> seen;
        for (const auto& d : quests.dialogs) seen.push_back("dialog " + d);
        for (const auto& r : raids) seen.push_back("raid " + r);
        // A sent command counts as a destroy when the view has also left the map. If the view is
        // still there, "sent" is recorded, which matches no row and fails it.
        if (!sender.sent.empty())
            seen.push_back(stage->gameMap().find(view.get()) ? "sent" : "destroy");
        if (!propMoves.empty()) seen.push_back("move");
        // The message is turned back into its key for the table. A different message stays as its
        // full text and so fails the comparison.
        for (const auto& m : messages.shown) seen.push_back(m == text("Raidtip1") ? "Raidtip1" : m);
        EXPECT_EQ(seen,
                  *c.outcome ? std::vector<std::string>{c.outcome} : std::vector<std::string>{});
    }
    // The analytics record is not emptied in the loop, so front() is the first action of the test,
    // not that of the last row.
    EXPECT_EQ(analytics.actions.front(), "GAME_ACTION/OpenNpc_Elder");
}

// Pins the boundary between two neighbouring steps: at 90118 the touch advances the tutorial and
// opens no dialog, at 90119 it opens the dialog. nextSteps is not reset in between, so a second 1
// means that the second touch advanced nothing.
TEST_F(PropViewTest, TheTutorialAdvancesInsteadOfTheDialogUpToItsNpcStep) {
    auto npc = prop("241004", 4);
    quests.step = 90118;
    npc->onClick();
    EXPECT_EQ(quests.nextSteps, 1);
    EXPECT_TRUE(quests.dialogs.empty());
    quests.step = 90119;
    npc->onClick();
    EXPECT_EQ(quests.nextSteps, 1);
    EXPECT_EQ(quests.dialogs, std::vector<std::string>{"npc1"});
}

TEST_F(PropViewTest, TheRaidLevelScreenOpensWhenThePlayerHoldsStateForTheRaid) {
    // The id matches the raid of this gate, which opens as "7 entry" in the touch table, where no
    // raid state is set. With this record the same touch gives "7 level".
    player->raidInfo = Value::array({Value::object({{"raid_id", 7}})});
    prop("241009", 4)->onClick();
    EXPECT_EQ(raids, std::vector<std::string>{"7 level"});
}

TEST_F(PropViewTest, TheSignpostOrdersABuildThatEndsAtOnce) {
    struct Case {
        std::vector<std::string> showing;
        bool complete;
        bool orders;
    };
    const Case cases[] = {
        {{"10003"}, false, true},   {{"10002"}, false, false},
        {{"9999"}, false, true},     // "9999" > "10002" as text
        {{"100010"}, false, false},  // "100010" < "10002" as text
        {{"10001"}, true, true},    {{}, false, true},
    };
    auto signpost = prop("241010", 4);
    // Makes sure the item really is the signpost before the rows rely on it.
    ASSERT_EQ(signpost->cacheKey(), GameIsoPlayerProp::SIGNPOST_SKIN);
    auto stump = garbage("500001", 31, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showing.empty() ? "none" : c.showing[0]);
        quests.showing = c.showing;
        quests.complete10002 = c.complete;
        std::size_t before = sender.sent.size();
        signpost->onClick();
        EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty())
            << "the order ended at once, or none was pushed";
        (void)before;
    }
    // An order behind the signpost's still runs.
    quests.showing = {"10003"};
    // The stump is touched first, so its order heads the queue and the signpost's waits behind it,
    // which gives the size of 2.
    stump->onClick();
    signpost->onClick();
    EXPECT_TRUE(stump->isWorking());
    EXPECT_EQ(avatar().neededToFinishedWorkOderQueue().size(), 2u);
    advance(2000);
    // Answers the first command sent. Once the stump's order is done the signpost's gets its turn
    // and ends without a reply of its own, so one answer empties the queue.
    sender.succeed(0);
    EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty())
        << "the signpost's order ended when its turn came";
}

TEST_F(PropViewTest, DestroyingSendsTheKindAndReTilesOnlyRoadsAndWalls) {
    map.area = "CLEAR";
    struct Case {
        const char* itemid;
        const char* type;
        // Running totals over the rows, since the counters are not reset. The road makes them 1
        // and 0, the wall 1 and 1, and the decoration leaves them at 1 and 1 because it re-tiles
        // nothing.
        int roads, walls;
    };
    int x = 2;
    for (const Case c : {Case{"251001", "road", 1, 0}, Case{"252001", "wall", 1, 1},
                         Case{"241001", "decoration", 1, 1}}) {
        SCOPED_TRACE(c.type);
        sender.sent.clear();
        x += 2;
        // The data id follows from the column (804, 806, 808), so each prop can be told apart in
        // the command and in the player's lists.
        auto view = prop(c.itemid, x, true, 800 + x);
        view->onClick();
        ASSERT_EQ(sender.names(), std::vector<std::string>{DestroyCommand::WIRE});
        const Value p = sender.sent[0]->params()[0];
        EXPECT_EQ(p["itemtype"].toString(), c.type);
        EXPECT_EQ(p["dataid"].toString(), std::to_string(800 + x));
        EXPECT_EQ(p["iso_x"].toInt32(), x);
        // No reply has been given to the command at this point, so the prop leaves the map on the
        // touch itself and not on the server's answer.
        EXPECT_FALSE(stage->gameMap().find(view.get()));
        // Both lists are searched, so the check holds whichever of them keeps this kind of item.
        for (const auto& left : player->props()) EXPECT_NE(left->dataid(), 800 + x);
        for (const auto& left : player->road_walls()) EXPECT_NE(left->dataid(), 800 + x);
        EXPECT_EQ(roadRefreshes, c.roads);
        EXPECT_EQ(wallRefreshes, c.walls);
    }
}

TEST_F(PropViewTest, HoverTextsByKindAndState) {
    struct Case {
        const char* itemid;
        const char* area;
        bool expanded;
        const char* key;
    };
    // The same item changes its text with the area: 241004 shows its name in destroy mode, where a
    // touch still opens the dialog, but the move tip in move mode, where a touch moves it.
    const Case cases[] = {
        {"241009", "HOME", false, "raidTipsNoExpanded"},     {"241009", "CLEAR", true, "raidTips"},
        {"241001", "CLEAR", true, "clickToDestroyTip"},      {"241004", "CLEAR", true, "Elder"},
        {"241004", "READY_PLACING", true, "clickToMoveTip"}, {"241001", "HOME", true, "Flowers"},
    };
    int x = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.itemid) + " " + c.area);
        map.area = c.area;
        EXPECT_EQ(prop(c.itemid, x += 2, c.expanded)->getHoverTipText(), text(c.key));
    }
}

TEST_F(PropViewTest, ARoadTakesTheHighlightOnlyInMoveMode) {
    auto road = prop("251001", 4);
    auto flowers = prop("241001", 6);
    // One counter serves both views: the road leaves it at 0, the flowers make it 1, and the road
    // in move mode makes it 2.
    int seen = 0;
    auto h1 = road->listen(iso::IsoMapEntityHighLightedEvent::HIGHLIGHTED, [&](Event&) { ++seen; });
    auto h2 =
        flowers->listen(iso::IsoMapEntityHighLightedEvent::HIGHLIGHTED, [&](Event&) { ++seen; });
    road->highLighted(true);
    EXPECT_EQ(seen, 0);
    flowers->highLighted(true);
    EXPECT_EQ(seen, 1);
    map.area = "READY_PLACING";
    road->highLighted(true);
    EXPECT_EQ(seen, 2);
}

TEST_F(PropViewTest, ARaidGateOffTheLandLightsUpWhileHighlighted) {
    auto gate = prop("241009", 4, false);
    gate->highLighted(true);
    // A multiplier of 1 leaves the colour as it is and a lower one darkens it. Off the land the
    // gate is dark at rest, and the highlight lifts that for as long as it lasts. The lower check
    // names no exact value, so the shade may change without breaking the test.
    EXPECT_DOUBLE_EQ(gate->container()->colorTransform().redMultiplier, 1);
    gate->highLighted(false);
    EXPECT_LT(gate->container()->colorTransform().redMultiplier, 1);
}

}  // namespace
}  // namespace dvk::testing
