#pragma once
// The placeholder art of a helping friend's head bubble: the head frame
// "head" (a 70 x 80 frame with the photo area at (10, 11), 50 x 50) and the
// panel "detail" beside it, 270 x 80 with the head, holding the name
// "nameText" and the buttons "acceptBtn" and "cancelBtn", each with its
// caption "ButtonText".

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addHelpHeadArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
