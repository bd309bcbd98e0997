/*
 * Builds JSON symbol descriptions for the quest screens and draws the PNG pictures that go with
 * them. Small builders return one clip each, and addQuestArt files the results under library
 * names. Clips refer to one another only by those names, through symbol(), so a key in addQuestArt
 * and the name used in a placement must change together. writeQuestPictures is independent of that
 * table: it draws with cairo and writes files below a directory. Nothing is shared between calls
 * except the JSON object passed in.
 */
#include "QuestArt.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr std::uint32_t kInk = 0x4a2a10;

// The field is 8 taller than the font size, so a size 15 label takes 23 units of height; allow for
// that when stacking labels.
json label(const std::string& name, double x, double y, double w, double size,
           std::uint32_t colour = kInk, const std::string& align = "left", bool bold = false) {
    return text(name, x, y, w, size + 8, "", size, colour, align, bold);
}

// text() takes no wrapping argument here, so both flags are set afterwards in the "text" object of
// its result. Unlike label, the caller gives the height, since it depends on the number of lines
// expected.
json wrapped(const std::string& name, double x, double y, double w, double h, double size) {
    json t = text(name, x, y, w, h, "", size, kInk, "left");
    t["text"]["wrap"] = true;
    t["text"]["multiline"] = true;
    return t;
}

// A clip with no children of its own, placed wherever a picture is to go. One definition serves
// the giver, the tabs, the task icons and the rewards, because each placement has its own instance
// name and position.
json holder() {
    return stillClip(json::array());
}

