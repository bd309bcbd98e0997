#pragma once
// An arena rank reward: the row applies from the arena rank `rank`.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct PvpReward {
    static constexpr const char* kClassName = "PvpReward";

    std::int32_t id = 0;
    std::int32_t rank = 0;
    std::string reward;

    static const FieldTable<PvpReward>& fields();
};

}  // namespace dvk
