#pragma once
// The player's progress in the campaign.

#include <cstdint>
#include <string>

#include "runtime/FieldTable.h"

namespace dvk {

class PlayerPVEStatus {
public:
    static constexpr const char* kClassName = "PlayerPVEStatus";
    static const FieldTable<PlayerPVEStatus>& fields();

    std::int32_t nowislandid = 0;  // islands above it are locked
    std::int32_t nowmapindex = 0;  // the battle map fought next
    std::string content;
};

}  // namespace dvk
