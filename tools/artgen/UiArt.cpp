/*
 * Assembles the whole UI library: it paints atlas images with cairo, gathers the symbols of the
 * art parts in one JSON document and writes that as ui.json. Symbols reach the painted images by
 * region name, so the names given to the atlas page and to region() must match. The parts write
 * into one shared "symbols" object, which makes the order of calls matter where a part looks at
 * what is already there. The JSON goes out last, after the icons and both pages, so a failure
 * among those leaves ui.json unwritten.
 */
#include "UiArt.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include "ArenaArt.h"
#include "RaidArt.h"
#include "ActivityArt.h"
#include "GambleArt.h"
#include "QuestArt.h"
#include "QuestSidebarArt.h"
#include "AtlasPage.h"
#include "BuildingClickArt.h"
#include "BattleResultArt.h"
#include "BattleUiArt.h"
#include "ButtonArt.h"
#include "CampaignArt.h"
#include "ConfirmTipArt.h"
#include "CoverArt.h"
#include "FormationArt.h"
#include "EquipmentArt.h"
#include "SmeltArt.h"
#include "TrainingArt.h"
#include "PreBattleFormationArt.h"
#include "ShopArt.h"
#include "ProduceArt.h"
#include "FriendBarArt.h"
#include "HelpHeadArt.h"
#include "MainUiArt.h"
#include "MoveCoverArt.h"
#include "NeighborCardArt.h"
#include "PagerArrowArt.h"
#include "PetBarArt.h"
#include "Placements.h"
#include "PopupArt.h"
#include "TutorialArt.h"

namespace dvk::artgen {

namespace {

// Goes clockwise from the top right corner; cairo joins one arc to the next with a straight line,
// which forms the sides. The radius must not exceed half of the width or height, or the arcs would
// overlap.
void roundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without this, cairo would draw a line from an earlier current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
}

// A parchment-like panel face with a dark frame.
void paintPanelFace(cairo_t* cr, int w, int h) {
    // The stroke of 4 is centred on the path, so an inset of 2 puts its outer edge right on the
    // image's edge, with nothing cut off.
    roundedPath(cr, 2, 2, w - 4, h - 4, 18);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.96, 0.90, 0.75);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.75, 0.55);
    cairo_set_source(cr, g);
    // Keeps the path for the stroke below; a plain fill would clear it.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped once the source
    // is set.
    cairo_pattern_destroy(g);
    cairo_set_source_rgb(cr, 0.36, 0.22, 0.10);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Inner rule.
    roundedPath(cr, 12, 12, w - 24, h - 24, 12);
    cairo_set_source_rgba(cr, 0.36, 0.22, 0.10, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A diamond-shaped emblem for the loading screen.
void paintEmblem(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, w / 2.0, 2);
    cairo_line_to(cr, w - 2, h / 2.0);
    cairo_line_to(cr, w / 2.0, h - 2);
    cairo_line_to(cr, 2, h / 2.0);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95, 0.75, 0.15);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.28, 0.02);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

json loadingScreen() {
    // Eight frames of a spinner of dots around a centre, under the text.
    json frames = json::array();
    const double cx = 512, cy = 330, r = 36;
    for (int f = 0; f < 8; ++f) {
        json children = json::array();
        children.push_back(roundRect(262, 230, 500, 260, 40, 0x1b2233, 3, 0xd0a040));
        children.push_back(region("loadingEmblem", "", 480, 250));
        for (int d = 0; d < 8; ++d) {
            // In the first frame dot 0 is at angle 0, and with each further frame all dots step
            // back by 45 degrees, which is counterclockwise on a screen with y pointing down.
            // Eight steps close the circle, so the last frame leads smoothly into the first.
            double a = (d - f) * std::numbers::pi / 4;
            // The bright dot is "dot0" in all frames: the name follows the dot and not its place
            // on the circle.
            double shade = d == 0 ? 1.0 : 0.35;
            // Each channel is cut to a whole number before it is shifted, so no fraction spills
            // into the next one. At 0.35 the channels become 89, 72 and 22, that is 0x594816.
            std::uint32_t c = static_cast<std::uint32_t>(0xff * shade) << 16 |
                              static_cast<std::uint32_t>(0xd0 * shade) << 8 |
                              static_cast<std::uint32_t>(0x40 * shade);
            json dot = circle(cx + std::cos(a) * r, cy + 60 + std::sin(a) * r, 6, c);
            dot["name"] = "dot" + std::to_string(d);
            children.push_back(dot);
        }
        children.push_back(
            text("loadText", 212, 440, 600, 40, "Loading...", 24, 0xffffff, "center", true));
        frames.push_back({{"children", children}});
    }
    return {{"kind", "clip"}, {"frames", frames}};
}

