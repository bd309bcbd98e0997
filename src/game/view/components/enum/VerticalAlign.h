#pragma once
// Where a row puts its children across: any other text leaves them be.

namespace dvk::VerticalAlign {

inline constexpr const char* TOP = "VerticalAlign.TOP";
inline constexpr const char* MIDDLE = "VerticalAlign.MIDDLE";
inline constexpr const char* BOTTOM = "VerticalAlign.BOTTOM";
inline constexpr const char* NONE = "VerticalAlign.NONE";

}  // namespace dvk::VerticalAlign
