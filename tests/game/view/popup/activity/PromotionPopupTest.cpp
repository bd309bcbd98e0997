// The promotion welcome screen over the generated art: the granted reward is
// credited when the screen is built, the points panel shows only points
// above 0, and closing by either button reports "promotion" finished. Its
// Chinese title is drawn with the CJK font.

#include "LoginBoardsStage.h"
#include "Screenshot.h"
#include "game/model/player/PlayerPet.h"
#include "game/view/popup/activity/PromotionPopup.h"

namespace dvk::test {
namespace {

// Adds an opener and a pet-list builder for promotion replies. The zone, texts and finished list
// come from the base fixture.
class PromotionScreen : public LoginBoardsStage {
protected:
    // Any earlier screen is closed first, so the popup found on top belongs to this reply. Opening
    // also credits the reward, so a test must note the player's balances before calling this.
    PromotionPopup& openWith(const Value& res) {
        PopupManager::instance().closeAll();
        frames(1);
        PromotionPopup::open(res);
        frames(2);
        auto screen = shown<PromotionPopup>();
        if (!screen) throw std::runtime_error("no promotion screen");
        return *screen;
    }
    // Builds the reply's pet array with itemid as a number, although the pet later reports it as
    // the string "940101". Here dataid becomes the new pet's row id.
    static Value pets(std::initializer_list<std::pair<const char*, int>> list) {
        Value out = Value::array();
        for (const auto& [itemid, dataid] : list)
            out.push(Value::object({{"itemid", Value(std::stod(itemid))}, {"dataid", dataid}}));
        return out;
    }
};

TEST_F(PromotionScreen, TheRewardIsCreditedOnBuildingAndTheRewardButtonFinishes) {
    // The starting balances come from the sample player, so the checks work with differences from
    // these values instead of fixed totals.
    const std::int32_t points = player->points, coin = player->coin;
    const std::size_t owned = player->pets().size();
    const std::int32_t unreleased = GameObjectManager::getInstance().getPlayerUnreleasePetCount();
    // The reply's "money" is added to the player's points and its "coin" to the coins: 30 and 200
    // more than before.
    PromotionPopup& screen = openWith(Value::object(
        {{"error", 0}, {"money", 30}, {"coin", 200}, {"pet", pets({{"940101", 801}})}}));
    EXPECT_EQ(player->points, points + 30);
    EXPECT_EQ(player->coin, coin + 200);
    ASSERT_EQ(player->pets().size(), owned + 1);
    // The new pet is expected at the end of the list.
    const PlayerPet& pet = *player->pets().back();
    EXPECT_EQ(pet.itemid(), "940101");
    EXPECT_EQ(pet.rowid(), 801);  // the server's row id
    // Both coordinates are -1 for a pet that has no place on the map, and the unreleased count
    // rises by one with it.
    EXPECT_EQ(pet.iso_x(), -1);
    EXPECT_EQ(pet.iso_y(), -1);
    EXPECT_EQ(GameObjectManager::getInstance().getPlayerUnreleasePetCount(), unreleased + 1);
    EXPECT_EQ(text(screen.art(), "TitleText"), "歡迎來到Varnholt");
    EXPECT_EQ(text(screen.art(), "pointsText"), "X30");
    EXPECT_TRUE(screen.art()->getChildByName("moneyPanel")->visible());
    EXPECT_EQ(screen.alignType(), PopupManager::TOP);
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    EXPECT_TRUE(testing::matchesScreenshot(stage, "activity/promotion", o));
    // Showing the screen and crediting the reward do not finish the activity; that takes the click
    // below.
    EXPECT_TRUE(finished.empty());
    click(screen.rewardButton());
    frames(2);
    EXPECT_EQ(finished, std::vector<std::string>{"promotion"});
    EXPECT_FALSE(shown<PromotionPopup>());
    // Credited once: the click adds nothing more.
    EXPECT_EQ(player->points, points + 30);
}

// Covers a zero amount and an absent one: both hide the points panel and its text, and a reply
// without "coin" leaves the coins alone.
TEST_F(PromotionScreen, NoPointsHideThePanel_TwoPetsJoinUnplaced_TheCloseButtonFinishes) {
    const std::int32_t points = player->points, coin = player->coin;
    const std::size_t owned = player->pets().size();
    const std::int32_t unreleased = GameObjectManager::getInstance().getPlayerUnreleasePetCount();
    struct Case {
        const char* what;
        Value res;
        std::size_t pets;
    };
    const Case cases[] = {
        {"money 0 and two pets",
         Value::object({{"error", 0}, {"money", 0}, {"pet", pets({{"940101", 5}, {"910101", 6}})}}),
         2},
        {"nothing but the error", Value::object({{"error", 0}}), 0},
    };
    // The player is not reset between the cases, so the expected number of pets accumulates: 2
    // after the first case, and still 2 after the second.
    std::size_t added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that each case checks its own single report.
        finished.clear();
        PromotionPopup& screen = openWith(c.res);
        added += c.pets;
        EXPECT_FALSE(screen.art()->getChildByName("moneyPanel")->visible());
        EXPECT_FALSE(screen.art()->getChildByName("pointsText")->visible());
        EXPECT_EQ(player->points, points);
        EXPECT_EQ(player->coin, coin);
        EXPECT_EQ(player->pets().size(), owned + added);
        EXPECT_EQ(GameObjectManager::getInstance().getPlayerUnreleasePetCount(),
                  unreleased + static_cast<std::int32_t>(added));
        // Pets from index owned onwards are the ones these replies added.
        for (std::size_t i = owned; i < player->pets().size(); ++i)
            EXPECT_EQ(player->pets()[i]->iso_x(), -1);
        click(screen.closeButton());
        frames(2);
        EXPECT_EQ(finished, std::vector<std::string>{"promotion"});
    }
}

}  // namespace
}  // namespace dvk::test
