// The friend bar over the generated art: paging five friends to a page, the
// rows of the player himself, the NPC and other friends, visits from a
// photo click, and the help counts of a day in server time.
#include <gtest/gtest.h>

#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/view/components/shared/Image.h"
#include "game/view/gui/GuiFriendListBar.h"
#include "game/view/gui/IFriendVisits.h"
#include "runtime/Runtime.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk::testing {
namespace {

// Stands in for the map: the tests set where the player is, and the calls that would move him are
// recorded instead.
struct Visits : IFriendVisits {
    bool home = true;
    int neighbour = 0;
    int cursorClears = 0, homes = 0;
    std::vector<int> visited;
    bool onHomeMap() const override { return home; }
    int neighbourShown() const override { return neighbour; }
    void visitNeighbor(const Value& r) override { visited.push_back(r["gameuid"].toInt32()); }
    void goHome() override { ++homes; }
    void removeAllCursors() override { ++cursorClears; }
};

// The default level of 10 is above the pillage limit of 6. All the ids are made from the one
// number, so a friend can be found by any of them.
Value friendRecord(int gameuid, int level = 10) {
    return Value::object({{"id", gameuid},
                          {"gameuid", gameuid},
                          {"uid", std::to_string(gameuid)},
                          {"fgameuid", gameuid},
                          {"name", "Friend" + std::to_string(gameuid)},
                          {"photoSmall", "photo" + std::to_string(gameuid) + ".png"},
                          {"level", level}});
}

// A missing part or one that is not a text field gives "?", so the comparison fails with a
// readable value instead of crashing on null.
std::string textOf(const GuiFriendPanel& row, const char* name) {
    auto* t = dynamic_cast<TextField*>(row.part(name).get());
    return t ? t->text() : "?";
}

class GuiFriendListBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        AppConfig::text.populate("friendPanelPillageText=Pillage\n");
        player = std::make_shared<Player>();
        player->gameuid = "77";
        // Unlike the level in the test's own-row record, so it shows which of the two the row
        // displays.
        player->setLevel(12);
        GameObjectManager::getInstance().setActivePlayer(player);
        bar = GuiFriendListBar::create();
        bar->setVisits(&visits);
    }
    void TearDown() override {
        GameObjectManager::getInstance().setActivePlayer(nullptr);
        SymbolRegistry::global().clear();
        AppConfig::clear();
        // The clock offset is global and one test moves it by a year, so it must not reach the
        // next test.
        DateUtil::reset();
    }
    void give(int count) {
        std::vector<Value> list;
        // Numbers start at 101, which keeps these friends apart from the NPC (1) and the player
        // himself (77).
        for (int i = 1; i <= count; ++i) list.push_back(friendRecord(100 + i));
        bar->setFriendBar(list);
    }
    // The names of the visible rows' friends, by their number.
    std::vector<int> shown() const {
        // Undoes the offset of give(), so friend 103 reads as 3. Hidden rows and rows without a
        // friend are left out.
        std::vector<int> out;
        for (const auto& r : bar->rows())
            if (r->visible() && r->friendInfo()) out.push_back(r->friendInfo()->gameuid - 100);
        return out;
    }
    // The enabled page buttons, "1234" for all.
    std::string enabled() const {
        std::string out;
        // The second character of the part name is its digit, so "34" means that b3 and b4 can be
        // clicked. In these tests 1 and 2 are on when friends come before the page, 3 and 4 when
        // more follow it.
        for (const char* b : {"b1", "b2", "b3", "b4"})
            if (bar->part(b)->mouseEnabled()) out += b[1];
        return out;
    }

    ScopedVirtualRuntime runtime;
    GameServices context;
    Visits visits;
    std::shared_ptr<Player> player;
    std::shared_ptr<GuiFriendListBar> bar;
};

