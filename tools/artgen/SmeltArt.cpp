/*
 * Builds the smelting screen's symbols as JSON clips and writes the two result movies as .anim
 * files of their own. The builders in the unnamed namespace return one clip apiece, and
 * addSmeltArt stores them under the names by which screen() and costPanel() refer to them, so a
 * name changed in one place must be changed in the other. The screen also refers to the common and
 * the close button, which addSmeltArt does not add. writeComposeMovies stands apart: it shares no
 * symbols with the screen and wraps each burst in a document that names it as main.
 */
#include "SmeltArt.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr double kW = 640, kH = 440;
constexpr double kCell = 65;

json cell(std::uint32_t frame) {
    return stillClip(json::array({roundRect(0, 0, kCell, kCell, 12, 0x5a4028, 2, frame)}));
}

// The two frames differ only in the fill, the darker one first. With "play" false the clip stays
// on a frame until something selects another.
json pageButton(const std::string& label) {
    json frames = json::array();
    for (std::uint32_t fill : {0x9a6a30u, 0xc08a40u})
        frames.push_back({{"children", json::array({roundRect(0, 0, 34, 24, 8, fill, 1, 0x3a1a08),
                                                    text("ButtonText", 0, 3, 34, 18, label, 13,
                                                         0xfff0c0, "center", true)})}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// Frame 1 off, frame 2 on.
json check() {
    json box = roundRect(0, 0, 22, 22, 6, 0xffffff, 2, 0x5a3a10);
    json tick = polygon(json::array({{4, 11}, {9, 16}, {18, 4}, {20, 7}, {9, 20}, {2, 13}}),
                        0x20a020, 1, 0x0a5a0a);
    json frames = json::array();
    frames.push_back({{"children", json::array({box})}});
    // The box is in both frames, so only the tick changes with the frame.
    frames.push_back({{"children", json::array({box, tick})}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// The strengthened piece's sparkle: 32 frames of four stars flying out of
// the cell's centre.
json upgradeCartoon() {
    json list = json::array();
    for (int k = 1; k <= 32; ++k) {
        json c = json::array();
        // Distance grows while size shrinks: at k = 1 the stars sit 0.9 from the centre on both
        // axes with radius 4.9, at k = 32 they sit 28.8 away with radius 1.8. The outermost edge
        // is then 32 + 28.8 + 1.8 = 62.6, still inside a cell of 65.
        const double d = k * 0.9, r = 5 - k * 0.1;
        // The list's element type is deduced from the first pair, so that one cannot be shortened
        // to bare braces like the others.
        for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
            c.push_back(circle(32 + dx * d, 32 + dy * d, r, 0xfff070, 1, 0xffffff));
        list.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", list}};
}

json costPanel() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 270, 150, 12, 0xead9b0, 1, 0x9a7a40));
    c.push_back(text("t1", 10, 8, 250, 20, "", 14, 0x3a2410, "left", true));
    c.push_back(text("t2", 10, 30, 120, 20, "", 13, 0x6a4a20, "left"));
    c.push_back(text("t3", 130, 30, 120, 20, "", 13, 0x3a2410, "left", true));
    c.push_back(symbol("dvk.gameUI.SmeltCheck", "check", 10, 56));
    c.push_back(text("t4", 40, 56, 220, 20, "", 14, 0x1a5a10, "left", true));
    c.push_back(text("t5", 10, 80, 120, 20, "", 13, 0x6a4a20, "left"));
    c.push_back(text("t6", 130, 80, 120, 20, "", 13, 0x3a2410, "left", true));
    c.push_back(symbol("dvk.gameUI.CommonButton", "smelt", 80, 106));
    return stillClip(std::move(c));
}

json screen() {
    json c = json::array();
    c.push_back(roundRect(0, 0, kW, kH, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, kW - 12, kH - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    c.push_back(gradientRoundRect(180, 10, kW - 360, 34, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    c.push_back(text("TitleText", 190, 14, kW - 380, 28, "", 20, 0xfff0c0, "center", true));
    // The list on the left: two rows of three, the page buttons below.
    c.push_back(roundRect(16, 52, 260, 372, 14, 0xead9b0, 1, 0x9a7a40));
    // Column from i % 3, row from i / 3: i = 4 gives e5 at x = 30 + 80 = 110, y = 80 + 90 = 170.
    // Cells are 65 wide, which leaves 15 between columns.
    for (int i = 0; i < 6; ++i)
        c.push_back(symbol("dvk.gameUI.SmeltCell", "e" + std::to_string(i + 1), 30 + (i % 3) * 80,
                           80 + (i / 3) * 90));
    const char* pages[] = {"dvk.gameUI.SmeltPrevButton", "dvk.gameUI.SmeltFirstButton",
                           "dvk.gameUI.SmeltNextButton", "dvk.gameUI.SmeltLastButton"};
    // The instance numbers do not follow the screen order: b1 (back) is at 96 and b2 (first) at
    // 50, so from left to right the row reads b2, b1, b3, b4. Both arrays are matched by index and
    // must be reordered together.
    const double pageX[] = {96, 50, 150, 196};
    for (int i = 0; i < 4; ++i)
        c.push_back(symbol(pages[i], "b" + std::to_string(i + 1), pageX[i], 270));
    // The smelter on the right: three cells in a row, an arrow down to the
    // result, the costs below.
    c.push_back(roundRect(292, 52, 332, 372, 14, 0xead9b0, 1, 0x9a7a40));
    for (int i = 0; i < 3; ++i)
        c.push_back(
            symbol("dvk.gameUI.SmeltCell", "icon" + std::to_string(i + 1), 330 + i * 90, 62));
    // The arrow spans y 132 to 162, between the cells' lower edge at 62 + 65 = 127 and the result
    // cell at 166. Its tip at x = 458 is the middle of the panel, 292 + 332 / 2.
    c.push_back(polygon(
        json::array(
            {{448, 132}, {468, 132}, {468, 144}, {480, 144}, {458, 162}, {436, 144}, {448, 144}}),
        0xc08a40, 1, 0x6a3410));
    c.push_back(symbol("dvk.gameUI.SmeltResultCell", "icon4", 425, 166));
    json info = text("infoText", 312, 250, 292, 100, "", 14, 0x6a4a20, "center");
    info["text"]["multiline"] = true;
    info["text"]["wrap"] = true;
    c.push_back(info);
    // The cost panel covers y 238 to 388 and so shares its place with infoText at 250 to 350.
    c.push_back(symbol("dvk.gameUI.SmeltCostPanel", "smeltCon", 323, 238));
    json tips = text("tips", 296, 380, 324, 40, "", 13, 0xb02010, "center", true);
    tips["text"]["multiline"] = true;
    tips["text"]["wrap"] = true;
    c.push_back(tips);
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", kW - 30, 30));
    return stillClip(std::move(c));
}

// A result movie: 16 frames of a burst growing from the centre, in the
// colour of the outcome.
json composeMovie(std::uint32_t fill, std::uint32_t line) {
    json list = json::array();
    for (int k = 1; k <= 16; ++k) {
        json points = json::array();
        // The outer radius runs from 16 to 106 and the inner one keeps its 0.45 share, so the
        // burst grows without changing its proportions.
        const double outer = 10 + k * 6, inner = outer * 0.45;
        for (int p = 0; p < 16; ++p) {
            // Sixteen points, an eighth of pi apart, go once round; even ones lie on the outer
            // radius and odd ones on the inner, which gives eight spikes. The centre is the
            // movie's origin.
            const double a = p * 3.14159265 / 8, r = p % 2 ? inner : outer;
            points.push_back({r * std::cos(a), r * std::sin(a)});
        }
        list.push_back({{"children", json::array({polygon(points, fill, 2, line)})}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", list}};
}

}  // namespace

bool writeComposeMovies(const std::string& dir) {
    std::filesystem::create_directories(dir + "/effect");
    const struct {
        const char* name;
        std::uint32_t fill, line;
    } movies[] = {{"ComposeSuccessEffect", 0xffd040, 0xfff8c0},
                  {"ComposeSuccessFailed", 0x8a8a9a, 0x3a3a4a}};
    for (const auto& m : movies) {
        json doc;
        doc["main"] = m.name;
        // The bursts are drawn from polygons alone, so no atlas page is listed.
        doc["pages"] = json::array();
        doc["symbols"][m.name] = composeMovie(m.fill, m.line);
        std::ofstream out(dir + "/effect/" + m.name + ".anim");
        out << doc.dump(1) << "\n";
        // A failed open also leaves the stream in a failed state, so this one test covers opening
        // and writing. The first failure ends the loop; a movie written before it stays on disk.
        if (!out) return false;
    }
    return true;
}

// Assignment replaces an entry that already has the same name. The order of the lines is free,
// because clips refer to one another by name.
void addSmeltArt(nlohmann::json& s) {
    s["dvk.gameUI.SmeltEquipmentPopup"] = screen();
    s["dvk.gameUI.SmeltCell"] = cell(0x3a2410);
    s["dvk.gameUI.SmeltResultCell"] = cell(0xffc020);
    s["dvk.gameUI.SmeltCostPanel"] = costPanel();
    s["dvk.gameUI.SmeltCheck"] = check();
    s["dvk.gameUI.UpgradeCartoon"] = upgradeCartoon();
    s["dvk.gameUI.SmeltPrevButton"] = pageButton("<");
    s["dvk.gameUI.SmeltFirstButton"] = pageButton("|<");
    s["dvk.gameUI.SmeltNextButton"] = pageButton(">");
    s["dvk.gameUI.SmeltLastButton"] = pageButton(">|");
}

}  // namespace dvk::artgen
