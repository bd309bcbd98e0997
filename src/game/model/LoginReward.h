#pragma once
// A login, activity, level, daily or horse-race reward row.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct LoginReward {
    static constexpr const char* kClassName = "LoginReward";

    std::int32_t id = 0;
    std::int32_t day = 0;
    std::string reward;
    std::int32_t level = 0;
    std::string start;
    std::string end;

    static const FieldTable<LoginReward>& fields();
};

}  // namespace dvk
