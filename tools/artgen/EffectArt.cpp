/*
 * Writes the three sample effect files: a sprite sheet drawn with cairo, a JSON clip of a thunder
 * bolt and a short tone. writeEffectArt() creates the folders first because the writers open their
 * files straight inside them. It then runs the writers in turn and stops at the first that fails,
 * so the files after it are not written.
 */
#include "EffectArt.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Placements.h"
#include "SoundArt.h"

namespace dvk::artgen {

namespace {

// The sheet's regions as the sample atlas gives them.
struct SheetRegion {
    // Position and size in sheet pixels; hue holds red, green and blue from 0 to 1.
    int x, y, w, h;
    const char* number;
    double hue[3];
};
// The regions must fit the 96 by 56 surface in writeFireSheet(): the first row is 40 high, and the
// 16 high second row starts at y 40.
constexpr SheetRegion kFire[] = {
    {0, 0, 32, 40, "1", {0.95, 0.45, 0.10}},   {32, 0, 32, 40, "2", {0.98, 0.65, 0.15}},
    {64, 0, 20, 30, "3", {1.00, 0.85, 0.30}},  {0, 40, 16, 16, "a", {0.95, 0.30, 0.10}},
    {16, 40, 16, 16, "b", {1.00, 0.75, 0.20}},
};

// A flame filling its region with the region's number on it, so that each
// frame is told at a glance.
void paintRegion(cairo_t* cr, const SheetRegion& r) {
    // Drawing is in the region's own coordinates; the restore at the end puts the origin back for
    // the next region.
    cairo_save(cr);
    cairo_translate(cr, r.x, r.y);
    cairo_move_to(cr, r.w * 0.5, 1);
    // Two mirrored curves run from the tip to the base and back. In a 32 by 40 region the tip is
    // (16, 1), the base (16, 39), and the control points lie at x 30.4 and 1.6. The one pixel
    // margin at top and bottom keeps the outline inside the region.
    cairo_curve_to(cr, r.w * 0.95, r.h * 0.45, r.w * 0.95, r.h - 1, r.w * 0.5, r.h - 1);
    cairo_curve_to(cr, r.w * 0.05, r.h - 1, r.w * 0.05, r.h * 0.45, r.w * 0.5, 1);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, r.hue[0], r.hue[1], r.hue[2], 0.95);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.10, 0.0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, r.h * 0.4);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, r.number, &ext);
    cairo_move_to(cr, (r.w - ext.width) / 2 - ext.x_bearing, r.h * 0.75);
    cairo_set_source_rgb(cr, 0.2, 0.05, 0.0);
    cairo_show_text(cr, r.number);
    cairo_restore(cr);
}

bool writeFireSheet(const std::string& skillDir) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 96, 56);
    cairo_t* cr = cairo_create(s);
    for (const SheetRegion& r : kFire) paintRegion(cr, r);
    cairo_destroy(cr);
    bool ok =
        cairo_surface_write_to_png(s, (skillDir + "/fire.png").c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// Frame f of the thunder clip: a bolt that grows to frame 5 (the strike,
// labelled "attacked") and fades after frame 9 ("afterglow"), the number in
// the corner, on a 100 x 80 frame.
json thunderFrame(int f) {
    json children = json::array();
    // the frame's full extent, drawn clear, so that every frame has one size
    children.push_back({{"shape",
                         {{"type", "rect"},
                          {"x", 0},
                          {"y", 0},
                          {"width", 100},
                          {"height", 80},
                          {"fill", "#000000"},
                          {"fillAlpha", 0}}}});
    // Dividing by 5.0 avoids integer division. Frame 1 gives 0.2 and a bolt down to y 21.6; from
    // frame 5 on the cap holds it at y 76.
    const double grow = std::min(1.0, f / 5.0);
    const double bottom = 8 + 68 * grow;
    // The colour changes on the labelled frames: pale blue for 1 to 4, yellow for 5 to 8, dull
    // blue from 9.
    const std::uint32_t colour = f < 5 ? 0x9fc8ff : f < 9 ? 0xfff27a : 0x7f9fd0;
    children.push_back(polygon(json::array({{58, 4},
                                            {36, bottom * 0.55},
                                            {52, bottom * 0.55},
                                            {40, bottom},
                                            {66, bottom * 0.45},
                                            {50, bottom * 0.45},
                                            {70, 4}}),
                               colour, 1.5, 0x203060));
    // The flash lasts as long as the yellow bolt, its radius growing 10, 13, 16, 19.
    if (f >= 5 && f < 9) children.push_back(circle(50, bottom - 4, 10 + (f - 5) * 3, 0xffffff));
    children.push_back(text("n", 2, 2, 30, 20, std::to_string(f), 14, 0x102040, "left", true));
    json frame{{"children", children}};
    if (f == 5) frame["label"] = "attacked";
    if (f == 9) frame["label"] = "afterglow";
    return frame;
}

bool writeThunder(const std::string& animDir) {
    json clip{{"kind", "clip"}, {"play", false}, {"frames", json::array()}};
    // Frames count from 1, so the number drawn, the labels and the phases share one numbering.
    for (int f = 1; f <= 12; ++f) clip["frames"].push_back(thunderFrame(f));
    json doc;
    // Must equal the symbol's key below.
    doc["main"] = "skill_thunder";
    // The clip is made of shapes and text, so it needs no atlas page.
    doc["pages"] = json::array();
    doc["symbols"]["skill_thunder"] = clip;
    std::ofstream out(animDir + "/skill_thunder.anim");
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

bool writeEffectArt(const std::string& dir) {
    namespace fs = std::filesystem;
    fs::create_directories(dir + "/skill");
    fs::create_directories(dir + "/anim");
    fs::create_directories(dir + "/sound");
    return writeFireSheet(dir + "/skill") && writeThunder(dir + "/anim") &&
           writeToneWav(dir + "/sound/fire_hit.wav", {{660, 40}, {990, 50}, {1320, 80}});
}

}  // namespace dvk::artgen
