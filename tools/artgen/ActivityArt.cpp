#include "ActivityArt.h"

#include <cairo.h>

#include <cmath>

#include "AtlasPage.h"
#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr std::uint32_t kInk = 0x4a2a10;
constexpr std::uint32_t kTitleInk = 0x7a3a10;

json label(const std::string& name, double x, double y, double w, double size,
           std::uint32_t colour = kInk, const std::string& align = "center", bool bold = false) {
    return text(name, x, y, w, size + 8, "", size, colour, align, bold);
}

// A skinned button: frames 1 normal, 2 over, 3 pressed, 4 disabled, its
// caption in "ButtonText".
json button(double w, double h, std::uint32_t top, std::uint32_t bottom, std::uint32_t overTop,
            double size) {
    json frames = json::array();
    const std::uint32_t tops[] = {top, overTop, bottom, 0xa0a0a0};
    const std::uint32_t bottoms[] = {bottom, bottom, top, 0x606060};
    for (int i = 0; i < 4; ++i) {
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, w, h, h / 2, tops[i], bottoms[i], 2, 0x2a1a08));
        children.push_back(text("ButtonText", 4, (h - size - 8) / 2, w - 8, size + 8, "", size,
                                0xffffff, "center", true));
        frames.push_back({{"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

json popupFace(double w, double h, json& c) {
    c.push_back(roundRect(0, 0, w, h, 30, 0x3a2410));
    c.push_back(gradientRoundRect(6, 6, w - 12, h - 12, 24, 0xf6e8c4, 0xdcc08a, 2, 0x8a5a24));
    c.push_back(gradientRoundRect((w - 320) / 2, 10, 320, 40, 20, 0xa0502a, 0x5a2408, 2, 0x2a1004));
    c.push_back(
        text("TitleText", (w - 320) / 2 + 10, 16, 300, 30, "", 20, 0xfff0c0, "center", true));
    c.push_back(symbol("dvk.gameUI.closeSkin", "CloseButton", w - 46, 12));
    return c;
}

// The got mark of a claimed day: a green seal with a tick.
json gotIcon() {
    json c = json::array();
    c.push_back(circle(16, 16, 15, 0x3a9a2a, 2, 0x1a5a10));
    c.push_back(
        polygon(json::array({json::array({8, 16}), json::array({14, 22}), json::array({25, 9}),
                             json::array({27, 12}), json::array({14, 26}), json::array({6, 18})}),
                0xffffff));
    return stillClip(std::move(c));
}

// 137 by 240: a day of the gift panel. The gift picture goes at 10, 34
// (at most 117 by 157); the count under it, the "Received" line at the foot.
json dayPanel() {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 0, 137, 240, 16, 0xfff6dc, 0xe6cc96, 2, 0x9a6a30));
    c.push_back(roundRect(8, 32, 121, 161, 10, 0xffffff, 1, 0xc0a070));
    c.push_back(label("tfDay", 4, 6, 129, 15, kTitleInk, "center", true));
    c.push_back(label("tfPoints", 4, 194, 129, 15, 0x2f6a1c, "center", true));
    c.push_back(label("ButtonText", 4, 214, 129, 14, 0x8a1a10, "center", true));
    c.push_back(symbol("dvk.gameUI.RewardGotIcon", "rewardGotIcon", 101, 2));
    return stillClip(std::move(c));
}

// 757 by 384: the gift panel, five days side by side, each with its claim
// button under it.
json dailyLoginReward() {
    json c = json::array();
    popupFace(757, 384, c);
    c.push_back(label("tfTip", 20, 52, 717, 14, kInk, "center"));
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        c.push_back(symbol("dvk.gameUI.DailyLoginDayPanel", "b" + n, 20 + 145 * i, 80));
        c.push_back(symbol("dvk.gameUI.DailyLoginClaimButton", "btn" + n, 28 + 145 * i, 330));
    }
    return stillClip(std::move(c));
}

