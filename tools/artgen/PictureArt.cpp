#include "PictureArt.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <string>

namespace dvk::artgen {

namespace {

constexpr int kSize = 64;

// A rounded tile in the kind's colour with the key written across it.
bool writeTile(const std::filesystem::path& path, const std::string& label, double r, double g,
               double b, int w = kSize, int h = kSize) {
    std::filesystem::create_directories(path.parent_path());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    const double rad = 10;
    cairo_new_sub_path(cr);
    cairo_arc(cr, w - rad - 2, rad + 2, rad, -M_PI / 2, 0);
    cairo_arc(cr, w - rad - 2, h - rad - 2, rad, 0, M_PI / 2);
    cairo_arc(cr, rad + 2, h - rad - 2, rad, M_PI / 2, M_PI);
    cairo_arc(cr, rad + 2, rad + 2, rad, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = 14;
    cairo_text_extents_t ext;
    do {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, label.c_str(), &ext);
        size -= 1;
    } while (ext.width > w - 8 && size > 5);
    cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, (h - ext.height) / 2 - ext.y_bearing);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, label.c_str());
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(s, path.string().c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

bool writePictureArt(const std::string& dir, const std::string& databasePath) {
    pugi::xml_document doc;
    if (!doc.load_file(databasePath.c_str())) {
        std::fprintf(stderr, "dvk_artgen: cannot read the database %s\n", databasePath.c_str());
        return false;
    }
    const std::filesystem::path out(dir);
    std::set<std::string> done;
    bool ok = true;
    auto tile = [&](const std::filesystem::path& rel, const std::string& label, double r, double g,
                    double b, int w = kSize, int h = kSize) {
        if (!done.insert(rel.string()).second) return;
        ok = writeTile(out / rel, label, r, g, b, w, h) && ok;
    };
    for (pugi::xpath_node n : doc.select_nodes("//Pet[@base_cache_key]")) {
        std::string key = n.node().attribute("base_cache_key").as_string();
        tile(std::filesystem::path("icon/pet") / (key + ".png"), key, 0.85, 0.45, 0.2);
        // The formation screens' picture of the kind (pet_assets_url as ".png").
        tile(std::filesystem::path("pet") / (key + ".png"), key, 0.75, 0.35, 0.3);
        // The formation editor's pet list (getPetAssectUrl).
        tile(std::filesystem::path("pets") / (key + ".png"), key, 0.75, 0.35, 0.3);
        // The equipment screen's picture of the selected pet.
        tile(std::filesystem::path("equipment/pets") / (key + ".png"), key, 0.6, 0.4, 0.5);
        // The recruit screen's large picture of the selected pet.
        tile(std::filesystem::path("industry") / (key + ".png"), key, 0.5, 0.3, 0.6, 96, 96);
    }
    // The recruit cells' badge of an owned pet, one per language code.
    for (const char* lang : {"en", "cn", "zh_CN", "zh_TW"})
        tile(std::filesystem::path("industry") / (std::string("has_owned_") + lang + ".png"),
             "owned", 0.2, 0.6, 0.25, 56, 22);
    // The production cells' product pictures (industryIcon_assets_url).
    for (pugi::xpath_node n : doc.select_nodes("//Product[@name]")) {
        std::string name = n.node().attribute("name").as_string();
        tile(std::filesystem::path("icon/industry") / (name + ".png"), name, 0.3, 0.6, 0.35);
    }
    // The finish-now screen's pictures of a pet upgrade and of coins.
    for (pugi::xpath_node n : doc.select_nodes("//PetUpgrade[@name]")) {
        std::string name = n.node().attribute("name").as_string();
        tile(std::filesystem::path("icon/industry") / (name + ".png"), name, 0.6, 0.45, 0.2);
    }
    tile("gift/coin.png", "coin", 0.9, 0.75, 0.2);
    // The upgrade screen: the shop pictures of the buildings and the plus
    // of what a level brings.
    for (pugi::xpath_node n : doc.select_nodes("//Building[@base_cache_key]")) {
        std::string key = n.node().attribute("base_cache_key").as_string();
        tile(std::filesystem::path("shop/building") / (key + ".png"), key, 0.55, 0.45, 0.3);
    }
    tile("icon/jiahao.png", "+", 0.2, 0.6, 0.2, 20, 20);
    // The office cells' pictures: an open office and a hired clerk.
    tile("icon/job/askpeople.png", "?", 0.7, 0.6, 0.4, 48, 48);
    tile("npcs/yisi.png", "clerk", 0.4, 0.6, 0.7, 48, 48);
    // The tech screen's pictures, learnt and not.
    for (pugi::xpath_node n : doc.select_nodes("//Tech[@id]")) {
        const std::string id = n.node().attribute("id").as_string();
        tile(std::filesystem::path("tech") / ("tech" + id + ".png"), "T" + id, 0.3, 0.5, 0.85);
        tile(std::filesystem::path("tech") / ("tech" + id + "_disable.png"), "T" + id, 0.5, 0.5,
             0.5);
    }
    for (pugi::xpath_node n : doc.select_nodes("//Item[@base_cache_key]")) {
        std::string key = n.node().attribute("base_cache_key").as_string();
        tile(std::filesystem::path("item") / (key + ".png"), key, 0.3, 0.55, 0.85);
    }
    tile("item/HorseTicket.png", "ticket", 0.3, 0.55, 0.85);
    // The numbered icons: a level badge for every level, and the gift bag
    // of the activity row (icon 100).
    for (pugi::xpath_node n : doc.select_nodes("//Level[@id]")) {
        const std::string level = n.node().attribute("id").as_string();
        tile(std::filesystem::path("icon") / (level + ".png"), "Lv " + level, 0.85, 0.65, 0.2);
    }
    tile("icon/100.png", "Gift", 0.8, 0.3, 0.45);
    // The pet-unlocked notice's title, one per language.
    for (const char* language : {"en", "zh_CN", "zh_TW", "cn"})
        tile(std::filesystem::path("icon") / (std::string("unlockpet_") + language + ".png"),
             "New pet!", 0.9, 0.7, 0.15);
    // The gift panel's pictures of coins and essence.
    // The newbie bag's pet badge and its banner picture.
    tile("icon/gongzhu.png", "pet", 0.9, 0.5, 0.6);
    tile("icon/100_img.png", "Newbie", 0.85, 0.35, 0.3);
    tile("gift/coin2.png", "coin", 0.95, 0.8, 0.2);
    tile("gift/essence2.png", "essence", 0.6, 0.35, 0.85);
    // The quest givers' pictures of the speech dialog.
    tile("npcs/Quest_npc1.png", "npc1", 0.85, 0.6, 0.45);
    tile("npcs/Quest_npc2.png", "npc2", 0.45, 0.6, 0.85);
    // The props' shop pictures (quest rewards of type Prop).
    for (pugi::xpath_node n : doc.select_nodes("//Prop[@base_cache_key]")) {
        const std::string key = n.node().attribute("base_cache_key").as_string();
        tile(std::filesystem::path("shop/prop") / (key + ".png"), key, 0.5, 0.7, 0.4);
    }
    // The raid levels' pictures ("raid_" and the level id).
    for (pugi::xpath_node n : doc.select_nodes("//RaidLevel[@id]")) {
        const std::string id = n.node().attribute("id").as_string();
        tile(std::filesystem::path("raid") / ("raid_" + id + ".png"), "Lv" + id, 0.6, 0.25, 0.2);
    }
    // The reward pictures of items by their type (the gift folder).
    for (pugi::xpath_node n : doc.select_nodes("//Item[@type]")) {
        const std::string type = n.node().attribute("type").as_string();
        tile(std::filesystem::path("gift") / (type + ".png"), type, 0.9, 0.7, 0.25);
    }
    for (pugi::xpath_node n : doc.select_nodes("//Skill[@base_cache_key]")) {
        std::string key = n.node().attribute("base_cache_key").as_string();
        tile(std::filesystem::path("skill") / (key + ".png"), key, 0.55, 0.3, 0.8);
    }
    for (pugi::xpath_node n : doc.select_nodes("//Equipment[@id]")) {
        std::string id = n.node().attribute("id").as_string();
        for (int q = 1; q <= 5; ++q) {
            std::string key = id + "_" + std::to_string(q);
            // brighter with the quality
            tile(std::filesystem::path("equipment") / (key + ".png"), key, 0.25 + 0.12 * q,
                 0.45 + 0.08 * q, 0.25);
        }
    }
    // The build shop: its tab pictures and a picture of every offer's
    // record (pets use their icons above).
    for (int tab = 1; tab <= 5; ++tab)
        tile("shop/tab_" + std::to_string(tab) + ".png", "Tab " + std::to_string(tab), 0.35,
             0.6, 0.35);
    const struct {
        const char* record;
        const char* folder;
        double r, g, b;
    } shopKinds[] = {{"Building", "shop/building/", 0.7, 0.5, 0.3},
                     {"Prop", "shop/prop/", 0.35, 0.65, 0.4},
                     {"Item", "shop/", 0.3, 0.55, 0.85}};
    for (const auto& kind : shopKinds) {
        const std::string path = std::string("//") + kind.record + "[@base_cache_key]";
        for (pugi::xpath_node n : doc.select_nodes(path.c_str())) {
            std::string key = n.node().attribute("base_cache_key").as_string();
            tile(std::string(kind.folder) + key + ".png", key, kind.r, kind.g, kind.b);
        }
    }
    tile("shop/expandMap/exm2.png", "land", 0.55, 0.45, 0.25);
    return ok;
}

}  // namespace dvk::artgen
