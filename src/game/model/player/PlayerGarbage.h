/*
 * Declares a map object that gets its item id from its base class, can send events and finds its
 * static record on demand.
 */
#pragma once
// A piece of garbage on the map.

#include <cstdint>
#include <string>

#include "game/model/player/AbstractGamePlayerAssectObject.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

struct Garbage;

class PlayerGarbage : public AbstractGamePlayerAssectObject, public EventDispatcher {
public:
    static constexpr const char* kClassName = "PlayerGarbage";
    static const FieldTable<PlayerGarbage>& fields();

    // Client serials: 1, 2, 3, ...
    static std::int32_t NEW_PLAYER_GARBAGE_COUNTER;

    PlayerGarbage();

    // Can be null when the item id has no record.
    const Garbage* garbage() const;
    std::string base_cache_key() const override;
};

}  // namespace dvk
