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

}  // namespace

void addProduceArt(json& symbols) {
    symbols["dvk.gameUI.ProduceIndustryPopup2"] = industryPopup();
    symbols["dvk.gameUI.ProduceArmyPopup"] = armyPopup();
    symbols["dvk.gameUI.ProduceIndustryPanel2"] = industryPanel();
    symbols["dvk.gameUI.ProducePanelPetBitmap"] = petPanel();
    symbols["dvk.gameUI.ProduceHolder"] = stillClip(json::array());
    symbols["dvk.gameUI.WorkInProgressPopup"] = workInProgress();
}

}  // namespace dvk::artgen
