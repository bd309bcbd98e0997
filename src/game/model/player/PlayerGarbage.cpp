/*
 * Ties a piece of map garbage to its static record. The record is looked up by item id on each
 * call, so the object stores no pointer, and an id without a record yields an empty cache key.
 */
#include "game/model/player/PlayerGarbage.h"

#include "game/model/Garbage.h"
#include "game/model/player/ModelLookups.h"

namespace dvk {

std::int32_t PlayerGarbage::NEW_PLAYER_GARBAGE_COUNTER = 0;

const FieldTable<PlayerGarbage>& PlayerGarbage::fields() {
    static const FieldTable<PlayerGarbage> table = [] {
        FieldTable<PlayerGarbage> t;
        t.inherit(AbstractGamePlayerAssectObject::fields());
        return t;
    }();
    return table;
}

// The counter starts at 0 and is raised before use, so the first piece gets serial 1.
PlayerGarbage::PlayerGarbage() : AbstractGamePlayerAssectObject(++NEW_PLAYER_GARBAGE_COUNTER) {}

const Garbage* PlayerGarbage::garbage() const {
    return lookups::garbage(itemid());
}

std::string PlayerGarbage::base_cache_key() const {
    const Garbage* record = garbage();
    return record ? record->base_cache_key : std::string();
}

}  // namespace dvk
