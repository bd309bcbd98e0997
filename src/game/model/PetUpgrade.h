#pragma once
// An upgrade that an academy performs.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct PetUpgrade {
    static constexpr const char* kClassName = "PetUpgrade";

    std::string id;
    std::string name;
    std::string nextid;
    double value = 0;

    static const FieldTable<PetUpgrade>& fields();
};

}  // namespace dvk
