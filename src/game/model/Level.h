#pragma once
// One player level: the experience at which it ends, maximum energy and the level-up reward.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct Level {
    static constexpr const char* kClassName = "Level";

    std::int32_t id = 0;
    std::int32_t levelupexp = 0;
    std::int32_t power = 0;
    std::int32_t petnum = 0;
    std::string reward;
    std::int32_t maxinvadenum = 0;

    static const FieldTable<Level>& fields();
};

}  // namespace dvk
