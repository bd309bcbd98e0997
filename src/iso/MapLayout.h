#pragma once
// The map layout XML: a `Map` root with title, width, height and an optional
// tileset, `Camera` and optional `Avatar` children.
//   <Map title="QOV" width="24" height="24"><Camera x="0" y="0" zoom="1"/></Map>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dvk::iso {

struct MapLayout {
    // Larger layouts are refused (a fetched file must not size the grid).
    static constexpr int kMaxSide = 200;

    struct Element {  // a Camera or Avatar child: its attributes in order
        std::string name;
        std::vector<std::pair<std::string, std::string>> attributes;
        std::string attribute(std::string_view key) const;
    };
    std::string title, tileset;
    int width = 0, height = 0;
    std::vector<Element> children;  // Camera and Avatar elements, in document order

    // Attribute of the first such child, as an integer (0 when missing).
    int childInt(std::string_view element, std::string_view attribute) const;
};

struct MapLayoutRead {
    std::optional<MapLayout> layout;
    std::string error;  // why it was refused, naming the attribute
};

// Reads layout text; a missing or non-numeric size is 0, a size outside
// 0 .. kMaxSide is refused.
MapLayoutRead readMapLayout(std::string_view xml);

// Writes a `Map` element: title, width, height and tileset in this order,
// then copies of the Camera and Avatar elements.
std::string writeMapLayout(const MapLayout& layout, int width, int height);

}  // namespace dvk::iso
