/*
 * Draws the digits and signs with cairo into three PNG strips and writes an XML description of the
 * cells beside each one. writeDigitArt() creates the folder first, then hands each look to
 * writeAtlas(). The look's suffix goes into the PNG name, the XML name and the imagePath inside
 * the XML, and these must agree for the pair to be matched.
 */
#include "DigitArt.h"

#include <cairo.h>

#include <filesystem>
#include <fstream>

namespace dvk::artgen {

namespace {

struct AtlasLook {
    const char* suffix;
    int cellWidth, cellHeight;
    double r, g, b;  // glyph colour; each atlas its own so they can be told apart
};

bool writeAtlas(const std::filesystem::path& dir, const AtlasLook& look) {
    const std::string chars = "0123456789+-";
    // Twelve characters give twelve cells, so the first look's strip is 216 by 24.
    const int w = look.cellWidth * static_cast<int>(chars.size());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, look.cellHeight);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, look.cellHeight * 0.85);
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"NumberSource" +
        std::string(look.suffix) + ".png\">\n";
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const double x0 = static_cast<double>(i) * look.cellWidth;
        const char text[2] = {chars[i], 0};
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text, &ext);
        // Centres the ink, not the advance width. In an 18 wide cell, ink 10 wide with a bearing
        // of 1 puts the origin at x0 + 3 and the ink at x0 + 4.
        const double x = x0 + (look.cellWidth - ext.width) / 2 - ext.x_bearing;
        const double y = (look.cellHeight - ext.height) / 2 - ext.y_bearing;
        // a dark outline under the coloured glyph
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_set_line_width(cr, 3);
        // Keeps the path for the fill below, which covers the inner half of the 3 wide stroke and
        // leaves 1.5 pixels of outline.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, look.r, look.g, look.b);
        cairo_fill(cr);
        xml += "  <SubTexture name=\"" + std::string(text) + "\" x=\"" +
               std::to_string(static_cast<int>(x0)) + "\" y=\"0\" width=\"" +
               std::to_string(look.cellWidth) + "\" height=\"" + std::to_string(look.cellHeight) +
               "\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    // The surface outlives its context and is released after the PNG is written.
    cairo_destroy(cr);
    const std::string png = (dir / ("NumberSource" + std::string(look.suffix) + ".png")).string();
    bool ok = cairo_surface_write_to_png(s, png.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    std::ofstream out(dir / ("NumberSourceXmlClass" + std::string(look.suffix) + ".xml"));
    out << xml;
    return ok && static_cast<bool>(out);
}

}  // namespace

bool writeDigitArt(const std::string& dir) {
    const std::filesystem::path out = std::filesystem::path(dir) / "digits";
    std::filesystem::create_directories(out);
    const AtlasLook looks[] = {
        {"", 18, 24, 1.0, 0.85, 0.2},   // formation order numbers
        {"1", 20, 26, 1.0, 0.3, 0.25},  // damage and pet cells
        {"2", 22, 28, 0.35, 0.9, 0.4},  // other attacks and loot
    };
    bool ok = true;
    // The call stands before ok, so a failed atlas does not keep the later ones from being
    // written.
    for (const auto& look : looks) ok = writeAtlas(out, look) && ok;
    return ok;
}

}  // namespace dvk::artgen
