#pragma once
// The placeholder sounds: short synthesized tones as 16-bit mono WAV files.
// `embedded/` holds the interface effects the program carries; `sound/`
// the files the gateway serves (the home map's effects and two short
// looping tunes for the home and the battle music).

#include <string>
#include <utility>
#include <vector>

namespace dvk::artgen {

// Writes the sound files below `dir`; false when it cannot.
bool writeSoundArt(const std::string& dir);
// Writes one file of the tones given as (pitch in Hz, length in ms).
bool writeToneWav(const std::string& path, const std::vector<std::pair<double, double>>& tones);

}  // namespace dvk::artgen
