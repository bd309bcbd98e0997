/*
 * Turns the game database into one picture library per skin. The add functions read the XML nodes
 * into SkinSpec records, held in a map by skin key, and writeSkin() then draws each record into an
 * atlas page and writes its .anim file. Because the map is filled before anything is drawn, a key
 * shared by several nodes is drawn once, from the record added last. The footprint placeholders
 * are written first and need no database. The first write that fails ends the run.
 */
#include "EntityArt.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "AtlasPage.h"

namespace dvk::artgen {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Components run from 0 to 1, as cairo takes them.
struct Rgb {
    double r, g, b;
};

// One skin to draw: an iso box of the footprint, its label, its frames.
struct SkinSpec {
    // addBuildings() and addGarbage() fill this struct by position, so a change in the order of
    // its members must be carried over to them.
    std::string folder;  // the kind's folder of the asset address
    std::string key;
    std::string label;
    int width = 1, length = 1;  // footprint in tiles
    int height = 40;            // box height in pixels
    int frames = 1;
    Rgb color{0.6, 0.5, 0.4};
    // A numbered skin's frames are variants, not an animation: paintBox() draws them without hop
    // or pulse and shows the frame's number in place of the label.
    bool numbered = false;  // frames show their number (roads, walls)
};

// Empty items are dropped: "a,,b" gives two items and an empty text gives none, so callers must
// allow for an empty result.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, sep))
        if (!item.empty()) out.push_back(item);
    return out;
}

// Reads "3_2" as 3 by 2 and "2" as 2 by 2. A missing or empty attribute gives 1 by 1, and a part
// that is zero, negative or not a number is raised to 1, so sizes stay positive.
void footprintOf(const pugi::xml_node& n, int& w, int& l) {
    auto parts = split(n.attribute("grid").as_string("1_1"), '_');
    w = parts.size() > 0 ? std::max(1, std::atoi(parts[0].c_str())) : 1;
    l = parts.size() > 1 ? std::max(1, std::atoi(parts[1].c_str())) : w;
}

// Returns at least one facing, since a list that is empty or holds nothing but commas falls back
// to "SW". Without that the entity would get no skin at all.
std::vector<std::string> facingsOf(const pugi::xml_node& n) {
    auto f = split(n.attribute("angles").as_string("SW"), ',');
    return f.empty() ? std::vector<std::string>{"SW"} : f;
}

// Just builds the closed path; the caller fills and strokes it.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
    bool first = true;
    for (auto [x, y] : pts) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// Paints the current path and uses it up, so the next face starts with an empty one. The shade
// darkens the fill; the outline keeps its colour on all faces.
void fillShaded(cairo_t* cr, Rgb c, double shade) {
    cairo_set_source_rgb(cr, c.r * shade, c.g * shade, c.b * shade);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.1, 0.08, 0.05, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A road or wall skin joins the sides its number stands for: a strip from
// the top face's centre to the middle of each joined edge. Down is the
// next column (x + 1), up the one before, left the next row (y + 1), right
// the row before.
void paintJoins(cairo_t* cr, double w, double l, int skin) {
    // One bit per side, so that a table entry can combine several.
    enum { U = 1, D = 2, L = 4, R = 8 };
    // Indexed by skin number from 1, with entry 0 a filler. Each combination of sides appears
    // once: skin 1 joins down and right, skin 6 all four, skin 15 up alone. Changing an entry
    // changes which picture stands for which neighbours.
    static const int sides[16] = {
        0, D | R, L | R, U | D,     D | L | R, U | L | R, U | D | L | R, U | D | L, U | R, U | L,
        L, R,     D | L, U | D | R, D,         U};
    // A number outside 1 to 15 joins nothing and leaves just the centre dot.
    const int joined = skin >= 1 && skin <= 15 ? sides[skin] : 0;
    // For a 1 by 1 footprint the centre is (32, 16) and the ends are (48, 24) down, (16, 8) up,
    // (16, 24) left and (48, 8) right, the midpoints of the top face's edges.
    const double cx = 16 * (w + l), cy = 8 * (w + l);
    const std::pair<int, std::pair<double, double>> ends[] = {
        {D, {32 * w + 16 * l, 16 * w + 8 * l}},
        {U, {16 * l, 8 * l}},
        {L, {16 * w, 8 * w + 16 * l}},
        {R, {32 * l + 16 * w, 8 * w}},
    };
    cairo_set_source_rgba(cr, 0.92, 0.84, 0.58, 1);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [side, end] : ends) {
        if (!(joined & side)) continue;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, end.first, end.second);
        cairo_stroke(cr);
    }
    // The radius is half the strip's width, so the dot blends into the round line ends where the
    // strips meet.
    cairo_arc(cr, cx, cy, 4.5, 0, 6.2831853);
    cairo_fill(cr);
}

