#pragma once
// The placeholder art of the pet list bar: the bar with its four page
// buttons "b1".."b4", the tab "b" (arrows "b5", "b7", caption "t") and the
// badge "num" (text "t"); and the cell with its picture holder "c", the
// clip "t1" and the count "t2".

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addPetBarArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
