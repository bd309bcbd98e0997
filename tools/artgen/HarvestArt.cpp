/*
 * Fills a folder with two kinds of output. Construction sites are painted with cairo, each as an
 * atlas page with an .anim beside it, and everything else is built as JSON shapes and collected in
 * harvest.json. writeHarvestArt runs the site pass first and stops if it fails, so harvest.json is
 * then left untouched. The site pass also creates the folder tree that the later file needs. The
 * farm's product names come from the database and become symbol names, while the small json
 * helpers wrap lists of children into frames and clips.
 */
#include "HarvestArt.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "AtlasPage.h"
#include "Placements.h"

namespace dvk::artgen {

namespace {

namespace fs = std::filesystem;

// Shared by the loop that names the sites and by the scaffold height in paintSite, so both change
// together.
constexpr int kSiteSteps = 5;  // steps 0 to 4: buildings of up to five steps
const char* const kFacings[] = {"SW", "SE", "NW", "NE"};
// The Building id whose input_id attribute lists the product ids that farmProducts looks up.
constexpr const char* kFarmId = "220001";

// Path of a w by l tile footprint in isometric view, 64 x 32 px a tile, raised by `lift`. It
// starts at the top corner and goes right, bottom, left: for 2 x 2 without lift (64, 0), (128,
// 32), (64, 64), (0, 32). It only sets the path; the caller fills or strokes it.
void diamond(cairo_t* cr, double w, double l, double lift) {
    cairo_move_to(cr, 32 * l, -lift);
    cairo_line_to(cr, 32 * (l + w), 16 * w - lift);
    cairo_line_to(cr, 32 * w, 16 * (w + l) - lift);
    cairo_line_to(cr, 0, 16 * l - lift);
    cairo_close_path(cr);
}

// A fenced dirt plot with scaffolding that rises with the step.
void paintSite(cairo_t* cr, int size, int step, int height) {
    const double w = size, l = size;
    // Moves the origin down by the scaffold's headroom, so that the plot's top corner lies at y 0
    // and the posts rise into negative y.
    cairo_translate(cr, 0, height);
    diamond(cr, w, l, 0);
    cairo_set_source_rgb(cr, 0.55, 0.43, 0.30);
    // The path is kept for the outline; a plain fill would clear it and leave the stroke nothing
    // to draw.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.35, 0.26, 0.16);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Scaffold: a frame whose height grows with the step.
    const double rise = 8 + (height - 10) * (step + 1) / double(kSiteSteps);
    const double inset = 0.25;
    // Feet of the four posts, in the order top, right, bottom, left, so that joining each to the
    // next goes round the plot. The two insets in the first x cancel out, which leaves 32 * l. For
    // size 2 the feet are (64, 12), (112, 32), (64, 52) and (16, 32).
    const double pts[4][2] = {{32 * (l - inset * 2) + 16, 8 + 4},
                              {32 * (l + w) - 16, 16 * w},
                              {32 * w, 16 * (w + l) - 12},
                              {16, 16 * l}};
    cairo_set_source_rgb(cr, 0.78, 0.62, 0.32);
    cairo_set_line_width(cr, 2);
    for (const auto& p : pts) {
        cairo_move_to(cr, p[0], p[1]);
        cairo_line_to(cr, p[0], p[1] - rise);
    }
    for (int k = 0; k < 4; ++k) {
        const auto& a = pts[k];
        const auto& b = pts[(k + 1) % 4];
        // Two rails a side, at the top of the posts and at half height. With size 2 (height 30)
        // the posts are 12 px high at step 0 and 28 px at step 4.
        for (double f : {1.0, 0.5}) {
            cairo_move_to(cr, a[0], a[1] - rise * f);
            cairo_line_to(cr, b[0], b[1] - rise * f);
        }
    }
    // Draws posts and rails together, since everything since the last stroke is still one path.
    cairo_stroke(cr);
    // The step number on the plot.
    const std::string label = std::to_string(step + 1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 12);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, label.c_str(), &ext);
    // Centres the ink of the digit on the plot, (64, 32) for size 2. Taking off the bearings
    // matters because cairo places text by its baseline origin, not by the corner of its ink.
    cairo_move_to(cr, 16 * (w + l) - ext.width / 2 - ext.x_bearing,
                  8 * (w + l) - ext.height / 2 - ext.y_bearing);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, label.c_str());
}