// The box with its ground's top corner at (32 l, h): top face, then the two
// sides facing the viewer; the label on the top face.
void paintBox(cairo_t* cr, const SkinSpec& s, int frame) {
    const double w = s.width, l = s.length, h = s.height;
    // Animated boxes hop up 2 pixels on odd frames. writeSkin() leaves that room above the box.
    const double lift = s.frames > 1 && !s.numbered ? (frame % 2) * 2.0 : 0;
    cairo_translate(cr, 0, -lift);
    Rgb c = s.color;
    if (s.frames > 1 && !s.numbered) {
        // One full sine wave over the clip, so it loops without a jump. With 4 frames the factors
        // are 0.85, 1.0, 0.85 and 0.7, which stay at or below 1.
        const double pulse = 0.85 + 0.15 * std::sin(frame * 6.2831853 / s.frames);
        c = {c.r * pulse, c.g * pulse, c.b * pulse};
    }
    // Left side, right side and top are shaded 0.7, 0.85 and 1.0, which gives the box its depth.
    // For a 1 by 1 box of height 18 this face runs from (0, 16) to (32, 32) along its top and 18
    // lower along its bottom.
    polygon(cr, {{0, 16 * l}, {32 * w, 16 * (w + l)}, {32 * w, 16 * (w + l) + h}, {0, 16 * l + h}});
    fillShaded(cr, c, 0.7);
    polygon(cr, {{32 * w, 16 * (w + l)},
                 {32 * (w + l), 16 * w},
                 {32 * (w + l), 16 * w + h},
                 {32 * w, 16 * (w + l) + h}});
    fillShaded(cr, c, 0.85);
    polygon(cr, {{32 * l, 0}, {32 * (l + w), 16 * w}, {32 * w, 16 * (w + l)}, {0, 16 * l}});
    fillShaded(cr, c, 1.0);

    // Frames count from 0 and skins from 1. The joins come after the top face, which would
    // otherwise cover them, and before the number, which must stay readable.
    if (s.numbered) paintJoins(cr, w, l, frame + 1);

    std::string text = s.numbered ? std::to_string(frame + 1) : s.label;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = s.numbered ? 7.5 : 11;
    cairo_text_extents_t ext;
    // The width of the top face less 4 pixels on each side, 56 for a 1 by 1 footprint.
    const double room = 32 * (w + l) - 8;
    // Tries sizes in steps of 0.5 until the text fits. The last size tried is 5.5, so a very long
    // label may still be wider than the room. On leaving the loop, size is one step below the font
    // size set in cairo, while ext matches the font that is drawn.
    do {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
        size -= 0.5;
    } while (ext.width > room && size > 5);
    const double cx = 16 * (w + l), cy = 8 * (w + l);
    // Subtracting the bearings centres the ink itself on the middle of the top face.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    if (s.numbered)
        cairo_set_source_rgb(cr, 0.25, 0.18, 0.1);
    else
        cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, text.c_str());
}

