#pragma once
// The placeholder art of the popups: the message box dvk.gameUI.ErrorPopUp.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the popup symbols to a library's "symbols" object.
void addPopupArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
