#pragma once
// The placeholder art of construction, harvest and their effects: the
// shared construction-site skins of every step and facing that the entity
// art leaves out, and the library "harvest.json" with the farm's growth
// overlays, the producing building's information panel, the upgrade burst
// and the dust clip of a moved building.

#include <string>

namespace dvk::artgen {

// Writes into `dir`; the farm's products come from the database (none
// without one). False when a file cannot be written.
bool writeHarvestArt(const std::string& dir, const std::string& databasePath);

}  // namespace dvk::artgen
