#pragma once
// The placeholder button clips of the UI library: the common button (a
// scale-9 skin with a "ButtonText" caption) and the close button, each with
// frame 1 normal, 2 under the pointer, 3 pressed and 4 disabled.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the button symbols to the "symbols" object of a library.
void addButtonArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
