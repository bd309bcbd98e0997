#pragma once
// The action names of walking characters: each names one animation file.

#include <array>

namespace dvk::iso {

struct IsoCharacterActions {
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* WALK = "Walk";
    static constexpr const char* HARVEST = "Work";
    static constexpr std::array<const char*, 3> BASIC_ACTIONS = {IDLE, WALK, HARVEST};
};

}  // namespace dvk::iso
