#pragma once
// A troop class; its caption is the text key "corps_weapon_" followed by the id.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct Corps {
    static constexpr const char* kClassName = "Corps";

    std::int32_t id = 0;
    std::string name;
    std::string perfectTarget;
    std::string normalTarget;
    std::string badTarget;

    static const FieldTable<Corps>& fields();
};

}  // namespace dvk
