// The arena-ranking notice's two pages over the generated "activity_rank"
// art: their texts, the page flip both ways, and the sequencer's
// "activityRank" reported finished on every closing.

#include "LoginBoardsStage.h"
#include "Screenshot.h"
#include "game/view/popup/activity/ActivityRankPopup.h"

namespace dvk::test {
namespace {

// Walks through the arena-ranking notice: page one opens, its OK button leads to the rewards page,
// that page's OK button leads back, and the close button ends it. The steps build on each other,
// because the finished list grows by one entry with each of the three closings.
class RankNotice : public LoginBoardsStage {
protected:
    void SetUp() override {
        LoginBoardsStage::SetUp();
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/activity_rank.anim");
        AppConfig::text.populate(
            "ArenaDescription3=Arena ranking event\nArenaDescription=Climb the arena ladder this "
            "week: the best places win the biggest chests.\n"
            "ArenaReward=Rewards\nRules=Rules\nclose=Close\n");
    }
    // Gives the page time to appear and throws if it is not the wanted type, so the test stops
    // there instead of using a null pointer. The reference does not keep the page alive; take a
    // new one after each flip.
    template <class T>
    T& showing() {
        frames(2);
        auto page = shown<T>();
        if (!page) throw std::runtime_error("the page is not shown");
        return *page;
    }
    static std::string caption(const ClipPtr& button) { return text(button, "ButtonText"); }
};

TEST_F(RankNotice, ThePagesFlipAndEveryClosingReportsTheActivity) {
    // Starts from no popups, since the count of open ones is checked after the first flip.
    PopupManager::instance().closeAll();
    ActivityRankPopup::open();
    ActivityRankPopup& one = showing<ActivityRankPopup>();
    EXPECT_TRUE(one.built()) << "the library's art was in the class space";
    EXPECT_EQ(text(one.art(), "TitleText"), "Arena ranking event");
    // The text entry itself ends at "chests."; the two line breaks at the end are added by the
    // popup.
    EXPECT_EQ(text(one.art(), "descText"),
              "Climb the arena ladder this week: the best places win the biggest chests.\n\n");
    EXPECT_EQ(caption(one.okButton()), "Rewards");
    EXPECT_EQ(one.alignType(), PopupManager::TOP);
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    EXPECT_TRUE(testing::matchesScreenshot(stage, "activity/activity_rank", o));

    click(one.okButton());
    ActivityRankRewardPopup& two = showing<ActivityRankRewardPopup>();
    // Flipping counts as closing page one, so the activity is reported although the second page is
    // still to be read.
    EXPECT_EQ(finished, std::vector<std::string>{"activityRank"});
    EXPECT_EQ(PopupManager::instance().activePopups().size(), 1u) << "page one closed";
    EXPECT_EQ(text(two.art(), "TitleText"), "Arena ranking event");
    EXPECT_EQ(caption(two.okButton()), "Rules");
    EXPECT_EQ(two.alignType(), PopupManager::CENTER);

    click(two.okButton());
    ActivityRankPopup& again = showing<ActivityRankPopup>();
    EXPECT_EQ(finished.size(), 2u);
    click(again.closeButton());
    frames(2);
    // The third entry comes from the close button, after which no page follows.
    EXPECT_EQ(finished, (std::vector<std::string>{"activityRank", "activityRank", "activityRank"}));
    EXPECT_TRUE(PopupManager::instance().activePopups().empty());
}

}  // namespace
}  // namespace dvk::test
