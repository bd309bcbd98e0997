/*
 * Produces the formation editor's art in two forms: vector symbols put into a JSON object, and
 * small PNG icons painted with cairo. The symbols nest by name, the screen placing the info layer,
 * which places nine cells, which each place a cover and a lock; a name used in a symbol call must
 * therefore match the key set in addFormationArt. The icons go through writePng, which owns the
 * surface and context and hands them to a painter function that only draws. The two halves share
 * the cell numbering, 0 to 8 row by row.
 */
#include "FormationArt.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr double kW = 780, kH = 520;
// The grid: three rows of three cells of kCell, kGap apart.
constexpr double kCell = 100, kGap = 4, kGridX = 214, kGridY = 66;

// The slot of a cell: a dark square the formation's cover lies on.
json cell() {
    // Cover and lock sit at the cell's own origin and are drawn to its size, so moving a cell
    // moves both. The lock comes last, to lie over the cover.
    json children = json::array();
    children.push_back(roundRect(0, 0, kCell, kCell, 14, 0x3a2a1a, 2, 0x20140a));
    children.push_back(symbol("dvk.gameUI.zhenfaCellCover", "cover", 0, 0));
    children.push_back(symbol("dvk.gameUI.zhenfaLock", "lock", 0, 0));
    return stillClip(std::move(children));
}

json cover() {
    return stillClip(json::array(
        {gradientRoundRect(3, 3, kCell - 6, kCell - 6, 12, 0xd8e8b0, 0x8fb060, 2, 0x4a6a20)}));
}

// A padlock over a dimmed cell.
json lock() {
    // Half transparent, so that the cover placed before the lock still shows through.
    json shade = roundRect(0, 0, kCell, kCell, 14, 0x000000);
    shade["alpha"] = 0.45;
    json children = json::array({shade});
    // A full ring whose lower part is hidden by the lock body added after it: the ring's radius
    // spans y 27 to 53 and the body starts at 42, which leaves an arch.
    json shackle = circle(50, 40, 13, 0x000000, 5, 0xc8c8c8);
    shackle["alpha"] = 0.9;
    children.push_back(shackle);
    children.push_back(roundRect(32, 42, 36, 28, 6, 0xe0b030, 2, 0x6a4a08));
    children.push_back(circle(50, 54, 4, 0x3a2a08));
    return stillClip(std::move(children));
}

// The coordinates here are also the screen's, because screen places this symbol at (0, 0). Each
// backing is added before the things that lie on it.
json info() {
    json c = json::array();
    // Left column: the formation list lies above the texts.
    c.push_back(roundRect(18, 56, 164, 240, 12, 0xe8d7ac, 1, 0x9a7a40));
    c.push_back(text("info1", 18, 304, 180, 22, "", 16, 0x3a2410, "left", true));
    c.push_back(text("info2", 18, 326, 180, 20, "", 14, 0x3a2410, "left"));
    c.push_back(text("info3", 18, 348, 180, 20, "", 14, 0x1a5a10, "left"));
    c.push_back(text("info4", 18, 370, 180, 20, "", 14, 0x3a2410, "left"));
    c.push_back(text("info5", 18, 392, 180, 20, "", 13, 0x6a4a20, "left"));
    c.push_back(text("effectText", 66, 432, 130, 22, "", 14, 0x3a2410, "left", true));
    // The grid and the lock texts over the cells' lower part.
    c.push_back(roundRect(kGridX - 8, kGridY - 8, 3 * kCell + 2 * kGap + 16,
                          3 * kCell + 2 * kGap + 16, 16, 0x6a4a2a, 2, 0x3a2410));
    // Cell 5 is column 2 of row 1, so x = 214 + 2 * 104 = 422 and y = 66 + 104 = 170. The index
    // becomes part of the instance name, which keeps the nine names distinct.
    for (int i = 0; i < 9; ++i) {
        const double x = kGridX + (i % 3) * (kCell + kGap);
        const double y = kGridY + (i / 3) * (kCell + kGap);
        c.push_back(symbol("dvk.gameUI.zhenfaCell", "prePetCeil" + std::to_string(i), x, y));
    }
    // The texts repeat the cells' position formula, so a change to the grid must reach both loops.
    // Each text ends at y + 94, inside the 100 high cell.
    for (int i = 0; i < 9; ++i) {
        const double x = kGridX + (i % 3) * (kCell + kGap);
        const double y = kGridY + (i / 3) * (kCell + kGap);
        c.push_back(text("jiesuotext" + std::to_string(i), x, y + 74, kCell, 20, "", 11, 0xffffff,
                         "center", true));
    }
    // Below the grid: the upgrade button with its caption and price, and the
    // enable button.
    const double by = kGridY + 3 * kCell + 2 * kGap + 22;
    // by comes to 66 + 308 + 22 = 396, so the buttons follow when the grid's size or place
    // changes.
    c.push_back(symbol("dvk.gameUI.CommonButton", "shengji", kGridX, by));
    c.push_back(text("shenjitext", kGridX + 4, by + 9, 132, 28, "", 18, 0xffffff, "center", true));
    // Starts 30 left of the button and is 200 wide, which centres it on x 284, the same axis as
    // the caption: 218 + 132 / 2.
    c.push_back(text("cost", kGridX - 30, by + 48, 200, 22, "", 15, 0x3a2410, "center", true));
    c.push_back(symbol("dvk.gameUI.CommonButton", "ok_button", kGridX + 168, by));
    // Right column: the pet list's frame.
    c.push_back(roundRect(548, 56, 210, 450, 12, 0xe8d7ac, 1, 0x9a7a40));
    return stillClip(std::move(c));
}

