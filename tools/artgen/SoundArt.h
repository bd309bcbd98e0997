#pragma once
// The placeholder sounds: short synthesized tones as 16-bit mono WAV files.
// `embedded/` holds the interface effects the program carries; `sound/`
// the files the gateway serves (the home map's effects and two short
// looping tunes for the home and the battle music).

#include <string>

namespace dvk::artgen {

// Writes the sound files below `dir`; false when it cannot.
bool writeSoundArt(const std::string& dir);

}  // namespace dvk::artgen