// One library: the skin symbol (anchor "grid" and one picture per frame) in
// <folder>/<key>.anim with its page <key>_0.png beside it.
bool writeSkin(const std::string& dir, const SkinSpec& s) {
    // The extra pixel holds the outline on the far edge. The 3 in the height are 2 for the hop and
    // 1 for the outline: a 1 by 1 pet of height 18 gets 65 by 53.
    const int pw = 32 * (s.width + s.length) + 1;
    const int ph = 16 * (s.width + s.length) + s.height + 3;
    const fs::path folder = fs::path(dir) / s.folder;
    fs::create_directories(folder);
    // Up to 8 pictures per row with 2 spare pixels each way; the row count rounds up, so 15 frames
    // take 8 columns and 2 rows.
    AtlasPage page(s.key + "_0.png", (pw + 2) * std::min(s.frames, 8),
                   (ph + 2) * ((s.frames + 7) / 8));
    json frames = json::array();
    for (int f = 0; f < s.frames; ++f) {
        const std::string region = s.key + "_" + std::to_string(f);
        page.add(region, pw, ph, [&](cairo_t* cr) {
            // The half pixel centres the 1 pixel outlines on whole pixels, which keeps them sharp,
            // and the other 2 leave room for the hop. The ground's top corner lands at (32 l +
            // 0.5, h + 2.5), and the "grid" anchor below is that point without the halves. Change
            // the two together.
            cairo_translate(cr, 0.5, 2.5);
            paintBox(cr, s, f);
        });
        // A whole-pixel anchor keeps the pictures on whole pixels.
        frames.push_back({{"children", json::array({{{"name", "grid"},
                                                     {"x", 32 * s.length},
                                                     {"y", s.height + 2},
                                                     {"shape", {{"type", "rect"}}}},
                                                    {{"name", "skin"}, {"region", region}}})}});
    }
    json doc;
    doc["pages"] = json::array({page.entry()});
    doc["symbols"][s.key] = {{"kind", "clip"}, {"frames", frames}};
    // The page goes first, so no .anim file is written here for a picture that failed.
    if (!page.write(folder.string())) return false;
    std::ofstream out(folder / (s.key + ".anim"));
    out << doc.dump() << "\n";
    return static_cast<bool>(out);
}

Rgb buildingColor(const std::string& type) {
    static const std::map<std::string, Rgb> colors = {
        {"government", {0.75, 0.62, 0.30}}, {"house", {0.72, 0.42, 0.32}},
        {"industry", {0.55, 0.50, 0.38}},   {"military", {0.52, 0.36, 0.36}},
        {"academy", {0.40, 0.45, 0.65}},    {"market", {0.62, 0.50, 0.58}},
        {"hero", {0.60, 0.30, 0.55}}};
    auto it = colors.find(type);
    // An unknown type gets the same brown as SkinSpec's default.
    return it == colors.end() ? Rgb{0.6, 0.5, 0.4} : it->second;
}

