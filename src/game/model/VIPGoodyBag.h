#pragma once
// A VIP gift: row 100 is the VIP board's gift, row 99 the yearly gift.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct VIPGoodyBag {
    static constexpr const char* kClassName = "VIPGoodyBag";

    std::int32_t id = 0;
    std::string reward;

    static const FieldTable<VIPGoodyBag>& fields();
};

}  // namespace dvk
