#pragma once
// An item of a collection, dropped as loot.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/AbstractStaticGameObject.h"
#include "game/model/RecordFormats.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct CollectionItem : AbstractStaticGameObject {
    static constexpr const char* kClassName = "CollectionItem";

    std::string collection_id;
    std::string description;
    std::string base_cache_key;
    std::int32_t drop_chance = 0;

    // collection_icons_url with its "$" replaced by the key.
    std::string getPicture(std::string_view collectionIconsTemplate) const {
        return recordformats::fillTemplate(collectionIconsTemplate, base_cache_key);
    }

    const char* className() const override { return kClassName; }
    static const FieldTable<CollectionItem>& fields();
};

}  // namespace dvk
