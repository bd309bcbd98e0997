/*
 * Paints three textures with cairo into regions of one atlas page and describes them as bitmap
 * symbols in map.json. The region names given to page.add are the link between the two: a symbol
 * whose "region" differs from them has no picture. addCoverMapArt adds its own symbols to the same
 * object before it is written.
 */
#include "MapArt.h"

#include <cairo.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AtlasPage.h"
#include "CoverArt.h"

namespace dvk::artgen {

namespace {

using json = nlohmann::json;

// A small deterministic noise, so the textures are the same on every build.
std::uint32_t noise(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so the large products are well defined and a
    // negative coordinate would be too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Grass: green cells of slightly varied shade.
void paintGrass(cairo_t* cr, int size) {
    for (int y = 0; y < size; y += 2)
        for (int x = 0; x < size; x += 2) {
            // The cast to int comes before the subtraction, which would otherwise wrap below zero.
            // The result is -12 to 11 colour steps, so green (0x8A, 138) varies from 126 to 149
            // while red and blue move less.
            const double n = (static_cast<int>(noise(x, y, 1) % 24) - 12) / 255.0;
            cairo_set_source_rgb(cr, 0x4E / 255.0 + n / 2, 0x8A / 255.0 + n, 0x2E / 255.0 + n / 3);
            cairo_rectangle(cr, x, y, 2, 2);
            cairo_fill(cr);
        }
}

// A lighter pattern over the grass: scattered pale blades.
void paintGrassCover(cairo_t* cr, int size) {
    for (int i = 0; i < 90; ++i) {
        const double x = noise(i, 0, 2) % size, y = noise(i, 1, 2) % size;
        const double a = (0x30 + noise(i, 2, 2) % 0x40) / 255.0;
        cairo_set_source_rgba(cr, 0x9C / 255.0, 0xCB / 255.0, 0x5A / 255.0, a);
        cairo_rectangle(cr, x, y, 3, 1);
        cairo_fill(cr);
    }
}

// The land not yet bought: dark, with diagonal hatching.
void paintExpansionMask(cairo_t* cr, int size) {
    cairo_set_source_rgba(cr, 0x20 / 255.0, 0x30 / 255.0, 0x18 / 255.0, 0.75);
    // cairo_paint fills all of the current clip and not a square of `size`, so the extent comes
    // from the context.
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 0x30 / 255.0, 0x4A / 255.0, 0x22 / 255.0, 0.75);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, size, size);
    cairo_stroke(cr);
}

}  // namespace

bool writeMapArt(const std::string& dir) {
    AtlasPage page("map_0.png", 256, 256);
    page.add("gameBackGround", 64, 64, [](cairo_t* cr) { paintGrass(cr, 64); });
    page.add("bgCover", 128, 128, [](cairo_t* cr) { paintGrassCover(cr, 128); });
    page.add("expansionMask", 32, 32, [](cairo_t* cr) { paintExpansionMask(cr, 32); });

    json doc;
    doc["pages"] = json::array({page.entry()});
    json& s = doc["symbols"];
    s["GameBackGround"] = {{"kind", "bitmap"}, {"region", "gameBackGround"}};
    s["BgCoverClass"] = {{"kind", "bitmap"}, {"region", "bgCover"}};
    s["ExpansionMask"] = {{"kind", "bitmap"}, {"region", "expansionMask"}};
    addCoverMapArt(s);

    // The page goes first, so a failed image leaves map.json unwritten.
    if (!page.write(dir)) return false;
    std::ofstream out(dir + "/map.json");
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace dvk::artgen
