/*
 * Builds the neighbour card from three layers: shared buttons and ore slot, five content clips
 * that use them, and the card clip whose frames show one look each. content() gives these five the
 * same background and lower captions, and takes the upper part from the caller. The NPC look is
 * drawn straight into its frame instead. All x positions count from kLeft, the left edge of the
 * art.
 */
#include "NeighborCardArt.h"

#include <cstdint>
#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

// The art spans x -45..120 around the clip's origin; the card puts the
// origin 55 into its 185-wide frame, so 10 stays free at each side.
constexpr double kLeft = -45;
constexpr double kWidth = 165;
constexpr double kFrameHeight = 203.4;

json wrapped(const std::string& name, double x, double y, double w, double h, double size,
             std::uint32_t color, bool bold = false) {
    // The flags go into the entry's "text" object after text() has built it, as they are not among
    // the arguments passed here.
    json t = text(name, x, y, w, h, "", size, color, "center", bold);
    t["text"]["wrap"] = true;
    t["text"]["multiline"] = true;
    return t;
}

// Each channel moved by `by`, kept inside 0..255.
std::uint32_t shade(std::uint32_t rgb, int by) {
    // Red, green and blue are handled apart: 0x3a8a3a moved by 24 gives 0x52a252. The clamp
    // matters for dark colours, since a negative channel cast to unsigned would set bits in its
    // neighbours; 0x20 moved by -32 stops at 0.
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        int c = static_cast<int>((rgb >> shift) & 0xff) + by;
        c = c < 0 ? 0 : (c > 255 ? 255 : c);
        out |= static_cast<std::uint32_t>(c) << shift;
    }
    return out;
}

