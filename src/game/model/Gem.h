#pragma once
// The ore order of a player: `gem0` is the own ore, `gem1` to `gem4` the others.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct Gem {
    static constexpr const char* kClassName = "Gem";

    std::string id;
    std::string gem0;
    std::string gem1;
    std::string gem2;
    std::string gem3;
    std::string gem4;

    // The ore name in an ore slot ("gem0" to "gem4"); the empty text for any other name.
    const std::string& oreInSlot(std::string_view slot) const;

    static const FieldTable<Gem>& fields();
};

}  // namespace dvk