// 88 by 128: a consecutive-login row; frame 1 a day still ahead, frame 2 a
// day reached. The reward picture (85 by 85) goes into "reward".
json loginPanel() {
    json frames = json::array();
    for (int i = 0; i < 2; ++i) {
        const bool reached = i == 1;
        json c = json::array();
        c.push_back(gradientRoundRect(0, 0, 88, 128, 12, reached ? 0xfff0b0 : 0xe4dccc,
                                      reached ? 0xe8b850 : 0xb8b0a0, 2, 0x7a5a30));
        c.push_back(label("titleText", 2, 2, 84, 12, kTitleInk, "center", true));
        c.push_back(symbol("dvk.gameUI.DailyLoginRewardSlot", "reward", 1.5, 20));
        c.push_back(label("count", 2, 106, 84, 13, 0x2f6a1c, "center", true));
        frames.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 155 by 272: a level row or the daily reward, with its claim button and
// the success line that rises from it.
json claimPanel() {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 0, 155, 272, 14, 0xfff6dc, 0xe6cc96, 2, 0x9a6a30));
    c.push_back(label("titleText", 4, 6, 147, 14, kTitleInk, "center", true));
    c.push_back(symbol("dvk.gameUI.DailyLoginRewardSlot", "reward", 35, 32));
    c.push_back(label("count", 4, 122, 147, 15, 0x2f6a1c, "center", true));
    c.push_back(label("scrollText", 4, 150, 147, 15, 0x2f6a1c, "center", true));
    c.push_back(symbol("dvk.gameUI.DailyLoginClaimButton", "okBtn", 17.5, 222));
    return stillClip(std::move(c));
}

json rewardSlot() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 85, 85, 10, 0xfaf0d8, 1, 0xc0a070));
    return stillClip(std::move(c));
}

// 694.6 by 583.9: the login board; seven login rows, three level rows and
// the daily reward.
json dailyLoginPopup() {
    json c = json::array();
    popupFace(694.6, 583.9, c);
    c.push_back(text("descText", 30, 56, 634, 48, "", 14, kInk, "center"));
    c.push_back(label("rewardText1", 30, 106, 634, 15, kTitleInk, "left", true));
    for (int i = 0; i < 7; ++i)
        c.push_back(symbol("dvk.gameUI.DailyLoginRowPanel", "login" + std::to_string(i + 1),
                           26 + 92 * i, 130));
    c.push_back(label("rewardText2", 30, 266, 634, 15, kTitleInk, "left", true));
    for (int i = 0; i < 3; ++i)
        c.push_back(symbol("dvk.gameUI.DailyLoginClaimPanel", "level" + std::to_string(i + 1),
                           26 + 162 * i, 292));
    c.push_back(symbol("dvk.gameUI.DailyLoginClaimPanel", "daily", 26 + 162 * 3, 292));
    return stillClip(std::move(c));
}

// 220 by 44: the reward tip over a board panel.
json otherBuildingTip() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 220, 44, 10, 0xfffbe8, 2, 0x6a4a20));
    c.push_back(text("Text_tips", 8, 10, 204, 24, "", 14, kInk, "center"));
    return stillClip(std::move(c));
}

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void rgb(cairo_t* cr, std::uint32_t c, double alpha = 1) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0,
                          (c & 0xff) / 255.0, alpha);
}