// A button of two looks (up, over); both caption fields stand in the same
// place, since the quest screen writes one and the accept dialog the other.
json button(double w, double h, std::uint32_t top, std::uint32_t bottom, std::uint32_t over) {
    // Only the upper gradient colour differs between the two frames. The corner radius of h / 2
    // gives round ends, and the 26-high caption is centred: at height 48 it starts at 11.
    json frames = json::array();
    const std::uint32_t tops[] = {top, over};
    for (std::uint32_t face : tops) {
        json c = json::array();
        c.push_back(gradientRoundRect(0, 0, w, h, h / 2, face, bottom, 2, 0x2a1a08));
        for (const char* caption : {"ButtonText", "Text_friends"})
            c.push_back(
                text(caption, 4, (h - 26) / 2, w - 8, 26, "", 18, 0xffffff, "center", true));
        // The double braces make an object with the single key "children"; single braces would
        // push a two-element array instead.
        frames.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 760 by 480: the tabs down the left, the giver's picture beside them, the
// speech, three task lines with their icons, four reward slots and the
// main button along the bottom.
json questScreen() {
    constexpr double W = 760, H = 480;
    json c = json::array();
    // Children are listed back to front, so plates come before what lies on them. The dark plate
    // shows as a 6-wide rim around the face, and the radii 30 and 24 differ by the same 6 to keep
    // the rim even at the corners.
    c.push_back(roundRect(0, 0, W, H, 30, 0x3a2410));
    c.push_back(gradientRoundRect(6, 6, W - 12, H - 12, 24, 0xf6e8c4, 0xdcc08a, 2, 0x8a5a24));
    c.push_back(gradientRoundRect((W - 300) / 2, 10, 300, 40, 20, 0xa0502a, 0x5a2408, 2, 0x2a1004));
    c.push_back(
        text("TitleText", (W - 300) / 2 + 10, 16, 280, 30, "", 20, 0xfff0c0, "center", true));
    c.push_back(symbol("dvk.gameUI.closeSkin", "CloseButton", W - 46, 12));
    c.push_back(roundRect(16, 60, 182, 340, 12, 0xeed8a8, 1, 0xb08a50));
    c.push_back(symbol("dvk.gameUI.QuestHolder", "QuestTabContainer", 22, 66));
    c.push_back(roundRect(206, 60, 160, 200, 12, 0xfaf0d8, 1, 0xc0a070));
    c.push_back(symbol("dvk.gameUI.QuestHolder", "NpcImage", 254, 120));
    c.push_back(wrapped("Text_hint", 380, 62, 360, 56, 15));
    c.push_back(wrapped("Text_describe", 210, 270, 152, 120, 13));
    c.push_back(roundRect(378, 124, 366, 150, 12, 0xfaf0d8, 1, 0xc0a070));
    // Rows are 46 apart, at 132, 178 and 224; the last icon box ends at 262, inside the panel that
    // ends at 274. Names count from 1, so the first row holds "icon1" and "ConditionText_1".
    for (int i = 0; i < 3; ++i) {
        const double y = 132 + i * 46;
        c.push_back(roundRect(386, y, 38, 38, 8, 0xe8d4a4, 1, 0xb08a50));
        c.push_back(symbol("dvk.gameUI.QuestHolder", "icon" + std::to_string(i + 1), 388, y + 2));
        c.push_back(wrapped("ConditionText_" + std::to_string(i + 1), 432, y + 8, 304, 30, 15));
    }
    c.push_back(label("RewardText", 380, 282, 200, 16, 0x7a3a10, "left", true));
    // Slots are 80 wide with gaps of 8, at 386, 474, 562 and 650. The last ends at 730, within the
    // 760-wide screen, and a fifth would not fit.
    for (int s = 0; s < 4; ++s) {
        const double x = 386 + s * 88;
        c.push_back(roundRect(x, 306, 80, 80, 10, 0xfaf0d8, 1, 0xc0a070));
        c.push_back(
            symbol("dvk.gameUI.QuestHolder", "rewardIcon" + std::to_string(s + 1), x + 22, 316));
        c.push_back(
            label("RewardText_" + std::to_string(s + 1), x, 356, 80, 15, 0x2f6a1c, "center", true));
    }
    // The 180 here is the button width given to QuestOkButton in addQuestArt; change both together
    // or the button leaves the centre.
    c.push_back(symbol("dvk.gameUI.QuestOkButton", "Button_accept", (W - 180) / 2, 412));
    return stillClip(std::move(c));
}

// 170 by 40: frame 1 normal, frame 2 selected or under the pointer; the
// tick on the right while the quest is complete.
json questTab() {
    json frames = json::array();
    for (int i = 0; i < 2; ++i) {
        json c = json::array();
        c.push_back(gradientRoundRect(0, 0, 170, 40, 14, i ? 0xffd27a : 0xf4e2b8,
                                      i ? 0xd08a2a : 0xd8bc84, 2, 0x8a5a24));
        // The caption ends at 138, just short of the tick at 140. The tick is 24 across, so
        // placing it at y 8 centres it in the 40-high tab.
        c.push_back(label("ButtonText", 8, 10, 130, 14, i ? 0x3a1a04 : kInk, "left", true));
        c.push_back(symbol("dvk.gameUI.QuestTick", "okIcon", 140, 8));
        frames.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

json tick() {
    json c = json::array();
    c.push_back(circle(12, 12, 12, 0x3a9a2a, 2, 0x1a5a10));
    c.push_back(
        polygon(json::array({json::array({6, 12}), json::array({10, 17}), json::array({18, 7}),
                             json::array({19, 9}), json::array({10, 20}), json::array({5, 14})}),
                0xffffff));
    return stillClip(std::move(c));
}

// 360 by 30: a task of the accept dialog with its progress, its done mark
// and its link.
json taskPanel() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 360, 30, 8, 0xfaf0d8, 1, 0xc0a070));
    // Built with text() rather than label() so that the object can be given the multiline flag
    // before it is added.
    json detail = text("Text_taskDetail", 8, 5, 220, 22, "", 13, kInk, "left");
    detail["text"]["multiline"] = true;
    c.push_back(detail);
    c.push_back(text("Text_progress", 230, 5, 60, 22, "0/0", 14, 0x2f6a1c, "center", true));
    // The tick and the link button overlap here. The link is 64 wide, so it ends at 356, inside
    // the 360-wide row.
    c.push_back(symbol("dvk.gameUI.QuestTick", "Image_finish", 296, 3));
    c.push_back(symbol("dvk.gameUI.QuestLinkButton", "linkBtn", 292, 3));
    return stillClip(std::move(c));
}

json linkButton() {
    json frames = json::array();
    for (std::uint32_t face : {0x4a90d0u, 0x6ab0f0u}) {
        json c = json::array();
        c.push_back(gradientRoundRect(0, 0, 64, 24, 12, face, 0x1a4a8a, 1, 0x0a2a5a));
        c.push_back(text("ButtonText", 2, 3, 60, 20, "", 12, 0xffffff, "center", true));
        frames.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 460 by 300: the banner; the "quest complete" picture centres on
// "popUpIcon", the reward row stands along the bottom.
json finishedPopup() {
    constexpr double W = 460, H = 300;
    json c = json::array();
    c.push_back(roundRect(0, 0, W, H, 40, 0x5a3410));
    c.push_back(gradientRoundRect(6, 6, W - 12, H - 12, 34, 0xfff4c8, 0xf0c860, 2, 0xa06a20));
    // Twelve thin rays, 30 degrees apart, fan out from (230, 100). Each is a triangle reaching
    // 0.08 radians to either side of its angle, on an ellipse of radii 200 and 90, so the rays
    // stay within the 460 by 300 banner.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        c.push_back(polygon(
            json::array(
                {json::array({W / 2, 100}),
                 json::array({W / 2 + 200 * std::cos(a - 0.08), 100 + 90 * std::sin(a - 0.08)}),
                 json::array({W / 2 + 200 * std::cos(a + 0.08), 100 + 90 * std::sin(a + 0.08)})}),
            0xffe8a0));
    }
    c.push_back(symbol("dvk.gameUI.QuestHolder", "popUpIcon", W / 2, 96));
    c.push_back(roundRect(40, H - 100, W - 80, 86, 16, 0xfaf0d8, 1, 0xc0a070));
    c.push_back(symbol("dvk.gameUI.closeSkin", "CloseButton", W - 50, 14));
    return stillClip(std::move(c));
}

