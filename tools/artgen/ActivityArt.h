#pragma once
// The placeholder art of the login reward boards: the login activity's
// gift panel with its day panels and claim buttons, the login board with
// its login, level and daily panels, and the board's reward tip.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

class AtlasPage;

// Adds the activity symbols to the UI library's "symbols" object.
void addActivityArt(nlohmann::json& symbols);
// Draws the newbie gift bag's bitmaps into `page` and adds their symbols.
void addGiftBagBitmaps(AtlasPage& page, nlohmann::json& symbols);

}  // namespace dvk::artgen
