#pragma once
// A raid: its map entrance prop, the items consumed on entering and its levels.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct Raid {
    static constexpr const char* kClassName = "Raid";

    std::int32_t id = 0;
    std::string name;
    std::int32_t itemid = 0;
    std::int32_t unlock_level = 0;
    std::string enter_need;
    std::string level_ids;
    std::string reward;

    static const FieldTable<Raid>& fields();
};

}  // namespace dvk
