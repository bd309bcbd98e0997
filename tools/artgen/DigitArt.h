#pragma once
// The placeholder digit atlases: "0" to "9", "+" and "-" in a row of equal
// cells, with their SubTexture descriptions, one pair per atlas.

#include <string>

namespace dvk::artgen {

// Writes digits/NumberSource{,1,2}.png and NumberSourceXmlClass{,1,2}.xml
// below `dir`; false when it cannot.
bool writeDigitArt(const std::string& dir);

}  // namespace dvk::artgen
