// The storage bag, its item menu and the sell dialog with pointer clicks on
// a stage: the list's order and pages, the description lines, sales and
// their coins, the new-items counters, the count of the sell dialog, the
// menu by entry type, energy use at the cap and the swipe that closes.

#include "EquipmentScreenStage.h"
#include "game/model/player/GameObjectManager.h"
#include "game/view/gui/shop/StoragePanel.h"
#include "game/view/popup/EquipmentStrengthenPopup.h"
#include "game/view/popup/SellConfirmPopup.h"
#include "game/view/popup/StoragePopup.h"
#include "game/view/popup/StorageRules.h"
#include "game/view/tooltip/StoragePanelTip.h"

namespace dvk::test {
namespace {

constexpr const char* kPotion = "100100";  // energy, number 10
constexpr const char* kOre = "100110";     // material
constexpr const char* kBond = "100020";    // neither: never listed

// Each test fills the package and the player's gear, opens the bag and works it by pointer or
// through the menu singleton. Results are read from the player, the package and the commands
// recorded by the proxy, since a sale must agree in all three.
class StorageScreen : public EquipmentScreenStage {
protected:
    void SetUp() override {
        EquipmentScreenStage::SetUp();
        AppConfig::text.populate(
            "guiBagButton=Bag\nmarketPopupForSale=Sells for \nZhenfajiangli3= coins\n"
            "corpsLimit=Corps\ncorps_weapon_1=Infantry\ncorps_weapon_2=Archer\n"
            "corps_weapon_4=Mage\nstrengthen=Level\nweapon=Weapon\nweapon_811001=Bronze sword\n"
            "energyWater=Energy water\nincreaseCount=Restores\nmarketPopupQuantity=Held\n"
            "iron_ore=Iron ore\nsell_confirm=Sell\nsell_coin=Coins\nok=OK\ncancel=Cancel\n"
            "equipmentTitle=Equip\nstrengthenTitle=Strengthen\nsell=Sell\nuse_item=Use\n"
            "max_energy_tips=Energy full\nclose=Close\nserver_error=Server error\n");
        // The manager is a singleton, so without this fresh package the items of one test would
        // show up in the bag of the next.
        GameObjectManager::getInstance().setActivePlayerPackage(
            Value::object({{"item", Value::array()}, {"skill", Value::array()}}));
    }

public:
    // The tests call this once for each id, on the package that SetUp has emptied.
    void hold(const std::string& id, int count) {
        GameObjectManager::getInstance().updatePlayerPackageById(Value(id), "item", count);
    }
    // An item that is not in the package comes back as something other than an object and counts
    // as 0.
    int held(const std::string& id) {
        Value v = GameObjectManager::getInstance().getPackageItemById(Value(id));
        return v.isObject() ? v["count"].toInt32() : 0;
    }
    // The two frames let the popup open and fill its grid. The popup is a singleton, so the
    // reference stays usable after the bag closes.
    StoragePopup& openBag() {
        StoragePopup::open();
        frames(2);
        return StoragePopup::instance();
    }
    // The index counts filled cells only: the counter sits behind the data check and does not move
    // for an empty cell. The result is null when fewer entries are shown.
    StoragePanel* bagCell(std::size_t index) {
        std::size_t i = 0;
        for (const auto& c : StoragePopup::instance().grid()->panelItems)
            if (auto* e = dynamic_cast<StoragePanel*>(c.get()))
                if (e->data().isObject() && i++ == index) return e;
        return nullptr;
    }
    void clickEntry(std::size_t index) {
        auto* cell = bagCell(index);
        // The assertion leaves only this helper; the calling test goes on after the failure.
        ASSERT_NE(cell, nullptr);
        click(centre(*cell->clickArea()));
    }
    // The "SellCommand"s sent: "type id count".
    std::vector<std::string> sales() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < proxy->sent.size(); ++i) {
            if (proxy->command(i)->name() != "SellCommand") continue;
            Value p = proxy->command(i)->params()[0];
            out.push_back(p["type"].toString() + " " + p["id"].toString() + " " +
                          p["count"].toString());
        }
        return out;
    }
    static std::vector<std::string> ids(const std::vector<BagItem>& list) {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(e.type() + ":" + e.item_id);
        return out;
    }
};