json screen() {
    json c = json::array();
    c.push_back(roundRect(0, 0, kW, kH, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, kW - 12, kH - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    // The left margin of 220 is taken off the width twice, so the plate stays centred: 220 + 340 /
    // 2 = 390, half of kW.
    c.push_back(gradientRoundRect(220, 10, kW - 440, 34, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    c.push_back(text("TitleText", 230, 14, kW - 460, 28, "", 20, 0xfff0c0, "center", true));
    c.push_back(symbol("dvk.gameUI.zhenfaInfo", "info", 0, 0));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", kW - 30, 30));
    return stillClip(std::move(c));
}

// The pet list cell's face, 85 by 95.
json heroIconPanel() {
    return stillClip(
        json::array({gradientRoundRect(0, 0, 85, 95, 12, 0xf4e2b8, 0xcfb27a, 2, 0x7a5a2a),
                     roundRect(6, 4, 73, 73, 8, 0x5a4028)}));
}

// A green tick in a white disc, 24 by 24.
json check() {
    json tick = polygon(json::array({{4, 12}, {9, 17}, {19, 5}, {21, 8}, {9, 21}, {2, 14}}),
                        0x20a020, 1, 0x0a5a0a);
    return stillClip(json::array({circle(12, 12, 11, 0xffffff, 2, 0x0a5a0a), tick}));
}

using Painter = void (*)(cairo_t*, int, int);

// A new ARGB32 surface starts fully transparent, so whatever the painter leaves alone stays clear.
// When cairo cannot create the surface it returns one in an error state, drawing does nothing and
// the write reports the error, so the one status check covers the earlier steps too.
bool writePng(const std::filesystem::path& path, int w, int h, Painter paint) {
    std::filesystem::create_directories(path.parent_path());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    paint(cr, w, h);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(s, path.string().c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// Only builds the path; the caller fills or strokes it. Cairo joins the four corner arcs with
// straight lines, and the new sub-path keeps a line from being drawn from an earlier current
// point. r must not exceed half of w or h.
void roundedBox(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Places the text by its inked box, not its origin, so the bearings are subtracted. The ink is
// centred across and its bottom edge ends 6 pixels above the image's.
void label(cairo_t* cr, int w, int h, const std::string& text, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, h - 6 - ext.height - ext.y_bearing);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, text.c_str());
}

// A formation's picture: a 3 x 3 board with its used cells lit.
template <int Id>
void formationIcon(cairo_t* cr, int w, int h) {
    // Each string lists the lit cells by digit: "048" is a diagonal and "13457" a plus. Id indexes
    // this table and so must stay within 0 to 4; as a template argument it leaves a plain function
    // that fits Painter.
    static constexpr const char* kCells[] = {"", "048", "13457", "0124", "02468"};
    roundedBox(cr, 2, 2, w - 4, h - 4, 10);
    cairo_set_source_rgb(cr, 0.25, 0.35, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.15, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const std::string used = kCells[Id];
    for (int i = 0; i < 9; ++i) {
        const bool on = used.find(static_cast<char>('0' + i)) != std::string::npos;
        // Columns are 19 apart and rows 15, so cell 5 starts at (50, 23). The board ends at y 50,
        // which leaves room for the number below.
        cairo_rectangle(cr, 12 + (i % 3) * 19, 8 + (i / 3) * 15, 16, 12);
        if (on)
            cairo_set_source_rgb(cr, 0.95, 0.8, 0.25);
        else
            cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
        // Filling also clears the path, so the next cell can take its own colour.
        cairo_fill(cr);
    }
    label(cr, w, h, Id == 0 ? "?" : std::to_string(Id), 13);
}

// The formation to come: a dark board with a question mark.
void nextFormationIcon(cairo_t* cr, int w, int h) {
    roundedBox(cr, 2, 2, w - 4, h - 4, 10);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 40);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "?", &ext);
    cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, (h - ext.height) / 2 - ext.y_bearing);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_show_text(cr, "?");
}

// The selection frame: a gold ring around an 80 by 80 entry.
void selectionFrame(cairo_t* cr, int w, int h) {
    // The weak fill lets the entry underneath show through. The path is kept for the stroke, whose
    // width of 4 on an inset of 2 reaches exactly to the image's edge.
    roundedBox(cr, 2, 2, w - 4, h - 4, 12);
    cairo_set_source_rgba(cr, 1, 0.85, 0.2, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 0.75, 0.1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The shared base of the four effect icons. The radius comes from the width alone: 18 for a 40
// pixel icon. It leaves a dark source and line width 2 behind, so painters set their own
// afterwards.
void disc(cairo_t* cr, int w, int h, double r, double g, double b) {
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 2, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void defenceIcon(cairo_t* cr, int w, int h) {
    disc(cr, w, h, 0.25, 0.45, 0.85);
    // a shield
    cairo_move_to(cr, w * 0.5, h * 0.2);
    cairo_line_to(cr, w * 0.78, h * 0.3);
    // The two curves mirror each other about w * 0.5 and meet at the bottom tip; change their
    // control points in pairs.
    cairo_curve_to(cr, w * 0.78, h * 0.6, w * 0.65, h * 0.75, w * 0.5, h * 0.85);
    cairo_curve_to(cr, w * 0.35, h * 0.75, w * 0.22, h * 0.6, w * 0.22, h * 0.3);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95, 0.95, 1);
    cairo_fill(cr);
}

void attackIcon(cairo_t* cr, int w, int h) {
    disc(cr, w, h, 0.85, 0.25, 0.2);
    // a sword
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, w * 0.28, h * 0.72);
    cairo_line_to(cr, w * 0.74, h * 0.26);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.25, h * 0.55);
    cairo_line_to(cr, w * 0.45, h * 0.75);
    cairo_stroke(cr);
}

void catapultIcon(cairo_t* cr, int w, int h) {
    disc(cr, w, h, 0.55, 0.4, 0.2);
    cairo_set_source_rgb(cr, 0.95, 0.9, 0.8);
    cairo_rectangle(cr, w * 0.22, h * 0.62, w * 0.56, h * 0.1);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, w * 0.35, h * 0.62);
    cairo_line_to(cr, w * 0.7, h * 0.3);
    cairo_stroke(cr);
    // The stroke emptied the path, so no line joins the arm to the ball. The radius is in fixed
    // pixels, while the positions scale with the image.
    cairo_arc(cr, w * 0.7, h * 0.28, 5, 0, 2 * M_PI);
    cairo_fill(cr);
}

void healingIcon(cairo_t* cr, int w, int h) {
    disc(cr, w, h, 0.25, 0.7, 0.3);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Both bars go into one path and one fill; cairo's default winding rule keeps their overlap
    // filled.
    cairo_rectangle(cr, w * 0.42, h * 0.22, w * 0.16, h * 0.56);
    cairo_rectangle(cr, w * 0.22, h * 0.42, w * 0.56, h * 0.16);
    cairo_fill(cr);
}

}  // namespace

void addFormationArt(json& s) {
    s["dvk.gameUI.zhenfa"] = screen();
    s["dvk.gameUI.zhenfaInfo"] = info();
    s["dvk.gameUI.zhenfaCell"] = cell();
    s["dvk.gameUI.zhenfaCellCover"] = cover();
    s["dvk.gameUI.zhenfaLock"] = lock();
    s["dvk.gameUI.heroIconPanelBitmap"] = heroIconPanel();
    s["dvk.gameUI.Check"] = check();
}

bool writeFormationIcons(const std::string& dir) {
    const std::filesystem::path icon = std::filesystem::path(dir) / "icon";
    bool ok = writePng(icon / "zhenxing0.png", 80, 80, nextFormationIcon);
    // The call stands left of && so that it runs even when an earlier icon failed; with ok first,
    // one failure would skip the rest.
    ok = writePng(icon / "zhenxing1.png", 80, 80, formationIcon<1>) && ok;
    ok = writePng(icon / "zhenxing2.png", 80, 80, formationIcon<2>) && ok;
    ok = writePng(icon / "zhenxing3.png", 80, 80, formationIcon<3>) && ok;
    ok = writePng(icon / "zhenxing4.png", 80, 80, formationIcon<4>) && ok;
    ok = writePng(icon / "zhenxingx.png", 80, 80, selectionFrame) && ok;
    ok = writePng(icon / "fangyu.png", 40, 40, defenceIcon) && ok;
    ok = writePng(icon / "gongji.png", 40, 40, attackIcon) && ok;
    ok = writePng(icon / "toushiche.png", 40, 40, catapultIcon) && ok;
    ok = writePng(icon / "jiaxue.png", 40, 40, healingIcon) && ok;
    return ok;
}

}  // namespace dvk::artgen
