/*
 * Paints a set of small labelled icons into one atlas page and writes icons.json, which gives each
 * icon a bitmap symbol. looks() supplies the table of names, sizes, colours and labels, and
 * paintIcon turns a row into a picture. The status bubble is added to the same page and wrapped in
 * two clips, one that bobs and one that holds it under a name. The page is written before the JSON
 * that refers to it.
 */
#include "IconArt.h"

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "AtlasPage.h"

namespace dvk::artgen {

namespace {

using json = nlohmann::json;

// One row of the icon table. `name` serves as both atlas region and symbol name, so it must be
// unique; the label need not be. Colours are cairo's 0 to 1 fractions, and `round` picks a disc
// instead of a rectangle.
struct IconLook {
    std::string name;
    int w, h;
    double r, g, b;
    std::string label;
    bool round;
};

void paintIcon(cairo_t* cr, const IconLook& l) {
    if (l.round) {
        // The 1.5 px margin keeps the outline inside the region: a 20 px icon gets radius 8.5, and
        // its 1.5 px line reaches 9.25.
        cairo_arc(cr, l.w / 2.0, l.h / 2.0, std::min(l.w, l.h) / 2.0 - 1.5, 0, 2 * M_PI);
    } else {
        cairo_rectangle(cr, 1.5, 1.5, l.w - 3, l.h - 3);
    }
    cairo_set_source_rgb(cr, l.r, l.g, l.b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = l.h * 0.6;
    cairo_text_extents_t ext;
    // Shrinks the font in half-point steps until the label leaves 4 px of the width free. A 20 px
    // high icon starts at 12 and accepts the first width up to 16. The size is lowered after
    // measuring, so the font set in cairo and `ext` still belong together when the text is drawn.
    // Sizes of 4 or less are never tried, so a very long label may stay too wide.
    do {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, l.label.c_str(), &ext);
        size -= 0.5;
    } while (ext.width > l.w - 4 && size > 4);
    cairo_move_to(cr, (l.w - ext.width) / 2 - ext.x_bearing,
                  (l.h - ext.height) / 2 - ext.y_bearing);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, l.label.c_str());
}

std::vector<IconLook> looks() {
    std::vector<IconLook> v = {
        {"coinIcon", 20, 20, 0.9, 0.7, 0.1, "C", true},
        {"grainIcon", 20, 20, 0.6, 0.8, 0.2, "E", true},
        {"expIcon", 20, 20, 0.2, 0.7, 0.9, "XP", true},
        {"moneyIcon", 20, 20, 0.2, 0.6, 0.2, "$", true},
        {"energyIcon", 20, 30, 0.95, 0.6, 0.1, "N", false},
        {"BadExpIcon", 20, 20, 0.6, 0.2, 0.2, "-X", true},
        {"QCostIcon", 20, 20, 0.9, 0.4, 0.6, "Q", true},
        {"SleepIcon", 28, 28, 0.4, 0.4, 0.7, "Zz", true},
        {"SpeedUpIcon", 28, 28, 0.9, 0.5, 0.1, ">>", true},
        {"LootCoinIcon", 32, 32, 0.9, 0.7, 0.1, "C", true},
        {"LootEssenceIcon", 32, 32, 0.6, 0.8, 0.2, "E", true},
        {"LootEXPIcon", 32, 32, 0.2, 0.7, 0.9, "XP", true},
        {"LootEnergyIcon", 32, 32, 0.95, 0.6, 0.1, "N", true},
        {"LootCashIcon", 32, 32, 0.2, 0.6, 0.2, "$", true},
        {"ActivityRankIcon", 24, 24, 0.7, 0.3, 0.8, "R", false},
        {"AlertIcon", 24, 24, 0.9, 0.1, 0.1, "!", true},
        {"ContinueBuildIcon", 24, 24, 0.5, 0.4, 0.3, "B", false},
        {"PlantIcon", 24, 24, 0.3, 0.7, 0.3, "P", false},
        {"Vip", 22, 16, 0.85, 0.2, 0.2, "VIP", false},
        {"VipBig", 40, 28, 0.85, 0.2, 0.2, "VIP", false},
        {"VipStar", 20, 20, 0.95, 0.75, 0.1, "*", true},
        {"PveFightingIcon", 26, 26, 0.8, 0.2, 0.2, "F", true},
        {"PveCompletedIcon", 26, 26, 0.2, 0.7, 0.3, "OK", true},
        {"BubingIcon", 20, 20, 0.5, 0.5, 0.5, "1", false},
        {"GongbingIcon", 20, 20, 0.4, 0.6, 0.3, "2", false},
        {"QiangbingIcon", 20, 20, 0.3, 0.4, 0.7, "3", false},
        {"QibingIcon", 20, 20, 0.7, 0.5, 0.2, "4", false},
        {"XunshouIcon", 20, 20, 0.6, 0.3, 0.6, "5", false},
    };
    // Names and labels come from the counter: "Vip1" shows "1", and below "CritSkill1" shows "K1".
    for (int i = 1; i <= 8; ++i)
        v.push_back({"Vip" + std::to_string(i), 10, 12, 0.95, 0.85, 0.2, std::to_string(i), false});
    for (int i = 1; i <= 5; ++i)
        v.push_back({"CritSkill" + std::to_string(i), 24, 24, 0.8, 0.3, 0.1,
                     "K" + std::to_string(i), true});
    const char* cursors[] = {"Build",
                             "Move",
                             "Clear",
                             "Invade",
                             "HarvestCoin",
                             "HarvestEssence",
                             "HarvestWood",
                             "HarvestOre",
                             "HarvestApple",
                             "HarvestBanana",
                             "HarvestPotato",
                             "HarvestMushroom",
                             "HarvestGrapes",
                             "HarvestMango",
                             "HarvestOrange",
                             "HarvestTomato",
                             "HarvestStrawberry",
                             "HarvestWatermelon"};
    for (const char* c : cursors) {
        std::string n = c;
        // rfind with position 0 tests for a prefix. "HarvestCoin" is labelled by the two letters
        // after it, "Co", and "Build" by its first two, "Bu". Ore and Orange both show "Or"; only
        // their names differ.
        std::string label = n.rfind("Harvest", 0) == 0 ? n.substr(7, 2) : n.substr(0, 2);
        v.push_back({n + "Cursor", 32, 32, 0.25, 0.45, 0.65, label, false});
    }
    return v;
}

}  // namespace

