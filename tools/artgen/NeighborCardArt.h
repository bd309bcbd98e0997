#pragma once
// The placeholder art of the neighbour card: the clip
// "dvk.gameUI.NeighborStatTooltip" with its six looks (frames 1 to 6), each
// look's "content" with the buttons "Button_visit" and "Button_invade"
// (caption "Text_lock"), the texts and the ore slot "oreIcon"; the NPC look
// with its own "Button_visit"; an ore icon per ore kind
// ("dvk.gameUI.OreIcon.<kind>") and the attack and defence label icons.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addNeighborCardArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
