/*
 * Builds the JSON symbols of the gear, strengthening, storage and selling screens and stores them
 * by name. Each helper returns one clip whose children are listed from back to front, so panels
 * come before the texts and parts lying on them. The larger screens place smaller parts through
 * symbol() with a symbol name and an instance name, not by copying their shapes. A symbol name
 * used there must therefore be spelled like its key in addEquipmentArt(), and renaming a part
 * means changing both places.
 */
#include "EquipmentArt.h"

#include <cmath>
#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

// The border, the title bar and the close button are worked out from this size, but the two halves
// and their contents use fixed positions and have to be moved by hand.
constexpr double kW = 760, kH = 480;
// Shared by slot() and pieceFrame(), so that a piece's frame covers its slot exactly.
constexpr double kSlot = 70;

// A gear slot: its frame and the slot's name under it; the worn piece's
// picture comes after these two.
json slot(const std::string& caption) {
    return stillClip(
        json::array({roundRect(0, 0, kSlot, kSlot, 12, 0x4a3420, 2, 0x2a1a08),
                     text("slotName", 0, kSlot - 18, kSlot, 16, caption, 10, 0xc8b080)}));
}

json stats() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 320, 74, 10, 0xe8d7ac, 1, 0x9a7a40));
    for (int i = 0; i < 6; ++i) {
        // Two columns and three rows, left to right and then down; the row relies on integer
        // division. For i = 3 the pair t4 and info4 starts at (166, 27).
        const double x = 8 + (i % 2) * 158, y = 5 + (i / 2) * 22;
        c.push_back(
            text("t" + std::to_string(i + 1), x, y, 70, 20, "", 13, 0x6a4a20, "left", true));
        c.push_back(
            text("info" + std::to_string(i + 1), x + 72, y, 84, 20, "", 13, 0x3a2410, "left"));
    }
    return stillClip(std::move(c));
}

