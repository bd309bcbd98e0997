#pragma once
// One cell of a battle grid and the fighter on it.

#include <cstdint>

namespace dvk {

class IBattleFighterView;

struct BattleTile {
    static constexpr std::int32_t WIDTH = 64;
    static constexpr std::int32_t HEIGHT = 32;

    std::int32_t index = 0;
    IBattleFighterView* owner = nullptr;
};

}  // namespace dvk
