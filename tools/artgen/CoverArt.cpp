/*
 * Builds the land cover symbols as JSON and stores them under fixed names in the object the caller
 * passes in. diamond() makes the isometric shapes, and stillClip() or clip() wraps a list of
 * children into a symbol. Children are pushed from back to front, so the order of the push_back
 * calls is the drawing order. The two public functions assign by key, so a symbol already held
 * under one of these names is replaced.
 */
#include "CoverArt.h"

#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

// Screen sizes of an 8 by 8 block and of a 5 by 5 invasion area: a diamond
// with its top corner at (w / 2, 0).
constexpr double kBlockW = 512, kBlockH = 256, kAreaW = 320, kAreaH = 160;

// The inset is doubled across because the diamonds are twice as wide as high, which keeps the
// inner edges parallel to the outer ones. A 512 by 256 block with inset 6 gives (256, 6), (500,
// 128), (256, 250) and (12, 128).
json diamondPoints(double w, double h, double inset = 0) {
    const double ix = inset * 2, iy = inset;
    return json::array({json::array({w / 2, iy}), json::array({w - ix, h / 2}),
                        json::array({w / 2, h - iy}), json::array({ix, h / 2})});
}

json diamond(double w, double h, std::uint32_t fill, double fillAlpha, double line = 0,
             std::uint32_t lineColor = 0, double inset = 0) {
    json p = polygon(diamondPoints(w, h, inset), fill, line, lineColor);
    // polygon() is passed no alpha, so the fill's alpha is set on its result.
    p["shape"]["fillAlpha"] = fillAlpha;
    return p;
}

json clip(json frames) {
    return {{"kind", "clip"}, {"play", false}, {"frames", std::move(frames)}};
}

// The block cover: an invisible diamond that takes the pointer over the
// whole block, and a "for sale" sign at its centre.
json extendCover() {
    json c = json::array();
    c.push_back(diamond(kBlockW, kBlockH, 0x000000, 0));
    // The sign is placed from the block's centre (256, 128): the post covers y 114 to 144 and the
    // board, pushed after it, y 94 to 118, so the board hides the post's top.
    c.push_back(rect(kBlockW / 2 - 2, kBlockH / 2 - 14, 4, 30, 0x6a4020));
    c.push_back(roundRect(kBlockW / 2 - 26, kBlockH / 2 - 34, 52, 24, 6, 0xe8c880, 2, 0x6a4020));
    c.push_back(circle(kBlockW / 2 - 12, kBlockH / 2 - 22, 6, 0xf0c020, 1, 0x8a6010));
    c.push_back(rect(kBlockW / 2 - 2, kBlockH / 2 - 27, 20, 3, 0x6a4020));
    c.push_back(rect(kBlockW / 2 - 2, kBlockH / 2 - 21, 20, 3, 0x6a4020));
    return stillClip(c);
}

// The shade over a block not bought: one frame per look.
json expansionCover() {
    const std::uint32_t shades[] = {0x101808, 0x2a1a08, 0x081420};
    json frames = json::array();
    for (std::uint32_t shade : shades) {
        json c = json::array();
        c.push_back(diamond(kBlockW, kBlockH, shade, 0.45));
        // Fill alpha 0 leaves just the outline of this second diamond.
        c.push_back(diamond(kBlockW, kBlockH, shade, 0, 1, 0x000000, 6));
        frames.push_back({{"children", c}});
    }
    return clip(frames);
}

json invadedCover(std::uint32_t colour, bool border) {
    json c = json::array();
    c.push_back(diamond(kAreaW, kAreaH, colour, 0.35));
    // The inset of 2 makes room for the outer half of the 3 wide line.
    if (border) c.push_back(diamond(kAreaW, kAreaH, colour, 0, 3, colour, 2));
    return stillClip(c);
}

json blockFrame() {
    json c = json::array();
    c.push_back(diamond(kBlockW, kBlockH, 0xfff080, 0.12, 3, 0xffe040, 2));
    return stillClip(c);
}

json infoPanel() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 240, 64, 14, 0x4a3018, 2, 0xe8c880));
    json t = text("ExpansionText", 10, 8, 220, 48, "", 14, 0xfff0c0, "center", true);
    t["text"]["wrap"] = true;
    t["text"]["multiline"] = true;
    c.push_back(t);
    return stillClip(c);
}

}  // namespace

void addCoverMapArt(json& s) {
    s["ExtendCover"] = extendCover();
    s["ExpansionCover"] = expansionCover();
    s["InvadedCover"] = invadedCover(0xe43838, false);
    s["InvadedCoverWithBorder"] = invadedCover(0xe43838, true);
    s["InvadedCoverAllowed"] = invadedCover(0x29ef5c, true);
}

void addCoverUiArt(json& s) {
    s["dvk.gameUI.ExpansionUI"] = blockFrame();
    s["dvk.gameUI.expansionInfoPanel"] = infoPanel();
}

}  // namespace dvk::artgen