// A plate: a vertical gradient in a rounded box with a dark rim.
void plate(cairo_t* cr, int w, int h, double r, std::uint32_t top, std::uint32_t bottom,
           std::uint32_t rim, double line) {
    rounded(cr, line / 2, line / 2, w - line, h - line, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, ((top >> 16) & 0xff) / 255.0,
                                     ((top >> 8) & 0xff) / 255.0, (top & 0xff) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((bottom >> 16) & 0xff) / 255.0,
                                     ((bottom >> 8) & 0xff) / 255.0, (bottom & 0xff) / 255.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    rgb(cr, rim);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void bitmapSymbol(json& symbols, const std::string& name, const std::string& region) {
    if (!symbols.contains(name)) symbols[name] = {{"kind", "bitmap"}, {"region", region}};
}

// 530 by 485: the VIP privilege board. The daily bags' panels are laid in
// from 45, 169; the yearly bag's icon goes at 411, 280.
json vipPrivilegePopup() {
    json c = json::array();
    popupFace(530, 485, c);
    c.push_back(text("desText", 30, 56, 470, 40, "", 14, kInk, "center"));
    c.push_back(label("rewardText", 40, 104, 300, 15, kTitleInk, "left", true));
    c.push_back(label("t1", 40, 140, 300, 14, kInk, "left", true));
    c.push_back(label("t2", 380, 140, 130, 14, kInk, "center", true));
    c.push_back(roundRect(36, 162, 330, 240, 12, 0xeed8a8, 1, 0xb08a50));
    c.push_back(roundRect(380, 162, 130, 240, 12, 0xeed8a8, 1, 0xb08a50));
    c.push_back(label("yearReward", 380, 370, 130, 13, 0x2f6a1c, "center", true));
    c.push_back(symbol("dvk.gameUI.DailyLoginClaimButton", "btn3", 205, 420));
    return stillClip(std::move(c));
}

// 96 by 56: one entry of a daily bag. The board steps its panels by two
// thirds of the panel's width, so the plate (62 wide) keeps to the left two
// thirds and an empty field holds the full width. The icon (32 by 32) goes
// into "c1".
json vipRewardPanel() {
    json c = json::array();
    c.push_back(text("", 0, 0, 96, 56, "", 1, kInk, "left"));
    c.push_back(roundRect(0, 0, 62, 56, 8, 0xfff6dc, 1, 0x9a6a30));
    c.push_back(symbol("dvk.gameUI.VIPRewardSlot", "c1", 15, 2));
    c.push_back(label("t1", 0, 34, 62, 12, 0x2f6a1c, "center", true));
    return stillClip(std::move(c));
}

// 530 by 485: the VIP beginner board with three cells of 85 by 85.
json vipBeginnerPopup() {
    json c = json::array();
    popupFace(530, 485, c);
    c.push_back(label("t1", 30, 70, 470, 16, kTitleInk, "center", true));
    c.push_back(text("t2", 30, 100, 470, 60, "", 14, kInk, "center"));
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        c.push_back(symbol("dvk.gameUI.DailyLoginRewardSlot", "c" + n, 80 + i * 135, 190));
        c.push_back(label("r" + n, 80 + i * 135, 282, 85, 15, 0x2f6a1c, "center", true));
    }
    c.push_back(symbol("dvk.gameUI.DailyLoginClaimButton", "btn1", 205, 400));
    return stillClip(std::move(c));
}

// 711 by 590: the promotion welcome screen. A gift chest under the title,
// the points won on a gem plate ("moneyPanel" with "pointsText" over it)
// and the reward button below.
json promotionPopup() {
    json c = json::array();
    popupFace(711, 590, c);
    c.push_back(roundRect(180, 90, 351, 260, 24, 0xfff6dc, 2, 0xb08a50));
    c.push_back(gradientRoundRect(265, 190, 180, 120, 14, 0xd0643a, 0x8a2a10, 3, 0x4a1406));
    c.push_back(gradientRoundRect(255, 160, 200, 44, 12, 0xe07a4a, 0xa03a1a, 3, 0x4a1406));
    c.push_back(roundRect(343, 160, 24, 150, 4, 0xf0c040, 1, 0x8a6a10));
    c.push_back(circle(355, 150, 22, 0xf0c040, 2, 0x8a6a10));
    c.push_back(symbol("dvk.gameUI.PromotionMoneyPanel", "moneyPanel", 245, 380));
    c.push_back(label("pointsText", 305, 392, 150, 22, 0xffffff, "left", true));
    c.push_back(symbol("dvk.gameUI.DailyLoginClaimButton", "RewardBtn", 295, 480));
    return stillClip(std::move(c));
}

// 220 by 56: the gem plate behind the points won.
json promotionMoneyPanel() {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 0, 220, 56, 28, 0x6a4ab0, 0x34206a, 2, 0x1a1040));
    c.push_back(polygon(json::array({json::array({22, 28}), json::array({36, 12}),
                                     json::array({50, 28}), json::array({36, 46})}),
                        0x8adcff, 2, 0x2a6a9a));
    return stillClip(std::move(c));
}

}  // namespace