TEST_F(StorageScreen, TheListHoldsUnwornGearThenMaterialsThenEnergy) {
    hold(kPotion, 2);
    hold(kBond, 4);
    hold(kOre, 3);
    hold("999999", 1);  // no Item record
    // Worn by a pet, so it must be missing from the list below, while pieces 2 and 3 appear in the
    // order they were added.
    addPiece(1, "811001", "940101");
    addPiece(2, "812001");
    addPiece(3, "811001");
    auto& bag = openBag();
    // The energy item was held first and still comes last: the order follows the entry types and
    // not the package.
    EXPECT_EQ(ids(bag.entries()), (std::vector<std::string>{"Equipment:812001", "Equipment:811001",
                                                            "material:100110", "energy:100100"}));
    // PlaceNum is the number of units held, here the 3 of the ore. The whole stack takes one place
    // in the list.
    EXPECT_EQ(bag.entries()[2].PlaceNum, 3);
    EXPECT_EQ(bag.pagePoints()->numChildren(), 0);
}

TEST_F(StorageScreen, NineEntriesGiveOnePageAndTenGiveTwoPoints) {
    // A page holds nine entries. A single page shows no points at all, not one, and the tenth
    // entry brings two.
    for (const int n : {9, 10}) {
        SCOPED_TRACE(n);
        // Without this the second round would start with the nine pieces of the first.
        player->equipment().clear();
        for (int i = 0; i < n; ++i) addPiece(100 + i, "813001");
        auto& bag = openBag();
        EXPECT_EQ(bag.pagePoints()->numChildren(), n == 9 ? 0 : 2);
        bag.close();
        frames(2);
    }
}

TEST_F(StorageScreen, TheDescriptionLinesByEntryType) {
    // addPiece returns the new record, so the position, which it does not take as an argument, is
    // set afterwards.
    addPiece(1, "811001", "0", 1, 2).position = "weapon";
    hold(kPotion, 3);
    hold(kOre, 1);
    auto& bag = openBag();
    clickEntry(0);
    EXPECT_EQ(bag.fieldText("text"), "Bronze sword");
    // One name for each corps that may use the weapon, each followed by a space, hence the one at
    // the end.
    EXPECT_EQ(bag.fieldText("t2"), "Infantry Archer Mage ");
    EXPECT_EQ(bag.fieldText("t4"), "2");
    EXPECT_EQ(bag.fieldText("t5"), "Weapon");
    EXPECT_EQ(bag.fieldText("t6"), "30");
    EXPECT_EQ(bag.fieldText("sell"), "Sells for 5 coins");
    ASSERT_TRUE(bag.picture());
    // Materials are listed before energy, so the potion is entry 2 although it was held before the
    // ore.
    clickEntry(2);
    EXPECT_EQ(bag.fieldText("text"), "Energy water");
    EXPECT_EQ(bag.fieldText("t2"), "10");
    EXPECT_EQ(bag.fieldText("t4"), "3");
    // The fifth field, used for the position of gear, is hidden for an item and not just emptied.
    EXPECT_FALSE(bag.fieldVisible("t5"));
    EXPECT_EQ(bag.fieldText("sell"), "Sells for 1 coins");
    // The ore comes last on purpose: its second field must lose the "10" that the potion has left
    // there.
    clickEntry(1);
    EXPECT_EQ(bag.fieldText("text"), "Iron ore");
    EXPECT_EQ(bag.fieldText("t2"), "") << "a material shows its name only";
}

TEST_F(StorageScreen, SellingOneUnitPaysItsPriceAndEmptiesTheDescription) {
    addPiece(1, "811001");
    addPiece(2, "812001");
    hold(kOre, 3);
    auto& bag = openBag();
    struct Case {
        std::size_t cell;
        std::int32_t coins;
        std::string sale;
    };
    // Each sale rebuilds the list: the first cell holds the next entry.
    for (const Case& c :
         {Case{0, 5, "equipment 1 1"}, {0, 2, "equipment 2 1"}, {0, 1, "item 100110 1"}}) {
        // Cell 0 serves all three cases only because each sale moves the list up: first the
        // weapon, then the armour, then the ore.
        SCOPED_TRACE(c.sale);
        const std::int32_t before = player->coin;
        clickEntry(c.cell);
        click(centre(*bag.sellButton()));
        EXPECT_EQ(player->coin, before + c.coins);
        EXPECT_EQ(sales().back(), c.sale);
        // The sale drops the selection together with its texts, so a second click cannot sell
        // something that is no longer shown.
        EXPECT_FALSE(bag.selected());
        EXPECT_EQ(bag.fieldText("sell"), "");
    }
    // The button sells a single unit: one of the three ores is gone and two remain.
    EXPECT_EQ(held(kOre), 2);
    EXPECT_EQ(player->equipment().size(), 0u);
    EXPECT_EQ(bag.grid()->scrollIndex(), 0);
    const auto sent = sales().size();
    click(centre(*bag.sellButton()));
    EXPECT_EQ(sales().size(), sent) << "no selection sells nothing";
}

