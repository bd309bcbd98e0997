#pragma once
// Rewards of a helping friend by help kind, each a resource reward list.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct Help {
    static constexpr const char* kClassName = "Help";

    std::int32_t id = 0;
    std::string build;
    std::string speedup;
    std::string harvest;
    std::string revive;
    std::string clean;

    static constexpr const char* BUILD = "build";
    static constexpr const char* SPEEDUP = "speedup";
    static constexpr const char* HARVEST = "harvest";
    static constexpr const char* REVIVE = "revive";
    static constexpr const char* CLEAN = "clean";
    static constexpr const char* BUY_IN_MARKET = "buy_in_market";
    static constexpr const char* JOIN_OFFICE = "join_office";

    // The reward list of a help kind; the empty text for an unknown kind.
    const std::string& rewardFor(std::string_view kind) const;

    static const FieldTable<Help>& fields();
};

}  // namespace dvk
