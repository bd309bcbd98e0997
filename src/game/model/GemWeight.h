/*
 * Pairs an ore slot with its weight.
 */
#pragma once
// Held ore weights by ore slot.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/AbstractGameObject.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct GemWeight : AbstractGameObject {
    static constexpr const char* kClassName = "GemWeight";

    std::string gem;
    std::int32_t weight = 0;

    // Fills the inherited itemtype at construction, so a new record carries it before any field is
    // read.
    GemWeight() { itemtype = kClassName; }

    const char* className() const override { return kClassName; }
    static const FieldTable<GemWeight>& fields();
};

}  // namespace dvk
