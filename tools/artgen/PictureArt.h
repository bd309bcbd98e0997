#pragma once
// Placeholder pictures for the records of a game database: every pet's
// icon, every item's, skill's and equipment quality's picture, at the
// addresses the sample environment gives (below the served folder).

#include <string>

namespace dvk::artgen {

// Writes icon/pet/KEY.png, pet/KEY.png, pets/KEY.png, item/KEY.png, skill/KEY.png and
// equipment/ID_Q.png (Q 1 to 5) below `dir`; false when it cannot.
bool writePictureArt(const std::string& dir, const std::string& databasePath);

}  // namespace dvk::artgen
