#pragma once
// The home map's sound files on the sound server, by effect id (the file
// name without its ending), and the list the preloader's sound batch takes.

#include <string>
#include <vector>

namespace dvk {

struct GameSoundsForHome {
    static constexpr const char* COLLECT_ENERGY = "collect_energy";
    static constexpr const char* COLLECT_MONEY = "collect_money";
    static constexpr const char* COLLECT_STEEL = "collect_steel";
    static constexpr const char* CONSTRUCT_BUILDING = "construct_building";
    static constexpr const char* PLACE_BUILDING = "place_building";

    static std::vector<std::string> HOMETOWN_SOUNDS_TO_PRELOAD() {
        return {COLLECT_ENERGY, COLLECT_MONEY, COLLECT_STEEL, CONSTRUCT_BUILDING, PLACE_BUILDING};
    }
};

}  // namespace dvk
