// The friend bar handing its friends' pending helps to the helped objects
// on the map: the first entry that names an object gets the friend's list
// and shows its bubble, entries naming nothing are skipped and logged, and
// a reload offers again only what is still unanswered.
#include "../../control/help/FakeHelpObject.h"
#include "game/view/gui/GuiFriendListBar.h"
#include "runtime/Log.h"

namespace dvk::testing {
namespace {

// Adds a friend bar to the help fixture and lets the bar find the helped objects by their id.
class GuiFriendBarHelpsTest : public HelpHeadTest {
protected:
    void SetUp() override {
        HelpHeadTest::SetUp();
        bar = GuiFriendListBar::create();
        // The lookup reads the map of objects at each call, so objects a test creates after SetUp
        // are found too. It hands out a plain pointer and the map keeps ownership; an unknown id
        // gives null.
        bar->setHelpObjects([this](const std::string& id) -> IHelp* {
            auto it = objects.find(id);
            return it == objects.end() ? nullptr : it->second.get();
        });
    }
    std::shared_ptr<GuiFriendListBar> bar;
};

TEST_F(GuiFriendBarHelpsTest, EachFriendsHelpsGoToTheFirstHelpedObjectOnTheMap) {
    auto& mill = object(501, 0, 0);
    auto& well = object(502, 100, 0);
    auto& barn = object(503, 200, 0);
    Value nameless = friendRecord(70, helpEntries({503}));
    nameless.asObject().erase("id");
    // Friend 88 names three objects: 999 is not on the map, 502 is the first hit and takes the
    // list, and 501 is then left for someone else.
    std::vector<Value> friends{friendRecord(88, helpEntries({999, 502, 501})), friendRecord(99),
                               nameless};
    // Four fillers bring the list to seven, so friend 66 sits at index 7, past the five rows of
    // the first page. Handing out helps therefore covers the whole list, not just the visible
    // rows.
    for (int uid = 10; uid < 14; ++uid) friends.push_back(friendRecord(uid));
    friends.push_back(friendRecord(66, helpEntries({501})));  // on the second page
    // Capturing has to begin before the bar is filled, since the skipped entry is logged during
    // that call.
    log::Capture logged;
    bar->setFriendBar(friends);

    EXPECT_TRUE(logged.contains("dataid \"999\" names nothing on the map; skipped"));
    ASSERT_EQ(well.pending.size(), 1u) << "the first entry found on the map";
    EXPECT_EQ(well.pending[0].user["gameuid"].toInt32(), 88);
    // Comparing identity rather than content proves that the object holds the same list as the
    // record, not a copy.
    EXPECT_EQ(well.pending[0].helpInfo.identity(), friends[0]["content"].identity())
        << "the bar's own list, which the answer empties";
    ASSERT_TRUE(well.bubble);
    EXPECT_EQ(well.bubble->gameuid(), 88);
    ASSERT_EQ(mill.pending.size(), 1u) << "the later friend's, not 88's second entry";
    EXPECT_EQ(mill.pending[0].user["gameuid"].toInt32(), 66);
    ASSERT_EQ(barn.pending.size(), 1u) << "a record without id has no row, but its helps wait";
    EXPECT_FALSE(bar->rows()[2]->friendInfo());
}

TEST_F(GuiFriendBarHelpsTest, AReloadOffersAgainOnlyWhatIsStillUnanswered) {
    auto& mill = object(501, 0, 0);
    auto& well = object(502, 100, 0);
    bar->setFriendBar({friendRecord(88, helpEntries({501})), friendRecord(99, helpEntries({502}))});
    ASSERT_TRUE(mill.bubble);
    // Refusing empties the friend's content list in the bar's own record, and that empty list is
    // what keeps the reload from offering it again.
    mill.bubble->Cancel();
    EXPECT_TRUE(bar->friendlist()[0]["content"].size() == 0) << "the bar's record is answered";
    bar->reLoadHelpInfo();
    EXPECT_TRUE(mill.pending.empty()) << "a refused friend is not offered again";
    EXPECT_FALSE(mill.bubble);
    // A handover appends without looking for duplicates: one entry from the first filling plus one
    // from the reload makes two.
    EXPECT_EQ(well.pending.size(), 2u) << "the unanswered friend is handed over again";
    ASSERT_TRUE(well.bubble);
    EXPECT_EQ(well.bubble->gameuid(), 99);
}

TEST_F(GuiFriendBarHelpsTest, WithoutAMapThePendingHelpsStayWithTheRecords) {
    // Takes away the lookup that SetUp installed, and does so before the bar is filled.
    bar->setHelpObjects(nullptr);
    auto& mill = object(501, 0, 0);
    log::Capture logged;
    bar->setFriendBar({friendRecord(88, helpEntries({501}))});
    EXPECT_TRUE(logged.contains("no map to hand"));
    EXPECT_TRUE(mill.pending.empty());
    // The entry was not used up, so it is still in the record after the failed handover.
    EXPECT_EQ(bar->friendlist()[0]["content"].size(), 1u);
}

}  // namespace
}  // namespace dvk::testing
