#include "ShopArt.h"

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr std::uint32_t kInk = 0x4a2a10;

// 40 by 34: a green arrow pointing left, up and over.
json backBitmap() {
    json frames = json::array();
    const std::uint32_t fills[] = {0x5aa83a, 0x7ac85a};
    const char* labels[] = {"up", "over"};
    for (int i = 0; i < 2; ++i) {
        json children = json::array();
        children.push_back(roundRect(0, 0, 40, 34, 12, fills[i], 2, 0x1d4a10));
        children.push_back(
            polygon(json::array({json::array({8, 17}), json::array({20, 6}), json::array({20, 12}),
                                 json::array({32, 12}), json::array({32, 22}),
                                 json::array({20, 22}), json::array({20, 28})}),
                    0xffffff));
        frames.push_back({{"label", labels[i]}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 168 by 158: the face of a shop cell (tab and offer alike), with the
// picture's frame.
json shopPanelBitmap() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 168, 158, 18, 0x9a6a30));
    c.push_back(gradientRoundRect(3, 3, 162, 152, 16, 0xfffaf0, 0xf0dcb0, 1, 0xc0a070));
    c.push_back(roundRect(39, 30, 90, 90, 10, 0xffffff, 1, 0xd8c090));
    return stillClip(std::move(c));
}

// 440 by 300: the prompt's face with its title "TitleText", "subTitle",
// the price and amount lines "t1" and "t2", the buy button "OKBtn", the
// list form's "BuyBtn", the soldier notice's "rechargeBtn" (in the
// buy button's place) and the close button.
json needResourcePopup() {
    const double W = 440, H = 300;
    json c = json::array();
    c.push_back(roundRect(0, 0, W, H, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, W - 12, H - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    c.push_back(gradientRoundRect(70, 14, W - 140, 34, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    c.push_back(text("TitleText", 80, 18, W - 160, 28, "", 20, 0xfff0c0, "center", true));
    c.push_back(text("subTitle", 30, 62, W - 60, 28, "", 18, 0x7a3a10, "center", true));
    c.push_back(roundRect(40, 100, W - 80, 100, 16, 0xfff8e4, 1, 0xc0a070));
    c.push_back(text("t1", 50, 112, W - 100, 30, "", 20, kInk, "center"));
    c.push_back(text("t2", 50, 154, W - 100, 30, "", 20, kInk, "center"));
    c.push_back(symbol("dvk.gameUI.CommonButton", "OKBtn", (W - 140) / 2, H - 76));
    c.push_back(symbol("dvk.gameUI.CommonButton", "BuyBtn", W - 160, H - 76));
    c.push_back(symbol("dvk.gameUI.CommonButton", "rechargeBtn", (W - 140) / 2, H - 76));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", W - 30, 30));
    return stillClip(std::move(c));
}

// A 90-by-34 button with its caption in "ButtonText".
json smallButton(std::uint32_t top, std::uint32_t bottom) {
    json frames = json::array();
    const char* labels[] = {"up", "over"};
    for (int i = 0; i < 2; ++i) {
        json children = json::array();
        children.push_back(
            gradientRoundRect(0, 0, 90, 34, 16, i ? top + 0x202020 : top, bottom, 2, 0x1d4a10));
        children.push_back(text("ButtonText", 2, 6, 86, 24, "", 15, 0xffffff, "center", true));
        frames.push_back({{"label", labels[i]}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 400 by 50: one row of the prompt's list form: the amount "t2", the price
// "t4" (the icon goes at the left edge), "buyBtn" and "helpBtn".
json guiNeedResourcePanel() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 400, 50, 14, 0xf4e2b4, 2, 0xa07a40));
    c.push_back(text("t2", 36, 12, 90, 26, "", 18, kInk, "left", true));
    c.push_back(text("t4", 130, 12, 70, 26, "", 18, 0x2f6a1c, "left", true));
    c.push_back(symbol("dvk.gameUI.ShopSmallButton", "buyBtn", 206, 8));
    c.push_back(symbol("dvk.gameUI.ShopHelpButton", "helpBtn", 302, 8));
    return stillClip(std::move(c));
}

}  // namespace

void addShopArt(json& symbols) {
    symbols["dvk.gameUI.backBitmap"] = backBitmap();
    symbols["dvk.gameUI.shopPanelBitmap"] = shopPanelBitmap();
    symbols["dvk.gameUI.NeedResourcePopup"] = needResourcePopup();
    symbols["dvk.gameUI.ShopSmallButton"] = smallButton(0x6fc04a, 0x2f7a1c);
    symbols["dvk.gameUI.ShopHelpButton"] = smallButton(0x4a8ac0, 0x1c4a7a);
    symbols["dvk.gameUI.GuiNeedResourcePanel"] = guiNeedResourcePanel();
}

}  // namespace dvk::artgen