bool writeIconArt(const std::string& dir) {
    // One fixed page for all icons and the bubble, so additions to looks() have to fit into 512 x
    // 256 too.
    AtlasPage page("icons_0.png", 512, 256);
    json doc;
    json& s = doc["symbols"];
    for (const IconLook& l : looks()) {
        // The painter takes a copy of the row, because the vector from looks() is gone after the
        // loop while the page is still in use.
        page.add(l.name, l.w, l.h, [l](cairo_t* cr) { paintIcon(cr, l); });
        s[l.name] = {{"kind", "bitmap"}, {"region", l.name}};
    }
    // The status bubble: a background clip holding the bubble clip "statusBg".
    page.add("statusBubble", 44, 40, [](cairo_t* cr) {
        cairo_arc(cr, 22, 18, 16, 0, 2 * M_PI);
        cairo_move_to(cr, 16, 31);
        cairo_line_to(cr, 22, 39);
        cairo_line_to(cr, 28, 31);
        cairo_set_source_rgb(cr, 1, 1, 0.92);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.3, 0.25, 0.1);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    // Eight frames make one full sine period, so the clip loops without a jump. The bubble is 2 px
    // up at frame index 2, back at 0 at index 4 and 2 px down at index 6.
    json bob = json::array();
    for (int f = 0; f < 8; ++f)
        bob.push_back({{"children", json::array({{{"region", "statusBubble"},
                                                  {"x", 0},
                                                  {"y", -2 * std::sin(f * M_PI / 4)}}})}});
    s["StatusBubbleClip"] = {{"kind", "clip"}, {"frames", bob}};
    s["BuildingStatusBackground"] = {
        {"kind", "clip"},
        {"frames", json::array({{{"children", json::array({{{"symbol", "StatusBubbleClip"},
                                                            {"name", "statusBg"},
                                                            {"x", 0},
                                                            {"y", 0}}})}}})}};
    // Taken after the last add, so that the entry is made from the complete page.
    doc["pages"] = json::array({page.entry()});
    // A page that cannot be written ends the run here, before icons.json is opened, so an older
    // icons.json stays as it was.
    if (!page.write(dir)) return false;
    std::ofstream out(dir + "/icons.json");
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace dvk::artgen
