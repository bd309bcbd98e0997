// Pictures of the equipment screen: a pet wearing two pieces with the
// fitting pieces of the bag in the grid and its page points, and a piece
// dragged half-way to the pet; the strengthening screen with a running
// cool-down.

#include "StrengthenScreenStage.h"
#include "game/view/popup/SellConfirmPopup.h"
#include "game/view/popup/StoragePopup.h"
#include "game/view/tooltip/EquipmentCompareTips.h"
#include "game/view/tooltip/EquipmentTips.h"
#include "game/view/tooltip/StoragePanelTip.h"
#include "Screenshot.h"

namespace dvk::test {
namespace {

using EquipmentPicture = EquipmentScreenStage;

// The picture covers the full 1280 x 960 of the fixture's stage, so positions in it equal those of
// the injected pointer.
testing::ScreenshotOptions wholeStage() {
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    return o;
}

// Dresses 910101 with a weapon and an armour and adds nine unworn pieces, one more than a grid
// page holds, so that page points appear.
void wearTwoAndFillTheBag(EquipmentScreenStage& t) {
    t.addPiece(1, "811001", "910101", 2, 1);
    t.addPiece(2, "812001", "910101", 1, 0);
    int id = 10;
    for (const char* item :
         {"813001", "814001", "812001", "811001", "813001", "814001", "812001", "813001", "814001"}) {
        // The quality follows from the id so that the pictures vary: id 10 gets 1, 13 gets 4, 14
        // gets 5 and 15 starts again at 1.
        t.addPiece(id, item, "0", 1 + id % 5);
        ++id;
    }
}

// The counts are checked ahead of the picture, so that a missing piece or point is reported as
// such and not only as a differing image.
TEST_F(EquipmentPicture, APetWearingTwoPiecesWithTheBagsPagePoints) {
    wearTwoAndFillTheBag(*this);
    auto& s = open();
    frames(2);
    EXPECT_EQ(s.slotClip(0)->numChildren(), 3);
    EXPECT_EQ(s.slotClip(1)->numChildren(), 3);
    EXPECT_EQ(s.pagePoints()->numChildren(), 2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "equipment/screen_worn", wholeStage()));
}

// The picture is taken while the button is still down, since the floating image exists only during
// the drag.
TEST_F(EquipmentPicture, APieceDraggedHalfWay) {
    wearTwoAndFillTheBag(*this);
    open();
    const Point from = centre(*gridCell(10)->body()), to = petHalf();
    press(from);
    // A short first move starts the drag on the cell; the next one carries the image to the
    // midpoint.
    stage.injectMouseMove(from.x - 10, from.y);
    stage.injectMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    frames(1);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "equipment/screen_drag", wholeStage()));
    // Ends the drag after the picture, so that no drag image is left over for the next test.
    release({(from.x + to.x) / 2, (from.y + to.y) / 2});
}

// Piece 13 is an unworn 811001 of quality 4, set against piece 1, the 811001 of quality 2 that
// 910101 wears. Both fill the weapon slot, so there is something to compare.
TEST_F(EquipmentPicture, TheComparisonTipOverTheGrid) {
    wearTwoAndFillTheBag(*this);
    // Set before open(), so that the screen and the tip are both built with these words.
    AppConfig::text.populate(
        "equipmentTitle=Equipment\nguiEquipmentButton=Equip\ndropequipment=Take off\n"
        "corps_all=All corps\ncorps_weapon_1=Infantry\nweapon=Attack\narmor=Defence\n"
        "zhiye=Corps\nstrengthen=Strengthen\nequipment_use1= wears it\nclose=Close\n"
        "weapon_811001=Bronze sword\nequipment_type_weapon=Kind\nposition_weapon=Hand\n"
        "weapon_use1=For \nweapon_use2= only\nland1=Infantry\nland2=Archer\nland4=Mage\n"
        "equipment_sell=Sells for\nequipment_use2=Yours\nequipment_use3=Worn\ncoin=coins\n");
    open();
    auto tip = EquipmentTips::instance().ptr();
    cursorLayer->addChild(tip);
    const Point at = centre(*gridCell(13)->body());
    stage.injectMouseMove(at.x, at.y);
    EquipmentCompareTips::instance().showEquipment(
        Value::object({{"item_id", "811001"}, {"dataid", 13}, {"strengthen", 0}}), "910101", at.x,
        at.y);
    // One more small move after the tip is shown, then a frame, so that the picture has the tip as
    // it stands under a moving pointer.
    stage.injectMouseMove(at.x + 1, at.y);
    frames(1);
    EXPECT_TRUE(EquipmentCompareTips::instance().compareBox());
    EXPECT_TRUE(testing::matchesScreenshot(stage, "equipment/compare_tip", wholeStage()));
    EquipmentCompareTips::instance().hide();
    // The tip is a singleton and outlives this stage, so it is taken off the layer before the
    // fixture goes.
    tip->removeFromParent();
}