TEST_F(StorageScreen, OpeningClearsTheGearAndItemCountersOnly) {
    auto& objects = GameObjectManager::getInstance();
    objects.updatePlayerPackageObj("item", 2);
    objects.updatePlayerPackageObj("pet", 1);
    // The counters may hold more than the two updates above, so the checks compare against this
    // state and not against fixed numbers.
    const Value before = objects.getPlayerPackageObj();
    ASSERT_GE(before["item"].toInt32(), 2);
    openBag();
    const Value after = objects.getPlayerPackageObj();
    EXPECT_EQ(after["item"].toInt32(), 0);
    EXPECT_EQ(after["equipment"].toInt32(), 0);
    EXPECT_EQ(after["pet"].toInt32(), before["pet"].toInt32());
    // The total falls by exactly the two cleared counters, which leaves the pet's share in it.
    EXPECT_EQ(after["total"].toInt32(),
              before["total"].toInt32() - before["item"].toInt32() - before["equipment"].toInt32());
}

TEST_F(StorageScreen, ASwipeOverTheBagClosesIt) {
    auto& bag = openBag();
    const Point from = centre(*bag.art());
    // Too short to count as a swipe, so the bag must still be the current popup. The second drag,
    // 45 pixels down, closes it.
    drag(from, {from.x + 20, from.y});
    frames(2);
    EXPECT_EQ(PopupManager::instance().currentPopup().get(), &bag) << "20 pixels is no swipe";
    drag(from, {from.x, from.y + 45});
    frames(2);
    EXPECT_NE(PopupManager::instance().currentPopup().get(), &bag);
}

TEST_F(StorageScreen, TheMenuShowsItsLinesByEntryType) {
    auto& tip = StoragePanelTip::instance();
    // Entries with only a type are enough here, as the lines depend on nothing else in this check.
    BagItem gear, energy, ore;
    gear.setType(BagItem::EQUIPMENT);
    energy.setType(BagItem::ENERGY);
    ore.setType(BagItem::MATERIAL);
    struct Case {
        const BagItem* entry;
        int lines;
        std::string first;
    };
    // The gear comes a second time after the energy item, to show that the lines hidden for one
    // entry return for the next.
    for (const Case& c :
         {Case{&gear, 3, "Equip"}, {&energy, 1, "Use"}, {&gear, 3, "Equip"}, {&ore, 1, "Sell"}}) {
        SCOPED_TRACE(c.first);
        tip.showTip(*c.entry, 12, 30);
        EXPECT_TRUE(tip.visible());
        EXPECT_EQ(tip.label(0), c.first);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tip.line(i)->visible(), i < c.lines);
        const double first = tip.line(0)->height();
        EXPECT_DOUBLE_EQ(tip.backgroundHeight(), c.lines == 3 ? 2 * first + 20 : first + 10);
        EXPECT_DOUBLE_EQ(tip.x(), 12);
    }
    tip.hide();
    EXPECT_FALSE(tip.visible());
}

TEST_F(StorageScreen, TheSellDialogCountsFromAllDownToNone) {
    hold(kOre, 5);
    auto& bag = openBag();
    auto& tip = StoragePanelTip::instance();
    tip.showTip(bag.entries()[0]);
    // The single line of a material is Sell, so it has index 0; for gear the same action is at
    // index 2.
    tip.clickLine(0);
    auto dialog =
        std::dynamic_pointer_cast<SellConfirmPopup>(PopupManager::instance().currentPopup());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->count(), 5);
    // The dialog starts at the full stack of 5, so there is nothing to add until one unit is taken
    // off.
    EXPECT_FALSE(dialog->increaseEnabled());
    EXPECT_EQ(dialog->fieldText("t2"), "5");
    EXPECT_EQ(dialog->fieldText("sellObjName"), "Iron ore");
    dialog->clickReduce();
    EXPECT_TRUE(dialog->increaseEnabled());
    EXPECT_EQ(dialog->fieldText("t1"), "4");
    EXPECT_EQ(dialog->fieldText("t2"), "4");
    const std::int32_t coins = player->coin;
    click(centre(*dialog->okButton()));
    // Four units at one coin each; the fifth stays in the package.
    EXPECT_EQ(player->coin, coins + 4);
    EXPECT_EQ(held(kOre), 1);
    EXPECT_EQ(sales().back(), "item 100110 4");
}