// Adds each building's finished looks and then the construction sites that buildings of one size
// class share. The looks are keyed by base, number and facing, where the number is a level or a
// construction stage.
void addBuildings(const pugi::xml_node& root, std::map<std::string, SkinSpec>& skins) {
    int longest3 = 0, longest2 = 0;
    for (auto n : root.select_nodes("//Building")) {
        pugi::xml_node b = n.node();
        const std::string type = b.attribute("type").as_string();
        const std::string base = b.attribute("base_cache_key").as_string();
        const int total = b.attribute("total_construct_step").as_int(1);
        int w = 1, l = 1;
        footprintOf(b, w, l);
        // Counts the entries of the upgrade list. Two entries mean three levels, as the first
        // level is not in the list.
        const int upgrades =
            static_cast<int>(split(b.attribute("upgrade").as_string(), ',').size());
        const bool byLevel = type == "government" || type == "house";
        const bool bigSite = type == "government" || type == "academy";
        // A set, because the last stage may equal a level: with levels 1 to 3 and 3 construction
        // steps, number 3 is still one skin.
        std::set<int> numbers;
        if (byLevel)
            for (int lv = 1; lv <= std::max(1, upgrades + 1); ++lv) numbers.insert(lv);
        else
            numbers.insert(1);
        if (bigSite) numbers.insert(total);  // the last construction stage
        // A big building draws its last stage with a look of its own, so it needs one shared site
        // fewer. With 4 steps it uses sites 0 to 2 and then its look number 4, while a small
        // building with 4 steps uses sites 0 to 3.
        if (bigSite) longest3 = std::max(longest3, total - 1);
        if (!bigSite) longest2 = std::max(longest2, total);
        for (const std::string& f : facingsOf(b))
            for (int number : numbers) {
                SkinSpec s;
                s.folder = "building";
                s.key = base + "_" + std::to_string(number) + "_" + f;
                // The look's own name: kinds that share it ("House" and
                // "House_small") show the same words.
                s.label = base + " " + std::to_string(number);
                s.width = w;
                s.length = l;
                s.height = 24 + 10 * std::max(w, l);
                s.color = buildingColor(type);
                // Buildings with the same base, number and facing share the entry, and the last
                // one read sets its size and colour.
                skins[s.key] = s;
            }
    }
    // The shared construction sites of every step, in both facings.
    for (const char* f : {"SW", "SE"}) {
        // The longest building of the class decides how many sites exist; with no such building
        // there are none. Keys count steps from 0 and labels from 1, so step 0 reads "Site 1".
        for (int step = 0; step < longest3; ++step) {
            SkinSpec s{"building",
                       "Building_3_3_" + std::to_string(step) + "_" + f,
                       "Site " + std::to_string(step + 1),
                       3,
                       3,
                       20,
                       1,
                       {0.62, 0.58, 0.50}};
            skins[s.key] = s;
        }
        // The same for the 2 by 2 sites, which are lower.
        for (int step = 0; step < longest2; ++step) {
            SkinSpec s{"building",
                       "Building_2_2_" + std::to_string(step) + "_" + f,
                       "Site " + std::to_string(step + 1),
                       2,
                       2,
                       16,
                       1,
                       {0.62, 0.58, 0.50}};
            skins[s.key] = s;
        }
    }
}

void addProps(const pugi::xml_node& root, std::map<std::string, SkinSpec>& skins) {
    for (auto n : root.select_nodes("//Prop")) {
        pugi::xml_node p = n.node();
        const std::string base = p.attribute("base_cache_key").as_string();
        const int type = p.attribute("type").as_int();
        // Types 1000 to 1999 are roads and 2000 upwards walls. The rest, including a missing type,
        // which reads as 0, are plain props.
        const bool road = type >= 1000 && type < 2000, wall = type >= 2000;
        int w = 1, l = 1;
        footprintOf(p, w, l);
        for (const std::string& f : facingsOf(p)) {
            SkinSpec s;
            s.folder = "prop";
            s.key = base + "_" + f;
            s.label = p.attribute("name").as_string(base.c_str());
            s.width = w;
            s.length = l;
            s.height = road ? 2 : wall ? 22 : 28;
            // One frame for each joining skin, so this must match entries 1 to 15 of the table in
            // paintJoins().
            s.frames = road || wall ? 15 : 1;
            s.numbered = road || wall;
            s.color = road   ? Rgb{0.58, 0.56, 0.52}
                      : wall ? Rgb{0.50, 0.48, 0.46}
                             : Rgb{0.35, 0.62, 0.35};
            skins[s.key] = s;
        }
    }
}

