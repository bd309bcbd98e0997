/*
 * Declares a plain data row whose members start at zero or empty and are filled by name through
 * the table from fields().
 */
#pragma once
// An exchange row.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct SwapItem {
    static constexpr const char* kClassName = "SwapItem";

    std::int32_t id = 0;
    std::string reward;
    std::int32_t star = 0;

    static const FieldTable<SwapItem>& fields();
};

}  // namespace dvk
