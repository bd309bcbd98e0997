#include "PopupArt.h"

#include "Placements.h"

namespace dvk::artgen {

namespace {

// 464 by 279: a framed face, a title bar ("titleMc", "TitleText"), the
// message field, two buttons of the common button clip ("b1", "b2") and the
// close button in the top right corner.
json errorPopUp() {
    const double W = 464, H = 279;
    json children = json::array();
    // The outer rectangle gives the art its exact size.
    children.push_back(roundRect(0, 0, W, H, 28, 0x6b3a10));
    children.push_back(
        gradientRoundRect(6, 6, W - 12, H - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    json bar = gradientRoundRect(60, 14, W - 120, 34, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08);
    bar["name"] = "titleMc";
    children.push_back(bar);
    children.push_back(text("TitleText", 70, 18, W - 140, 28, "", 20, 0xfff0c0, "center", true));
    json desc = text("descText", 36, 64, W - 72, 130, "", 18, 0x3a2410, "center");
    desc["text"]["wrap"] = true;
    desc["text"]["multiline"] = true;
    children.push_back(desc);
    children.push_back(symbol("dvk.gameUI.CommonButton", "b1", 60, H - 44 - 26));
    children.push_back(symbol("dvk.gameUI.CommonButton", "b2", W - 200, H - 44 - 26));
    children.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", W - 30, 30));
    return stillClip(std::move(children));
}

}  // namespace

void addPopupArt(json& symbols) {
    symbols["dvk.gameUI.ErrorPopUp"] = errorPopUp();
}

}  // namespace dvk::artgen