// One construction-site skin in building/<key>.anim beside its page, in the
// form of every skin: an anchor "grid" and the picture "skin".
bool writeSite(const fs::path& folder, const std::string& key, int size, int step) {
    const int height = 10 + 10 * size;
    // The plot plus headroom, with a few pixels for the outline: size 2 gives height 30 and a
    // region of 129 x 97.
    const int pw = 64 * size + 1, ph = 32 * size + height + 3;
    AtlasPage page(key + "_0.png", pw + 2, ph + 2);
    const std::string region = key + "_0";
    // The painter refers to this function's locals, which stay alive until the page is written
    // below.
    page.add(region, pw, ph, [&](cairo_t* cr) {
        cairo_translate(cr, 0.5, 2.5);
        paintSite(cr, size, step, height);
    });
    // The anchor "grid" marks the plot's top corner inside the picture, (64, 32) for size 2. It
    // has to follow the translations made in the painter above and in paintSite, or the skin
    // shifts against the tiles.
    json frame = {{"children", json::array({{{"name", "grid"},
                                             {"x", 32 * size},
                                             {"y", height + 2},
                                             {"shape", {{"type", "rect"}}}},
                                            {{"name", "skin"}, {"region", region}}})}};
    json doc;
    doc["pages"] = json::array({page.entry()});
    doc["symbols"][key] = {{"kind", "clip"}, {"frames", json::array({frame})}};
    // The page goes before the .anim, because writeMissingSites takes the .anim as the sign of a
    // finished skin. If the page fails, no .anim is made and the next run tries again.
    if (!page.write(folder.string())) return false;
    std::ofstream out(folder / (key + ".anim"));
    out << doc.dump() << "\n";
    return static_cast<bool>(out);
}

// The sites the entity art did not write already.
bool writeMissingSites(const std::string& dir) {
    const fs::path folder = fs::path(dir) / "building";
    fs::create_directories(folder);
    // Two sizes, five steps and four facings give up to 40 skins, from Building_2_2_0_SW to
    // Building_3_3_4_NE. The facing is only part of the name; the picture is the same for all
    // four.
    for (int size : {2, 3})
        for (int step = 0; step < kSiteSteps; ++step)
            for (const char* f : kFacings) {
                const std::string key = "Building_" + std::to_string(size) + "_" +
                                        std::to_string(size) + "_" + std::to_string(step) + "_" + f;
                // Skins from an earlier run are kept as well, so a change to paintSite shows only
                // after the old .anim files are removed.
                if (fs::exists(folder / (key + ".anim"))) continue;
                if (!writeSite(folder, key, size, step)) return false;
            }
    return true;
}

// Empty items are dropped, so "3,,5," gives "3" and "5". Spaces are kept as part of an item.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, sep))
        if (!item.empty()) out.push_back(item);
    return out;
}

// The names of the farm's products.
std::vector<std::string> farmProducts(const std::string& databasePath) {
    std::vector<std::string> names;
    if (databasePath.empty()) return names;
    pugi::xml_document doc;
    if (!doc.load_file(databasePath.c_str())) return names;
    pugi::xml_node farm =
        doc.select_node((std::string("//Building[@id='") + kFarmId + "']").c_str()).node();
    // Without the farm node the attribute reads as an empty string and the loop does not run, as
    // pugixml's null nodes can be queried.
    for (const std::string& id : split(farm.attribute("input_id").as_string(), ',')) {
        pugi::xml_node p = doc.select_node(("//Product[@id='" + id + "']").c_str()).node();
        // Ids without a Product node are skipped, so a position in the result, which picks the
        // crop colour, need not be the position in input_id.
        if (p) names.push_back(p.attribute("name").as_string());
    }
    return names;
}

// The list of pairs becomes a JSON object here, as nlohmann::json reads a braced list whose items
// are all string-led pairs as an object.
json frameOf(json children) {
    return {{"children", std::move(children)}};
}

json oneFrameClip(json children) {
    return {{"kind", "clip"}, {"frames", json::array({frameOf(std::move(children))})}};
}

// Rows of plants on the farm's 2 x 2 plot: seeds, young and ripe plants.
// The farm's skin (a 2 x 2 box 44 px high, EntityArt) has the top corner of
// its top face at (64, 2) in the symbol; the overlays share that space.
constexpr double kFarmFieldX = 64, kFarmFieldY = 2;

// Growth 0 draws seeds, 1 plants 6 px high, 2 plants 12 px high with a fruit on top. `color` is
// used for that fruit alone, so the other stages ignore it.
json farmOverlay(int growth, std::uint32_t color) {
    json children = json::array();
    // Four rows of four plants, each in the middle of a half tile.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // One column goes 16 px right and 8 down, one row 16 px left and 8 down. The first
            // plant stands at (64, 10), the last at (64, 58), and row 0, column 3 at (112, 34).
            const double x = kFarmFieldX + (col - row) * 16, y = kFarmFieldY + (col + row + 1) * 8;
            if (growth == 0) {
                children.push_back(circle(x, y, 2, 0x5a3a1a));
            } else {
                const double h = growth == 1 ? 6 : 12;
                children.push_back(polygon(json::array({{x - 4, y}, {x, y - h}, {x + 4, y}}),
                                           0x3f8f2f, 1, 0x2a5a1a));
                if (growth == 2) children.push_back(circle(x, y - h, 3.5, color, 1, 0x402000));
            }
        }
    return oneFrameClip(children);
}

// The colours repeat after four products, so the fifth looks like the first.
std::uint32_t cropColor(std::size_t index) {
    const std::uint32_t colors[] = {0xe8c020, 0xd04030, 0x9040c0, 0xf08020};
    return colors[index % 4];
}

