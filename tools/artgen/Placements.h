#pragma once
// Builders of the placement records of a clip frame (see SymbolLibrary.h).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace dvk::artgen {

using nlohmann::json;

std::string hex(std::uint32_t rgb);

json rect(double x, double y, double w, double h, std::uint32_t fill, double line = 0,
          std::uint32_t lineColor = 0);
json roundRect(double x, double y, double w, double h, double ellipse, std::uint32_t fill,
               double line = 0, std::uint32_t lineColor = 0);
// A vertical gradient from `top` to `bottom` in a rounded rectangle.
json gradientRoundRect(double x, double y, double w, double h, double ellipse, std::uint32_t top,
                       std::uint32_t bottom, double line = 0, std::uint32_t lineColor = 0);
json circle(double cx, double cy, double r, std::uint32_t fill, double line = 0,
            std::uint32_t lineColor = 0);
json polygon(const json& points, std::uint32_t fill, double line = 0, std::uint32_t lineColor = 0);
json text(const std::string& name, double x, double y, double w, double h,
          const std::string& initial, double size, std::uint32_t color,
          const std::string& align = "center", bool bold = false);
json symbol(const std::string& ref, const std::string& name, double x, double y);
json region(const std::string& ref, const std::string& name, double x, double y);
// A clip of one frame holding these placements, standing still.
json stillClip(json children);

}  // namespace dvk::artgen
