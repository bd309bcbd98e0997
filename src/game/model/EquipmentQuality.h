#pragma once
// The quality factors of each gear slot for the quality `id`.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct EquipmentQuality {
    static constexpr const char* kClassName = "EquipmentQuality";

    std::int32_t id = 0;
    std::int32_t ring = 0;
    std::int32_t shoes = 0;
    std::int32_t armor = 0;
    std::int32_t weapon = 0;

    // The factor of a gear slot ("weapon", "armor", "shoes", "ring"); 0 for any other.
    std::int32_t factorFor(std::string_view slot) const;

    static const FieldTable<EquipmentQuality>& fields();
};

}  // namespace dvk
