// The finish-now screen: the bracket price and its tech discount, the
// title and picture by building type, the countdown that follows the
// brackets and closes the screen when the time is up, and finishing for
// points; no price never finishes for free.

#include <fstream>
#include <sstream>

#include "ProduceScreenStage.h"

namespace dvk::test {
namespace {

using FinishNow = ProduceScreenStage;

// A bracket includes its upper end: 300 s still costs 1 and 301 s costs 3. No time left costs 1 as
// well, and a time longer than the last bracket keeps the last price of 20.
TEST_F(FinishNow, TheBracketPriceIsRowOnesUpToItsDurationThenTheFirstCoveringRow) {
    // The sample brackets: 300 s for 1, 1800 s for 3, 3600 s for 5, 86400 s for 20.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 1},     {300, 1},    {301, 3},
                                                           {1800, 3},  {1801, 5},   {3600, 5},
                                                           {3601, 20}, {86400, 20}, {999999, 20}};
    for (const auto& [seconds, price] : cases)
        EXPECT_EQ(WorkInProgressPopup::bracketPrice(seconds), price) << seconds << " s left";
}

TEST_F(FinishNow, TheDiscountOfTechTenIsTruncated) {
    // The amount taken off is truncated, not the resulting price. For 7 at 0.15 it is 1.05, cut to
    // 1, which leaves 6, where truncating 5.95 would give 5. For 1 at 0.2 it is cut to 0, so the
    // price stays 1. Without a value nothing is taken off.
    const struct {
        std::int32_t bracket;
        std::optional<double> value;
        std::int32_t price;
    } cases[] = {{7, 0.15, 6}, {30, 0.1, 27}, {7, std::nullopt, 7}, {1, 0.2, 1}, {20, 0.2, 16}};
    for (const auto& c : cases)
        EXPECT_EQ(WorkInProgressPopup::discounted(c.bracket, c.value), c.price) << c.bracket;
}

TEST_F(FinishNow, TitleAndPictureFollowTheBuildingType) {
    // Each row takes its title and picture from another source: the farm from its product, 230004
    // from the pet behind product 330101, 210001 from the coins it yields, and 230009 from the
    // upgrade named by an id with a level suffix.
    const struct {
        const char* building;
        const char* product;
        const char* title;
        const char* picture;
    } cases[] = {
        {"220001", "320001", "Wheat", "/assets/icon/industry/product_320001.png"},
        {"230004", "330101", "Swordsman", "/assets/icon/pet/p910101.png"},
        {"210001", "320002", "Coins", "/assets/gift/coin.png"},
        {"230009", "910101_1", "Sharper blades", "/assets/icon/industry/upgrade_attack.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        auto b = building(c.building);
        b->startProduce(c.product);
        auto s = WorkInProgressPopup::make(viewOf(MapObjectRef::Kind::Building, b));
        ASSERT_TRUE(s);
        // Read straight after make with no frame in between, so title and picture must be set
        // while the screen is built and not by its first tick.
        EXPECT_EQ(s->childText("TitleText"), c.title);
        EXPECT_EQ(s->picture()->currentUrl(), c.picture);
    }
}

TEST_F(FinishNow, AnUnknownTypeOrANonProducingBuildingOpensNothing) {
    // The market does have a production running, so it is refused for its type, whereas the farm
    // below has a fitting type but nothing in production.
    auto market = building("232001");
    market->startProduce("320001");
    EXPECT_FALSE(WorkInProgressPopup::open(viewOf(MapObjectRef::Kind::Building, market)));
    auto idle = building("220001");
    EXPECT_FALSE(WorkInProgressPopup::open(viewOf(MapObjectRef::Kind::Building, idle)));
    EXPECT_FALSE(WorkInProgressPopup::open(nullptr));
    EXPECT_EQ(PopupManager::instance().currentPopup(), nullptr);
}

TEST_F(FinishNow, TheCountdownFollowsTheBracketsAndRewritesTextsOnlyOnChange) {
    auto farm = building("220001");
    farm->startProduce("320001");  // 600 s
    auto s = WorkInProgressPopup::open(viewOf(MapObjectRef::Kind::Building, farm));
    ASSERT_TRUE(s);
    frames(1);
    // 600 s is past the first bracket of 300 s and within the second of 1800 s, so the price is 3.
    EXPECT_EQ(s->price(), 3);
    EXPECT_EQ(s->childText("Text_finish"), "Finish for 3 gems");
    EXPECT_TRUE(s->finishEnabled());
    EXPECT_TRUE(s->ticking());
    // The rewrite counters are compared with these values, because building the screen and its
    // first frame have already written the texts.
    const int times = s->timeRewrites(), finishes = s->finishRewrites();
    frames(10);  // 0.3 s: the same whole second, the same price
    // One rewrite is allowed, since even 0.3 s can cross the border between two whole seconds.
    EXPECT_LE(s->timeRewrites(), times + 1);
    EXPECT_EQ(s->finishRewrites(), finishes);
    // Across row 1's boundary the price falls in the same frame.
    runtime.advance(300000);
    frames(1);
    // A little less than 300 s is left by now, which falls into row 1 with its price of 1.
    EXPECT_EQ(s->price(), 1);
    EXPECT_EQ(s->childText("Text_finish"), "Finish for 1 gems");
    EXPECT_EQ(s->finishRewrites(), finishes + 1);
    // Time up: the screen closes and nothing is charged.
    runtime.advance(300000);
    frames(2);
    EXPECT_FALSE(s->ticking());
    // The test's own pointer keeps the closed screen alive, so it can still be asked; having no
    // stage shows that it was taken off the display.
    EXPECT_EQ(s->stage(), nullptr);
    // 50 is the amount the player started with.
    EXPECT_EQ(player->points, 50);
    EXPECT_TRUE(sent().empty());
}

TEST_F(FinishNow, FinishingChargesSendsSpeedUpAndLeavesTheBuildingReadyToHarvest) {
    // The price is 3, so the first round has exactly enough points and the second is one short.
    for (std::int32_t points : {3, 2}) {
        SCOPED_TRACE(points);
        // Without this the second round would still see the command sent by the first.
        proxy->sent.clear();
        player->points = points;
        auto farm = building("220001");
        farm->startProduce("320001");
        auto s = WorkInProgressPopup::open(viewOf(MapObjectRef::Kind::Building, farm));
        frames(1);
        ASSERT_EQ(s->price(), 3);
        s->finish();
        frames(1);
        if (points == 3) {  // points equal to the price are enough
            EXPECT_EQ(player->points, 0);
            ASSERT_EQ(sent(), std::vector<std::string>{"building/SpeedUp"});
            const Value params = proxy->command(0)->params()[0];
            EXPECT_EQ(params["itemid"].toString(), "220001");
            EXPECT_EQ(params["dataid"].toInt32(), 42);
            EXPECT_EQ(params["itemtype"].toString(), "industry");
            EXPECT_EQ(s->stage(), nullptr);
            // Passes if the cached period is gone or if the production has ended; the next check
            // then demands that the harvest is ready in either case.
            EXPECT_FALSE(farm->hasCachedProductionPeriod() && farm->isProducing());
            EXPECT_TRUE(farm->isReadyToHarvest());
        } else {
            EXPECT_EQ(player->points, 2);
            EXPECT_TRUE(sent().empty());
            EXPECT_TRUE(farm->isProducing());
            // A refused finish leaves the screen open, so the test closes it itself.
            s->onClickClose();
            frames(1);
        }
    }
}

TEST_F(FinishNow, TechTenLowersThePriceShownAndCharged) {
    player->updateTech(10, true);  // level 1: 0.1
    auto farm = building("220001");
    farm->startProduce("320004");  // 7200 s: bracket 20
    auto s = WorkInProgressPopup::open(viewOf(MapObjectRef::Kind::Building, farm));
    frames(1);
    // The bracket price of 20 loses a tenth, 2, and gives 18. The charge must use the same figure,
    // so 50 points become 32.
    EXPECT_EQ(s->price(), 18);
    s->finish();
    EXPECT_EQ(player->points, 32);
}

// Brackets of 0 give no price: the button stays disabled and a press
// finishes nothing.
TEST_F(FinishNow, NoPriceLeavesTheFinishButtonDisabled) {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml");
    std::stringstream all;
    all << in.rdbuf();
    std::string xml = all.str();
    // The space after the tag name keeps longer names that begin alike from matching. Searching on
    // from at + 1 reaches each row once, even though the replacements change the length of the
    // text.
    for (auto at = xml.find("<SpeedUp "); at != std::string::npos;
         at = xml.find("<SpeedUp ", at + 1)) {
        // 11 is the length of the attribute's name with its equals sign and opening quote, so cost
        // stands on the first digit.
        const auto cost = xml.find("cash_cost=\"", at) + 11;
        xml.replace(cost, xml.find('"', cost) - cost, "0");
    }
    const auto path = std::filesystem::temp_directory_path() /
                      ("dvk-nospeedup-db-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(path) << xml;
    auto r = GameObjectManager::getInstance().load(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(r.ok) << r.error;
    auto farm = building("220001");
    farm->startProduce("320001");
    auto s = WorkInProgressPopup::open(viewOf(MapObjectRef::Kind::Building, farm));
    ASSERT_TRUE(s);
    frames(1);
    EXPECT_EQ(s->price(), 0);
    EXPECT_FALSE(s->finishEnabled());
    // Called directly and not through the disabled button, so finish itself has to refuse when the
    // price is 0.
    s->finish();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(farm->isProducing());
}

}  // namespace
}  // namespace dvk::test