json panel() {
    json children = json::array();
    children.push_back(region("panelFace", "bg", 0, 0));
    // The title bar starts at y = -18 and so sticks out above the face; the clip's bounds reach
    // above its origin.
    children.push_back(gradientRoundRect(40, -18, 320, 44, 24, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    children.push_back(text("TitleText", 50, -10, 300, 30, "Title", 20, 0xfff0c0, "center", true));
    children.push_back(text("descText", 30, 50, 340, 150, "", 16, 0x3a2410, "left"));
    children.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", 392, 8));
    return {{"kind", "clip"}, {"frames", json::array({{{"children", children}}})}};
}

}  // namespace

bool writeUiArt(const std::string& dir) {
    AtlasPage page("ui_0.png", 512, 512);
    // The painter's size repeats the region's and must change with it; panel() also lays out its
    // children for a face 400 wide.
    page.add("panelFace", 400, 300, [](cairo_t* cr) { paintPanelFace(cr, 400, 300); });
    page.add("loadingEmblem", 64, 64, [](cairo_t* cr) { paintEmblem(cr, 64, 64); });

    json doc;
    // The document gets its own copy of the entry, so images must be added to the page before this
    // line.
    doc["pages"] = json::array({page.entry()});
    // This reference stays good while "pages" grows, since a JSON object keeps its members in
    // place when another one changes.
    json& s = doc["symbols"];
    s["dvk.gameUI.AreaLoadingScreen"] = loadingScreen();
    addButtonArt(s);
    addConfirmTipArt(s);
    s["dvk.gameUI.Panel"] = panel();
    s["dvk.gameUI.PanelFace"] = {{"kind", "bitmap"}, {"region", "panelFace"}};
    addCoverUiArt(s);
    addMoveCoverArt(s);
    addPagerArrowArt(s);
    addPopupArt(s);
    addTutorialArt(s);
    addBuildingClickArt(s);
    addMainUiArt(s);
    addPetBarArt(s);
    addFriendBarArt(s);
    addNeighborCardArt(s);
    addHelpHeadArt(s);
    addBattleUiArt(s);
    addBattleResultArt(s);
    addArenaArt(s);
    addRaidArt(s);
    addQuestArt(s);
    addFormationArt(s);
    addEquipmentArt(s);
    addSmeltArt(s);
    addTrainingArt(s);
    addPreBattleFormationArt(s);
    addShopArt(s);
    addQuestSidebarArt(s);
    if (!writeFormationIcons(dir)) return false;
    addCampaignArt(s);
    addProduceArt(s);
    addActivityArt(s);
    addGambleArt(s);
    // Adds the prompt only if no part above has done so, hence its place after them.
    addSoldierNoticeArt(s);
    AtlasPage activityPage("ui_1.png", 1024, 512);
    addGiftBagBitmaps(activityPage, s);
    if (!activityPage.write(dir)) return false;
    // Taken after the bitmaps were added, for the same reason as the first page's entry.
    doc["pages"].push_back(activityPage.entry());

    if (!page.write(dir)) return false;
    std::ofstream out(dir + "/ui.json");
    // Without indentation: the program reads this library before its shell
    // starts, and half of an indented text is blanks.
    out << doc.dump() << "\n";
    return static_cast<bool>(out);
}

}  // namespace dvk::artgen
