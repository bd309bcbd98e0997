#pragma once
// The placeholder HUD art: `dvk.gameUI.MainUI` with the level panel, the
// energy and currency bars, the PVE time bar, the bottom and right buttons,
// the activity, quest and training icons, the middle panel and the hidden
// link and name, each a named child. The experience and energy fills are
// clips of 100 frames; frame n shows a fill of n per cent.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the HUD symbols to the "symbols" object of a library.
void addMainUiArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
