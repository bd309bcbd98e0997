#pragma once
// Placeholder art of the scroll list's page arrows ("PopupPageLeftBtn2",
// "PopupPageRightBtn2": frames 1 normal, 2 under the pointer, 3 pressed,
// 4 disabled) and of the pointer arrow ("ArrowSkin", pointing down), added
// to the UI library.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addPagerArrowArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
