/*
 * Turns layout text into a MapLayout and back. Reading checks syntax, nesting depth, root and size
 * in that order and stops at the first failure with an error text and no layout, so a caller tests
 * the optional first. Text that is not a number is no error but counts as 0. Only Camera and
 * Avatar children survive a read, so other elements are lost when the result is written again.
 */
#include "iso/MapLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>

#include "runtime/XmlDepth.h"

namespace dvk::iso {

namespace {

// A number cut to an integer; anything else is 0.
std::optional<double> number(const char* text) {
    // Every path returns a value, so readMapLayout may dereference the result without a check. A
    // missing attribute arrives here as empty text.
    if (!text || !*text) return 0.0;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
    // Anything but blanks after the number voids it: "12.7 " gives 12, while "12px", "nan" and
    // "1e999" give 0.
    if (!end || *end || !std::isfinite(v)) return 0.0;
    return std::trunc(v);
}

// strtod needs a terminated string, hence the copy. A value beyond the int range gives 0, since
// casting it would be undefined.
int toInt(std::string_view text) {
    auto v = number(std::string(text).c_str());
    if (!v || std::fabs(*v) > 2147483647.0) return 0;
    return static_cast<int>(*v);
}

}  // namespace

std::string MapLayout::Element::attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return v;
    return {};
}

int MapLayout::childInt(std::string_view element, std::string_view attribute) const {
    for (const auto& c : children)
        if (c.name == element) return toInt(c.attribute(attribute));
    return 0;
}

MapLayoutRead readMapLayout(std::string_view xml) {
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return {std::nullopt, std::string("layout is not XML: ") + parsed.description()};
    if (!xmlDepthWithin(doc))
        return {std::nullopt,
                "layout is nested deeper than " + std::to_string(kMaxXmlDepth) + " levels"};
    pugi::xml_node root = doc.child("Map");
    if (!root) return {std::nullopt, "layout has no Map root"};
    MapLayout layout;
    layout.title = root.attribute("title").value();
    layout.tileset = root.attribute("tileset").value();
    for (const char* name : {"width", "height"}) {
        // The fraction is cut before the range test: 200.9 becomes 200 and passes, 201 is refused,
        // and -0.5 becomes 0 and passes.
        double v = *number(root.attribute(name).value());
        if (v < 0 || v > MapLayout::kMaxSide)
            return {std::nullopt, std::string("layout attribute ") + name + " = " +
                                      root.attribute(name).value() + " is outside 0 .. " +
                                      std::to_string(MapLayout::kMaxSide)};
        (name[0] == 'w' ? layout.width : layout.height) = static_cast<int>(v);
    }
    for (pugi::xml_node c : root.children()) {
        std::string n = c.name();
        if (n != "Camera" && n != "Avatar") continue;
        MapLayout::Element e{n, {}};
        for (pugi::xml_attribute a : c.attributes()) e.attributes.emplace_back(a.name(), a.value());
        layout.children.push_back(std::move(e));
    }
    // Cameras first, then avatars, each in document order.
    std::stable_partition(layout.children.begin(), layout.children.end(),
                          [](const MapLayout::Element& e) { return e.name == "Camera"; });
    return {std::move(layout), {}};
}

// The size comes from the arguments; layout.width and layout.height are not read here.
std::string writeMapLayout(const MapLayout& layout, int width, int height) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Map");
    root.append_attribute("title") = layout.title.c_str();
    root.append_attribute("width") = width;
    root.append_attribute("height") = height;
    root.append_attribute("tileset") = layout.tileset.c_str();
    for (const auto& e : layout.children) {
        pugi::xml_node c = root.append_child(e.name.c_str());
        for (const auto& [k, v] : e.attributes) c.append_attribute(k.c_str()) = v.c_str();
    }
    std::ostringstream out;
    // The raw format adds no indentation or line breaks, so the text is just the Map element.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

}  // namespace dvk::iso