void addPets(const pugi::xml_node& root, std::map<std::string, SkinSpec>& skins) {
    // Counts the PetLevel nodes of the whole document, so every pet gets the same number of
    // levels.
    int levels = 0;
    for (auto n : root.select_nodes("//PetLevel")) {
        (void)n;
        ++levels;
    }
    for (auto n : root.select_nodes("//Pet")) {
        pugi::xml_node p = n.node();
        const std::string base = p.attribute("base_cache_key").as_string();
        int w = 1, l = 1;
        footprintOf(p, w, l);
        for (const std::string& f : facingsOf(p))
            // A bought pet starts at level 0.
            for (int lv = 0; lv <= std::max(1, levels); ++lv) {
                SkinSpec s;
                s.folder = "pet";
                s.key = base + "_" + std::to_string(lv) + "_" + f;
                s.label = base;
                s.width = w;
                s.length = l;
                s.height = 18;
                // Several frames without numbers, so paintBox() makes pets hop and pulse.
                s.frames = 4;
                s.color = {0.55, 0.40, 0.70};
                skins[s.key] = s;
            }
    }
}

// Garbage is a low box with one still frame per facing. The base key serves as label when the node
// has no name attribute.
void addGarbage(const pugi::xml_node& root, std::map<std::string, SkinSpec>& skins) {
    for (auto n : root.select_nodes("//Garbage")) {
        pugi::xml_node g = n.node();
        const std::string base = g.attribute("base_cache_key").as_string();
        int w = 1, l = 1;
        footprintOf(g, w, l);
        for (const std::string& f : facingsOf(g)) {
            SkinSpec s{
                "others", base + "_" + f,    g.attribute("name").as_string(base.c_str()), w, l, 10,
                1,        {0.42, 0.36, 0.28}};
            skins[s.key] = s;
        }
    }
}

// The placeholders of footprint sizes 1 to 4, shown while a skin is not
// there: a flat grey diamond of the footprint, as wide as it.
bool writePlaceholders(const std::string& dir) {
    // The page must hold all four diamonds, the largest being 256 by 128.
    AtlasPage page("entities_0.png", 260, 300);
    json doc;
    for (int n = 1; n <= 4; ++n) {
        const std::string region = "placeholder" + std::to_string(n);
        const int w = 64 * n, h = 32 * n;
        page.add(region, w, h, [&](cairo_t* cr) {
            // The corners are pulled in by half a pixel, half the outline's width, to keep the
            // line within the picture.
            polygon(cr, {{w / 2.0, 0.5}, {w - 0.5, h / 2.0}, {w / 2.0, h - 0.5}, {0.5, h / 2.0}});
            cairo_set_source_rgba(cr, 0.6, 0.6, 0.65, 0.75);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.25, 0.25, 0.3, 0.9);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        });
        doc["symbols"]["IsoObjectSkin_" + std::to_string(n) + "_" + std::to_string(n)] = {
            {"kind", "clip"},
            {"frames", json::array({{{"children", json::array({{{"region", region}}})}}})}};
    }
    // The page is described after its last region has been added.
    doc["pages"] = json::array({page.entry()});
    if (!page.write(dir)) return false;
    std::ofstream out(fs::path(dir) / "entities.json");
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

bool writeEntityArt(const std::string& dir, const std::string& databasePath) {
    if (!writePlaceholders(dir)) return false;
    if (databasePath.empty()) return true;
    pugi::xml_document doc;
    // False for a file that cannot be opened as well as for one that is not well-formed XML.
    if (!doc.load_file(databasePath.c_str())) {
        std::fprintf(stderr, "dvk_artgen: cannot read the database %s\n", databasePath.c_str());
        return false;
    }
    std::map<std::string, SkinSpec> skins;
    // The key does not include the folder, so if two kinds produce the same key, the kind added
    // later replaces the earlier one. The order of these calls therefore matters.
    addBuildings(doc, skins);
    addProps(doc, skins);
    addPets(doc, skins);
    addGarbage(doc, skins);
    for (const auto& [key, spec] : skins)
        if (!writeSkin(dir, spec)) return false;
    return true;
}

}  // namespace dvk::artgen
