/*
 * Writes two separate libraries, one with the race screen as its main symbol and one with the
 * result box. Small builders return clips made of shapes and text, and the popups place those
 * clips by symbol name. A name used by a popup or a horse therefore has to be a key in the same
 * library, which is why the reward cell and the close button are put in both. The order in which
 * the keys are filled does not matter.
 */
#include "HorseRaceArt.h"

#include <fstream>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr std::uint32_t kInk = 0x4a2a10;

// An empty text field whose box is 8 px higher than its font size, so size 14 gives a box of 22.
json label(const std::string& name, double x, double y, double w, double size,
           std::uint32_t colour = kInk, const std::string& align = "left", bool bold = false) {
    return text(name, x, y, w, size + 8, "", size, colour, align, bold);
}

// A button of three looks (up, over, disabled) with a caption drawn in.
json button(double w, double h, const std::string& caption, std::uint32_t top,
            std::uint32_t bottom) {
    json frames = json::array();
    const std::uint32_t tops[] = {top, top + 0x202020, 0x9a9a9a};
    const std::uint32_t bottoms[] = {bottom, bottom + 0x101010, 0x5a5a5a};
    const char* labels[] = {"up", "over", "disabled"};
    for (int i = 0; i < 3; ++i) {
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, w, h, h / 2, tops[i], bottoms[i], 2, 0x2a1a08));
        children.push_back(
            text("", 2, (h - 22) / 2, w - 4, 22, caption, 14, 0xffffff, "center", true));
        frames.push_back({{"label", labels[i]}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// Unlike those of button(), these two frames carry no labels and can be told apart only by
// position.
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

// One horse's body: frame 1 standing, frames 2 to 4 the run (legs apart,
// gathered, apart the other way).
json horseBody(std::uint32_t coat) {
    json frames = json::array();
    // One row a frame, holding the left edges of the four legs.
    const double legs[4][4] = {
        {14, 22, 44, 52}, {6, 26, 38, 60}, {16, 20, 46, 50}, {10, 30, 42, 56}};
    for (int f = 0; f < 4; ++f) {
        json c = json::array();
        // Legs come before the body, which reaches down to y 36 and hides their tops at y 30.
        for (int k = 0; k < 4; ++k) c.push_back(rect(legs[f][k], 30, 5, 18, coat, 1, 0x2a1a08));
        c.push_back(roundRect(6, 14, 56, 22, 18, coat, 2, 0x2a1a08));
        // The nose is the point at x 76, the number racingPopup subtracts to put the horse on the
        // start line. Move this point and that offset must follow.
        c.push_back(polygon(json::array({json::array({54, 18}), json::array({66, 0}),
                                         json::array({76, 6}), json::array({62, 24})}),
                            coat, 2, 0x2a1a08));
        c.push_back(rect(0, 16, 8, 4, 0x2a1a08));
        frames.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// A horse: its ring when selected, its body, its number on the saddle.
json horse(int n) {
    json c = json::array();
    // First in the list so that the horse stands on the ring. The ring spans x -6 to 84 and y 38
    // to 52, around the feet at y 48.
    c.push_back(symbol("dvk.horse.Ring", "selected", -6, 38));
    c.push_back(symbol("dvk.horse.Body" + std::to_string(n), "body", 0, 0));
    c.push_back(text("number", 20, 10, 24, 20, std::to_string(n), 13, 0xffffff, "center", true));
    return stillClip(std::move(c));
}

// 72 by 72: a reward cell; the icon goes at 7, 7, the count at the foot.
json rewardCell() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 70, 70, 12, 0xfaf0d8, 2, 0xb08a50));
    c.push_back(label("count", 4, 48, 62, 13, 0x2f6a1c, "right", true));
    return stillClip(std::move(c));
}

// A login-day marker: frame 1 reached (gold), frame 2 not yet (grey).
json dayMarker() {
    json frames = json::array();
    for (std::uint32_t fill : {0xf0c030u, 0xa0a0a0u}) {
        json c = json::array();
        c.push_back(circle(14, 14, 13, fill, 2, 0x5a3a10));
        frames.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// Appends the backdrop, title and close button shared by both popups to `c`. Callers run it before
// adding their own children, so that these lie on top of the backdrop.
json popupFace(double w, double h, json& c) {
    c.push_back(roundRect(0, 0, w, h, 30, 0x3a2410));
    c.push_back(gradientRoundRect(6, 6, w - 12, h - 12, 24, 0xf6e8c4, 0xdcc08a, 2, 0x8a5a24));
    // The title plate is 280 wide whatever the popup's width, centred: it starts at 218.5 for 717
    // and at 29 for 338.
    c.push_back(gradientRoundRect((w - 280) / 2, 10, 280, 40, 20, 0xa0502a, 0x5a2408, 2, 0x2a1004));
    c.push_back(
        text("TitleText", (w - 280) / 2 + 10, 16, 260, 30, "", 20, 0xfff0c0, "center", true));
    // Added last because in the narrow popup it overlaps the plate: the button starts at x 292 and
    // the plate ends at 309.
    c.push_back(symbol("dvk.horse.Close", "CloseButton", w - 46, 12));
    return c;
}

// 717 by 635: the race screen. Four lanes from the start line (x 63.55) to
// the finish line (x 627); the horses stand with their nose on the start
// line; the buttons, tickets, login days and reward cells below the track.
json racingPopup() {
    json c = json::array();
    popupFace(717, 635, c);
    c.push_back(roundRect(20, 60, 677, 300, 16, 0x7ab04a, 2, 0x3a6a1c));
    for (int lane = 0; lane < 4; ++lane) {
        // Lanes are 70 px apart, starting at y 70, 140, 210 and 280. The ring of a horse ends 56
        // px into its lane, just above the dividing line at 58.
        const double y = 70 + lane * 70;
        c.push_back(rect(30, y + 58, 657, 3, 0xe8f0c0));
        // The nose is 76 px from the horse's own origin, so the origin lands at x -12.45, left of
        // the popup's edge.
        c.push_back(symbol("dvk.horse.Horse" + std::to_string(lane + 1),
                           "m" + std::to_string(lane + 1), 63.55 - 76, y + 4));
    }
    c.push_back(rect(62, 62, 3, 296, 0xffffff));
    c.push_back(rect(626, 62, 3, 296, 0xd02020));
    // Buttons 100 wide every 110 px take x 40 to 470, which leaves the 160 px "GO" button its
    // place at 500.
    for (int i = 0; i < 4; ++i)
        c.push_back(symbol("dvk.horse.PickButton" + std::to_string(i + 1),
                           "b" + std::to_string(i + 1), 40 + i * 110, 372));
    c.push_back(symbol("dvk.horse.GoButton", "bgo", 500, 368));
    c.push_back(label("descText", 30, 420, 660, 14, kInk, "left"));
    c.push_back(label("t1", 30, 450, 140, 14, kInk, "left", true));
    c.push_back(label("count", 170, 450, 60, 14, 0xa02a10, "left", true));
    c.push_back(label("t2", 250, 450, 170, 14, kInk, "left", true));
    // Markers start at 420, where the "t2" field ends, and the 36 px step leaves 8 px between the
    // 28 px circles.
    for (int i = 0; i < 3; ++i)
        c.push_back(symbol("dvk.horse.DayMarker", "l" + std::to_string(i + 1), 420 + i * 36, 446));
    c.push_back(label("t3", 30, 488, 300, 14, kInk, "left", true));
    c.push_back(symbol("dvk.horse.RewardStrip", "reward", 24, 512));
    // Cells start at x 60, 220, 380 and 540 and stand inside the strip, which covers x 24 to 693
    // and y 512 to 612.
    for (int i = 0; i < 4; ++i)
        c.push_back(
            symbol("dvk.horse.RewardCell", "reward" + std::to_string(i + 1), 60 + i * 160, 526));
    c.push_back(symbol("dvk.horse.ChangeButton", "change", 580, 446));
    return stillClip(std::move(c));
}

// 338 by 269: the result box.
json rewardPopup() {
    json c = json::array();
    popupFace(338, 269, c);
    c.push_back(label("descText", 20, 66, 298, 15, kInk, "center", true));
    // Centred by hand for a width of 338: the cell's face is 70 wide, (338 - 70) / 2 = 134, and
    // the 120 px button below starts at 109. Both numbers change with the popup's width.
    c.push_back(symbol("dvk.horse.RewardCell", "reward", 134, 104));
    c.push_back(symbol("dvk.horse.OkButton", "ok", 109, 200));
    return stillClip(std::move(c));
}

// `main` has to be one of the keys in `symbols`. No pages are listed, as the symbols use no atlas
// pictures. The folder must exist, since opening the file does not create it; the stream then
// fails and the result is false.
bool writeLibrary(const std::string& path, const std::string& main, const json& symbols) {
    json doc;
    doc["main"] = main;
    doc["symbols"] = symbols;
    doc["pages"] = json::array();
    std::ofstream out(path);
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

bool writeHorseRaceArt(const std::string& dir) {
    const std::uint32_t coats[] = {0x8a4a20, 0xe8e0d0, 0x3a2a20, 0xc08a40};
    json race;
    race["dvk.gameUI.HorseRacingPopup"] = racingPopup();
    for (int n = 1; n <= 4; ++n) {
        // Horses count from 1 and coats from 0. A fifth horse needs a new coat as well as a lane
        // in racingPopup.
        race["dvk.horse.Body" + std::to_string(n)] = horseBody(coats[n - 1]);
        race["dvk.horse.Horse" + std::to_string(n)] = horse(n);
        race["dvk.horse.PickButton" + std::to_string(n)] =
            button(100, 36, std::to_string(n), 0x4a90d0, 0x1a4a8a);
    }
    race["dvk.horse.Ring"] =
        stillClip(json::array({roundRect(0, 0, 90, 14, 14, 0xffe040, 2, 0xc08000)}));
    race["dvk.horse.RewardStrip"] =
        stillClip(json::array({roundRect(0, 0, 669, 100, 14, 0xeed8a8, 1, 0xb08a50)}));
    race["dvk.horse.GoButton"] = button(160, 44, "GO", 0x6fc04a, 0x2f7a1c);
    race["dvk.horse.ChangeButton"] = button(100, 32, "~", 0xe8a040, 0x9a5a10);
    race["dvk.horse.RewardCell"] = rewardCell();
    race["dvk.horse.DayMarker"] = dayMarker();
    race["dvk.horse.Close"] = closeButton();
    json result;
    result["dvk.gameUI.HorseRewardPopup"] = rewardPopup();
    result["dvk.horse.RewardCell"] = rewardCell();
    result["dvk.horse.OkButton"] = button(120, 40, "OK", 0x6fc04a, 0x2f7a1c);
    result["dvk.horse.Close"] = closeButton();
    // The second library is written only if the first succeeded, so a failure can leave one new
    // file beside an old one.
    return writeLibrary(dir + "/horse_race_1.anim", "dvk.gameUI.HorseRacingPopup", race) &&
           writeLibrary(dir + "/horse_race.anim", "dvk.gameUI.HorseRewardPopup", result);
}

}  // namespace dvk::artgen
