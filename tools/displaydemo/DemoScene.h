#pragma once
// The demo scene: a popup panel with a title and text, two buttons and the
// loading spinner, built from the generated UI library.

#include <string>

#include "runtime/display/Stage.h"

namespace dvk::demo {

// Fills the stage; false (logged) when the library cannot be read.
bool buildScene(Stage& stage, const std::string& libraryPath);

}  // namespace dvk::demo
