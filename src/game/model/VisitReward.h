/*
 * Declares four integer amounts that start at 0, so a reward that was never filled pays nothing,
 * with fields() giving the bindings by name.
 */
#pragma once
// What a visit pays.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct VisitReward {
    static constexpr const char* kClassName = "VisitReward";

    std::int32_t energy = 0;
    std::int32_t experience = 0;
    std::int32_t money = 0;
    std::int32_t steel = 0;

    static const FieldTable<VisitReward>& fields();
};

}  // namespace dvk
