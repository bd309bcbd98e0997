#include "GambleArt.h"

#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr std::uint32_t kInk = 0x4a2a10;
constexpr std::uint32_t kTitleInk = 0x7a3a10;
// The two token kinds: gold for gamble 1, blue silver for gamble 2.
constexpr std::uint32_t kTokenFace[] = {0xf2c230, 0xa8c8e8};
constexpr std::uint32_t kTokenRim[] = {0x8a5a10, 0x3a5a7a};

json label(const std::string& name, double x, double y, double w, double size,
           std::uint32_t colour = kInk, const std::string& align = "center", bool bold = false) {
    return text(name, x, y, w, size + 8, "", size, colour, align, bold);
}

// A skinned button: frames 1 normal, 2 over, 3 pressed, 4 disabled, its
// caption in "ButtonText".
json button(double w, double h, std::uint32_t top, std::uint32_t bottom, std::uint32_t overTop) {
    json frames = json::array();
    const std::uint32_t tops[] = {top, overTop, bottom, 0xa0a0a0};
    const std::uint32_t bottoms[] = {bottom, bottom, top, 0x606060};
    for (int i = 0; i < 4; ++i) {
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, w, h, h / 2, tops[i], bottoms[i], 2, 0x2a1a08));
        children.push_back(
            text("ButtonText", 4, (h - 24) / 2, w - 8, 24, "", 16, 0xffffff, "center", true));
        frames.push_back({{"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

void face(double w, double h, json& c) {
    c.push_back(roundRect(0, 0, w, h, 30, 0x3a2410));
    c.push_back(gradientRoundRect(6, 6, w - 12, h - 12, 24, 0xf6e8c4, 0xdcc08a, 2, 0x8a5a24));
    c.push_back(gradientRoundRect((w - 320) / 2, 10, 320, 40, 20, 0xa0502a, 0x5a2408, 2, 0x2a1004));
    c.push_back(
        text("TitleText", (w - 320) / 2 + 10, 16, 300, 30, "", 20, 0xfff0c0, "center", true));
    c.push_back(symbol("dvk.gameUI.closeSkin", "CloseButton", w - 46, 12));
}

// A token of kind 1 or 2 at a radius: a coin with its kind's number.
void token(json& c, int kind, double cx, double cy, double r) {
    const std::uint32_t faceColour = kTokenFace[kind - 1], rim = kTokenRim[kind - 1];
    c.push_back(circle(cx, cy, r, rim));
    c.push_back(circle(cx, cy, r * 0.84, faceColour, r * 0.08, 0xffffff));
    c.push_back(text("", cx - r, cy - r * 0.6, 2 * r, r * 1.3, std::to_string(kind), r * 0.9, rim,
                     "center", true));
}

// 32 by 32: the badge of a token kind beside an exchange price.
json badge(int kind) {
    json c = json::array();
    token(c, kind, 16, 16, 16);
    return stillClip(std::move(c));
}

// 640 by 440: the two gambles side by side. Gamble k's half holds its
// name ("t7", "t8"), the tokens held ("t5", "t6") under a big token, and
// its draw button ("b1", "b2"); "t1" to "t4" are captions the screen hides.
json gambleGame() {
    json c = json::array();
    face(640, 440, c);
    for (int k = 1; k <= 2; ++k) {
        const double x = k == 1 ? 30 : 330;
        const std::string n = std::to_string(k);
        c.push_back(gradientRoundRect(x, 64, 280, 350, 18, 0xfff6dc, 0xe6cc96, 2, 0x9a6a30));
        c.push_back(label(k == 1 ? "t7" : "t8", x + 10, 76, 260, 18, kTitleInk, "center", true));
        c.push_back(label("t" + n, x + 10, 104, 260, 12));
        c.push_back(label("t" + std::to_string(k + 2), x + 10, 300, 260, 12));
        token(c, k, x + 140, 180, 52);
        c.push_back(label(k == 1 ? "t5" : "t6", x + 10, 246, 260, 24, 0x2f6a1c, "center", true));
        c.push_back(symbol("dvk.gameUI.GambleDrawButton", "b" + n, x + 60, 340));
    }
    return stillClip(std::move(c));
}

// 700 by 600: three offers side by side. Place n holds its picture holder
// "img" n (the pet's 96 by 96 picture at its origin, the token badge or
// the owned mark near 80, 300), the price line "t" 2n-1 and "t" 2n beside
// the badge, and its button "b" n; "back" leads to the gamble screen.
json gambleExchange() {
    json c = json::array();
    face(700, 600, c);
    for (int n = 1; n <= 3; ++n) {
        const double x = 25 + 220 * (n - 1);
        const double badgeY = 80 + (n == 2 ? 350 : 300);
        c.push_back(gradientRoundRect(x, 60, 210, 470, 18, 0xfff6dc, 0xe6cc96, 2, 0x9a6a30));
        c.push_back(roundRect(x + 53, 76, 104, 104, 10, 0xffffff, 1, 0xc0a070));
        c.push_back(
            symbol("dvk.gameUI.GambleExchangeHolder", "img" + std::to_string(n), x + 57, 80));
        c.push_back(
            label("t" + std::to_string(2 * n - 1), x + 10, badgeY + 4, 122, 14, kInk, "right"));
        c.push_back(label("t" + std::to_string(2 * n), x + 172, badgeY + 4, 36, 14, 0x2f6a1c,
                          "left", true));
        c.push_back(symbol("dvk.gameUI.GambleDrawButton", "b" + std::to_string(n), x + 25, 480));
    }
    c.push_back(symbol("dvk.gameUI.GambleBackButton", "back", 270, 545));
    return stillClip(std::move(c));
}

}  // namespace

void addGambleArt(json& symbols) {
    symbols["dvk.gameUI.GambleGame"] = gambleGame();
    symbols["dvk.gameUI.GambleExchange"] = gambleExchange();
    symbols["dvk.gameUI.Gamble1"] = badge(1);
    symbols["dvk.gameUI.Gamble2"] = badge(2);
    symbols["dvk.gameUI.GambleDrawButton"] = button(160, 44, 0x6fc04a, 0x2f7a1c, 0x8ad860);
    symbols["dvk.gameUI.GambleBackButton"] = button(160, 40, 0xe0903a, 0x9a4a10, 0xf0b060);
    symbols["dvk.gameUI.GambleExchangeHolder"] = stillClip(json::array());
}

}  // namespace dvk::artgen
