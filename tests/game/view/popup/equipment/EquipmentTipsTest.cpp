// The gear tip box and the comparison on a stage: the texts of a piece, the
// quality colours, the box's place at the stage's edges and the comparison
// box's place beside it, an empty slot, and the press that hides it.

#include "EquipmentScreenStage.h"
#include "game/model/Equipment.h"
#include "game/model/player/ModelLookups.h"
#include "game/view/tooltip/EquipmentCompareTips.h"
#include "game/view/tooltip/EquipmentTips.h"

namespace dvk::test {
namespace {

// The two tip boxes are singletons that outlive a test while the stage is built anew for each one,
// so the fixture attaches the tip to the stage at the start and hides and detaches it at the end.
class EquipmentTipsTest : public EquipmentScreenStage {
protected:
    void SetUp() override {
        // The base SetUp has to come first, because the cursor layer used below belongs to the
        // fixture it prepares.
        EquipmentScreenStage::SetUp();
        AppConfig::text.populate(
            "weapon_817001=Iron pike\nring_819001=Jade ring\nequipment_type_weapon=Kind\n"
            "equipment_type_ring=Kind\nweapon=Attack\nring=Critical\nstrengthen=Level\n"
            "weapon_use1=For \nweapon_use2= only\nland1=Infantry\nland3=Cavalry\nland4=Mage\n"
            "corps_use_all=For all\nequipment_sell=Sells for\nposition_weapon=Hand\n"
            "position_ring=Finger\nequipment_use1= wears it\nequipment_use2=Yours\n"
            "equipment_use3=Worn\ncoin=coins\n");
        // The tip lives in the root's cursor layer while shown.
        cursorLayer->addChild(EquipmentTips::instance().ptr());
    }
    void TearDown() override {
        // The boxes are hidden and detached before the base TearDown, so that no singleton keeps
        // hanging in the old stage when the next test starts.
        EquipmentCompareTips::instance().hide();
        EquipmentTips::instance().removeFromParent();
        EquipmentScreenStage::TearDown();
    }
    // Builds the description a list cell would hand to the tip. It carries no quality and no
    // wearer; the tests pass the dataid of a piece they have added before.
    static Value piece(const std::string& item, int dataid, int strengthen) {
        return Value::object({{"item_id", item}, {"dataid", dataid}, {"strengthen", strengthen}});
    }
    Rect tipBounds() { return EquipmentTips::instance().getBounds(nullptr); }
};

TEST_F(EquipmentTipsTest, TheTextsOfAWeaponAndItsValue) {
    addPiece(1, "817001", "0", 1, 2);
    const Equipment* record = lookups::equipment("817001");
    ASSERT_TRUE(record);
    const auto t = EquipmentCompareTips::textsOf({"817001", "0", 1, 2}, *record, false, "");
    EXPECT_NE(t.title.find("#ffffff"), std::string::npos);
    EXPECT_NE(t.title.find("Iron pike"), std::string::npos);
    EXPECT_NE(t.labels.find("For Infantry,Cavalry only:"), std::string::npos);
    // Value 10, quality factor 1, increment 3, level 2.
    EXPECT_NE(t.values.find("Hand<br>26<br>2<br>Yours<br>5 coins"), std::string::npos);
}

TEST_F(EquipmentTipsTest, AQualityFourRingWornComparesInPurple) {
    addPiece(1, "819001", "0", 2, 0);
    addPiece(2, "814001", "940101", 4, 1);
    stage.injectMouseMove(100, 100);
    // The hovered ring is unworn, and the pet 940101 wears a ring of another item id. The
    // comparison is therefore found by slot and not by item, which the dataid 2 below confirms.
    EquipmentCompareTips::instance().showEquipment(piece("819001", 1, 0), "940101", 100, 100);
    stage.injectMouseMove(101, 100);
    auto& tip = EquipmentTips::instance();
    ASSERT_TRUE(tip.visible());
    const auto& box = EquipmentCompareTips::instance().compareBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parent(), &tip);
    EXPECT_EQ(EquipmentCompareTips::instance().worn()->dataid, 2);
    const Equipment* ring = lookups::equipment("814001");
    // These values repeat the wearer, dataid 2 and level 1 of the ring added above; its quality 4
    // is not among them. The worn flag turns the ownership line from "Yours" into "Worn".
    const auto worn =
        EquipmentCompareTips::textsOf({"814001", "940101", 2, 1}, *ring, true, "940101");
    EXPECT_NE(worn.title.find("#800080"), std::string::npos);
    EXPECT_NE(worn.title.find("Worn"), std::string::npos);
    EXPECT_NE(worn.values.find("Mage wears it"), std::string::npos);
    // The comparison box is a child of the tip, so its x counts from the tip's left edge: an x
    // equal to the tip's width puts the two side by side without a gap.
    EXPECT_DOUBLE_EQ(box->x(), tip.get_w()) << "right of the tip box";
}

TEST_F(EquipmentTipsTest, ASlotThePetLeavesEmptyShowsNoTip) {
    addPiece(1, "819001");
    // The pet does wear something, but a weapon. With no ring to compare against, neither the tip
    // nor the comparison box may appear.
    addPiece(2, "811001", "940101");
    EquipmentCompareTips::instance().showEquipment(piece("819001", 1, 0), "940101", 100, 100);
    stage.injectMouseMove(101, 100);
    EXPECT_FALSE(EquipmentTips::instance().visible());
    EXPECT_FALSE(EquipmentCompareTips::instance().compareBox());
}

TEST_F(EquipmentTipsTest, TheBoxStaysOnTheStageAtItsEdges) {
    auto& tip = EquipmentTips::instance();
    tip.addHtmlTitleText("<b>A title</b>");
    tip.addHtmlLeftText("one<br>two");
    tip.addHtmlRightText("1<br>2");
    // One show serves all four cases below: the box follows the pointer, so each case only moves
    // the mouse.
    tip.show(true);
    struct Case {
        // The flags say on which side of the pointer the whole box must lie. They are compared for
        // equality, so a box that flips without need fails just like one that does not flip.
        double x, y;
        bool leftOfPointer, abovePointer;
    };
    for (const Case c : {Case{100, 100, false, false},
                         {1270, 100, true, false},
                         {100, 950, false, true},
                         {1270, 950, true, true}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        stage.injectMouseMove(c.x, c.y);
        const Rect b = tipBounds();
        EXPECT_EQ(b.x + b.width <= c.x, c.leftOfPointer);
        EXPECT_EQ(b.y + b.height <= c.y, c.abovePointer);
        // The stage measures 1280 by 960; the extra half pixel leaves room for rounding in the
        // text sizes.
        EXPECT_LE(b.x + b.width, 1280.5);
        EXPECT_LE(b.y + b.height, 960.5);
    }
}

TEST_F(EquipmentTipsTest, TheComparisonGoesBelowThenAboveWhenItDoesNotFitRight) {
    addPiece(1, "819001");
    addPiece(2, "814001", "940101");
    auto& compare = EquipmentCompareTips::instance();
    auto& tip = EquipmentTips::instance();
    // At x 1200 too little of the 1280 pixels is left for a second box on the right, so it moves
    // under the tip, aligned with the tip's left edge.
    compare.showEquipment(piece("819001", 1, 0), "940101", 1200, 100);
    EXPECT_DOUBLE_EQ(compare.compareBox()->y(), tip.get_h()) << "below";
    EXPECT_DOUBLE_EQ(compare.compareBox()->x(), 0);
    // At y 900 there is no room below either, and the box goes to a negative y, above the tip. The
    // second call comes without a hide, so a new show must also place the box afresh.
    compare.showEquipment(piece("819001", 1, 0), "940101", 1200, 900);
    EXPECT_DOUBLE_EQ(compare.compareBox()->y(), -tip.get_h()) << "above";
}

TEST_F(EquipmentTipsTest, APressHidesItAndTheNextShowStartsEmpty) {
    auto& tip = EquipmentTips::instance();
    tip.addHtmlTitleText("Title");
    // The explicit size of 200 by 80 is what must not survive: the column made after the press has
    // to be narrower than 200 again.
    tip.addHtmlLeftText("fixed", 200, 80);
    tip.show(true);
    stage.injectMouseMove(50, 50);
    ASSERT_TRUE(tip.visible());
    stage.injectMouseDown(60, 60);
    stage.injectMouseUp(60, 60);
    EXPECT_FALSE(tip.visible());
    EXPECT_FALSE(tip.following());
    EXPECT_EQ(tip.left()->text(), "");
    // This text is added after the hide. A line count of 1 shows that it was not appended to the
    // old content.
    tip.addHtmlLeftText("short");
    EXPECT_LT(tip.left()->width(), 200) << "a fresh, auto-sized column";
    EXPECT_EQ(tip.getLeftTextLineNum(), 1);
}

}  // namespace
}  // namespace dvk::test
