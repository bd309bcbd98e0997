#pragma once
// The placeholder art of a battle's end: the result box
// "dvk.gameUI.battleResult", the loss advice "dvk.gameUI.battleInfo" and the
// reward chest pictures, closed ("icon/box1.png") and open ("icon/box2.png").

#include <nlohmann/json.hpp>
#include <string>

namespace dvk::artgen {

// Adds the two popups to the UI library's "symbols" object.
void addBattleResultArt(nlohmann::json& symbols);

// Writes the chest pictures into the icon folder of the output folder.
bool writeChestIcons(const std::string& dir);

}  // namespace dvk::artgen
