#pragma once
// One owned piece of equipment.

#include <cstdint>
#include <string>

#include "runtime/FieldTable.h"

namespace dvk {

struct Equipment;

class PlayerEquipment {
public:
    static constexpr const char* kClassName = "PlayerEquipment";
    static const FieldTable<PlayerEquipment>& fields();

    std::int32_t dataid = -1;
    std::string itemid;           // the Equipment record
    std::string petitemid = "0";  // the pet wearing it; "0" = nobody
    std::int32_t strengthen = 0;
    std::string position;         // the slot, also a text key
    std::int32_t updatetime = 0;  // server seconds, kept as sent
    std::string slot;
    std::int32_t quality = 1;  // 1 to 5, the EquipmentQuality row
    std::int32_t reserve1 = 0;
    std::string reserve2;
    std::int32_t status = 1;  // 1 free; 0 while picked for smelting

    bool isWorn() const { return petitemid != "0" && !petitemid.empty(); }
    // The static record, or null.
    const Equipment* equipment() const;
};

}  // namespace dvk
