/*
 * Paints each entry of the scene table as a full 1250 by 650 picture and writes it as a PNG with
 * an .anim document into the maps folder. writeScene uses the scene's key as file name, region
 * name and main symbol, so one string ties the picture to its document. The run stops with false
 * at the first scene that cannot be written.
 */
#include "BattleBackgroundArt.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AtlasPage.h"
#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr int kW = 1250, kH = 650;

struct Scene {
    const char* key;
    double sky[3];
    double ground[3];
    double detail[3];
    bool trees;
};
constexpr Scene kScenes[] = {
    {"senlin", {0.55, 0.75, 0.90}, {0.30, 0.55, 0.25}, {0.12, 0.35, 0.12}, true},
    {"shamo", {0.90, 0.80, 0.60}, {0.86, 0.70, 0.40}, {0.70, 0.52, 0.28}, false},
};

// Sky, a horizon, the ground, and either a row of trees or dunes; the name
// stands in the corner so a wrong background is told at a glance.
void paintScene(cairo_t* cr, const Scene& s) {
    cairo_set_source_rgb(cr, s.sky[0], s.sky[1], s.sky[2]);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, s.ground[0], s.ground[1], s.ground[2]);
    cairo_rectangle(cr, 0, kH * 0.35, kW, kH * 0.65);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, s.detail[0], s.detail[1], s.detail[2]);
    // Fourteen shapes stand 90 apart from x 40, in three sizes in turn: trees 90, 110 and 130
    // high, dunes with radii 50, 60 and 70. The last tree would end at 1270, so the region's clip
    // cuts it at the right edge.
    for (int i = 0; i < 14; ++i) {
        double x = 40 + i * 90;
        if (s.trees) {
            cairo_move_to(cr, x, kH * 0.35);
            cairo_line_to(cr, x + 30, kH * 0.35 - 90 - (i % 3) * 20);
            cairo_line_to(cr, x + 60, kH * 0.35);
            cairo_close_path(cr);
        } else {
            cairo_arc(cr, x + 30, kH * 0.36, 50 + (i % 3) * 10, M_PI, 2 * M_PI);
        }
        cairo_fill(cr);
    }
    // The two grids' ground: lighter diamonds left and right.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    // The centres fall at x 350 and 900, and each diamond is 460 wide, so a gap of 90 stays
    // between them.
    for (double cx : {kW * 0.28, kW * 0.72}) {
        cairo_move_to(cr, cx - 230, kH * 0.66);
        cairo_line_to(cr, cx, kH * 0.46);
        cairo_line_to(cr, cx + 230, kH * 0.66);
        cairo_line_to(cr, cx, kH * 0.86);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22);
    cairo_move_to(cr, 16, kH - 16);
    cairo_show_text(cr, s.key);
}

bool writeScene(const std::string& dir, const Scene& s) {
    const std::string file = s.key;
    // The page is exactly as large as its one region; a second add would throw.
    AtlasPage page(file + "_0.png", kW, kH);
    page.add(file, kW, kH, [&](cairo_t* cr) { paintScene(cr, s); });
    nlohmann::json doc;
    doc["main"] = file;
    doc["symbols"][file] = stillClip(nlohmann::json::array({region(file, "", 0, 0)}));
    doc["pages"] = nlohmann::json::array({page.entry()});
    if (!page.write(dir)) return false;
    std::ofstream out(dir + "/" + file + ".anim");
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

bool writeBattleBackgroundArt(const std::string& dir) {
    const std::string mapsDir = dir + "/maps";
    std::filesystem::create_directories(mapsDir);
    for (const Scene& s : kScenes)
        if (!writeScene(mapsDir, s)) return false;
    return true;
}

}  // namespace dvk::artgen
