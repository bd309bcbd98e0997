// The build shop through the stage: the tab lists, the two levels kept
// across openings, back, swipes at both ends, the tutorial's step on
// showing and closing, and the offer cells' prices, purchases by type and
// exchanges.

#include "ShopStage.h"
#include "game/model/player/PlayerPet.h"

namespace dvk::test {
namespace {

using ShopScreen = ShopStage;

// Comparing ids instead of pointers makes a failed check print the order that was found.
std::vector<std::string> idsOf(const std::vector<const ShopItem*>& list) {
    std::vector<std::string> ids;
    for (const ShopItem* o : list) ids.push_back(o->id);
    return ids;
}

// The lists count from 0, so lists[4] holds the offers with in_store 5. Sorted as text, "10" would
// come before "9"; as numbers 790002 (9) precedes 790001 (10). The equal pair at 20 stands in the
// database as 790004, 790003 and must come out by id.
TEST_F(ShopScreen, TabListsFollowSellIndexAsNumbersAndEqualOnesByOfferId) {
    const auto lists = ShopPopup::buildTabLists();
    EXPECT_EQ(idsOf(lists[0]),
              (std::vector<std::string>{"700001", "700002", "700003", "700004", "700005", "700006",
                                        "700007", "700008", "700009", "700010", "700011"}));
    EXPECT_EQ(idsOf(lists[4]), (std::vector<std::string>{"700401", "700402", "700403", "790002",
                                                         "790001", "790003", "790004"}));
    // The offer in tab 9 is in none.
    std::size_t all = 0;
    for (const auto& l : lists) all += l.size();
    // The one offer left out is 790005, whose in_store is 9.
    EXPECT_EQ(all, GameObjectManager::getInstance().shopItemSingerMap().size() - 1);
}

// tabDeep is 1 on the tab grid and 2 on an item grid. Closing on the second page of a tab and
// opening again must lead back to level 1 with no item grid left.
TEST_F(ShopScreen, OpensOnTheTabGridAndKeepsNoItemLevelAcrossOpenings) {
    auto shop = openShop();
    EXPECT_EQ(ShopPopup::tabDeep(), 1);
    ASSERT_TRUE(shop->tabGrid());
    EXPECT_FALSE(shop->itemGrid());
    EXPECT_FALSE(shop->backControl()->visible());
    ASSERT_TRUE(tabCell(1) && tabCell(5));
    EXPECT_EQ(tabCell(3)->label()->text(), "Pets");
    EXPECT_EQ(tabCell(3)->picture()->currentUrl(), "/assets/shop/tab_3.png");
    click(*tabCell(5)->body());
    EXPECT_EQ(ShopPopup::tabDeep(), 2);
    // shownTab counts from 0 while tabCell counts from 1, so the fifth cell shows tab 4.
    EXPECT_EQ(shop->shownTab(), 4);
    EXPECT_TRUE(shop->backControl()->visible());
    frames(2);
    // Leaves the first page, so the shop is closed well away from its opening state.
    shop->itemGrid()->changePageIndex(1);
    EXPECT_EQ(shop->itemGrid()->scrollIndex(), 1);
    shop->close();
    frames(2);
    EXPECT_FALSE(shop->stage());
    openShop();
    EXPECT_EQ(ShopPopup::tabDeep(), 1) << "several tabs: the tab grid again";
    EXPECT_FALSE(shop->itemGrid());
    EXPECT_EQ(ShopPopup::instance(), shop) << "one shop for the run";
    showTab(2);
    click(*shop->backControl());
    EXPECT_EQ(ShopPopup::tabDeep(), 1);
    EXPECT_FALSE(shop->backControl()->visible());
}

TEST_F(ShopScreen, ASwipeTurnsThePageWhereThereIsOne) {
    auto shop = openShop();
    showTab(5);  // seven offers: two pages
    auto grid = shop->itemGrid();
    // totalScrollIndex is the index of the last page, not the number of pages: two pages give 1.
    ASSERT_EQ(grid->totalScrollIndex(), 1);
    const Point over = centre(*grid);
    // The distance is in stage pixels and its sign is the direction: to the left goes to the next
    // page, to the right goes back. 30 is under the threshold and 60 is over it.
    drag(over, 30);  // too short
    EXPECT_EQ(grid->scrollIndex(), 0);
    drag(over, 60);  // back at the first page: nothing
    EXPECT_EQ(grid->scrollIndex(), 0);
    drag(over, -60);
    EXPECT_EQ(grid->scrollIndex(), 1);
    frames(1);
    // Cells beyond the last offer stay in panelItems but are hidden, so the visible ones are
    // counted. Seven offers with six on the first page leave one.
    int shown = 0;
    for (const auto& c : grid->panelItems) shown += c->visible() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "the second page shows one offer";
    drag(over, -60);  // at the last page: nothing
    EXPECT_EQ(grid->scrollIndex(), 1);
    drag(over, 60);
    EXPECT_EQ(grid->scrollIndex(), 0);
}

// Opening with stepNum 90104 asks for the step after it, 90105. Closing while 90103 runs stops the
// tutorial, and the stop keeps that step and its item. Opening again then finds them through
// oldStepId and oldStepActionItem.
TEST_F(ShopScreen, ShowingAndClosingFollowTheTutorial) {
    help.stepNum = 90104;
    openShop();
    EXPECT_EQ(help.calls, std::vector<std::string>{"show 90105"});
    help.calls.clear();
    help.stepNum = 90103;
    help.step = 90103;
    help.actionItem = "shopitem:220001";
    ShopPopup::instance()->close();
    EXPECT_EQ(help.calls, std::vector<std::string>{"stop"});
    frames(2);
    // Drops the calls made so far, so a "show 90103" found below can only come from the second
    // opening.
    help.calls.clear();
    // The kept step names the farm: its cell registers and shows it again.
    openShop();
    showTab(1);
    EXPECT_EQ(named, std::vector<std::string>{"shopitem:220001"});
    EXPECT_NE(std::find(help.calls.begin(), help.calls.end(), "show 90103"), help.calls.end());
}

TEST_F(ShopScreen, DuringTheFarmStepOnlyTheFarmBuys) {
    openShop();
    showTab(1);
    // The step starts after the cells are laid out and no frame runs before the click, so the
    // click itself has to look at the running step.
    help.step = 90103;
    help.actionItem = "shopitem:220001";
    click(*offerCell("700001")->body());
    EXPECT_TRUE(placed.empty()) << "the house takes no click";
    click(*offerCell("700002")->body());
    EXPECT_EQ(placed, std::vector<std::string>{"building 700002 at 5,6"});
    EXPECT_FALSE(help.step) << "the purchase closes the shop, which stops the step";
    EXPECT_EQ(help.calls.back(), "stop");
}

// The smelter and the training ground are sold after the market, from
// level 4, and hand themselves to placement as every building does.
TEST_F(ShopScreen, TheSmelterAndTheTrainingGroundBuyAndGoToPlacement) {
    // The level meets the unlock condition and the stocks cover the prices, so neither a lock nor
    // a short resource can darken these cells.
    player->setLevel(4);
    player->coin = 2000;
    player->wood = 200;
    player->essence = 50;
    player->points = 30;
    const std::pair<const char*, const char*> offers[] = {{"700010", "230012"},
                                                          {"700011", "230013"}};
    for (const auto& [offer, building] : offers) {
        openShop();
        showTab(1);
        // With six offers to a page, the tenth and eleventh of the tab are on page index 1.
        ShopPopup::instance()->itemGrid()->changePageIndex(1);  // the second page
        frames(2);
        auto* cell = offerCell(offer);
        ASSERT_TRUE(cell && cell->visible()) << offer;
        EXPECT_EQ(cell->offer()->item_id, std::stoi(building));
        EXPECT_FALSE(cell->darkened()) << offer;
        EXPECT_TRUE(cell->clickable()) << offer;
        // The list grows over the passes, and the check below expects exactly one entry.
        placed.clear();
        click(*cell->body());
        EXPECT_EQ(placed, std::vector<std::string>{"building " + std::string(offer) + " at 5,6"});
        // Lets the closing that follows a purchase finish before the next pass opens the shop
        // again.
        frames(2);
    }
    player->setLevel(3);
    openShop();
    showTab(1);
    ShopPopup::instance()->itemGrid()->changePageIndex(1);
    frames(2);
    auto* locked = offerCell("700010");
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->clickable()) << "locked below level 4";
}

// Each offer cell queues its picture with the background preloader as it
// lays out, at the address the cell shows.
TEST_F(ShopScreen, OfferCellsQueueTheirPicturesWithThePreloader) {
    openShop();
    // Forgets the addresses queued while the shop opened, so the ones found below come from
    // showing this tab.
    preloaded.clear();
    showTab(3);
    std::vector<std::string> expected;
    for (const auto& c : ShopPopup::instance()->itemGrid()->panelItems)
        if (auto* cell = dynamic_cast<ShopItemPanel*>(c.get()); cell && cell->offer())
            expected.push_back(ShopItemPanel::pictureUrl(*cell->offer()));
    // Without this check an empty grid would pass, as the loop would have nothing to compare.
    ASSERT_FALSE(expected.empty());
    for (const auto& url : expected)
        EXPECT_NE(std::find(preloaded.begin(), preloaded.end(), url), preloaded.end()) << url;
    // The expected addresses come from pictureUrl, the rule the cells use too; this fixed one
    // would catch an error common to both sides.
    EXPECT_NE(std::find(preloaded.begin(), preloaded.end(), "/assets/icon/pet/p910101.png"),
              preloaded.end());
}

TEST_F(ShopScreen, CellsShowLocksAndPricesInTheirColours) {
    // 90 coins cover the house's price of 80, so its price is drawn in black. After the drop to 50
    // the same price must turn to the short colour.
    player->coin = 90;
    openShop();
    showTab(1);
    auto* house = offerCell("700001");  // 80 coins
    auto* farm = offerCell("700002");   // 2 points
    auto* lumberyard = offerCell("700003");
    auto* office = offerCell("700006");  // main city 2
    ASSERT_TRUE(house && farm && lumberyard && office);
    EXPECT_EQ(house->costText()->text(), "80");
    EXPECT_EQ(house->costText()->format().color, 0x000000u);
    EXPECT_TRUE(house->priceIcon());
    // Costs are stored as negative amounts, as changes to the player's stock.
    EXPECT_EQ(house->costInfo().amount("coin"), -80);
    EXPECT_EQ(farm->costInfo().amount("points"), -2);
    EXPECT_EQ(office->costText()->text(), "City 2");
    EXPECT_TRUE(office->darkened());
    EXPECT_FALSE(office->clickable());
    player->coin = 50;
    // Showing the tab again lays the cells out with the new stock, so the cell is looked up afresh
    // instead of using the earlier pointer.
    showTab(1);
    EXPECT_EQ(offerCell("700001")->costText()->format().color, ShopItemPanel::PRICE_SHORT_COLOUR);
}

TEST_F(ShopScreen, BuyingACoinOfferBeyondTheCoinsOffersTheCoins) {
    // Records the shortfall and drops the callback, so no answer ever reaches the shop and the
    // purchase goes no further.
    struct Offers : IShopService {
        std::vector<ResourceShortfall> asked;
        void showNeedResource(const std::vector<ResourceShortfall>& s,
                              std::function<void(int)>) override {
            asked = s;
        }
    } offers;
    context.setShop(&offers);
    player->coin = 50;
    openShop();
    showTab(1);
    click(*offerCell("700001")->body());
    EXPECT_TRUE(placed.empty());
    // The price of 80 less the 50 held leaves 30 to ask for.
    EXPECT_EQ(offers.asked, (std::vector<ResourceShortfall>{{"coin", 30}}));
    EXPECT_TRUE(ShopPopup::instance()->stage()) << "the shop stays";
    // The service is a local of this test, so the context must let go of it before it is
    // destroyed. The checks above do not end the test on failure, so this line is still reached.
    context.setShop(nullptr);
}

// A pet waits for the server: the click sends the command and covers the screen, and nothing else
// changes. The reply then charges the 4 points, adds the pet to the player and puts its view on
// the map.
TEST_F(ShopScreen, APetIsBoughtFromTheServerThenChargedAndPlaced) {
    openShop();
    showTab(3);
    const int points = player->points;
    click(*offerCell("700201")->body());  // 4 points
    EXPECT_EQ(sentNames().back(), "pet/Buy");
    // The server is sent the offer's id, not the item id of the pet.
    EXPECT_EQ(lastParams()["itemid"].toString(), "700201");
    EXPECT_EQ(log.back(), "showLoading") << "covered until the reply";
    EXPECT_EQ(player->points, points) << "nothing charged before the reply";
    EXPECT_TRUE(ShopPopup::instance()->stage());
    proxy->replyLast(Value::object({{"dataid", 9}}));
    EXPECT_EQ(player->points, points - 4);
    ASSERT_TRUE(petView);
    EXPECT_EQ(petView->width, 1);
    EXPECT_EQ(player->pets().size(), 1u);
    // The log also holds the entries from before the reply, so the last three are compared: the
    // cover goes first, then the pet is added and moved.
    const std::vector<std::string> tail(log.end() - 3, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"hideLoading", "addObject", "onPetMove"}));
    frames(2);
    EXPECT_FALSE(ShopPopup::instance()->stage());
}

