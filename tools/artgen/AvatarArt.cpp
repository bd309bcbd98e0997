/*
 * Paints a small figure for each hero, action, facing and frame, and writes one PNG with one .anim
 * document per hero and action. writeLibrary gives each frame its own atlas region, filled by
 * paintFigure, and lists that region in the clip of its facing. The first failure ends the run
 * with false, and libraries already written stay on disk.
 */
#include "AvatarArt.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AtlasPage.h"
#include "Placements.h"

namespace dvk::artgen {

namespace {

using json = nlohmann::json;

constexpr int kW = 48, kH = 72;
// Where the feet stand: the "grid" anchor of every symbol.
constexpr double kFootX = 24, kFootY = 64;

struct Facing {
    const char* name;
    double dx, dy;  // screen direction of the gaze
};
// The facings that have art; the eastern ones are these mirrored.
constexpr Facing kFacings[] = {
    {"N", 0, -1}, {"NW", -0.8, -0.6}, {"W", -1, 0}, {"SW", -0.8, 0.6}, {"S", 0, 1}};

struct Hero {
    const char* name;
    double shirt[3];
    double hair[3];
    bool dress;
};
constexpr Hero kHeroes[] = {{"Avatar", {0.18, 0.36, 0.75}, {0.30, 0.20, 0.10}, false},
                            {"Female_Avatar", {0.85, 0.30, 0.55}, {0.55, 0.30, 0.10}, true}};

struct Action {
    const char* name;
    int frames;
};
// The poses in paintFigure are made for these counts: the stride comes round after four Walk
// frames, and Work lowers the arm over frames 0 to 3.
constexpr Action kActions[] = {{"Idle", 2}, {"Walk", 4}, {"Work", 4}};

void fill(cairo_t* cr, const double c[3], double a = 1) {
    cairo_set_source_rgba(cr, c[0], c[1], c[2], a);
}

// One picture of the figure: a shadow, legs (apart while walking), the body,
// an arm (raised with a tool while working), the head with the face turned
// to the facing, and an arrow on the ground pointing the same way.
void paintFigure(cairo_t* cr, const Hero& hero, const Facing& f, const std::string& action,
                 int frame) {
    const double skin[3] = {0.96, 0.80, 0.64}, dark[3] = {0.15, 0.15, 0.2};
    const double cx = kFootX;
    double bob = 0, stride = 0, arm = 0;
    if (action == "Idle") bob = frame == 1 ? 1 : 0;
    // Frames 0 to 3 give strides of 0, 5, 0 and -5, and the body rises by 1 on the odd frames.
    if (action == "Walk") stride = std::sin(frame * M_PI / 2) * 5, bob = frame % 2 ? 1 : 0;
    if (action == "Work") arm = frame;  // 0 up .. 3 down
    // Shadow and ground arrow.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    // Only the path is built under the squashed scale. Restoring before the fill keeps that path,
    // an ellipse 24 wide and 12 high, and leaves later shapes unsquashed.
    cairo_save(cr);
    cairo_translate(cr, cx, kFootY);
    cairo_scale(cr, 1, 0.5);
    cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    // Halving dy flattens the arrow like the shadow. For W the tip lands at (6, 64) and the base
    // corners at (14, 61) and (14, 67).
    const double ax = f.dx, ay = f.dy * 0.5;
    cairo_set_source_rgb(cr, 1, 0.85, 0.1);
    cairo_move_to(cr, cx + ax * 18, kFootY + ay * 18);
    cairo_line_to(cr, cx + ax * 10 - ay * 6, kFootY + ay * 10 + ax * 3);
    cairo_line_to(cr, cx + ax * 10 + ay * 6, kFootY + ay * 10 - ax * 3);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Legs.
    fill(cr, dark);
    // The legs shift in opposite directions by half the stride. Their height grows by the bob that
    // lifts their top, so the feet stay at kFootY.
    cairo_rectangle(cr, cx - 6 + stride * 0.5, 48 - bob, 5, kFootY - 48 + bob);
    cairo_rectangle(cr, cx + 1 - stride * 0.5, 48 - bob, 5, kFootY - 48 + bob);
    cairo_fill(cr);
    // Body.
    fill(cr, hero.shirt);
    if (hero.dress) {
        cairo_move_to(cr, cx - 7, 30 - bob);
        cairo_line_to(cr, cx + 7, 30 - bob);
        cairo_line_to(cr, cx + 11, 52 - bob);
        cairo_line_to(cr, cx - 11, 52 - bob);
        cairo_close_path(cr);
    } else {
        cairo_rectangle(cr, cx - 8, 30 - bob, 16, 20);
    }
    cairo_fill(cr);
    // Arm on the gaze side; working swings a hammer from above to the front.
    const double side = f.dx <= 0 ? -1 : 1;
    // The angle is measured from straight down. Work goes through -2.4, -1.6, -0.8 and 0, which
    // takes the hand from about 9 above the shoulder to 12 below it.
    const double angle = action == "Work" ? (-2.4 + arm * 0.8) : (stride * 0.08 + 0.2);
    const double sx = cx + side * 8, sy = 33 - bob;
    const double hx = sx + side * std::sin(angle + M_PI) * -12, hy = sy + std::cos(angle) * 12;
    fill(cr, skin);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    cairo_stroke(cr);
    if (action == "Work") {
        cairo_set_source_rgb(cr, 0.45, 0.45, 0.5);
        cairo_rectangle(cr, hx - 4, hy - 3, 8, 6);
        cairo_fill(cr);
    }
    // Head: hair behind, face towards the gaze.
    const double hcx = cx, hcy = 20 - bob;
    // N and NW start from a hair-coloured head; NW, with dy -0.6, still gets a face patch below,
    // while N does not.
    fill(cr, f.dy < 0 ? hero.hair : skin);
    cairo_arc(cr, hcx, hcy, 9, 0, 2 * M_PI);
    cairo_fill(cr);
    fill(cr, hero.hair);
    cairo_arc(cr, hcx - f.dx * 3, hcy - 4 - f.dy * 2, 7, 0, 2 * M_PI);
    cairo_fill(cr);
    if (f.dy >= -0.7) {  // the face shows unless turned away
        fill(cr, skin);
        cairo_arc(cr, hcx + f.dx * 3, hcy + 1, 6, 0, 2 * M_PI);
        cairo_fill(cr);
        fill(cr, dark);
        const double ex = hcx + f.dx * 5;
        // For S the eyes sit 3 either side of the middle; sideways they move together, for W at 5
        // and 6.5 left of it.
        cairo_arc(cr, ex - (f.dx == 0 ? 3 : 0), hcy, 1.3, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, ex + (f.dx == 0 ? 3 : 1.5 * f.dx), hcy, 1.3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

bool writeLibrary(const std::string& dir, const Hero& hero, const Action& action) {
    const std::string file = std::string(hero.name) + "_" + action.name;
    const int count = action.frames * static_cast<int>(std::size(kFacings));
    // Each cell has 4 spare pixels where add uses 2, so a row holds just one facing: four Walk
    // frames end at 198 of 208, and the next picture, starting at 200, wraps.
    AtlasPage page(file + "_0.png", (kW + 4) * action.frames, (kH + 4) * (count / action.frames));
    json doc;
    json& symbols = doc["symbols"];
    for (const Facing& f : kFacings) {
        const std::string symbolName = file + "_" + f.name;
        json frames = json::array();
        for (int i = 0; i < action.frames; ++i) {
            const std::string regionName = symbolName + "#" + std::to_string(i);
            page.add(regionName, kW, kH,
                     [&](cairo_t* cr) { paintFigure(cr, hero, f, action.name, i); });
            // The hidden anchor sits at the same foot point in each frame, so it gives one fixed
            // reference while the pose changes.
            json grid{{"name", "grid"},
                      {"x", kFootX},
                      {"y", kFootY},
                      {"visible", false},
                      {"shape", {{"type", "rect"}, {"width", 1}, {"height", 1}}}};
            frames.push_back({{"children", json::array({grid, region(regionName, "", 0, 0)})}});
        }
        symbols[symbolName] = {{"kind", "clip"}, {"frames", frames}};
    }
    doc["pages"] = json::array({page.entry()});
    // The picture goes first, so a failed PNG leaves no new document that names it.
    if (!page.write(dir)) return false;
    std::ofstream out(dir + "/" + file + ".anim");
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

bool writeAvatarArt(const std::string& dir) {
    const std::string avatarDir = dir + "/avatar";
    std::filesystem::create_directories(avatarDir);
    for (const Hero& hero : kHeroes)
        for (const Action& action : kActions)
            if (!writeLibrary(avatarDir, hero, action)) return false;
    return true;
}

}  // namespace dvk::artgen
