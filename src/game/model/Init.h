#pragma once
// A starting object of a new home map; road and wall rows are placed for a new player.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct Init {
    static constexpr const char* kClassName = "Init";

    std::int32_t id = 0;
    std::string item_id;
    std::int32_t iso_x = 0;
    std::int32_t iso_y = 0;
    std::string type;

    static const FieldTable<Init>& fields();
};

}  // namespace dvk
