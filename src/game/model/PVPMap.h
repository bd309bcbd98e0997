/*
 * Adds a cache key and a numeric pet type to the named-object base, together with the field table
 * that binds both by name.
 */
#pragma once
// An arena map.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/AbstractNamedGameObject.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct PVPMap : AbstractNamedGameObject {
    static constexpr const char* kClassName = "PVPMap";

    std::string base_cache_key;
    std::int32_t pet_type = 0;

    const char* className() const override { return kClassName; }
    static const FieldTable<PVPMap>& fields();
};

}  // namespace dvk
