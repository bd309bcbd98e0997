#pragma once
// One entry of the storage bag list, built by the storage screen from the
// free equipment pieces and the bag items. Its `type` says what it is.

#include <cstdint>
#include <string>

#include "game/model/AbstractStaticGameObject.h"

namespace dvk {

struct BagItem : AbstractStaticGameObject {
    static constexpr const char* kClassName = "BagItem";

    static constexpr const char* PET = "Pet";
    static constexpr const char* BUILDING = "Building";
    static constexpr const char* ITEM = "Item";
    static constexpr const char* SKILL = "Skill";
    static constexpr const char* PROP = "Prop";
    static constexpr const char* EXTENDMAP = "ExtendMap";
    static constexpr const char* MATERIAL = "material";
    static constexpr const char* PARTS = "Parts";
    static constexpr const char* ORE = "Ore";
    static constexpr const char* EQUIPMENT = "Equipment";
    static constexpr const char* ENERGY = "energy";

    std::string item_id;
    std::string corps_id;
    std::string petitemid;
    std::int32_t PlaceNum = 0;
    std::int32_t NoPlaceNum = 0;
    std::int32_t dataid = 0;
    std::int32_t strengthen = 0;
    Value objectMode;

    const char* className() const override { return kClassName; }
    static const FieldTable<BagItem>& fields();
};

}  // namespace dvk
