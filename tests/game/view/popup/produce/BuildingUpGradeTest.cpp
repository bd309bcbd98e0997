// The upgrade screen: the last level, the level and coin gates with the
// button's three meanings, the coin offer that fills the screen again after
// the purchase, the main city's new allowance, an industry building's new
// products, the output comparison of a house and when it hides, and the
// upgrade itself.

#include "ProduceScreenStage.h"

namespace dvk::test {
namespace {

using UpgradeScreen = ProduceScreenStage;
using Action = BuildingUpGradePopup::Action;

// The requirement texts turn red when the player falls short and are black when the gate is
// passed.
constexpr std::uint32_t kRed = 0xff0000, kBlack = 0x000000;

// Opens the upgrade screen for one building and runs a frame so that it is on the stage. The view
// is kept in the fixture's member, not in a local that would end with this call.
BuildingUpGradePopup& fill(ProduceScreenStage& t, const std::shared_ptr<PlayerBuilding>& b) {
    t.view = viewOf(MapObjectRef::Kind::Building, b);
    BuildingUpGradePopup::open(t.view);
    t.frames(1);
    return BuildingUpGradePopup::instance();
}

// From level 1 the house needs player level 10 and 500 coins. Missing coins decide first: with
// both short the button still offers coins, and it turns into Close only when the level alone is
// short or there is no next level.
TEST_F(UpgradeScreen, TheGatesDecideWhatTheButtonDoes) {
    const struct {
        const char* name;
        std::int32_t playerLevel, coins, buildingLevel;
        Action action;
        const char* caption;
        std::uint32_t levelColor, coinColor;
    } cases[] = {
        {"both passed", 10, 1000, 1, Action::Upgrade, "Upgrade", kBlack, kBlack},
        {"level short", 9, 1000, 1, Action::Close, "Close", kRed, kBlack},
        {"level and coins short", 9, 100, 1, Action::OfferCoins, "Upgrade", kRed, kRed},
        {"coins short", 10, 490, 1, Action::OfferCoins, "Upgrade", kBlack, kRed},
        {"last level", 20, 1000, 3, Action::Close, "Close", kBlack, kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->setLevel(c.playerLevel);
        player->coin = c.coins;
        auto& s = fill(*this, building("229003", c.buildingLevel));
        EXPECT_EQ(s.action(), c.action);
        EXPECT_EQ(s.childText("b"), c.caption);
        EXPECT_EQ(s.childText("TitleText"), "Test house");
        EXPECT_EQ(s.slotPictures("img1"),
                  std::vector<std::string>{"/assets/shop/building/House.png"});
        // Level 3 has nothing after it, so the requirements are empty and the comparison is
        // hidden. There are no colours to check then.
        if (c.buildingLevel == 3) {
            EXPECT_TRUE(s.atLastLevel());
            EXPECT_EQ(s.childText("level"), "");
            EXPECT_EQ(s.childText("upgrade"), "");
            for (const char* part : {"coin", "coinnext", "t1", "food", "t2", "v"})
                EXPECT_FALSE(s.childVisible(part)) << part;
        } else {
            EXPECT_EQ(s.childText("level"), "10");
            EXPECT_EQ(s.childText("upgrade"), "500");
            EXPECT_EQ(s.childColor("level"), c.levelColor);
            EXPECT_EQ(s.childColor("upgrade"), c.coinColor);
        }
        // All cases use the same popup instance, so it is closed before the next building is
        // filled in.
        s.clickToClose();
        frames(1);
    }
}

TEST_F(UpgradeScreen, ShortCoinsAreOfferedAndThePurchaseFillsTheScreenAgain) {
    player->setLevel(10);
    player->coin = 490;
    auto& s = fill(*this, building("229003"));
    ASSERT_EQ(s.action(), Action::OfferCoins);
    s.pressButton();
    ASSERT_EQ(shop.shortfalls.size(), 1u);
    EXPECT_EQ(shop.shortfalls[0].prop, "coin");
    // Only the gap is offered: 500 needed less 490 held.
    EXPECT_EQ(shop.shortfalls[0].num, 10);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(s.stage()) << "the screen stays open";
    // Stands for what the purchase brings. It has to be set before the callback, because filling
    // the screen again reads the player's coins.
    player->coin = 500;
    shop.done(0);
    EXPECT_EQ(s.action(), Action::Upgrade);
    EXPECT_EQ(s.childColor("upgrade"), kBlack);
    EXPECT_EQ(s.slotPictures("img1").size(), 1u) << "filled again, not added to";
}

// The level and the coins change in the same press that sends the command, with no reply needed.
// 500 coins is the price of this step.
TEST_F(UpgradeScreen, UpgradingRaisesTheLevelTakesTheCoinsSendsAndCloses) {
    player->setLevel(10);
    auto house = building("229003");
    auto& s = fill(*this, house);
    s.pressButton();
    EXPECT_EQ(house->level(), 2);
    EXPECT_EQ(player->coin, 500);
    EXPECT_EQ(sent(), std::vector<std::string>{"building/Upgrade"});
    frames(1);
    EXPECT_FALSE(s.stage());
    EXPECT_TRUE(s.slotPictures("img1").empty()) << "closing empties the slots";
}

TEST_F(UpgradeScreen, TheHousesOutputsBesideTheNextLevelsAndWhenTheyHide) {
    auto& s = fill(*this, building("229003"));
    // The first number is the present output and the second what the next level adds, so the next
    // output is 150.
    EXPECT_EQ(s.childText("t1"), "100+50");
    // The bars are on the frame of their percentage plus 1. 100 of 200 is 50 percent and frame 51,
    // and 150 is 75 percent and frame 76. For food, 5 gives frame 51 and 5 + 3 gives 81, so its
    // full bar is 10.
    EXPECT_EQ(s.childFrame("coin"), 51);  // 100 of 200
    EXPECT_EQ(s.childFrame("coinnext"), 76);
    EXPECT_EQ(s.childText("t2"), "5+3");
    EXPECT_EQ(s.childFrame("food"), 51);
    EXPECT_EQ(s.childFrame("foodnext"), 81);
    for (const char* part : {"coin", "coinnext", "b1", "coinIcon", "t1", "food", "t2"})
        EXPECT_TRUE(s.childVisible(part)) << part;
    // This house has no output of the third kind, so that whole row is hidden.
    for (const char* part : {"v", "vnext", "vIcon", "t3", "b3"})
        EXPECT_FALSE(s.childVisible(part)) << part;
    s.clickToClose();
    frames(1);
    // A house whose input_id has no entry for the next level hides it all.
    auto& hut = fill(*this, building("229004"));
    for (const char* part : {"coin", "coinnext", "t1", "food", "foodnext", "t2"})
        EXPECT_FALSE(hut.childVisible(part)) << part;
}

TEST_F(UpgradeScreen, TheMainCityShowsItsNewAllowanceOfAtMostFour) {
    player->setLevel(10);
    // BuildingMaxNum 2 then 3: houses 6 to 10, small houses 6 to 10, small
    // farms 6 to 10, farms 4 to 6, ...
    auto& s = fill(*this, building("200001", 2));
    EXPECT_EQ(s.childText("upgrade"), "8000");
    // Small houses share the picture of houses and small farms that of farms. The counts are the
    // differences of the allowances: 10 - 6 = 4 for the first three and 6 - 4 = 2 for farms.
    const char* kinds[] = {"House", "House", "Farm", "Farm"};
    const char* counts[] = {"4", "4", "4", "2"};
    for (int i = 0; i < 4; ++i) {
        // Slot 1 holds the picture of the building itself, so the four additions fill slots 2 to
        // 5. Each count is drawn as two pictures, a sign and a digit.
        const std::string slot = std::to_string(i + 2);
        EXPECT_EQ(
            s.slotPictures("img" + slot),
            std::vector<std::string>{std::string("/assets/shop/building/") + kinds[i] + ".png"})
            << slot;
        EXPECT_EQ(s.slotPictures("num" + slot),
                  (std::vector<std::string>{"/assets/icon/jiahao.png",
                                            std::string("/assets/icon/") + counts[i] + ".png"}))
            << slot;
    }
}

// An industry has no output to compare, so the bars are hidden and the slots that the main city
// uses for its allowance show products 320001 to 320004, each with a count of 1.
TEST_F(UpgradeScreen, AnIndustryShowsTheFirstFourProductsOfTheNextLevel) {
    auto& s = fill(*this, building("229005"));
    for (const char* part : {"coin", "t1", "food", "v"}) EXPECT_FALSE(s.childVisible(part)) << part;
    for (int i = 0; i < 4; ++i) {
        const std::string slot = std::to_string(i + 2);
        EXPECT_EQ(s.slotPictures("img" + slot),
                  std::vector<std::string>{"/assets/icon/industry/product_32000" +
                                           std::to_string(i + 1) + ".png"});
        EXPECT_EQ(s.slotPictures("num" + slot),
                  (std::vector<std::string>{"/assets/icon/jiahao.png", "/assets/icon/1.png"}));
    }
}

}  // namespace
}  // namespace dvk::test
