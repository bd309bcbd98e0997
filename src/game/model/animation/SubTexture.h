#pragma once
// One region of a sheet image as an atlas document's `SubTexture` element
// gives it, filled by attribute name; `bitmapkey` is the `imagePath` of the
// atlas that holds it. The effect atlases and the digit atlases share the
// element, and this reader.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/FieldTable.h"
#include "runtime/display/Geometry.h"

namespace pugi {
class xml_node;
}

namespace dvk {

struct SubTexture {
    static constexpr const char* kClassName = "SubTexture";

    std::string bitmapkey;
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t frameX = 0;
    std::int32_t frameY = 0;
    std::int32_t frameWidth = 0;
    std::int32_t frameHeight = 0;

    // The region in the sheet image.
    Rect region() const { return {double(x), double(y), double(width), double(height)}; }
    // The size of the whole frame: frameWidth x frameHeight when above 0,
    // else the region's own size.
    std::int32_t fullWidth() const { return frameWidth > 0 ? frameWidth : width; }
    std::int32_t fullHeight() const { return frameHeight > 0 ? frameHeight : height; }

    static const FieldTable<SubTexture>& fields();
};

// The `SubTexture` children of `parent`, in document order, each made with
// `bitmapkey` and then filled from its attributes (an attribute that names
// no field is skipped with a line in the silent log).
std::vector<SubTexture> readSubTextures(const pugi::xml_node& parent, const std::string& bitmapkey);

}  // namespace dvk
