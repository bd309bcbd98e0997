#pragma once
// The level progress of an owned pet kind.

#include <cstdint>
#include <string>

namespace dvk {

struct PetLevel;

struct PetLevelInfo {
    std::int32_t level = 1;
    const PetLevel* petLevelItem = nullptr;  // the level reached next, or the top
    double fnum = 0;                         // progress within the level
    double bnum = 5;                         // width of the level
    std::string string;                      // "Lv.<level>  <fnum>/<bnum>"
};

}  // namespace dvk
