#pragma once
// The map layout XML: a `Map` element (title, width, height, optional
// tileset) with a `Camera` and an optional `Avatar` child. The reader keeps
// the layout; the writer gives a new `Map` with the current grid size and the
// kept children as they were read.

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace dvk {

class MapLayout {
  public:
    MapLayout();
    // Reads a `Map` element (a document's root element or any element).
    explicit MapLayout(const pugi::xml_node& mapElement);
    MapLayout(const MapLayout& other);
    MapLayout& operator=(const MapLayout& other);

    // Parses layout text; nothing when it is not well-formed or has no root.
    static std::unique_ptr<MapLayout> fromText(std::string_view text);

    const std::string& title() const { return title_; }
    const std::string& tileset() const { return tileset_; }
    // The grid size in tiles; 0 when the attribute is absent or not a number.
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    // Camera and avatar positions; 0 when the element or attribute is absent.
    std::int32_t cameraX() const;
    std::int32_t cameraY() const;
    std::int32_t avatarX() const;
    std::int32_t avatarY() const;
    bool hasCamera() const { return static_cast<bool>(camera()); }
    bool hasAvatar() const { return static_cast<bool>(avatar()); }

    // A new `Map` element into `out` (replacing its content) with the kept
    // title and tile set, the given grid size and the kept Camera then Avatar.
    void write(pugi::xml_document& out, std::int32_t gridWidth, std::int32_t gridLength) const;
    std::string toText(std::int32_t gridWidth, std::int32_t gridLength) const;

  private:
    void read(const pugi::xml_node& mapElement);
    pugi::xml_node camera() const { return kept_.child("Camera"); }
    pugi::xml_node avatar() const { return kept_.child("Avatar"); }

    std::string title_;
    std::string tileset_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    pugi::xml_document kept_;  // copies of the Camera and Avatar elements
};

}  // namespace dvk
