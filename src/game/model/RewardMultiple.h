/*
 * A record of two whole numbers, zero until filled, which can be set by name through its field
 * table.
 */
#pragma once
// Held reward factors.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/AbstractGameObject.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct RewardMultiple : AbstractGameObject {
    static constexpr const char* kClassName = "RewardMultiple";

    std::int32_t health = 0;
    std::int32_t value = 0;

    // The inherited itemtype starts as the class name.
    RewardMultiple() { itemtype = kClassName; }

    const char* className() const override { return kClassName; }
    static const FieldTable<RewardMultiple>& fields();
};

}  // namespace dvk