// One point cannot pay the price of 4, which would leave -3. The stock stays as it is and the
// player is loaded again from the server.
TEST_F(ShopScreen, APetReplyThePlayerNoLongerCoversReloadsThePlayer) {
    openShop();
    showTab(3);
    click(*offerCell("700201")->body());
    player->points = 1;  // spent meanwhile
    proxy->replyLast(Value::object({{"dataid", 9}}));
    EXPECT_EQ(player->points, 1) << "not charged below 0";
    EXPECT_EQ(sentNames().back(), "LoadGame");
}

// No reply is played here, so the item and the charge must both come from the click itself.
TEST_F(ShopScreen, ItemsAreSentChargedAndCreditedAtOnce) {
    openShop();
    showTab(4);
    const int points = player->points;
    click(*offerCell("700301")->body());  // energy potion, a bag item, 5 points
    EXPECT_EQ(sentNames().back(), "BuySouceByCash");
    const Value source = lastParams()["source"][0];
    EXPECT_EQ(source["id"].toString(), "100100");
    EXPECT_EQ(source["num"].toInt32(), 1);
    EXPECT_EQ(GameObjectManager::getInstance().getPlayerPackageById(Value("100100"), "item"), 1);
    EXPECT_EQ(player->points, points - 5);
    frames(2);
    EXPECT_FALSE(ShopPopup::instance()->stage());
}

