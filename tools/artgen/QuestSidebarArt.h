#pragma once
// The placeholder art of the quest sidebar: its two scroll buttons (up,
// over, pressed, disabled) and its labelled arrow.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the sidebar symbols to the UI library's "symbols" object.
void addQuestSidebarArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