TEST_F(GuiFriendListBarTest, FewFriendsFillTheFirstRowsAndDisableEveryPageButton) {
    struct Case {
        int friends;
        std::vector<int> rows;
    };
    // Five is the edge case: exactly one full page still leaves nothing to turn to.
    for (const Case& c : {Case{3, {1, 2, 3}}, Case{5, {1, 2, 3, 4, 5}}}) {
        SCOPED_TRACE(c.friends);
        give(c.friends);
        EXPECT_EQ(shown(), c.rows);
        EXPECT_EQ(enabled(), "");
    }
    // Going from five friends back to three must hide the two rows the longer list had filled.
    give(3);
    EXPECT_FALSE(bar->rows()[3]->visible());
    EXPECT_FALSE(bar->rows()[4]->visible());
}

TEST_F(GuiFriendListBarTest, TwelveFriendsPageByFive) {
    give(12);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(enabled(), "34");
    bar->nextPage();
    EXPECT_EQ(shown(), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(enabled(), "1234");
    // Pages move by five whole places, from index 5 to 10, so the last page holds just friends 11
    // and 12.
    bar->nextPage();
    EXPECT_EQ(shown(), (std::vector<int>{11, 12})) << "three empty rows";
    EXPECT_EQ(enabled(), "12");
    bar->lastPage();
    EXPECT_EQ(shown(), (std::vector<int>{6, 7, 8, 9, 10}));
    bar->lastPage();
    EXPECT_EQ(bar->firstIndex(), 0);
    EXPECT_EQ(enabled(), "34");
    // Jumping to the end fills the page instead: 12 - 5 = 7 is the first index, which shows
    // friends 8 to 12.
    bar->pageEnd();
    EXPECT_EQ(shown(), (std::vector<int>{8, 9, 10, 11, 12}));
    EXPECT_EQ(enabled(), "12");
    bar->pageStart();
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 5}));
    bar->lastPanel();
    EXPECT_EQ(bar->firstIndex(), 0) << "no step before the first friend";
    // Moves by a single friend, not by a page.
    bar->nextPanel();
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(GuiFriendListBarTest, ARecordWithoutAnIdIsNotShown) {
    Value noId = friendRecord(102);
    noId.asObject().erase("id");
    // The middle row stays empty rather than being closed up, so rows and list indexes still
    // match: friend 103 is in row 2.
    bar->setFriendBar({friendRecord(101), noId, friendRecord(103)});
    EXPECT_EQ(shown(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(bar->rows()[1]->visible());
    EXPECT_EQ(bar->getIndexByGameuid(102), 1) << "the record stays in the list";
}

TEST_F(GuiFriendListBarTest, ThePillageButtonShowsFromLevelSix) {
    // Covers both sides of the limit, and level 0, which is displayed as level 1.
    for (int level : {0, 5, 6}) {
        SCOPED_TRACE(level);
        bar->setFriendBar({friendRecord(101, level)});
        const auto& row = *bar->rows()[0];
        EXPECT_EQ(row.part("b2")->visible(), level >= 6);
        EXPECT_EQ(textOf(row, "t2"), "Lv." + std::to_string(level == 0 ? 1 : level));
        EXPECT_EQ(textOf(row, "t1"), "Friend101");
    }
}

TEST_F(GuiFriendListBarTest, TheOwnRowFollowsThePlayersLevelAndOnlyClearsCursorsAtHome) {
    // The record's gameuid equals the active player's, which makes this the own row. Level 3 is
    // there to be ignored.
    Value self = friendRecord(77, 3);
    // Gameuid 1 marks the NPC. Level 20 would be enough for pillaging, so the hidden button below
    // comes from being the NPC and not from the level.
    bar->setFriendBar({self, friendRecord(1, 20)});
    auto& own = *bar->rows()[0];
    EXPECT_FALSE(own.part("b2")->visible());
    EXPECT_EQ(textOf(own, "t2"), "Lv.12") << "the player's own level, not the record's";
    player->setLevel(13);
    // The row listens for this event and then reads the player's level again, without the bar
    // being refilled.
    GameObjectManager::getInstance().dispatchEvent(
        ActivePlayerUpdateEvent(ActivePlayerUpdateEvent::UPDATE));
    EXPECT_EQ(textOf(own, "t2"), "Lv.13");

    own.onClick();
    EXPECT_EQ(visits.cursorClears, 1);
    EXPECT_EQ(visits.homes, 0);
    // Now the player stands on the map of neighbour 1, the NPC, which the last click below relies
    // on as well.
    visits.home = false;
    visits.neighbour = 1;
    own.onClick();
    EXPECT_EQ(visits.homes, 1) << "from a friend's map the own row goes home";

    auto& npc = *bar->rows()[1];
    EXPECT_FALSE(npc.part("b2")->visible());
    EXPECT_EQ(GuiFriendPanel::npcFriendPanel, &npc);
    npc.onClick();
    EXPECT_TRUE(visits.visited.empty()) << "already on the NPC's map";
}

TEST_F(GuiFriendListBarTest, APhotoClickVisitsTheFriend) {
    give(2);
    bar->rows()[1]->onClick();
    EXPECT_EQ(visits.visited, (std::vector<int>{102}));
    EXPECT_EQ(bar->rows()[1]->picture()->currentUrl(), "photo102.png");
    // Filling the bar again with a longer list must leave the photo of an unchanged friend in
    // place.
    give(3);
    EXPECT_EQ(bar->rows()[1]->picture()->currentUrl(), "photo102.png");
    // A partial record is enough: the given field is merged into the stored record and the visible
    // row follows.
    bar->updateFriendListByGameuid(102, Value::object({{"photoSmall", "new.png"}}));
    EXPECT_EQ(bar->rows()[1]->picture()->currentUrl(), "new.png");
}

TEST_F(GuiFriendListBarTest, HelpCountsLastADayOfServerTime) {
    // The device clock is a year ahead of the server.
    DateUtil::setLocalTimeOffsetFromDatabase(Runtime::nowMs() - 365.0 * 86400000);
    const double serverNow = DateUtil::getDatabaseMillisForRightNow();
    // Times are in milliseconds here but stored in whole seconds. Cutting off the fraction can
    // only move the visit earlier, so one exactly a day old is never taken for a newer one.
    auto helped = [&](double agoMs) {
        Value r = friendRecord(101);
        r.set("helpnum", 3);
        r.set("lastvisittime", static_cast<int>((serverNow - agoMs) / 1000));
        bar->setFriendBar({r});
    };
    helped(3600000);
    EXPECT_EQ(bar->getHelpnumByGameuid(101), 3) << "an hour after the last help";
    helped(GuiFriendListBar::DAY_MS);
    EXPECT_EQ(bar->getHelpnumByGameuid(101), 0) << "a day after the last help";
    // An unknown friend counts as having used up the helps, rather than having none.
    EXPECT_EQ(bar->getHelpnumByGameuid(999), GuiFriendListBar::MAX_HELP_NUM);

    // The old count of 3 has expired, so the sum is 0 + 1 = 1. The update also stamps a new time,
    // and the next one therefore adds up: 1 + 2 = 3.
    bar->updateHelpInfo(101, 1);
    EXPECT_EQ(bar->getHelpnumByGameuid(101), 1) << "the day starts again from 0";
    bar->updateHelpInfo(101, 2);
    EXPECT_EQ(bar->getHelpnumByGameuid(101), 3);
    // The stored time is in whole seconds, so it may differ from the clock by up to a second.
    EXPECT_NEAR((*bar->getFriendInfoByGameuid(101))["lastvisittime"].toNumber() * 1000, serverNow,
                1000);
    // An unknown id is ignored and does not add a record to the list.
    bar->updateHelpInfo(999);
    EXPECT_EQ(bar->friendlist().size(), 1u);
}

TEST_F(GuiFriendListBarTest, TheTabSlidesTheBarOutAndIn) {
    // The positions are worked out from the right edge of the stage, so its width has to be set
    // before the bar is moved.
    bar->setStageWidth(1000);
    bar->display();
    EXPECT_EQ(bar->status(), 1);
    // Out, the bar's right edge meets the stage's. In, just a strip as wide as the tab stays in
    // view, so it can be clicked again.
    EXPECT_DOUBLE_EQ(bar->x(), 1000 - bar->width());
    bar->display();
    EXPECT_EQ(bar->status(), 0);
    EXPECT_DOUBLE_EQ(bar->x(), 1000 - GuiFriendListBar::buttonWidth);
}

}  // namespace
}  // namespace dvk::testing
