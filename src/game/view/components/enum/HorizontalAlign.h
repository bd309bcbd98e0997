#pragma once
// Where a column puts its children across: any other text leaves them be.

namespace dvk::HorizontalAlign {

inline constexpr const char* LEFT = "HorizontalAlign.LEFT";
inline constexpr const char* CENTER = "HorizontalAlign.CENTER";
inline constexpr const char* RIGHT = "HorizontalAlign.RIGHT";
inline constexpr const char* NONE = "HorizontalAlign.NONE";

}  // namespace dvk::HorizontalAlign
