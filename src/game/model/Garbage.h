/*
 * Keeps the cleaning cost, output and rewards of a garbage kind as they were loaded, and parses
 * the reward text on demand.
 */
#pragma once
// The static record of a piece of garbage on the map.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/model/AbstractStaticMapObject.h"
#include "game/model/RecordFormats.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct Garbage : AbstractStaticMapObject {
    static constexpr const char* kClassName = "Garbage";

    std::string base_cache_key;
    std::int32_t clean_energy_cost = 0;
    std::string clean_output;
    std::int32_t be_help_id = 0;
    std::string invade_reward;

    // Parses invade_reward anew on each call, so nothing cached can go stale; test the optional
    // before using it.
    std::optional<recordformats::ItemCount> invadeReward() const {
        return recordformats::firstItemCount(invade_reward);
    }

    const char* className() const override { return kClassName; }
    static const FieldTable<Garbage>& fields();
};

}  // namespace dvk
