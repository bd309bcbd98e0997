/*
 * Reads a map element into plain members plus private copies of its Camera and Avatar, and writes
 * them back under a new Map element. Because the copies live in the layout's own document, the
 * source XML may be freed after reading. Position getters look into these copies on each call.
 */
#include "game/model/MapLayout.h"

#include <sstream>

#include "game/model/RecordFormats.h"
#include "runtime/Log.h"
#include "runtime/XmlDepth.h"

namespace dvk {

namespace {

// An absent element gives 0 at once; an absent attribute reads as empty text, which also ends as
// 0.
std::int32_t intAttribute(const pugi::xml_node& element, const char* name) {
    if (!element) return 0;
    return recordformats::integer(element.attribute(name).value());
}

}  // namespace

MapLayout::MapLayout() = default;

MapLayout::MapLayout(const pugi::xml_node& mapElement) {
    read(mapElement);
}

MapLayout::MapLayout(const MapLayout& other)
    : title_(other.title_), tileset_(other.tileset_), width_(other.width_), height_(other.height_) {
    // A pugixml document cannot be copied by its constructor, so the children are copied one by
    // one.
    for (const auto& child : other.kept_.children()) kept_.append_copy(child);
}

MapLayout& MapLayout::operator=(const MapLayout& other) {
    // Without this check, self-assignment would empty kept_ below before copying from it.
    if (this == &other) return *this;
    title_ = other.title_;
    tileset_ = other.tileset_;
    width_ = other.width_;
    height_ = other.height_;
    // Old children must go first, since child("Camera") returns the first match and would still
    // find the old one.
    kept_.reset();
    for (const auto& child : other.kept_.children()) kept_.append_copy(child);
    return *this;
}

std::unique_ptr<MapLayout> MapLayout::fromText(std::string_view text) {
    pugi::xml_document doc;
    // The second test catches text that parses but holds no root element.
    if (!doc.load_buffer(text.data(), text.size()) || !doc.document_element()) return nullptr;
    // The depth is checked before the layout copies any subtree.
    if (!xmlDepthWithin(doc)) {
        log::error("map layout: nested deeper than " + std::to_string(kMaxXmlDepth) + " levels");
        return nullptr;
    }
    return std::make_unique<MapLayout>(doc.document_element());
}

void MapLayout::read(const pugi::xml_node& mapElement) {
    title_ = mapElement.attribute("title").value();
    tileset_ = mapElement.attribute("tileset").value();
    width_ = intAttribute(mapElement, "width");
    height_ = intAttribute(mapElement, "height");
    kept_.reset();
    // Just the first Camera and the first Avatar are kept; other children are dropped and will not
    // be written back.
    if (auto c = mapElement.child("Camera")) kept_.append_copy(c);
    if (auto a = mapElement.child("Avatar")) kept_.append_copy(a);
}

std::int32_t MapLayout::cameraX() const {
    return intAttribute(camera(), "x");
}
std::int32_t MapLayout::cameraY() const {
    return intAttribute(camera(), "y");
}
std::int32_t MapLayout::avatarX() const {
    return intAttribute(avatar(), "x");
}
std::int32_t MapLayout::avatarY() const {
    return intAttribute(avatar(), "y");
}

// The size comes from the arguments, not from width_ and height_: a layout read as 24 x 24 and
// written with 30 and 32 gets width 30 and height 32, while its members stay at 24.
void MapLayout::write(pugi::xml_document& out, std::int32_t gridWidth,
                      std::int32_t gridLength) const {
    out.reset();
    pugi::xml_node map = out.append_child("Map");
    map.append_attribute("title") = title_.c_str();
    map.append_attribute("width") = gridWidth;
    map.append_attribute("height") = gridLength;
    // Written even when the source had no tileset, in which case the attribute is empty.
    map.append_attribute("tileset") = tileset_.c_str();
    if (auto c = camera()) map.append_copy(c);
    if (auto a = avatar()) map.append_copy(a);
}

std::string MapLayout::toText(std::int32_t gridWidth, std::int32_t gridLength) const {
    pugi::xml_document doc;
    write(doc, gridWidth, gridLength);
    std::ostringstream out;
    // Raw format without a declaration gives compact text, with no indentation or line breaks
    // added.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

}  // namespace dvk
