/*
 * Reads the regions of a sheet image from an atlas document: readSubTextures makes one record per
 * element and fills it through the field table.
 */
#include "game/model/animation/SubTexture.h"

#include <pugixml.hpp>

#include "game/model/UserHelp.h"

namespace dvk {

const FieldTable<SubTexture>& SubTexture::fields() {
    static const FieldTable<SubTexture> table = [] {
        FieldTable<SubTexture> t;
        t.field("bitmapkey", &SubTexture::bitmapkey);
        t.field("name", &SubTexture::name);
        t.field("x", &SubTexture::x);
        t.field("y", &SubTexture::y);
        t.field("width", &SubTexture::width);
        t.field("height", &SubTexture::height);
        t.field("frameX", &SubTexture::frameX);
        t.field("frameY", &SubTexture::frameY);
        // Stays 0 when the element has no such attribute, and fullWidth() then falls back to
        // `width`: 40 with frame 0 gives 40, with frame 64 gives 64.
        t.field("frameWidth", &SubTexture::frameWidth);
        t.field("frameHeight", &SubTexture::frameHeight);
        return t;
    }();
    return table;
}

std::vector<SubTexture> readSubTextures(const pugi::xml_node& parent,
                                        const std::string& bitmapkey) {
    std::vector<SubTexture> out;
    for (pugi::xml_node element : parent.children("SubTexture")) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // storage.
        SubTexture& region = out.emplace_back();
        region.bitmapkey = bitmapkey;
        applyAttributes(region, element);
    }
    return out;
}

}  // namespace dvk
