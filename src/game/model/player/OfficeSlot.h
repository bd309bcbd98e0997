#pragma once
// One job of a building's staff list.

#include <string>

namespace dvk {

struct OfficeSlot {
    std::string job;
    std::string coin;
    std::string socialxpgood;
    bool operator==(const OfficeSlot&) const = default;
};

}  // namespace dvk
