#pragma once
// The placeholder art of the friend bar: the bar with its four page buttons
// "b1".."b4", the tab "b" (arrows "b5", "b7") and the invite button "b6";
// and the row with its photo frame "ImageBG", name "t1", level "t2" and
// pillage button "b2".

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addFriendBarArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
