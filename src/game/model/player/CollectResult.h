#pragma once
// The outcome of a harvest, as the pet-harvest reply carries it.

#include <string>

#include "runtime/FieldTable.h"

namespace dvk {

class CollectResult {
public:
    static constexpr const char* kClassName = "CollectResult";
    static const FieldTable<CollectResult>& fields();

    bool success = false;
    double player_id = 0;
    double player_building_id = 0;
    std::string dropped_item_key;
    double collection_loot_item_id = 0;
};

}  // namespace dvk
