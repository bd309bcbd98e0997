#pragma once
// The placeholder UI library "ui.json": the loading screen, a button, a
// close button and a popup panel.

#include <string>

namespace dvk::artgen {

// Writes ui.json and its atlas page into `dir`; false when it cannot.
bool writeUiArt(const std::string& dir);

}  // namespace dvk::artgen
