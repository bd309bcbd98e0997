#pragma once
// One piece of gear: its slot, the corps that may wear it and its strength.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/RecordFormats.h"
#include "game/util/MapConfig.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct Equipment {
    static constexpr const char* kClassName = "Equipment";

    std::int32_t id = 0;
    std::string type;
    std::string corps_id;
    std::int32_t value = 0;
    std::int32_t increment = 0;
    std::int32_t critical = 0;

    static constexpr const char* WEAPON = "weapon";
    static constexpr const char* ARMOR = "armor";
    static constexpr const char* SHOES = "shoes";
    static constexpr const char* RING = "ring";

    // id + "_" + quality for qualities 1 to 5, else id + "_1".
    std::string baseCacheKey(std::int32_t quality = 1) const;
    std::string pictureUrl(const MapConfig& config, std::int32_t quality = 1) const;
    // The text key of the piece's name.
    std::string getNameKey() const { return type + "_" + std::to_string(id); }
    bool fitsCorps(std::int32_t corpsId) const;

    static const FieldTable<Equipment>& fields();
};

}  // namespace dvk
