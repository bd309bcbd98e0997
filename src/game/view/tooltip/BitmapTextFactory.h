#pragma once
// Numbers drawn from digit atlases rather than a font: one glyph picture per
// character copied side by side into a new transparent bitmap. Glyphs
// advance by the cell width less 2 pixels, the right-hand glyph winning
// where they overlap.

#include <map>
#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class BitmapTextFactory {
public:
    static constexpr const char* TYPE = "type";
    static constexpr const char* TYPE1 = "type1";
    static constexpr const char* TYPE2 = "type2";

    // Where instance() reads the atlases from: NumberSource.png with
    // NumberSourceXmlClass.xml, and the same names ending in 1 and 2.
    static void setAtlasFolder(std::string folder);
    // Made on first use; reads the three atlases.
    static BitmapTextFactory& instance();
    static void destroyInstance();

    BitmapTextFactory() = default;
    // Reads one atlas description into the record of `name`; a description
    // that does not parse is logged with `file` and changes nothing.
    void initXML(const std::string& description, BitmapDataPtr picture, const std::string& name,
                 const std::string& file = "");
    // The text in the atlas's glyphs; an empty text or an unknown atlas gives
    // an empty bitmap and a log line.
    std::shared_ptr<Bitmap> createTextBitmap(const std::string& text,
                                             const std::string& name) const;

    struct Atlas {
        std::map<char, Rect> glyphs;
        int cellWidth = 0;
        int cellHeight = 0;
        BitmapDataPtr picture;
    };
    const Atlas* atlas(const std::string& name) const;

private:
    void loadFolder(const std::string& folder);
    std::map<std::string, Atlas> atlases_;
};

}  // namespace dvk
