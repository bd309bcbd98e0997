#include "ActivityRankArt.h"

#include <fstream>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr std::uint32_t kInk = 0x4a2a10;

// A skinned button: frames 1 normal, 2 over, 3 pressed, 4 disabled, its
// caption in "ButtonText".
json button(double w, double h) {
    json frames = json::array();
    const std::uint32_t tops[] = {0x6fc04a, 0x8ad860, 0x2f7a1c, 0xa0a0a0};
    const std::uint32_t bottoms[] = {0x2f7a1c, 0x2f7a1c, 0x6fc04a, 0x606060};
    for (int i = 0; i < 4; ++i) {
        json c = json::array();
        c.push_back(gradientRoundRect(0, 0, w, h, h / 2, tops[i], bottoms[i], 2, 0x2a1a08));
        c.push_back(
            text("ButtonText", 4, (h - 24) / 2, w - 8, 24, "", 16, 0xffffff, "center", true));
        frames.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

json closeButton() {
    json frames = json::array();
    for (std::uint32_t fill : {0xb03a20u, 0xd05a30u}) {
        json c = json::array();
        c.push_back(circle(16, 16, 15, fill, 2, 0x3a1004));
        c.push_back(text("", 4, 4, 24, 24, "X", 16, 0xffffff, "center", true));
        frames.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

void popupFace(double w, double h, json& c) {
    c.push_back(roundRect(0, 0, w, h, 30, 0x3a2410));
    c.push_back(gradientRoundRect(6, 6, w - 12, h - 12, 24, 0xf6e8c4, 0xdcc08a, 2, 0x8a5a24));
    c.push_back(gradientRoundRect((w - 320) / 2, 10, 320, 40, 20, 0xa0502a, 0x5a2408, 2, 0x2a1004));
    c.push_back(
        text("TitleText", (w - 320) / 2 + 10, 16, 300, 30, "", 20, 0xfff0c0, "center", true));
    c.push_back(symbol("dvk.rank.Close", "CloseButton", w - 46, 12));
}

// A text field that wraps its lines.
json paragraph(const std::string& name, double x, double y, double w, double h, double size,
               const std::string& align) {
    json t = text(name, x, y, w, h, "", size, kInk, align);
    t["text"]["wrap"] = true;
    t["text"]["multiline"] = true;
    return t;
}

// A cup on a plinth, `s` times the base size, its tip at the top centre.
void trophy(json& c, double x, double y, double s, std::uint32_t metal, std::uint32_t dark) {
    c.push_back(rect(x - 30 * s, y + 130 * s, 60 * s, 16 * s, 0x6a3a1a, 1, 0x2a1004));
    c.push_back(rect(x - 8 * s, y + 96 * s, 16 * s, 36 * s, metal, 1, dark));
    c.push_back(circle(x - 38 * s, y + 34 * s, 16 * s, 0xf6e8c4, 5 * s, metal));
    c.push_back(circle(x + 38 * s, y + 34 * s, 16 * s, 0xf6e8c4, 5 * s, metal));
    c.push_back(
        polygon(json::array({json::array({x - 44 * s, y}), json::array({x + 44 * s, y}),
                             json::array({x + 30 * s, y + 80 * s}), json::array({x, y + 100 * s}),
                             json::array({x - 30 * s, y + 80 * s})}),
                metal, 2, dark));
}

// A chest of a place: its colour by place, the place's medal above it.
void chest(json& c, double x, double y, std::uint32_t medal, std::uint32_t wood) {
    c.push_back(gradientRoundRect(x, y + 40, 110, 70, 10, wood, 0x4a2408, 2, 0x2a1004));
    c.push_back(gradientRoundRect(x - 4, y + 24, 118, 26, 10, wood, 0x6a3410, 2, 0x2a1004));
    c.push_back(rect(x + 48, y + 24, 14, 86, 0xf0c040, 1, 0x8a6a10));
    c.push_back(circle(x + 55, y, 20, medal, 3, 0x5a3a10));
}

// 594 by 501: page one, the event's description beside a trophy.
json rankPopup() {
    json c = json::array();
    popupFace(594, 501, c);
    c.push_back(roundRect(30, 66, 534, 330, 16, 0xfff6dc, 1, 0xb08a50));
    trophy(c, 140, 110, 1.3, 0xf0c040, 0x8a6a10);
    c.push_back(paragraph("descText", 260, 100, 280, 270, 15, "left"));
    c.push_back(symbol("dvk.rank.Button", "okBtn", 217, 420));
    return stillClip(std::move(c));
}

// 576 by 557: page two, the chests of the first three places.
json rankRewardPopup() {
    json c = json::array();
    popupFace(576, 557, c);
    c.push_back(roundRect(30, 66, 516, 380, 16, 0xfff6dc, 1, 0xb08a50));
    chest(c, 233, 110, 0xf0c040, 0xc0502a);
    chest(c, 73, 250, 0xd0d8e0, 0x8a5a2a);
    chest(c, 393, 250, 0xc08040, 0x7a4a2a);
    c.push_back(paragraph("descText", 40, 400, 496, 40, 14, "center"));
    c.push_back(symbol("dvk.rank.Button", "okBtn", 208, 470));
    return stillClip(std::move(c));
}

}  // namespace

bool writeActivityRankArt(const std::string& dir) {
    json symbols;
    symbols["dvk.gameUI.ActivityRankPopup"] = rankPopup();
    symbols["dvk.gameUI.ActivityRankRewardPopup"] = rankRewardPopup();
    symbols["dvk.rank.Button"] = button(160, 44);
    symbols["dvk.rank.Close"] = closeButton();
    json doc;
    doc["main"] = "dvk.gameUI.ActivityRankPopup";
    doc["symbols"] = symbols;
    doc["pages"] = json::array();
    std::ofstream out(dir + "/activity_rank.anim");
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace dvk::artgen