json screen() {
    json c = json::array();
    // The dark panel shows as a 6 pixel border round the lighter one drawn over it.
    c.push_back(roundRect(0, 0, kW, kH, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, kW - 12, kH - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    // The bar leaves 220 on either side, which centres its 320 width on the panel.
    c.push_back(gradientRoundRect(220, 10, kW - 440, 34, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    c.push_back(text("TitleText", 230, 14, kW - 460, 28, "", 20, 0xfff0c0, "center", true));
    // The two halves: the pet's on the left, the gear's on the right.
    c.push_back(roundRect(16, 48, 356, 418, 14, 0xead9b0, 1, 0x9a7a40));
    c.push_back(roundRect(388, 48, 356, 418, 14, 0xead9b0, 1, 0x9a7a40));
    // The frame behind the pet spans x 120 to 260. The 70 wide slots beside it end at 106 and
    // begin at 274, a gap of 14 on both sides.
    c.push_back(roundRect(120, 160, 140, 150, 12, 0x5a4028, 2, 0x3a2410));
    // The symbol is an empty clip, so this child is just a named place inside the frame.
    c.push_back(symbol("dvk.gameUI.EquipmentBody", "body", 130, 165));
    c.push_back(symbol("dvk.gameUI.EquipmentSlotWeapon", "weapon", 36, 160));
    c.push_back(symbol("dvk.gameUI.EquipmentSlotArmor", "armor", 36, 240));
    c.push_back(symbol("dvk.gameUI.EquipmentSlotShoes", "shoes", 274, 160));
    c.push_back(symbol("dvk.gameUI.EquipmentSlotRing", "ring", 274, 240));
    c.push_back(text("level", 36, 318, 80, 22, "", 15, 0x3a2410, "left", true));
    c.push_back(text("petname", 120, 318, 140, 22, "", 15, 0x3a2410, "center", true));
    c.push_back(text("type", 264, 318, 90, 22, "", 14, 0x6a4a20, "right"));
    // The table is 320 wide and 74 high, so it ends at x 352 and y 424, inside the left half.
    c.push_back(symbol("dvk.gameUI.EquipmentStats", "equipmentDes", 32, 350));
    // The info area beside the piece's frame.
    c.push_back(text("e1", 480, 56, 250, 22, "", 16, 0x3a2410, "left", true));
    // The names do not follow the rows: e7 stands beside e2, e5 beside e6, and e3 beside e4. The
    // bold left column starts at 480 and the right one at 572.
    c.push_back(text("e7", 480, 80, 90, 20, "", 13, 0x6a4a20, "left", true));
    c.push_back(text("e2", 572, 80, 166, 20, "", 13, 0x3a2410, "left"));
    c.push_back(text("e5", 480, 102, 90, 20, "", 13, 0x6a4a20, "left", true));
    c.push_back(text("e6", 572, 102, 120, 20, "", 13, 0x1a5a10, "left", true));
    c.push_back(text("e3", 480, 124, 90, 20, "", 13, 0x6a4a20, "left", true));
    c.push_back(text("e4", 572, 124, 60, 20, "", 13, 0x3a2410, "left"));
    c.push_back(symbol("dvk.gameUI.CommonButton", "button", 496, 158));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", kW - 30, 30));
    return stillClip(std::move(c));
}

// The frame of one piece, 70 by 70.
json pieceFrame() {
    return stillClip(
        json::array({gradientRoundRect(0, 0, kSlot, kSlot, 12, 0xf4e2b8, 0xcfb27a, 2, 0x7a5a2a),
                     roundRect(5, 5, kSlot - 10, kSlot - 10, 8, 0x5a4028)}));
}

// Frame 1 the page shown, frame 2 another.
json swipPoints() {
    json frames = json::array();
    // Both dots are centred on (7, 7), so changing the frame does not shift them. Radius 6 and
    // half of the 2 wide line just fill the 14 pixel square.
    frames.push_back({{"children", json::array({circle(7, 7, 6, 0xffc020, 2, 0x7a4a08)})}});
    frames.push_back({{"children", json::array({circle(7, 7, 5, 0xa09070, 2, 0x5a4a30)})}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// The strengthening screen: the big slot's place and the piece's lines on
// the left, the grid's place on the right, the cool-down line, the points
// option and the two buttons under the lines.
constexpr double kSW = 760, kSH = 420;

// The bold flag also picks the colour, so headings are bold and lighter brown and values plain and
// dark.
json label(const std::string& name, double x, double y, double w, bool bold = false) {
    return text(name, x, y, w, 20, "", 14, bold ? 0x6a4a20 : 0x3a2410, "left", bold);
}

json useMoney() {
    json c = json::array();
    // The box is 18 wide and the text begins at 24. The row ends at 318, so at x 30 on the
    // strengthening screen it stays inside the left panel.
    c.push_back(symbol("dvk.gameUI.StrengthenCheck", "point", 0, 0));
    c.push_back(text("m2", 24, 0, 250, 20, "", 13, 0x3a2410, "left"));
    c.push_back(text("m1", 278, 0, 40, 20, "", 13, 0x9a2a10, "left", true));
    return stillClip(std::move(c));
}

// Frame 1 off, frame 2 on.
json checkBox() {
    json frames = json::array();
    // Both frames draw the same box, so switching between them changes nothing but the tick.
    frames.push_back({{"children", json::array({roundRect(0, 0, 18, 18, 4, 0xfff8e0, 2, 0x7a5a2a)})}});
    frames.push_back(
        {{"children",
          json::array({roundRect(0, 0, 18, 18, 4, 0xfff8e0, 2, 0x7a5a2a),
                       polygon(json::array({{3, 9}, {7, 15}, {15, 3}, {7, 11}}), 0x2a8a20)})}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

json strengthenScreen() {
    json c = json::array();
    c.push_back(roundRect(0, 0, kSW, kSH, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, kSW - 12, kSH - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    c.push_back(gradientRoundRect(200, 10, kSW - 400, 34, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    c.push_back(text("TitleText", 210, 14, kSW - 420, 28, "", 20, 0xfff0c0, "center", true));
    // The left panel spans x 16 to 360 and the right one 372 to 744, with margins of 16 and a gap
    // of 12.
    c.push_back(roundRect(16, 50, 344, 354, 14, 0xead9b0, 1, 0x9a7a40));
    c.push_back(roundRect(372, 50, 372, 354, 14, 0xead9b0, 1, 0x9a7a40));
    // The heading lines start at x 124 to keep the panel's upper left corner free for the big
    // slot.
    c.push_back(text("text", 124, 64, 230, 22, "", 16, 0x3a2410, "left", true));
    c.push_back(label("t1", 124, 90, 90, true));
    c.push_back(label("t2", 180, 90, 176));
    c.push_back(label("t3", 30, 146, 100, true));
    c.push_back(label("t4", 132, 146, 60));
    c.push_back(label("t5", 196, 146, 70, true));
    c.push_back(label("t6", 268, 146, 90));
    c.push_back(label("s1", 30, 172, 160, true));
    c.push_back(label("s2", 196, 172, 80));
    c.push_back(label("s3", 30, 198, 160, true));
    c.push_back(label("s4", 196, 198, 120));
    // The dark strip must come before s5, whose pale text would hardly show on the panel.
    c.push_back(roundRect(26, 226, 324, 28, 8, 0x5a3a1a));
    c.push_back(text("s5", 34, 230, 310, 20, "", 14, 0xffffcc, "left", true));
    c.push_back(symbol("dvk.gameUI.StrengthenUseMoney", "usemoney", 30, 266));
    // Both buttons use one symbol and are told apart by their instance names.
    c.push_back(symbol("dvk.gameUI.CommonButton", "button", 30, 340));
    c.push_back(symbol("dvk.gameUI.CommonButton", "b6", 190, 340));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", kSW - 30, 30));
    return stillClip(std::move(c));
}

// A burst of sparks over the big slot, 16 frames; the failure's 15 fade
// grey. Both stop and hide themselves on their last frame.
json strengthenEffect(int count, std::uint32_t color) {
    // The centre (35, 35) is the middle of a 70 by 70 slot, so the effect lines up when placed at
    // the slot's corner.
    json frames = json::array();
    for (int f = 0; f < count; ++f) {
        // Runs from 0 on the first frame to 1 on the last. The count must be at least 2, because 1
        // would divide zero by zero.
        const double t = f / double(count - 1);
        json c = json::array();
        json ring = circle(35, 35, 8 + 34 * t, color, 3, 0xffffff);
        // The ring fades as it grows: on frame index 5 of 16, t is 1/3, the radius about 19.3 and
        // the alpha about 0.53.
        ring["alpha"] = 0.8 * (1 - t);
        c.push_back(ring);
        for (int k = 0; k < 8; ++k) {
            // Steps of an eighth of a turn space the sparks evenly, and adding t swings them round
            // by one radian over the clip.
            const double a = k * 0.785398 + t;
            json spark = circle(35 + std::cos(a) * 40 * t, 35 + std::sin(a) * 40 * t,
                                4 * (1 - t) + 1, 0xffffff);
            // Ring and sparks both reach alpha 0 on the last frame, so hiding the clip there
            // causes no visible jump.
            spark["alpha"] = 1 - t;
            c.push_back(spark);
        }
        frames.push_back({{"children", c}});
    }
    // Unlike the other clips here, this one is not given "play" false.
    return {{"kind", "clip"}, {"end", "stopAndHide"}, {"frames", frames}};
}

// The storage bag: the grid's place on the left, the description area with
// its picture's place, seven lines, the sale line and the sell button on
// the right.
json storageScreen() {
    constexpr double W = 720, H = 420;
    json c = json::array();
    c.push_back(roundRect(0, 0, W, H, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, W - 12, H - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    c.push_back(gradientRoundRect(220, 10, W - 440, 34, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    c.push_back(text("TitleText", 230, 14, W - 460, 28, "", 20, 0xfff0c0, "center", true));
    // The panels span x 16 to 394 and 406 to 704, again with margins of 16 and a gap of 12.
    c.push_back(roundRect(16, 50, 378, 354, 14, 0xead9b0, 1, 0x9a7a40));
    c.push_back(roundRect(406, 50, 298, 354, 14, 0xead9b0, 1, 0x9a7a40));
    c.push_back(roundRect(424, 56, 100, 100, 12, 0x5a4028, 2, 0x3a2410));
    c.push_back(text("text", 536, 64, 160, 40, "", 16, 0x3a2410, "left", true));
    // Headings fill x 424 to 534 and values start at 536, in rows 26 apart.
    c.push_back(label("t1", 424, 170, 110, true));
    c.push_back(label("t2", 536, 170, 160));
    c.push_back(label("t3", 424, 196, 110, true));
    c.push_back(label("t4", 536, 196, 160));
    c.push_back(label("t5", 424, 222, 110, true));
    c.push_back(label("t6", 536, 222, 160));
    c.push_back(text("sell", 424, 262, 270, 22, "", 15, 0x9a2a10, "left", true));
    c.push_back(symbol("dvk.gameUI.CommonButton", "button", 486, 316));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", W - 30, 30));
    return stillClip(std::move(c));
}

// A small raise or lower button: up, over, down and the grey disabled look.
json stepButton(bool plus) {
    // Runs parallel to labels, and the loop's bound of 4 must match both.
    const std::uint32_t fills[] = {0x4a9a2a, 0x6aba4a, 0x2f7a1c, 0x9a9a9a};
    const char* labels[] = {"up", "over", "down", "disabled"};
    json frames = json::array();
    for (int i = 0; i < 4; ++i) {
        // The flat bar and the upright one added for plus are both centred on (14, 14), the middle
        // of the 28 pixel button.
        json ch = json::array({roundRect(0, 0, 28, 28, 8, fills[i], 2, 0x1d4a10),
                               rect(7, 12, 14, 4, 0xffffff)});
        if (plus) ch.push_back(rect(12, 7, 4, 14, 0xffffff));
        frames.push_back({{"label", labels[i]}, {"children", ch}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// The sell dialog: picture and name, count with its two buttons, coins,
// unit price, OK and cancel.
json sellConfirm() {
    constexpr double W = 440, H = 300;
    json c = json::array();
    c.push_back(roundRect(0, 0, W, H, 24, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, W - 12, H - 12, 18, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    c.push_back(gradientRoundRect(110, 10, W - 220, 32, 16, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    c.push_back(text("TitleText", 116, 13, W - 232, 26, "", 18, 0xfff0c0, "center", true));
    // The icon's plate is 80 wide and ends at x 110, clear of the lines that start at 130.
    c.push_back(symbol("dvk.gameUI.SellConfirmIcon", "icon", 30, 60));
    c.push_back(text("sellObjName", 130, 60, 290, 22, "", 16, 0x3a2410, "left", true));
    c.push_back(label("sellNum", 130, 100, 110, true));
    c.push_back(label("t1", 244, 100, 40));
    // Set 4 higher than the count so that the 28 high buttons and the 20 high text share the
    // middle line y 110. The buttons are 8 apart.
    c.push_back(symbol("dvk.gameUI.SellReduceButton", "reduce", 290, 96));
    c.push_back(symbol("dvk.gameUI.SellIncreaseButton", "increase", 326, 96));
    c.push_back(label("sellCoin", 130, 138, 110, true));
    c.push_back(label("t2", 244, 138, 60));
    c.push_back(text("unit", 130, 166, 110, 20, "x1", 13, 0x6a4a20, "left"));
    c.push_back(label("t3", 244, 166, 60));
    c.push_back(symbol("dvk.gameUI.CommonButton", "b1", 60, 226));
    c.push_back(symbol("dvk.gameUI.CommonButton", "b2", W - 200, 226));
    return stillClip(std::move(c));
}

}  // namespace

// Assigning by key replaces an older symbol of the same name. The object keeps its keys sorted, so
// the order of these lines does not affect the result.
void addEquipmentArt(nlohmann::json& s) {
    s["dvk.gameUI.EquipmentPopup"] = screen();
    s["dvk.gameUI.EquipmentBody"] = stillClip(json::array());
    s["dvk.gameUI.EquipmentStats"] = stats();
    s["dvk.gameUI.EquipmentSlotWeapon"] = slot("weapon");
    s["dvk.gameUI.EquipmentSlotArmor"] = slot("armor");
    s["dvk.gameUI.EquipmentSlotShoes"] = slot("shoes");
    s["dvk.gameUI.EquipmentSlotRing"] = slot("ring");
    s["dvk.gameUI.EquipmentPanelBigBitmap"] = pieceFrame();
    s["dvk.gameUI.SwipPoints"] = swipPoints();
    s["dvk.gameUI.EquipmentStrengthenPopup"] = strengthenScreen();
    s["dvk.gameUI.StrengthenUseMoney"] = useMoney();
    s["dvk.gameUI.StrengthenCheck"] = checkBox();
    // The two outcomes share one shape and differ in frame count and colour.
    s["dvk.effect.Strengthensuccess"] = strengthenEffect(16, 0xffd040);
    s["dvk.effect.Strengthenfail"] = strengthenEffect(15, 0x808080);
    s["dvk.gameUI.StoragePopup"] = storageScreen();
    s["dvk.gameUI.SellConfirmPopup"] = sellConfirm();
    s["dvk.gameUI.SellConfirmIcon"] =
        stillClip(json::array({roundRect(0, 0, 80, 80, 10, 0x5a4028, 2, 0x3a2410)}));
    s["dvk.gameUI.SellReduceButton"] = stepButton(false);
    s["dvk.gameUI.SellIncreaseButton"] = stepButton(true);
}

}  // namespace dvk::artgen
