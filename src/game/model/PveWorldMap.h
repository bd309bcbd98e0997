#pragma once
// One region of the campaign with its islands.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct PveWorldMap {
    static constexpr const char* kClassName = "PveWorldMap";

    std::int32_t id = 0;
    std::string name;
    std::string island_ids;

    static const FieldTable<PveWorldMap>& fields();
};

}  // namespace dvk
