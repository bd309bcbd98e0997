#pragma once
// A raid level; `id` is also the icon key "raid_" followed by the id.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct RaidLevel {
    static constexpr const char* kClassName = "RaidLevel";

    std::int32_t id = 0;
    std::int32_t unlock_level = 0;
    std::int32_t pet_count = 0;
    std::string pet_ids;
    std::int32_t unlock_cash_cost = 0;
    std::int32_t coin_cost = 0;
    std::string reward;

    static const FieldTable<RaidLevel>& fields();
};

}  // namespace dvk