json button(double w, double h, std::uint32_t fill) {
    struct Look {
        const char* label;
        std::uint32_t tint;
    };
    const Look looks[] = {{"up", fill},
                          {"over", shade(fill, 24)},
                          {"down", shade(fill, -24)},
                          {"disabled", 0x8a8a8a}};
    // The caption is repeated in all four frames under the same name, so "Text_lock" can be found
    // whatever state the button shows.
    json frames = json::array();
    for (const auto& l : looks) {
        json children = json::array(
            {gradientRoundRect(0, 0, w, h, 10, l.tint, shade(l.tint, -32), 1.5, 0x3a2208)});
        children.push_back(text("Text_lock", 0, 4, w, h - 6, "", 12, 0xffffff, "center", true));
        frames.push_back({{"label", l.label}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// The height of a look whose clip stands `clipY` down the frame: every look
// ends a little above the frame's bottom.
double heightAt(double clipY) {
    // For example, a clip at 55 gets a height of 142.4, and one at 0 gets 197.4. The `clipY`
    // passed in has to agree with where the card puts the clip, or the bottom edge shifts.
    return kFrameHeight - clipY - 6;
}

json background(double h, std::uint32_t top, std::uint32_t bottom) {
    return gradientRoundRect(kLeft, 0, kWidth, h, 18, top, bottom, 2, 0x4a3010);
}

// Gift, ore and market captions with the ore slot, at the bottom of a look.
void lowerPart(json& children, double h) {
    // Counted from the bottom, so the captions sit alike in looks of any height: the last one ends
    // at y + 55, which is 7 above the edge. At h 142.4 the first starts at 80.4.
    const double y = h - 62;
    children.push_back(rect(kLeft + 8, y - 4, kWidth - 16, 1, 0xb89a60));
    children.push_back(text("Text_gift", kLeft + 10, y, 120, 17, "", 11, 0x4a3010, "left"));
    children.push_back(text("Text_ask", kLeft + 10, y + 19, 120, 17, "", 11, 0x4a3010, "left"));
    children.push_back(symbol("dvk.gameUI.NeighborCardOreSlot", "oreIcon", kLeft + 132, y + 16));
    children.push_back(text("Text_market", kLeft + 10, y + 38, 120, 17, "", 11, 0x4a3010, "left"));
}

json content(double clipY, json top) {
    // The upper part has to end above the dividing line at h - 66. The tightest look is the
    // invasion: h is 122.4, the line is at 56.4 and the button ends at 38.
    const double h = heightAt(clipY);
    json children = json::array({background(h, 0xfff4d8, 0xe8cf98)});
    for (auto& part : top) children.push_back(part);
    lowerPart(children, h);
    return stillClip(children);
}

const char* kButton = "dvk.gameUI.NeighborCardButton";
const char* kWideButton = "dvk.gameUI.NeighborCardWideButton";

json normalContent() {
    // Two buttons of 68 take x 10 to 78 and 87 to 155 of the 165, leaving 10 free at each side.
    return content(55, json::array({symbol(kButton, "Button_visit", kLeft + 10, 12),
                                    symbol(kButton, "Button_invade", kLeft + 87, 12)}));
}

json neutralContent() {
    return content(
        38, json::array({wrapped("Text_neutral", kLeft + 8, 8, kWidth - 16, 40, 12, 0x205a20, true),
                         symbol(kButton, "Button_visit", kLeft + 48, 54)}));
}

json invasionContent() {
    // Shared by the invasion going on and the invasion ready to collect.
    return content(75, json::array({symbol(kWideButton, "Button_invade", kLeft + 37, 12)}));
}

json tooManyContent() {
    return content(
        0,
        json::array({wrapped("Text_rewardItem", kLeft + 8, 10, kWidth - 16, 56, 12, 0x8a2010, true),
                     symbol(kButton, "Button_visit", kLeft + 48, 76)}));
}

json waitingContent() {
    return content(30,
                   json::array({text("Text_ready", kLeft + 8, 8, kWidth - 16, 18, "", 12, 0x4a3010),
                                text("Text_time", kLeft + 8, 28, kWidth - 16, 24, "", 18, 0x8a4010,
                                     "center", true),
                                symbol(kWideButton, "Button_invade", kLeft + 37, 60)}));
}

json npcLook() {
    // Returns a bare list of children and not a clip, because card() uses it as the frame itself.
    // Its "Button_visit" is therefore a direct child of the card, with no "content" between, and
    // it has no captions or ore slot.
    const double h = heightAt(80);
    json children = json::array({background(h, 0xe0f0ff, 0xa8c8e8)});
    children.push_back(circle(kLeft + kWidth / 2, 28, 16, 0xffd890, 2, 0x4a3010));
    children.push_back(symbol(kButton, "Button_visit", kLeft + 48, 58));
    return children;
}

json card() {
    const char* looks[] = {"dvk.gameUI.NeighborCardNormal", "dvk.gameUI.NeighborCardNeutral",
                           "dvk.gameUI.NeighborCardInvasion", "dvk.gameUI.NeighborCardTooMany",
                           "dvk.gameUI.NeighborCardWaiting"};
    // The order of `looks` fixes the frame numbers: normal is 1 and waiting 5, and the NPC look
    // comes last as 6. Inserting a look in between renumbers those after it.
    json frames = json::array();
    for (const char* look : looks)
        frames.push_back({{"children", json::array({symbol(look, "content", 0, 0)})}});
    frames.push_back({{"children", npcLook()}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

json oreSlot() {
    return stillClip(json::array({roundRect(0, 0, 22, 22, 6, 0xfff8e8, 1, 0xb89a60)}));
}

// A cut gem in the ore's colour.
json oreIcon(std::uint32_t fill) {
    // The points stay within 1 to 21, so the gem fits the 22 by 22 ore slot when both share an
    // origin.
    json points = json::array({{5, 3}, {17, 3}, {21, 9}, {11, 20}, {1, 9}});
    json facet = json::array({{5, 3}, {17, 3}, {14, 9}, {8, 9}});
    return stillClip(json::array({polygon(points, fill, 1, 0x202020), polygon(facet, 0xffffff)}));
}

json attackIcon() {
    json blade = json::array({{12, 1}, {15, 4}, {6, 13}, {3, 10}});
    return stillClip(json::array({polygon(blade, 0xd0d8e0, 1, 0x303030),
                                  rect(1, 12, 6, 2, 0x8a5a20), rect(3, 13, 2, 4, 0x8a5a20)}));
}

json defenseIcon() {
    json shield = json::array({{2, 2}, {14, 2}, {14, 9}, {8, 16}, {2, 9}});
    return stillClip(
        json::array({polygon(shield, 0x3a6ab0, 1, 0x202840), rect(7, 4, 2, 9, 0xf0f0f0)}));
}

}  // namespace

void addNeighborCardArt(json& symbols) {
    symbols[kButton] = button(68, 26, 0x3a8a3a);
    symbols[kWideButton] = button(91, 26, 0xb05a20);
    symbols["dvk.gameUI.NeighborCardOreSlot"] = oreSlot();
    symbols["dvk.gameUI.NeighborCardNormal"] = normalContent();
    symbols["dvk.gameUI.NeighborCardNeutral"] = neutralContent();
    symbols["dvk.gameUI.NeighborCardInvasion"] = invasionContent();
    symbols["dvk.gameUI.NeighborCardTooMany"] = tooManyContent();
    symbols["dvk.gameUI.NeighborCardWaiting"] = waitingContent();
    symbols["dvk.gameUI.NeighborStatTooltip"] = card();
    struct Ore {
        const char* kind;
        std::uint32_t fill;
    };
    // The kind becomes the end of the symbol name, as in "dvk.gameUI.OreIcon.ruby", so a new ore
    // needs one more entry here.
    for (const Ore& ore : {Ore{"diamond", 0xd8f4ff}, Ore{"agate", 0xc86a3a},
                           Ore{"crystal", 0xb08ae8}, Ore{"topaz", 0xf0c030}, Ore{"ruby", 0xd8203a}})
        symbols[std::string("dvk.gameUI.OreIcon.") + ore.kind] = oreIcon(ore.fill);
    symbols["dvk.gameUI.AttackLabelIcon"] = attackIcon();
    symbols["dvk.gameUI.DefenseLabelIcon"] = defenseIcon();
}

}  // namespace dvk::artgen