// 70 by 80: one reward; the icon centres on "iconContainer" 20 below its top.
json rewardPanel() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 70, 80, 10, 0xfff8e4, 1, 0xc0a070));
    c.push_back(symbol("dvk.gameUI.QuestHolder", "iconContainer", 35, 0));
    c.push_back(label("Text_rewardDetail", 0, 54, 70, 15, 0x2f6a1c, "center", true));
    return stillClip(std::move(c));
}

// 24 frames round the origin: a burst that grows, then "LEVEL UP!".
json levelUpEffect() {
    json frames = json::array();
    for (int f = 1; f <= 24; ++f) {
        // t runs from 1/24 to 1. The outer radius grows from about 47 in frame 1 to its full 150
        // in frame 15, where t * 1.6 reaches 1, and then holds.
        const double t = f / 24.0;
        const double r = 40 + 110 * std::min(1.0, t * 1.6);
        json c = json::array();
        json star = json::array();
        // Sixteen points alternate between the full radius and 0.55 of it, which makes eight
        // spikes. Adding t to the angle turns the star by nearly one radian over the clip, and the
        // 0.7 flattens it vertically.
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8 + t;
            const double rr = i % 2 ? r * 0.55 : r;
            star.push_back(json::array({rr * std::cos(a), rr * std::sin(a) * 0.7}));
        }
        c.push_back(polygon(star, 0xffd040, 3, 0xb06a10));
        c.push_back(circle(0, 0, r * 0.42, 0xfff4b0, 2, 0xd09020));
        // The caption is in every frame and reaches its full size of 40 at frame 12, before the
        // burst stops growing. The field's top and height both follow the size, so it stays
        // centred on the origin.
        const double size = 18 + 22 * std::min(1.0, t * 2);
        c.push_back(text("label", -150, -size / 2 - 6, 300, size + 12, "LEVEL UP!", size, 0xa02a10,
                         "center", true));
        frames.push_back({{"children", c}});
    }
    // This clip is marked to play, unlike the two-frame buttons and tabs.
    return {{"kind", "clip"}, {"play", true}, {"frames", frames}};
}

// 420 by 260: the arena rank notice: the rank line, the first reward's icon
// with its count and the second count.
json arenaNotice() {
    constexpr double W = 420, H = 260;
    json c = json::array();
    c.push_back(roundRect(0, 0, W, H, 30, 0x2a2a4a));
    c.push_back(gradientRoundRect(6, 6, W - 12, H - 12, 24, 0xe8ecff, 0xb8c0e8, 2, 0x4a5a9a));
    c.push_back(symbol("dvk.gameUI.closeSkin", "CloseButton", W - 46, 12));
    c.push_back(text("t1", 30, 30, W - 80, 34, "", 22, 0x1a2a6a, "center", true));
    c.push_back(roundRect(60, 90, 130, 120, 14, 0xf8f8ff, 1, 0x8a9ac8));
    c.push_back(symbol("dvk.gameUI.QuestHolder", "iconContainer", 100, 104));
    c.push_back(label("t2", 60, 176, 130, 18, 0x2f6a1c, "center", true));
    c.push_back(roundRect(230, 90, 130, 120, 14, 0xf8f8ff, 1, 0x8a9ac8));
    c.push_back(circle(295, 135, 26, 0xf0c040, 2, 0xa07010));
    c.push_back(label("t3", 230, 176, 130, 18, 0x2f6a1c, "center", true));
    return stillClip(std::move(c));
}