using StrengthenPicture = StrengthenScreenStage;

TEST_F(StrengthenPicture, StrengtheningWithARunningCooldown) {
    addPiece(1, "811001", "910101", 2, 1);
    // Ten unworn pieces next to the worn one, 812001 and 813001 in turn, are enough for the two
    // page points checked below.
    for (int i = 0; i < 10; ++i) addPiece(10 + i, i % 2 ? "813001" : "812001", "0", 1 + i % 5);
    setQueue(600, 540);
    auto& s = openStrengthen();
    clickCell(1);
    frames(2);
    EXPECT_TRUE(s.countdownRunning());
    EXPECT_EQ(s.pagePoints()->numChildren(), 2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "equipment/strengthen_cooldown", wholeStage()));
}

// Adds to the equipment stage a bag with nine unworn pieces and two kinds of package items, shared
// by the three bag pictures.
class BagPicture : public EquipmentScreenStage {
protected:
    void SetUp() override {
        EquipmentScreenStage::SetUp();
        AppConfig::text.populate(
            "guiBagButton=Bag\nmarketPopupForSale=Sells for \nZhenfajiangli3= coins\n"
            "corpsLimit=Corps\ncorps_weapon_1=Infantry\ncorps_weapon_2=Archer\n"
            "corps_weapon_3=Cavalry\ncorps_weapon_4=Mage\ncorps_weapon_5=Siege\n"
            "strengthen=Level\nweapon=Weapon\nweapon_811001=Bronze sword\nsell_confirm=Sell\n"
            "marketPopupQuantity=Count\nsell_coin=Coins\nok=OK\ncancel=Cancel\n"
            "iron_ore=Iron ore\nequipmentTitle=Equip\nstrengthenTitle=Strengthen\nsell=Sell\n");
        auto& objects = GameObjectManager::getInstance();
        // Starts from empty item and skill lists, so that the two updates below alone decide what
        // the package holds.
        objects.setActivePlayerPackage(
            Value::object({{"item", Value::array()}, {"skill", Value::array()}}));
        // The position is set through the reference that addPiece returns, as the helper has no
        // parameter for it.
        addPiece(1, "811001", "0", 3, 2).position = "weapon";
        for (int i = 0; i < 8; ++i) addPiece(10 + i, i % 2 ? "813001" : "814001", "0", 1 + i % 5);
        objects.updatePlayerPackageById(Value("100110"), "item", 5);
        objects.updatePlayerPackageById(Value("100100"), "item", 2);
    }
};

// Describes the entry at index 0 directly through updateItemDiscription, without a click, so the
// picture does not depend on where the cell lies.
TEST_F(BagPicture, TheBagWithPagePointsAndAPieceDescribed) {
    StoragePopup::open();
    frames(2);
    auto& bag = StoragePopup::instance();
    bag.updateItemDiscription(bag.entries()[0]);
    frames(2);
    EXPECT_EQ(bag.pagePoints()->numChildren(), 2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "equipment/bag_points", wholeStage()));
}

// Reaches the dialog by way of the item menu: showTip chooses the entry and clickLine(0) opens the
// dialog, which is then the current popup.
TEST_F(BagPicture, TheSellDialog) {
    StoragePopup::open();
    frames(2);
    auto& bag = StoragePopup::instance();
    auto& tip = StoragePanelTip::instance();
    tip.showTip(bag.entries()[9]);
    tip.clickLine(0);
    frames(2);
    auto dialog =
        std::dynamic_pointer_cast<SellConfirmPopup>(PopupManager::instance().currentPopup());
    // The cast gives null if another popup, or none, is on top; stopping here keeps the next line
    // from using it.
    ASSERT_TRUE(dialog);
    dialog->clickReduce();
    frames(1);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "equipment/sell_dialog", wholeStage()));
}

TEST_F(BagPicture, TheItemMenuOfAPiece) {
    StoragePopup::open();
    frames(2);
    auto& bag = StoragePopup::instance();
    // No screen opens the menu; here it floats over the bag's first cell.
    auto tip = StoragePanelTip::instance().ptr();
    cursorLayer->addChild(tip);
    StoragePanelTip::instance().showTip(bag.entries()[0], 540, 470);
    frames(1);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "equipment/item_menu", wholeStage()));
    // The menu is a singleton too and must not stay a child of a layer that ends with this test.
    tip->removeFromParent();
}

}  // namespace
}  // namespace dvk::test
