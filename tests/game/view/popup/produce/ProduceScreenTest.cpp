// The production screen and its cells: both layouts by building type, the
// industry cell's frames, lock and click rule, production and its retry
// after a purchase, the recruit screen's first selection, owned badge and
// recruiting, and the buildings that have no such screen.

#include "ProduceScreenStage.h"
#include "game/services/IUserHelpService.h"

namespace dvk::test {
namespace {

using ProduceScreen = ProduceScreenStage;

// An empty cell gives "-", so the comparison also covers how many cells the page has and which of
// them stay unused.
std::vector<std::string> cellIds(const std::vector<GuiProduceIndustryPanel*>& cells) {
    std::vector<std::string> out;
    for (auto* c : cells) out.push_back(c->productInfo() ? c->productInfo()->id : "-");
    return out;
}

// Searches only the cells passed in, so a product on another page gives null.
GuiProduceIndustryPanel* cellOf(const std::vector<GuiProduceIndustryPanel*>& cells,
                                const std::string& id) {
    for (auto* c : cells)
        if (c->productInfo() && c->productInfo()->id == id) return c;
    return nullptr;
}

// Five products leave the sixth cell empty. Seven fill the first page and push 320011 to the
// second.
TEST_F(ProduceScreen, AnIndustryListsItsProductsThreeByTwoAndPagesTheRest) {
    struct Case {
        const char* building;
        std::vector<std::string> firstPage;
        int pages;
        const char* title;
    } cases[] = {
        {"229001", {"320001", "320005", "329001", "320010", "320011", "-"}, 1, "Test works"},
        {"229002", {"320001", "320002", "320003", "320004", "320005", "320010"}, 2, "Test factory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        auto s = open(building(c.building));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->className(), ProducePopup::INDUSTRY_ART);
        EXPECT_EQ(cellIds(cells<GuiProduceIndustryPanel>(*s)), c.firstPage);
        // The index counts from 0, so a single page gives 0 and the 1 is added.
        EXPECT_EQ(s->grid()->totalScrollIndex() + 1, c.pages);
        EXPECT_EQ(s->closeButton() != nullptr, true);
        EXPECT_EQ(s->childText("TitleText"), c.title);
        EXPECT_EQ(ProducePopupManager::instance().currentlyPopup(), s);
        // Closed, with a frame to let it go, so that the next building opens its own screen.
        s->close();
        frames(1);
    }
}

TEST_F(ProduceScreen, TheIndustryCellShowsTimePriceAndYieldOrWhyItIsLocked) {
    // The same building at two levels: 320005 is locked at level 1 and open at level 2, while
    // 329001 is open at both and must look the same each time.
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        auto s = open(building("229001", level));
        auto all = cells<GuiProduceIndustryPanel>(*s);
        auto* corn = cellOf(all, "320005");  // needs a building of level 2
        ASSERT_TRUE(corn);
        ASSERT_TRUE(corn->art());
        if (level == 1) {
            EXPECT_EQ(corn->art()->currentFrame(), 2);
            EXPECT_EQ(corn->childText("Text_lock"), "Test works level 2 needed");
            EXPECT_EQ(corn->childText("Text_type"), "Corn");
            // The click reaches the handler even though the product is locked, so the handler
            // itself has to refuse it.
            corn->onClick();
            EXPECT_TRUE(sent().empty()) << "a locked product starts nothing";
            EXPECT_TRUE(shown(s));
        } else {
            EXPECT_EQ(corn->art()->currentFrame(), 1);
            EXPECT_EQ(corn->lockText(), "");
        }
        auto* barley = cellOf(all, "329001");
        ASSERT_TRUE(barley);
        EXPECT_EQ(barley->art()->currentFrame(), 1);
        EXPECT_EQ(barley->childText("Text_type"), "Barley");
        // 3725 s = 3600 + 120 + 5.
        EXPECT_EQ(barley->childText("Text_time"), "1h2m5s");
        EXPECT_EQ(barley->childText("Text_cost"), "Cost:");
        EXPECT_EQ(barley->childText("Text_cost1"), "100");
        EXPECT_EQ(barley->childText("Text_output"), "Yield:");
        EXPECT_EQ(barley->childText("Text_outputNum"), "80");
        EXPECT_TRUE(barley->revenueIcon()) << "a coin product shows the coin icon";
        ASSERT_TRUE(barley->picture());
        // The picture follows the product's name, not its id 329001.
        EXPECT_EQ(barley->picture()->currentUrl(), "/assets/icon/industry/product_320003.png");
        auto* logs = cellOf(all, "320010");
        ASSERT_TRUE(logs);
        EXPECT_FALSE(logs->revenueIcon()) << "a wood product shows no icon";
        // The charge holds every cost, though only coins are shown.
        ASSERT_EQ(barley->costTextArr().size(), 2u);
        EXPECT_EQ(barley->costTextArr()[0].type, "coin");
        EXPECT_EQ(barley->costTextArr()[0].needCount, 100);
        EXPECT_EQ(barley->costTextArr()[1].type, "energy");
        EXPECT_EQ(barley->getCost().amount("energy"), -2);
        s->close();
        frames(1);
    }
}

TEST_F(ProduceScreen, AClickChargesStartsTheProductLocallySendsProduceAndCloses) {
    auto works = building("229001");
    auto s = open(works);
    cellOf(cells<GuiProduceIndustryPanel>(*s), "329001")->onClick();
    // 1000 - 100 coins and 10 - 2 energy, taken at the click without waiting for an answer.
    EXPECT_EQ(player->coin, 900);
    EXPECT_EQ(player->energy(), 8);
    EXPECT_EQ(works->product_id(), "329001") << "recorded before the server answers";
    EXPECT_TRUE(works->isProducing());
    ASSERT_EQ(sent(), std::vector<std::string>{"building/Produce"});
    // The item id is a string in the model but is read as a number from the command, and 42 is the
    // data id that building() gives.
    const Value params = proxy->command(0)->params()[0];
    EXPECT_EQ(params["itemid"].toInt32(), 329001);
    EXPECT_EQ(params["dataid"].toInt32(), 42);
    frames(1);
    EXPECT_FALSE(shown(s));
}

// The price is 100 and the player has 50, so the offer names 50 coins. Energy is sufficient and
// does not appear in it. The charge is all or nothing: while coins are short, the energy stays at
// 10 too.
TEST_F(ProduceScreen, AShortageOpensTheOfferAndThePurchaseStartsTheProductWithoutASecondClick) {
    player->coin = 50;
    auto works = building("229001");
    auto s = open(works);
    cellOf(cells<GuiProduceIndustryPanel>(*s), "329001")->onClick();
    ASSERT_EQ(shop.offers, 1);
    ASSERT_EQ(shop.shortfalls.size(), 1u);
    EXPECT_EQ(shop.shortfalls[0].prop, "coin");
    EXPECT_EQ(shop.shortfalls[0].num, 50);
    EXPECT_EQ(player->coin, 50);
    EXPECT_EQ(player->energy(), 10);
    EXPECT_TRUE(sent().empty());
    // "0" is the value of a building that produces nothing.
    EXPECT_EQ(works->product_id(), "0");
    EXPECT_TRUE(shown(s)) << "the screen stays open";
    // The offer bought the 50 coins and calls back.
    player->coin = 100;
    // Checked before the call, because calling an empty std::function would throw.
    ASSERT_TRUE(shop.done);
    // The completion repeats the whole start: it charges 100 coins and 2 energy, records the
    // product and sends the command.
    shop.done(0);
    EXPECT_EQ(player->coin, 0);
    EXPECT_EQ(player->energy(), 8);
    EXPECT_EQ(sent(), std::vector<std::string>{"building/Produce"});
    EXPECT_EQ(works->product_id(), "329001");
}

TEST_F(ProduceScreen, TheRecruitScreenSelectsTheFirstPetNotOwnedAndBadgesTheOwned) {
    // Two pets are unlocked and the first is owned, so the preselection has to skip a cell. The
    // other four of the six cells stay empty.
    player->unlockpets = Value("910101,920101");
    addPet("910101");
    auto s = open(building("230004"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->className(), ProducePopup::MILITARY_ART);
    auto pets = cells<GuiProducePetPanel>(*s);
    ASSERT_EQ(pets.size(), 6u);
    ASSERT_TRUE(pets[0]->pet() && pets[1]->pet());
    EXPECT_EQ(pets[0]->pet()->id, "910101");
    EXPECT_EQ(pets[1]->pet()->id, "920101");
    EXPECT_FALSE(pets[2]->pet());
    EXPECT_TRUE(pets[0]->ownedBadge());
    EXPECT_FALSE(pets[1]->ownedBadge());
    ASSERT_TRUE(s->selectedProduct());
    // The selection is a product, and its map_item_id links it to the pet in the cell.
    EXPECT_EQ(s->selectedProduct()->map_item_id, "920101");
    EXPECT_TRUE(s->recruitEnabled());
    // The figures that belong to the pet are read from the database, so they follow a change to
    // the sample. Health is cut to a whole number before it is compared.
    const Pet& archer = *lookups::pet("920101");
    EXPECT_EQ(s->childText("t1"), std::to_string(static_cast<int>(archer.health)));
    EXPECT_EQ(s->childText("t2"), std::to_string(archer.ATK()));
    EXPECT_EQ(s->childText("t3"), "15");
    EXPECT_EQ(s->childText("t4"), "0");
    EXPECT_EQ(s->childText("t6"), "150");
    EXPECT_EQ(s->childText("t7"), "0");
    EXPECT_EQ(s->childText("t8"), "Volley");
    EXPECT_EQ(s->childText("name1"), "Health");
    EXPECT_EQ(s->petPicture()->currentUrl(), "/assets/industry/p920101.png");
    // Selecting by hand: an owned pet cannot be recruited, one not owned can.
    pets[0]->onClick();
    EXPECT_FALSE(s->recruitEnabled());
    EXPECT_EQ(s->childText("t8"), "Cleave: hits two in a row");
    pets[1]->onClick();
    EXPECT_TRUE(s->recruitEnabled());
}

TEST_F(ProduceScreen, RecruitingChargesSendsProduceRecordsNothingLocallyAndCloses) {
    // The only unlocked pet is not owned, so it is selected on opening and recruit() needs no
    // click before it.
    player->unlockpets = Value("910101");
    auto barracks = building("230004");
    auto s = open(barracks);
    ASSERT_TRUE(s->recruitEnabled());
    s->recruit();
    EXPECT_EQ(player->coin, 900);
    // This recruit costs 100 coins and 1 energy.
    EXPECT_EQ(player->energy(), 9);
    EXPECT_EQ(sent(), std::vector<std::string>{"building/Produce"});
    // Differs from an industry building, where the product is recorded at the click. Here the
    // building still reads "0" after the command has gone out.
    EXPECT_EQ(barracks->product_id(), "0");
    frames(1);
    EXPECT_FALSE(shown(s));
}

TEST_F(ProduceScreen, NoUnlockedPetsGiveAnEmptyGridEmptyValuesAndNoRecruiting) {
    for (const char* list : std::vector<const char*>{"", nullptr}) {
        // The null case is passed on as a null Value, so that no string is built from a null
        // pointer.
        player->unlockpets = list ? Value(list) : Value(nullptr);
        auto s = open(building("230004"));
        for (auto* c : cells<GuiProducePetPanel>(*s)) EXPECT_FALSE(c->pet());
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(s->childText("t" + std::to_string(i)), "");
        EXPECT_FALSE(s->recruitEnabled());
        // Called directly, past the disabled button: with nothing selected it must do nothing and
        // must not fail.
        s->recruit();
        EXPECT_TRUE(sent().empty());
        s->close();
        frames(1);
    }
}

// The second close comes before a frame has run, so the screen has to remember that it is already
// closing. Otherwise the tutorial would skip a step.
TEST_F(ProduceScreen, ClosingDuringTheTutorialMovesItOnOnce) {
    tutorial = true;
    auto s = open(building("229001"));
    s->close();
    s->close();
    EXPECT_EQ(nextSteps, 1);
    // The screen asks the port again on closing, so with the flag off the counter stays at 1.
    tutorial = false;
    auto again = open(building("229001"));
    again->close();
    EXPECT_EQ(nextSteps, 1);
}

TEST_F(ProduceScreen, ABuildingOfAnotherTypeOpensNothing) {
    EXPECT_FALSE(open(building("230009")));  // the academy
    EXPECT_FALSE(open(building("210001")));  // a house
    // Goes straight to the popup, because the fixture's open() would first build a view.
    EXPECT_FALSE(ProducePopup::open(nullptr));
    // A refused building must leave nothing behind in the popup manager either.
    EXPECT_EQ(PopupManager::instance().currentPopup(), nullptr);
}

// Shown during the new-player tutorial, the recruit screen has the arrow of
// kind "1" put on its recruit button with the mask; an industry screen has
// no recruit button, so the pointer gets no target (and the tutorial stops
// there); outside the tutorial nothing points.
TEST_F(ProduceScreen, TheTutorialPointsAtTheRecruitButton) {
    // Turns each pointer call into one line of text, with "none" for a missing target, so that
    // target, kind and mask can be compared at once. Its running flag is separate from the
    // fixture's tutorial flag, which stays off here.
    struct Help : IUserHelpService {
        bool running = true;
        std::vector<std::string> pointers;
        bool inHelpingForNewUser() const override { return running; }
        void showhelpCursor(const std::shared_ptr<DisplayObject>& target, const std::string& kind,
                            bool withMask) override {
            pointers.push_back((target ? target->name() : std::string("none")) + " " + kind +
                               (withMask ? " masked" : ""));
        }
    } help;
    context.setHelp(&help);
    player->unlockpets = Value("910101");
    auto barracks = open(building("230004"));
    ASSERT_TRUE(barracks && barracks->recruitButton());
    // open() has already run two frames, so this also shows that the arrow is set once and not on
    // every frame.
    ASSERT_EQ(help.pointers.size(), 1u);
    EXPECT_EQ(help.pointers[0], barracks->recruitButton()->name() + " 1 masked");
    barracks->close();
    frames(2);
    // Clears the barracks pointer, so the list below can hold only what the industry screen asked
    // for.
    help.pointers.clear();
    auto works = open(building("229001"));
    ASSERT_TRUE(works);
    EXPECT_EQ(help.pointers, std::vector<std::string>{"none 1 masked"});
    works->close();
    frames(2);
    help.running = false;
    help.pointers.clear();
    // The same building as in the first part, so the running flag alone explains why no pointer
    // comes.
    open(building("230004"));
    EXPECT_TRUE(help.pointers.empty());
    // The helper lives on this function's stack, so the context must let go of it before the test
    // returns.
    context.setHelp(nullptr);
}

}  // namespace
}  // namespace dvk::test
