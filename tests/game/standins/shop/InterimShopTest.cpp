/*
 * Drives the interim shop through its host callbacks. Opening the shop yields a screen of rows;
 * picking a row asks the host for a free grid point of the offer's size, then hands the offer and
 * that point to the building or the prop callback. The fixture plays the host and writes the calls
 * into lists, so nothing needs a real map. Missing resources take another path, through the global
 * message service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../business/CommandTestSupport.h"
#include "Screenshot.h"
#include "game/model/ShopItem.h"
#include "game/standins/shop/InterimShopService.h"
#include "game/util/AppConfig.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::test {
namespace {

struct InterimScreens : CommandTest {
    std::vector<std::string> placed;
    std::vector<std::pair<int, int>> footprints;
    std::shared_ptr<Popup> shown;
    InterimShopService shop;

    void SetUp() override {
        CommandTest::SetUp();
        // The registry is global, so TearDown clears it again before the base class takes down its
        // own part.
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        InterimShopHost host;
        host.addBuildingToMap = [this](const ShopItem& offer, GridPoint at) {
            placed.push_back("building " + offer.id + " at " + std::to_string(at.x) + "," +
                             std::to_string(at.y));
        };
        host.addPropToMap = [this](const ShopItem& offer, GridPoint at) {
            placed.push_back("prop " + offer.id + " at " + std::to_string(at.x) + "," +
                             std::to_string(at.y));
        };
        // Gives the same point for any size, which makes the expected placements fixed; the size
        // asked for is kept for checking.
        host.idleGridPoint = [this](int w, int l) {
            footprints.emplace_back(w, l);
            return GridPoint(5, 6);
        };
        // Only holds the popup; it is not put on a stage.
        host.show = [this](const PopupPtr& p) { shown = p; };
        shop.setHost(host);
    }
    void TearDown() override {
        SymbolRegistry::global().clear();
        CommandTest::TearDown();
    }
    // A miss adds a failure but does not stop the test, since a fatal assertion cannot be used in
    // a function that returns a value. The result is then rows.size(), which is no valid index, so
    // check it before use.
    std::size_t rowNamed(const std::string& name) {
        const auto& rows = shop.lastScreen()->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].name == name) return i;
        ADD_FAILURE() << "no row " << name;
        return rows.size();
    }
};

TEST_F(InterimScreens, TheShopListsBuildingAndPropOffersAndHandsThePickedOneOn) {
    shop.showShop();
    ASSERT_TRUE(shown);
    const auto& rows = shop.lastScreen()->rows();
    EXPECT_EQ(rows.size(), 16u);  // the sample shop's 9 buildings and 7 props
    const std::size_t lumberyard = rowNamed("Lumberyard");
    ASSERT_LT(lumberyard, rows.size());
    EXPECT_EQ(rows[lumberyard].price, "150 coin, 3 points");
    shop.lastScreen()->pick(lumberyard);
    const std::size_t tree = rowNamed("Tree");
    shop.lastScreen()->pick(tree);
    // The order follows the picks, and the offer's kind chose the callback. The 5,6 shows that the
    // point came from idleGridPoint.
    EXPECT_EQ(placed, (std::vector<std::string>{"building 700003 at 5,6", "prop 700101 at 5,6"}));
    ASSERT_EQ(footprints.size(), 2u);
    // The first request belongs to the Lumberyard, which takes 2 by 2 cells.
    EXPECT_EQ(footprints[0], std::make_pair(2, 2));
}

// Until the offer to buy them is built, a box says what is missing and how
// much; nothing is bought, so the completion never runs.
TEST_F(InterimScreens, AShortfallIsToldInABoxUntilTheOfferIsBuilt) {
    struct Boxes : IMessageBoxService {
        std::vector<std::string> texts;
        void showMessage(const std::string& text, std::function<void()>) override {
            texts.push_back(text);
        }
    } boxes;
    services().setMessages(&boxes);
    AppConfig::text.populate("energy=energy\ncoin=coins\n");
    bool completed = false;
    // Both shortfalls share one box, a line for each. The id is looked up in the text store, so
    // "coin" reads "coins", and the optional third value ends up in brackets.
    shop.showNeedResource({{"energy", 3}, {"coin", 250, "Refill"}}, [&](int) { completed = true; });
    shop.showNeedResource({}, nullptr);  // nothing missing: no box
    // Taken back before the checks, as boxes is a local of this test.
    services().setMessages(nullptr);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Not enough energy: 3 missing\n"
                                                    "Not enough coins: 250 missing (Refill)"});
    EXPECT_FALSE(completed);
}

TEST_F(InterimScreens, TheShopScreen) {
    shop.showShop();
    ASSERT_TRUE(shown);
    testing::ScreenshotOptions opts;
    opts.background = 0xFF3A6A2A;
    // Compares the popup by itself, without a stage around it.
    EXPECT_TRUE(testing::matchesScreenshot(*shown, "interim_shop", opts));
}

}  // namespace
}  // namespace dvk::test