// 790010: an account energy offer of one point of energy, for 3 points.
TEST_F(ShopScreen, AnEnergyOfferFitsUpToTheMaximumAndNoFurther) {
    // At 0 the player is one point below the maximum and the purchase fills it exactly. At 1 the
    // energy is already full, so one more point would go over and the offer is refused.
    for (int above : {0, 1}) {
        SCOPED_TRACE(above);
        player->setEnergy(player->maxEnergy() - 1 + above);
        boxes.shown.clear();
        // Counted before the shop opens, so the check for "nothing sent" covers the opening as
        // well as the click.
        const std::size_t sent = proxy->sent.size();
        openShop();
        ASSERT_TRUE(ShopPopup::instance()->stage());
        showTab(4);
        ASSERT_TRUE(offerCell("790010"));
        click(*offerCell("790010")->body());
        if (above == 0) {
            EXPECT_EQ(sentNames().back(), "UseEnergyProp");
            EXPECT_EQ(lastParams()["act"].toString(), "buy");
            EXPECT_EQ(lastParams()["itemid"].toString(), "790010");
            EXPECT_EQ(player->energy(), player->maxEnergy());
        } else {
            EXPECT_EQ(proxy->sent.size(), sent) << "nothing sent";
            EXPECT_EQ(boxes.shown, std::vector<std::string>{"Energy full"});
            EXPECT_TRUE(ShopPopup::instance()->stage()) << "the shop stays";
            // A refused purchase leaves the shop open, so the test closes it.
            ShopPopup::instance()->close();
        }
        frames(2);
    }
}

// With 4 of the 5 exchange coins the click brings up the message and the cell stays usable. With 7
// the same cell buys and leaves 2, without waiting for a reply.
TEST_F(ShopScreen, AnExchangeTakesExchangeCoinsOrSaysTheyAreShort) {
    openShop();
    showTab(4);
    auto* bond = offerCell("700303");  // 5 exchange coins
    ASSERT_TRUE(bond && bond->clickable());
    player->socialxpbad = 4;
    click(*bond->body());
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"No coins"});
    player->socialxpbad = 7;
    click(*bond->body());
    EXPECT_EQ(sentNames().back(), "ExchangeVcoin");
    EXPECT_EQ(player->socialxpbad, 2);
    EXPECT_EQ(GameObjectManager::getInstance().getPlayerPackageById(Value("100020"), "item"), 1);
}

}  // namespace
}  // namespace dvk::test
