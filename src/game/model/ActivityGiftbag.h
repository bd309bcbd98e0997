#pragma once
// An activity gift; `conditionid` is the battle map to pass first.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct ActivityGiftbag {
    static constexpr const char* kClassName = "ActivityGiftbag";

    std::int32_t id = 0;
    std::string reward;
    std::int32_t conditionid = 0;
    std::string start;
    std::string end;

    static const FieldTable<ActivityGiftbag>& fields();
};

}  // namespace dvk
