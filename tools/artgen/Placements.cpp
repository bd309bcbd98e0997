/*
 * Builds small json objects, one for each shape, text or reference that a clip frame can hold. The
 * shape builders collect their geometry and pass it through outline, which adds the optional
 * stroke and wraps it under "shape"; text, symbol and region write their placements directly.
 * stillClip closes a list of placements into a clip of one frame. Nothing is kept between calls,
 * so a caller may add keys such as "name" or "alpha" to a result before pushing it.
 */
#include "Placements.h"

#include <cstdio>

namespace dvk::artgen {

// The mask drops everything above the low 24 bits, so exactly six digits come out; with the '#'
// and the end mark they fill the 8 bytes. 0xff gives "#0000ff".
std::string hex(std::uint32_t rgb) {
    char b[8];
    std::snprintf(b, sizeof b, "#%06x", rgb & 0xFFFFFF);
    return b;
}

namespace {
json outline(json shape, double line, std::uint32_t lineColor) {
    // A width of 0 or less leaves both stroke keys out, and lineColor then has no effect.
    if (line > 0) {
        shape["line"] = line;
        shape["lineColor"] = hex(lineColor);
    }
    return json{{"shape", shape}};
}
}  // namespace

json rect(double x, double y, double w, double h, std::uint32_t fill, double line,
          std::uint32_t lineColor) {
    return outline(
        {{"type", "rect"}, {"x", x}, {"y", y}, {"width", w}, {"height", h}, {"fill", hex(fill)}},
        line, lineColor);
}

json roundRect(double x, double y, double w, double h, double ellipse, std::uint32_t fill,
               double line, std::uint32_t lineColor) {
    return outline({{"type", "roundRect"},
                    {"x", x},
                    {"y", y},
                    {"width", w},
                    {"height", h},
                    {"ellipse", ellipse},
                    {"fill", hex(fill)}},
                   line, lineColor);
}

json gradientRoundRect(double x, double y, double w, double h, double ellipse, std::uint32_t top,
                       std::uint32_t bottom, double line, std::uint32_t lineColor) {
    return outline({{"type", "roundRect"},
                    {"x", x},
                    {"y", y},
                    {"width", w},
                    {"height", h},
                    {"ellipse", ellipse},
                    {"gradient", json::array({json::array({0, hex(top), 1}),
                                              json::array({1, hex(bottom), 1})})}},
                   line, lineColor);
}

json circle(double cx, double cy, double r, std::uint32_t fill, double line,
            std::uint32_t lineColor) {
    return outline({{"type", "circle"}, {"x", cx}, {"y", cy}, {"radius", r}, {"fill", hex(fill)}},
                   line, lineColor);
}

json polygon(const json& points, std::uint32_t fill, double line, std::uint32_t lineColor) {
    return outline({{"type", "polygon"}, {"points", points}, {"fill", hex(fill)}}, line, lineColor);
}

json text(const std::string& name, double x, double y, double w, double h,
          const std::string& initial, double size, std::uint32_t color, const std::string& align,
          bool bold) {
    // The box size goes inside "text" while the position stays outside. An empty name is written
    // too, unlike in symbol and region.
    return {{"name", name},
            {"x", x},
            {"y", y},
            {"text",
             {{"text", initial},
              {"font", "Arial"},
              {"size", size},
              {"color", hex(color)},
              {"bold", bold},
              {"align", align},
              {"width", w},
              {"height", h}}}};
}

json stillClip(json children) {
    // The nested braces make a list of one frame object, whose "children" is the argument
    // unchanged.
    return {{"kind", "clip"},
            {"play", false},
            {"frames", json::array({{{"children", std::move(children)}}})}};
}

json symbol(const std::string& ref, const std::string& name, double x, double y) {
    json p{{"symbol", ref}, {"x", x}, {"y", y}};
    if (!name.empty()) p["name"] = name;
    return p;
}

json region(const std::string& ref, const std::string& name, double x, double y) {
    json p{{"region", ref}, {"x", x}, {"y", y}};
    if (!name.empty()) p["name"] = name;
    return p;
}

}  // namespace dvk::artgen
