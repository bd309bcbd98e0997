#pragma once
// An owned pet, the fighting unit that also stands on the map. On the wire a
// pet is named by its kind: its data id reads as its item id. Locally each
// pet is its own object, so removing one never takes its kin along.

#include <cstdint>
#include <string>

#include "game/model/player/AbstractGamePlayerAssectObject.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

struct Pet;
struct ShopItem;

class PlayerPet : public AbstractGamePlayerAssectObject, public EventDispatcher {
public:
    static constexpr const char* kClassName = "PlayerPet";
    static const FieldTable<PlayerPet>& fields();

    static constexpr std::int32_t STATUS_GONE = 0;
    static constexpr std::int32_t STATUS_AVAILABLE = 1;
    static constexpr std::int32_t STATUS_IN_FORMATION = 2;

    // Client serials: 1, 2, 3, ...
    static std::int32_t NEW_PLAYER_PET_COUNTER;

    PlayerPet();

    // The kind, as the wire names a pet.
    std::int32_t dataid() const override;
    // Keeps the server's row id (see rowid).
    void setDataid(std::int32_t v) override { rowid_ = v; }
    // The server's row id as sent; -1 when none was sent.
    std::int32_t rowid() const { return rowid_; }

    std::int32_t status() const { return status_; }
    // A different value is stored and announced; 0 (changed or not) then
    // takes this pet out of the active player's list.
    void setStatus(std::int32_t value);

    std::int32_t exp = 0;
    std::int32_t health = 0;
    std::int32_t pet_status = 0;  // 1 while training
    double training_time = 0;     // server seconds
    std::int32_t reserve1 = 0;    // the chosen training duration
    std::string attackgameuid;
    std::int32_t battletype = 0;
    std::int32_t helpgameuid = 0;
    std::int32_t upgrade = 0;

    const Pet* pet() const;
    std::string base_cache_key() const override;
    const ShopItem* shopItem() const;
    bool isNavy() const;

private:
    std::int32_t status_ = STATUS_AVAILABLE;
    std::int32_t rowid_ = -1;
};

}  // namespace dvk