json industryTips() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 210, 78, 14, 0x2b2418, 2, 0xd8b060));
    c.push_back(rect(8, 25, 40, 40, 0x45392a));
    c.push_back(text("tipText", 8, 3, 194, 20, "Building", 14, 0xffe090, "center", true));
    c.push_back(text("nameText", 54, 24, 150, 18, "Product", 13, 0xffffff, "left", true));
    c.push_back(text("TimeText", 54, 42, 150, 16, "", 12, 0xc8f0a0, "left"));
    // Shares its row with "level": it starts at 54 and is 110 wide, ending at 164 where "level"
    // begins.
    c.push_back(text("finishText", 54, 58, 110, 16, "", 11, 0xc0b090, "left"));
    c.push_back(text("level", 164, 58, 40, 16, "Lv.1", 11, 0xffe090, "right", true));
    return oneFrameClip(c);
}

// 23 frames: a ring of sparks widening and fading over a golden flash.
json upgradeBurst() {
    json frames = json::array();
    const double cx = 80, cy = 60;
    for (int f = 0; f < 23; ++f) {
        // Dividing by the last index makes t run from exactly 0 to exactly 1; another frame count
        // needs another divisor.
        const double t = f / 22.0;
        json c = json::array();
        // An invisible 160 x 120 box in each frame. The flash, sparks and arrow stay inside it, so
        // the clip's extent does not change while they grow.
        json bounds = rect(0, 0, 160, 120, 0xffffff);
        bounds["shape"]["fillAlpha"] = 0;
        c.push_back(bounds);
        json flash = circle(cx, cy, 10 + 40 * t, 0xfff0a0);
        flash["alpha"] = 0.7 * (1 - t);
        c.push_back(flash);
        for (int k = 0; k < 10; ++k) {
            // Ten sparks 36 degrees apart, turned by up to one radian as t grows. At frame 11 (t
            // 0.5) they are 41 px out, 3.5 px in radius and at alpha 0.6; the factor 0.7 below
            // flattens the ring.
            const double a = k * std::numbers::pi / 5 + t;
            const double r = 12 + 58 * t;
            json spark = circle(cx + std::cos(a) * r, cy + std::sin(a) * r * 0.7, 5 * (1 - t) + 1,
                                k % 2 ? 0xffd040 : 0xffffff);
            spark["alpha"] = 1 - t * 0.8;
            c.push_back(spark);
        }
        json arrow = polygon(
            json::array({{cx - 10, cy - 20 * t}, {cx, cy - 14 - 20 * t}, {cx + 10, cy - 20 * t}}),
            0x60e060, 1, 0x206020);
        arrow["alpha"] = 1 - t;
        c.push_back(arrow);
        frames.push_back(frameOf(c));
    }
    return {{"kind", "clip"}, {"frames", frames}};
}

// 16 frames of dust clouds spreading over a 2 x 2 plot and thinning out.
json moveDust() {
    json frames = json::array();
    for (int f = 0; f < 16; ++f) {
        const double t = f / 15.0;
        json c = json::array();
        json bounds = rect(0, 0, 128, 64, 0xffffff);
        bounds["shape"]["fillAlpha"] = 0;
        c.push_back(bounds);
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4;
            const double r = 10 + 40 * t;
            json puff =
                circle(64 + std::cos(a) * r, 40 + std::sin(a) * r * 0.5, 8 + 6 * t, 0xb8a080);
            // Reaches 0 in the last frame, so the dust has already vanished when the clip stops
            // and hides.
            puff["alpha"] = 0.8 * (1 - t);
            c.push_back(puff);
        }
        frames.push_back(frameOf(c));
    }
    return {{"kind", "clip"}, {"end", "stopAndHide"}, {"frames", frames}};
}

}  // namespace

bool writeHarvestArt(const std::string& dir, const std::string& databasePath) {
    if (!writeMissingSites(dir)) return false;
    json doc;
    // Starts as null and turns into an object at the first assignment by key.
    json& s = doc["symbols"];
    s["Farm_Seed_SW"] = farmOverlay(0, 0);
    const std::vector<std::string> products = farmProducts(databasePath);
    for (std::size_t i = 0; i < products.size(); ++i) {
        // The product's name is the key, so of two products with the same name the later one
        // replaces the earlier.
        s[products[i] + "_Growing_SW"] = farmOverlay(1, cropColor(i));
        s[products[i] + "_SW"] = farmOverlay(2, cropColor(i));
    }
    s["dvk.gameUI.IndustryBuildingTips"] = industryTips();
    s["dvk.effect.BuildingUpgrade"] = upgradeBurst();
    s["dvk.effect.BuildingConstruct2x2"] = moveDust();
    // Empty because the symbols in this library are drawn from shapes and text; the sites carry
    // their own pages.
    doc["pages"] = json::array();
    std::ofstream out(fs::path(dir) / "harvest.json");
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace dvk::artgen
