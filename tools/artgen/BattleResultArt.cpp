/*
 * Builds the JSON symbols of the two popups and their three caption buttons, and separately paints
 * the chest icons into PNG files. The popups share addFace for their frame and place buttons by
 * symbol name, so addBattleResultArt also adds the caption buttons that battleInfo refers to. The
 * chests take no part in the symbols: writeChestIcons draws them with cairo and returns false at
 * the first that fails.
 */
#include "BattleResultArt.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>

#include "Placements.h"

namespace dvk::artgen {

namespace {

// A framed face of the popups' colours, `w` by `h` from the origin.
void addFace(json& children, double w, double h) {
    // Callers add the face before their own content, which has to lie on top of it. At w 560 the
    // title bar runs from 80 to 480, and the title text keeps 10 inside it on both sides.
    children.push_back(roundRect(0, 0, w, h, 28, 0x6b3a10));
    children.push_back(
        gradientRoundRect(6, 6, w - 12, h - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    children.push_back(gradientRoundRect(80, 14, w - 160, 40, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
}

json label(const std::string& name, double x, double y, double w, double size, std::uint32_t colour,
           const std::string& align = "left", bool bold = false) {
    return text(name, x, y, w, size + 10, "", size, colour, align, bold);
}

// 560 by 380: the outcome in the title bar, the experience rows (the player's
// in "t1"/"t2", the pets' in "t3"/"t4"), the reward's name "t5", the tip
// "t6", battle again "b1", close "b2" and the close control.
json battleResult() {
    const double W = 560, H = 380;
    json c = json::array();
    addFace(c, W, H);
    c.push_back(text("title", 90, 20, W - 180, 30, "", 22, 0xfff0c0, "center", true));
    c.push_back(roundRect(40, 76, W - 80, 150, 16, 0xf6e7c0, 1, 0xc8a870));
    c.push_back(label("t1", 60, 96, 200, 18, 0x5a3410, "left", true));
    c.push_back(label("t2", 60, 128, 200, 22, 0x2f7a1c, "left", true));
    c.push_back(label("t3", 300, 96, 200, 18, 0x5a3410, "left", true));
    c.push_back(label("t4", 300, 128, 200, 22, 0x2f7a1c, "left", true));
    c.push_back(label("t5", 60, 234, W - 120, 18, 0x7a2a90, "left", true));
    // The tip does not use label() because it needs room for wrapped lines: label would make it 25
    // high for size 15, not 40.
    json tip = text("t6", 60, 264, W - 120, 40, "", 15, 0x5a4020, "center");
    tip["text"]["wrap"] = true;
    tip["text"]["multiline"] = true;
    c.push_back(tip);
    c.push_back(symbol("dvk.gameUI.CommonButton", "b1", 110, H - 66));
    c.push_back(symbol("dvk.gameUI.CommonButton", "b2", W - 250, H - 66));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", W - 30, 30));
    return stillClip(std::move(c));
}

// A two-frame button 150 by 46 with its caption in "text".
json captionButton(std::uint32_t top, std::uint32_t bottom, std::uint32_t line) {
    json frames = json::array();
    const std::uint32_t tops[] = {top, bottom};
    // The over frame swaps the two gradient colours, so a button needs only one pair.
    const std::uint32_t bottoms[] = {bottom, top};
    const char* labels[] = {"up", "over"};
    for (int i = 0; i < 2; ++i) {
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, 150, 46, 20, tops[i], bottoms[i], 2, line));
        children.push_back(text("text", 4, 10, 142, 28, "", 18, 0xffffff, "center", true));
        frames.push_back({{"label", labels[i]}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// These names serve both the definitions and the placements in battleInfo, so the two cannot drift
// apart.
constexpr const char* kStrengthen = "dvk.gameUI.battleInfoStrengthen";
constexpr const char* kFormation = "dvk.gameUI.battleInfoFormation";
constexpr const char* kTrain = "dvk.gameUI.battleInfoTrain";

// 500 by 400: the title, four advice lines, the strengthen and formation
// buttons side by side, the training button with its label "traintext"
// laid over it, and the close control.
json battleInfo() {
    const double W = 500, H = 400;
    json c = json::array();
    addFace(c, W, H);
    c.push_back(text("TitleText", 90, 22, W - 180, 30, "", 22, 0xfff0c0, "center", true));
    for (int i = 1; i <= 4; ++i) {
        // The lines start at y 62, 104, 146 and 188; the last ends at 228, just above the buttons
        // at 236.
        json line = text("t" + std::to_string(i), 40, 62 + (i - 1) * 42, W - 80, 40, "", 16,
                         0x3a2410, "left");
        line["text"]["wrap"] = true;
        line["text"]["multiline"] = true;
        c.push_back(line);
    }
    // With buttons 150 wide, the pair covers 70 to 220 and 280 to 430, leaving 70 on both sides.
    c.push_back(symbol(kStrengthen, "StrengthenButton", 70, 236));
    c.push_back(symbol(kFormation, "ZfButton", W - 220, 236));
    c.push_back(symbol(kTrain, "train", (W - 150) / 2, 304));
    // The offset (4, 10) and the size 142 by 28 repeat captionButton's own text field, so the
    // label sits where a caption would; change both together.
    c.push_back(
        text("traintext", (W - 150) / 2 + 4, 314, 142, 28, "", 18, 0xffffff, "center", true));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", W - 30, 30));
    return stillClip(std::move(c));
}

constexpr int kChestW = 120, kChestH = 110;

void chestBody(cairo_t* cr) {
    // The box below the lid line.
    cairo_rectangle(cr, 14, 50, 92, 54);
    cairo_set_source_rgb(cr, 0.55, 0.32, 0.12);
    // Preserving the path lets the same outline be stroked; the stroke then clears it for the
    // bands.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.28, 0.14, 0.04);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Iron bands and the lock plate.
    cairo_set_source_rgb(cr, 0.78, 0.62, 0.2);
    cairo_rectangle(cr, 30, 50, 8, 54);
    cairo_rectangle(cr, 82, 50, 8, 54);
    cairo_fill(cr);
}

void paintChest(cairo_t* cr, bool open) {
    if (open) {
        // A glow of gold from the open box.
        cairo_pattern_t* g = cairo_pattern_create_radial(60, 50, 4, 60, 50, 56);
        // The alpha reaches 0 at radius 56, so painting the whole picture leaves the corners
        // transparent.
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.5, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.2, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // The context holds its own reference to the pattern, so this one can go at once.
        cairo_pattern_destroy(g);
        // The lid thrown back.
        cairo_move_to(cr, 14, 40);
        cairo_line_to(cr, 24, 6);
        cairo_line_to(cr, 96, 6);
        cairo_line_to(cr, 106, 40);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.45, 0.26, 0.1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.28, 0.14, 0.04);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Coins heaped in the box.
        cairo_set_source_rgb(cr, 1, 0.82, 0.2);
        for (int i = 0; i < 5; ++i) {
            // Filling each coin at once keeps the arcs from being joined by lines. The centres run
            // from x 28 to 92.
            cairo_arc(cr, 28 + i * 16, 50, 9, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        // Drawn last, the box covers the coins below y 50 and leaves their upper halves showing.
        chestBody(cr);
        return;
    }
    chestBody(cr);
    // The closed, rounded lid.
    cairo_move_to(cr, 14, 50);
    // With both control points at y 18 the curve peaks at y 26, three quarters of the way to them.
    cairo_curve_to(cr, 14, 18, 106, 18, 106, 50);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.62, 0.36, 0.14);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.28, 0.14, 0.04);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.9, 0.75, 0.25);
    // The plate spans y 42 to 62, across the lid line at 50, so it must follow both box and lid.
    cairo_rectangle(cr, 52, 42, 16, 20);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.2, 0.1, 0.02);
    cairo_arc(cr, 60, 50, 3, 0, 2 * M_PI);
    cairo_fill(cr);
}

bool writeChest(const std::filesystem::path& path, bool open) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kChestW, kChestH);
    cairo_t* cr = cairo_create(s);
    paintChest(cr, open);
    cairo_destroy(cr);
    // Cairo calls on a failed surface do nothing but keep its error status, so a surface that
    // could not be made also ends here as false.
    const bool ok = cairo_surface_write_to_png(s, path.string().c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

void addBattleResultArt(json& symbols) {
    symbols["dvk.gameUI.battleResult"] = battleResult();
    symbols[kStrengthen] = captionButton(0x4a8ad0, 0x1f5a9a, 0x10305a);
    symbols[kFormation] = captionButton(0x6fc04a, 0x2f7a1c, 0x1d4a10);
    symbols[kTrain] = captionButton(0xd09a3a, 0x9a6a10, 0x5a3a08);
    symbols["dvk.gameUI.battleInfo"] = battleInfo();
}

bool writeChestIcons(const std::string& dir) {
    const std::filesystem::path icons = std::filesystem::path(dir) / "icon";
    std::filesystem::create_directories(icons);
    return writeChest(icons / "box1.png", false) && writeChest(icons / "box2.png", true);
}

}  // namespace dvk::artgen