TEST_F(StorageScreen, APieceSellsOneAndACountOfNoneSellsNothing) {
    addPiece(1, "812001");
    auto& bag = openBag();
    auto& tip = StoragePanelTip::instance();
    tip.showTip(bag.entries()[0]);
    // The third line of gear is Sell, after Equip and Strengthen.
    tip.clickLine(2);
    auto dialog =
        std::dynamic_pointer_cast<SellConfirmPopup>(PopupManager::instance().currentPopup());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->count(), 1);
    EXPECT_FALSE(dialog->increaseEnabled());
    // From 1 down to 0, the lower limit, where the reduce button switches off. Confirming a count
    // of 0 closes the matter without a command, and the piece stays.
    dialog->clickReduce();
    EXPECT_FALSE(dialog->reduceEnabled());
    dialog->clickOk();
    EXPECT_TRUE(sales().empty());
    EXPECT_EQ(player->equipment().size(), 1u);
}

TEST_F(StorageScreen, EnergyUpToTheCapIsUsedAndAboveItIsRefused) {
    player->setMaxEnergy(0);
    const std::int32_t cap = player->maxEnergy();
    // The second case starts at the cap less 10, which must still be a positive amount.
    ASSERT_GT(cap, 10);
    hold(kPotion, 2);
    auto& bag = openBag();
    auto& tip = StoragePanelTip::instance();
    struct Case {
        std::int32_t energy;
        bool used;
    };
    // The potion gives 10. From cap - 9 it would end at cap + 1 and is refused; from cap - 10 it
    // lands exactly on the cap and is used. The refused case runs first, so both potions are still
    // there for the second.
    for (const Case c : {Case{cap - 9, false}, {cap - 10, true}}) {
        SCOPED_TRACE(c.energy);
        player->setEnergy(c.energy);
        // Message boxes collect over the whole test, so they are cleared for each case.
        boxes.shown.clear();
        // The entry is read from the bag again in each round instead of being kept from an earlier
        // one.
        tip.showTip(bag.entries().back());
        tip.clickLine(0);
        EXPECT_EQ(player->energy(), c.used ? cap : c.energy);
        EXPECT_EQ(held(kPotion), c.used ? 1 : 2);
        EXPECT_EQ(boxes.shown,
                  c.used ? std::vector<std::string>{} : std::vector<std::string>{"Energy full"});
    }
    EXPECT_EQ(proxy->command(proxy->sent.size() - 1)->name(), "UseEnergyProp");
}

TEST_F(StorageScreen, TheMenusEquipLineClosesTheBagAndOpensTheEquipmentScreen) {
    addPiece(1, "812001");
    auto& bag = openBag();
    auto& tip = StoragePanelTip::instance();
    tip.showTip(bag.entries()[0]);
    tip.clickLine(0);
    // The bag has to close before the equipment screen can be the current popup, which takes these
    // frames.
    frames(2);
    EXPECT_TRUE(dynamic_cast<EquipmentPopup*>(PopupManager::instance().currentPopup().get()));
    EXPECT_FALSE(tip.visible());
}

TEST_F(StorageScreen, TheMenusStrengthenLineClosesTheBagAndQueuesTheStrengtheningScreen) {
    addPiece(1, "812001");
    auto& bag = openBag();
    auto& tip = StoragePanelTip::instance();
    tip.showTip(bag.entries()[0]);
    // Index 1 is the Strengthen line, which only gear shows.
    tip.clickLine(1);
    frames(2);
    EXPECT_TRUE(
        dynamic_cast<EquipmentStrengthenPopup*>(PopupManager::instance().currentPopup().get()));
    // For an item the second line only hides the menu.
    hold(kOre, 1);
    // The bag is closed by now, so the entry is built by hand with just the type and the id.
    BagItem ore;
    ore.setType(BagItem::MATERIAL);
    ore.item_id = kOre;
    tip.showTip(ore);
    // This line is hidden for a material, and the direct call reaches it all the same. It must not
    // sell: the count below stays at 1.
    tip.clickLine(1);
    EXPECT_FALSE(tip.visible());
    EXPECT_EQ(held(kOre), 1);
}

}  // namespace
}  // namespace dvk::test