// Draws a rounded plate with a centred caption and returns whether the PNG was written. A
// directory that can't be created throws instead of returning false. Cairo hands back error
// objects rather than null, so a failed surface passes through the drawing calls and shows up in
// the final status.
bool writePicture(const std::filesystem::path& path, int w, int h, const std::string& caption,
                  double r, double g, double b) {
    std::filesystem::create_directories(path.parent_path());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    const double rad = std::min(w, h) / 4.0;
    cairo_new_sub_path(cr);
    // Each arc is joined to the one before by a straight line, which draws the edges. The inset of
    // 2 leaves room for the outer half of the 3-wide outline.
    cairo_arc(cr, w - rad - 2, rad + 2, rad, -M_PI / 2, 0);
    cairo_arc(cr, w - rad - 2, h - rad - 2, rad, 0, M_PI / 2);
    cairo_arc(cr, rad + 2, h - rad - 2, rad, M_PI / 2, M_PI);
    cairo_arc(cr, rad + 2, rad + 2, rad, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, r, g, b);
    // Keeps the path for the outline below; a plain fill would clear it.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.2, 0.1, 0.02);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = h * 0.45;
    cairo_text_extents_t ext;
    // Starts at 0.45 of the height, 36 for an 80-high banner, and steps down by 1 until the
    // caption leaves 16 pixels of width free or the size nears 5. The decrement comes after
    // measuring, so cairo's current font size still matches ext when the text is drawn.
    do {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, caption.c_str(), &ext);
        size -= 1;
    } while (ext.width > w - 16 && size > 5);
    // The position given is the text's origin on the baseline, not the corner of its ink, so the
    // bearings are subtracted to centre what is visible.
    cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, (h - ext.height) / 2 - ext.y_bearing);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, caption.c_str());
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, path.string().c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

// Assignment replaces an entry that already has the same key. The order of these lines is free, as
// no builder reads the table. The screens also place "dvk.gameUI.closeSkin", which is not among
// the keys set here.
void addQuestArt(json& symbols) {
    symbols["dvk.gameUI.QuestDialogPopup2"] = questScreen();
    symbols["dvk.gameUI.QuestTab"] = questTab();
    symbols["dvk.gameUI.QuestTick"] = tick();
    symbols["dvk.gameUI.QuestHolder"] = holder();
    symbols["dvk.gameUI.QuestOkButton"] = button(180, 48, 0x6fc04a, 0x2f7a1c, 0x8ad860);
    symbols["dvk.gameUI.QuestLinkButton"] = linkButton();
    symbols["dvk.gameUI.Task_Panel"] = taskPanel();
    symbols["dvk.gameUI.QuestFinishedPopup"] = finishedPopup();
    symbols["dvk.gameUI.Reward_Panel"] = rewardPanel();
    symbols["LevelUpEffect"] = levelUpEffect();
    symbols["dvk.gameUI.ArenaRankRewardPopup"] = arenaNotice();
}

bool writeQuestPictures(const std::string& dir) {
    const std::filesystem::path out(dir);
    bool ok = true;
    const std::pair<const char*, const char*> banners[] = {{"en", "Quest complete!"},
                                                           {"cn", "Quest complete!"},
                                                           {"zh_CN", "Quest complete!"},
                                                           {"zh_TW", "Quest complete!"}};
    // The call stands before "&& ok" so that one failure doesn't stop the remaining pictures from
    // being written; the other order would skip them.
    for (const auto& [language, caption] : banners)
        ok = writePicture(out / "icon" / (std::string("quest_complete_") + language + ".png"), 320,
                          80, caption, 0.85, 0.45, 0.1) &&
             ok;
    const std::pair<const char*, const char*> icons[] = {{"q_farm", "Farm"},  {"q_pve", "Fight"},
                                                         {"q_ore", "Ore"},    {"t_farm", "Farm"},
                                                         {"t_battle", "War"}, {"t_ore", "Ore"}};
    for (const auto& [icon, caption] : icons)
        ok = writePicture(out / "quest" / (std::string(icon) + ".png"), 48, 48, caption, 0.3, 0.55,
                          0.3) &&
             ok;
    return ok;
}

}  // namespace dvk::artgen