void addGiftBagBitmaps(AtlasPage& page, json& symbols) {
    // 700 by 380: the bag's face.
    page.add("giftBagBackground", 700, 380, [](cairo_t* cr) {
        plate(cr, 700, 380, 28, 0xf8ecc8, 0xdcc08a, 0x5a3410, 6);
        rounded(cr, 14, 14, 672, 352, 20);
        rgb(cr, 0x8a5a24, 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    });
    // 260 by 300: where the bag's pet stands.
    page.add("giftBagPicture", 260, 300, [](cairo_t* cr) {
        plate(cr, 260, 300, 20, 0xfffaf0, 0xe8d8b0, 0x9a6a30, 3);
        // A ribboned box in the background.
        rgb(cr, 0xd04a3a, 0.25);
        cairo_rectangle(cr, 70, 150, 120, 100);
        cairo_fill(cr);
        rgb(cr, 0xf0c040, 0.35);
        cairo_rectangle(cr, 122, 150, 16, 100);
        cairo_fill(cr);
    });
    // 320 by 56: the title plate.
    page.add("giftBagTitle", 320, 56,
             [](cairo_t* cr) { plate(cr, 320, 56, 26, 0xa0502a, 0x5a2408, 0x2a1004, 3); });
    // 200 by 56: the claim button's plate.
    page.add("giftBagButton", 200, 56,
             [](cairo_t* cr) { plate(cr, 200, 56, 26, 0x7ad050, 0x2f7a1c, 0x1a4a10, 3); });
    // 63 by 63: a reward slot.
    page.add("giftBagSlot", 63, 63,
             [](cairo_t* cr) { plate(cr, 63, 63, 10, 0xfffaf0, 0xe6cc96, 0x9a6a30, 2); });
    bitmapSymbol(symbols, "dvk.gameUI.GiftBagBackgroundBitmap", "giftBagBackground");
    bitmapSymbol(symbols, "dvk.gameUI.GiftBagPictureBitmap", "giftBagPicture");
    bitmapSymbol(symbols, "dvk.gameUI.title", "giftBagTitle");
    bitmapSymbol(symbols, "dvk.gameUI.buttonBigBitmap", "giftBagButton");
    bitmapSymbol(symbols, "dvk.gameUI.EquipmentPanelBitmap", "giftBagSlot");
}

void addActivityArt(json& symbols) {
    symbols["dvk.gameUI.DailyLoginReward"] = dailyLoginReward();
    symbols["dvk.gameUI.DailyLoginDayPanel"] = dayPanel();
    symbols["dvk.gameUI.RewardGotIcon"] = gotIcon();
    symbols["dvk.gameUI.DailyLoginClaimButton"] = button(120, 36, 0x6fc04a, 0x2f7a1c, 0x8ad860, 15);
    symbols["dvk.gameUI.DailyLoginPopup"] = dailyLoginPopup();
    symbols["dvk.gameUI.DailyLoginRowPanel"] = loginPanel();
    symbols["dvk.gameUI.DailyLoginClaimPanel"] = claimPanel();
    symbols["dvk.gameUI.DailyLoginRewardSlot"] = rewardSlot();
    symbols["dvk.gameUI.VIPPrivilegePopup"] = vipPrivilegePopup();
    symbols["dvk.gameUI.VIPRewardPanel"] = vipRewardPanel();
    symbols["dvk.gameUI.VIPRewardSlot"] =
        stillClip(json::array({roundRect(0, 0, 32, 32, 6, 0xfaf0d8, 1, 0xc0a070)}));
    symbols["dvk.gameUI.VIPBeginnerPopup"] = vipBeginnerPopup();
    symbols["dvk.gameUI.PromotionPopup"] = promotionPopup();
    symbols["dvk.gameUI.PromotionMoneyPanel"] = promotionMoneyPanel();
    if (!symbols.contains("dvk.gameUI.ToolTip_OtherBuilding"))
        symbols["dvk.gameUI.ToolTip_OtherBuilding"] = otherBuildingTip();
}

}  // namespace dvk::artgen
