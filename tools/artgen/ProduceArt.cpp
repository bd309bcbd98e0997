#include "ProduceArt.h"

#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr std::uint32_t kInk = 0x3a2410, kSoft = 0x6a4a20;

// A framed face with the title plate and the close button.
json face(json& c, double w, double h) {
    c.push_back(roundRect(0, 0, w, h, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, w - 12, h - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    c.push_back(gradientRoundRect(w / 2 - 150, 10, 300, 36, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    c.push_back(text("TitleText", w / 2 - 140, 14, 280, 28, "", 20, 0xfff0c0, "center", true));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", w - 30, 30));
    return c;
}

// 590 by 440: the grid of three by two product cells lies at 45, 62.
json industryPopup() {
    json c = json::array();
    face(c, 590, 440);
    c.push_back(roundRect(36, 54, 518, 362, 14, 0xead9b0, 1, 0x9a7a40));
    return stillClip(std::move(c));
}

// 640 by 440: the pet grid (two by three) on the left at 48, 62; the
// selected pet's picture, values and price on the right.
json armyPopup() {
    json c = json::array();
    face(c, 640, 440);
    c.push_back(roundRect(24, 54, 270, 362, 14, 0xead9b0, 1, 0x9a7a40));
    c.push_back(roundRect(300, 54, 316, 362, 14, 0xead9b0, 1, 0x9a7a40));
    c.push_back(roundRect(316, 62, 104, 104, 10, 0x5a4028, 2, 0x3a2410));
    const char* names[] = {"name1", "name2", "name3", "name4", "name5"};
    for (int i = 0; i < 5; ++i) {
        const double y = 172 + i * 24;
        c.push_back(text(names[i], 316, y, 100, 22, "", 14, kSoft, "left", true));
        c.push_back(text("t" + std::to_string(i + 1), 420, y, 120, 22, "", 14, kInk, "left"));
    }
    c.push_back(text("", 316, 292, 60, 22, "Cost", 14, kSoft, "left", true));
    c.push_back(circle(392, 303, 8, 0xf0c040, 1, 0x7a5a08));
    c.push_back(text("t6", 404, 292, 70, 22, "", 14, kInk, "left"));
    c.push_back(circle(490, 303, 8, 0x8a5ad0, 1, 0x3a1a6a));
    c.push_back(text("t7", 502, 292, 70, 22, "", 14, kInk, "left"));
    c.push_back(text("name8", 316, 316, 100, 22, "", 14, kSoft, "left", true));
    c.push_back(text("t8", 316, 334, 290, 30, "", 13, kInk, "left"));
    c.push_back(symbol("dvk.gameUI.CommonButton", "b1", 388, 366));
    return stillClip(std::move(c));
}

// 155 by 170; frame 1 an available product, frame 2 a locked one. The
// product picture (90 by 90) comes at 32, 22.
json industryPanel() {
    json frames = json::array();
    {
        json c = json::array();
        c.push_back(gradientRoundRect(0, 0, 155, 170, 14, 0xfaf0d0, 0xe4cc94, 2, 0x9a6a30));
        c.push_back(roundRect(30, 20, 94, 94, 10, 0x5a4028));
        c.push_back(text("Text_type", 4, 2, 147, 18, "", 13, kInk, "center", true));
        c.push_back(text("Text_time", 4, 114, 147, 16, "", 12, 0x1a5a10, "center"));
        c.push_back(text("Text_cost", 8, 131, 70, 18, "", 12, kSoft, "left", true));
        c.push_back(text("Text_cost1", 80, 131, 50, 18, "", 12, kInk, "left"));
        c.push_back(text("Text_output", 8, 149, 70, 18, "", 12, kSoft, "left", true));
        c.push_back(text("Text_outputNum", 80, 149, 50, 18, "", 12, kInk, "left"));
        frames.push_back({{"label", "open"}, {"children", c}});
    }
    {
        json c = json::array();
        c.push_back(gradientRoundRect(0, 0, 155, 170, 14, 0xc8c0b0, 0x9a9080, 2, 0x5a5040));
        c.push_back(roundRect(30, 20, 94, 94, 10, 0x4a4038));
        c.push_back(text("Text_type", 4, 2, 147, 18, "", 13, 0x3a3a3a, "center", true));
        c.push_back(text("Text_lock", 6, 116, 143, 50, "", 12, 0x8a1a10, "center", true));
        frames.push_back({{"label", "locked"}, {"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 110 by 110: the frame of one pet.
json petPanel() {
    return stillClip(
        json::array({gradientRoundRect(0, 0, 110, 110, 14, 0xf4e2b8, 0xcfb27a, 2, 0x7a5a2a),
                     roundRect(8, 8, 94, 94, 10, 0x5a4028)}));
}

// 420 by 260: the product's picture in "c", the time left, the price and
// the finish button.
json workInProgress() {
    json c = json::array();
    face(c, 420, 260);
    c.push_back(roundRect(30, 64, 95, 95, 10, 0x5a4028, 2, 0x3a2410));
    c.push_back(symbol("dvk.gameUI.ProduceHolder", "c", 35, 69));
    c.push_back(text("", 145, 70, 120, 22, "Time left", 15, kSoft, "left", true));
    c.push_back(text("Text_time", 145, 94, 250, 28, "", 20, kInk, "left", true));
    c.push_back(text("Text_finish", 145, 130, 250, 24, "", 15, kInk, "left"));
    c.push_back(symbol("dvk.gameUI.CommonButton", "Button_finish", 140, 190));
    return stillClip(std::move(c));
}

// A slot: its own first child (a frame) and the pictures the screen adds.
json slotFrame(double size) {
    return stillClip(json::array({roundRect(0, 0, size, size, 10, 0x5a4028, 2, 0x3a2410)}));
}

json countSlot() {
    return stillClip(json::array({rect(0, 0, 1, 1, 0x000000)}));
}

// A bar of 101 frames: frame n + 1 filled n percent; the next level's bar
// lies under the current one and carries the ground.
json bar(std::uint32_t fill, bool ground) {
    json frames = json::array();
    for (int f = 0; f <= 100; ++f) {
        json c = json::array();
        if (ground) c.push_back(rect(0, 0, 200, 14, 0x3a2a1a));
        if (f > 0) c.push_back(rect(0, 0, 2.0 * f, 14, fill));
        frames.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 620 by 470: the building's picture ("img1") with the level and coin
// gates beside it, three output rows, four slots of what the level brings
// and the action button "b".
json upgradePopup() {
    json c = json::array();
    face(c, 620, 470);
    c.push_back(symbol("dvk.gameUI.BuildingUpGradeSlotBig", "img1", 36, 64));
    c.push_back(text("", 170, 70, 150, 22, "Player level", 15, kSoft, "left", true));
    c.push_back(text("level", 330, 70, 100, 22, "", 16, kInk, "left", true));
    c.push_back(text("", 170, 100, 150, 22, "Coins", 15, kSoft, "left", true));
    c.push_back(circle(338, 111, 8, 0xf0c040, 1, 0x7a5a08));
    c.push_back(text("upgrade", 352, 100, 100, 22, "", 16, kInk, "left", true));
    const char* rows[][5] = {{"b1", "coinnext", "coin", "coinIcon", "t1"},
                             {"b2", "foodnext", "food", "foodIcon", "t2"},
                             {"b3", "vnext", "v", "vIcon", "t3"}};
    for (int i = 0; i < 3; ++i) {
        const double y = 184 + i * 34;
        c.push_back(symbol("dvk.gameUI.BuildingUpGradeRow", rows[i][0], 36, y - 4));
        c.push_back(symbol("dvk.gameUI.BuildingUpGradeBarNext", rows[i][1], 80, y + 4));
        c.push_back(symbol("dvk.gameUI.BuildingUpGradeBar", rows[i][2], 80, y + 4));
        c.push_back(symbol(i == 0 ? "dvk.gameUI.BuildingUpGradeCoinIcon"
                                  : (i == 1 ? "dvk.gameUI.BuildingUpGradeFoodIcon"
                                            : "dvk.gameUI.BuildingUpGradeVIcon"),
                           rows[i][3], 48, y + 2));
        c.push_back(text(rows[i][4], 296, y, 200, 22, "", 15, kInk, "left", true));
    }
    for (int i = 0; i < 4; ++i) {
        const double x = 60 + i * 134;
        c.push_back(
            symbol("dvk.gameUI.BuildingUpGradeSlot", "img" + std::to_string(i + 2), x, 300));
        c.push_back(
            symbol("dvk.gameUI.BuildingUpGradeCount", "num" + std::to_string(i + 2), x + 8, 362));
    }
    c.push_back(symbol("dvk.gameUI.CommonButton", "b", 240, 408));
    return stillClip(std::move(c));
}

json rowPlate() {
    return stillClip(json::array({roundRect(0, 0, 548, 30, 10, 0xead9b0, 1, 0x9a7a40)}));
}

json icon(std::uint32_t fill) {
    return stillClip(json::array({circle(9, 9, 9, fill, 1, 0x3a2410)}));
}

// A requirement line of the land offer: its text "t" and a hidden "b".
json needLine(std::uint32_t dot) {
    return stillClip(json::array({roundRect(0, 0, 300, 34, 10, 0xead9b0, 1, 0x9a7a40),
                                  circle(20, 17, 9, dot, 1, 0x3a2410),
                                  text("t", 38, 6, 250, 24, "", 16, kInk, "left", true),
                                  symbol("dvk.gameUI.CommonButton", "b", 200, -5)}));
}

// 420 by 250: the price line, the level line and the buy button.
json expansionPopup() {
    json c = json::array();
    face(c, 420, 250);
    c.push_back(symbol("dvk.gameUI.ExpansionNeedCoin", "needResOne", 60, 70));
    c.push_back(symbol("dvk.gameUI.ExpansionNeedLevel", "needResTwo", 60, 116));
    c.push_back(symbol("dvk.gameUI.CommonButton", "b", 140, 180));
    return stillClip(std::move(c));
}

// 660 by 490: the four row headings "tech1" to "tech4" (frame 1) beside
// the rows of cells the screen adds at 150, 66, and the one tab "Tab1"
// (frame 2 chosen).
json techPopup() {
    json c = json::array();
    face(c, 660, 490);
    for (int r = 0; r < 4; ++r)
        c.push_back(symbol(std::string("dvk.gameUI.TechRow") + std::to_string(r + 1),
                           "tech" + std::to_string(r + 1), 30, 90 + r * 100));
    c.push_back(symbol("dvk.gameUI.TechTab", "Tab1", 30, 50));
    return stillClip(std::move(c));
}

json techRow(const char* caption) {
    return stillClip(
        json::array({gradientRoundRect(0, 0, 100, 40, 12, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08),
                     text("", 0, 8, 100, 24, caption, 16, 0xfff0c0, "center", true)}));
}

json techTab() {
    json frames = json::array();
    const std::uint32_t tops[] = {0xc8b080, 0xf0d890};
    for (std::uint32_t top : tops)
        frames.push_back({{"children", json::array({roundRect(0, 0, 100, 30, 10, top, 2, 0x7a5a2a),
                                                    text("", 0, 5, 100, 20, "Techs", 14, kInk,
                                                         "center", true)})}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 150 by 92: the name "t1", the level "t2", the learn button "b"; the
// picture comes at 8, 22.
json techPanel() {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 0, 150, 92, 12, 0xfaf0d0, 0xe4cc94, 2, 0x9a6a30));
    c.push_back(roundRect(6, 20, 52, 52, 8, 0x5a4028));
    c.push_back(text("t1", 4, 2, 142, 18, "", 13, kInk, "center", true));
    c.push_back(text("t2", 64, 24, 80, 20, "", 14, 0x1a5a10, "left", true));
    c.push_back(symbol("dvk.gameUI.TechLearnButton", "b", 64, 52));
    return stillClip(std::move(c));
}

// Frames 1 up, 2 over, 3 down, 4 disabled.
json learnButton() {
    json frames = json::array();
    const std::uint32_t tops[] = {0x6fc04a, 0x8fe06a, 0x2f7a1c, 0xb0b0b0};
    for (std::uint32_t top : tops)
        frames.push_back(
            {{"children",
              json::array(
                  {gradientRoundRect(0, 0, 78, 30, 12, top, 0x2f7a1c, 2, 0x1d4a10),
                   text("ButtonText", 0, 5, 78, 20, "Learn", 14, 0xffffff, "center", true)})}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 50 frames: a ring that grows and fades over the cell.
json techActivate() {
    json frames = json::array();
    for (int f = 1; f <= 50; ++f) {
        const double r = 10 + f * 1.4;
        frames.push_back({{"children", json::array({circle(75, 46, r, 0xfff080, 3, 0xffc020)})}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 659 by 414: the building's description beside its picture (placed by
// the screen at 30, 24), the main button "Button_lock" and room for two
// rows of four office cells from 40, 130.
json staffPopup() {
    json c = json::array();
    face(c, 659, 414);
    c.push_back(text("Text_government", 136, 60, 330, 56, "", 15, kInk, "left"));
    c.push_back(symbol("dvk.gameUI.GovernmentStaffButton", "Button_lock", 486, 66));
    return stillClip(std::move(c));
}

json staffButton() {
    return stillClip(
        json::array({gradientRoundRect(0, 0, 140, 44, 20, 0x6fc04a, 0x2f7a1c, 2, 0x1d4a10),
                     text("Text_friends", 4, 10, 132, 26, "", 15, 0xffffff, "center", true)}));
}

// 140 by 120; frame 1 a hired clerk (no button), frame 2 an open office or
// a friend's, with its button "Button_lock".
json jobPanel() {
    json frames = json::array();
    for (int f = 1; f <= 2; ++f) {
        json c = json::array();
        c.push_back(gradientRoundRect(0, 0, 140, 120, 12, f == 1 ? 0xe0f0d0 : 0xfaf0d0,
                                      f == 1 ? 0xb0d098 : 0xe4cc94, 2, 0x9a6a30));
        c.push_back(text("Text_job", 4, 2, 132, 18, "", 13, kInk, "center", true));
        c.push_back(symbol("dvk.gameUI.GovermentJobPicture", "Image_employee", 44, 22));
        if (f == 1) {
            c.push_back(text("Text_employee", 4, 90, 132, 20, "", 13, 0x1a5a10, "center", true));
        } else {
            c.push_back(symbol("dvk.gameUI.GovermentJobButton", "Button_lock", 14, 84));
        }
        frames.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

json jobButton() {
    return stillClip(
        json::array({gradientRoundRect(0, 0, 112, 30, 12, 0x6fc04a, 0x2f7a1c, 2, 0x1d4a10),
                     text("Text_lock", 2, 6, 108, 20, "", 12, 0xffffff, "center", true)}));
}

}  // namespace

void addProduceArt(json& symbols) {
    symbols["dvk.gameUI.GovernmentStaffPopup"] = staffPopup();
    symbols["dvk.gameUI.GovernmentStaffButton"] = staffButton();
    symbols["dvk.gameUI.GovermentJobPanel"] = jobPanel();
    symbols["dvk.gameUI.GovermentJobButton"] = jobButton();
    symbols["dvk.gameUI.GovermentJobPicture"] = slotFrame(52);
    symbols["dvk.gameUI.TechPopup"] = techPopup();
    symbols["dvk.gameUI.TechRow1"] = techRow("Lv 10");
    symbols["dvk.gameUI.TechRow2"] = techRow("Lv 15");
    symbols["dvk.gameUI.TechRow3"] = techRow("Lv 20");
    symbols["dvk.gameUI.TechRow4"] = techRow("Lv 25");
    symbols["dvk.gameUI.TechTab"] = techTab();
    symbols["dvk.gameUI.TechPanel"] = techPanel();
    symbols["dvk.gameUI.TechLearnButton"] = learnButton();
    symbols["dvk.effect.TechActivate"] = techActivate();
    symbols["dvk.gameUI.ExpansionPopup"] = expansionPopup();
    symbols["dvk.gameUI.ExpansionNeedCoin"] = needLine(0xf0c040);
    symbols["dvk.gameUI.ExpansionNeedLevel"] = needLine(0x6ab0e0);
    symbols["dvk.gameUI.BuildingUpGrade"] = upgradePopup();
    symbols["dvk.gameUI.BuildingUpGradeSlotBig"] = slotFrame(110);
    symbols["dvk.gameUI.BuildingUpGradeSlot"] = slotFrame(60);
    symbols["dvk.gameUI.BuildingUpGradeCount"] = countSlot();
    symbols["dvk.gameUI.BuildingUpGradeBar"] = bar(0x3f9a2c, false);
    symbols["dvk.gameUI.BuildingUpGradeBarNext"] = bar(0xa8e080, true);
    symbols["dvk.gameUI.BuildingUpGradeRow"] = rowPlate();
    symbols["dvk.gameUI.BuildingUpGradeCoinIcon"] = icon(0xf0c040);
    symbols["dvk.gameUI.BuildingUpGradeFoodIcon"] = icon(0x8a5ad0);
    symbols["dvk.gameUI.BuildingUpGradeVIcon"] = icon(0x6ab0e0);
    symbols["dvk.gameUI.ProduceIndustryPopup2"] = industryPopup();
    symbols["dvk.gameUI.ProduceArmyPopup"] = armyPopup();
    symbols["dvk.gameUI.ProduceIndustryPanel2"] = industryPanel();
    symbols["dvk.gameUI.ProducePanelPetBitmap"] = petPanel();
    symbols["dvk.gameUI.ProduceHolder"] = stillClip(json::array());
    symbols["dvk.gameUI.WorkInProgressPopup"] = workInProgress();
}

}  // namespace dvk::artgen
