#pragma once
// The placeholder campaign art: the world overview "WorldMap" with one clip
// per sample region, the region pictures "senlin" (larger than the stage)
// and "shamo" (wider but lower than the stage) with their island clips, the
// island looks by status, the arrow "PveAttacking", and the pre-battle box
// "dvk.gameUI.StartBattle" with its skip bar "dvk.gameUI.StartBattlePopup".

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the campaign symbols to the "symbols" object.
void addCampaignArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
