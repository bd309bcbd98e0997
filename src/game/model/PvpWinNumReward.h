#pragma once
// The reward for a number of arena wins; keyed by `num`.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct PvpWinNumReward {
    static constexpr const char* kClassName = "PvpWinNumReward";

    std::int32_t num = 0;
    std::string reward;

    static const FieldTable<PvpWinNumReward>& fields();
};

}  // namespace dvk
