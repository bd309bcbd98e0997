#pragma once
// The player's state in one of the gamble games.

#include <cstdint>

#include "runtime/FieldTable.h"

namespace dvk {

class PlayerGamble {
public:
    static constexpr const char* kClassName = "PlayerGamble";
    static const FieldTable<PlayerGamble>& fields();

    std::int32_t gambleid = 0;
    std::int32_t times = 0;       // draws made
    std::int32_t reward_num = 0;  // tokens held
};

}  // namespace dvk
