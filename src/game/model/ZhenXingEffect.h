#pragma once
// The effect of a formation: percent per formation level, "0" for none.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct ZhenXingEffect {
    static constexpr const char* kClassName = "ZhenXingEffect";

    std::int32_t id = 0;
    std::string damage;
    std::string defense;
    std::string regHp;
    std::int32_t skill = 0;

    static const FieldTable<ZhenXingEffect>& fields();
};

}  // namespace dvk
