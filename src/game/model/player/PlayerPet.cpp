/*
 * Implements an owned pet that is known by its kind and finds its static and shop records by item
 * id. Status is the one value with side effects: a change is announced to listeners, and the gone
 * status also leads to removal through GameObjectManager.
 */
#include "game/model/player/PlayerPet.h"

#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/PlayerPetStatusChangeEvent.h"

namespace dvk {

std::int32_t PlayerPet::NEW_PLAYER_PET_COUNTER = 0;

const FieldTable<PlayerPet>& PlayerPet::fields() {
    static const FieldTable<PlayerPet> table = [] {
        FieldTable<PlayerPet> t;
        // Status is bound to its setter, not to the member, so a value filled in from the wire is
        // announced and handled like a local change.
        t.inherit(AbstractGamePlayerAssectObject::fields())
            .setter<std::int32_t>("status", [](PlayerPet& p, std::int32_t v) { p.setStatus(v); })
            .field("exp", &PlayerPet::exp)
            .field("health", &PlayerPet::health)
            .field("pet_status", &PlayerPet::pet_status)
            .field("training_time", &PlayerPet::training_time)
            .field("reserve1", &PlayerPet::reserve1)
            .field("attackgameuid", &PlayerPet::attackgameuid)
            .field("battletype", &PlayerPet::battletype)
            .field("helpgameuid", &PlayerPet::helpgameuid)
            .field("upgrade", &PlayerPet::upgrade);
        return t;
    }();
    return table;
}

PlayerPet::PlayerPet() : AbstractGamePlayerAssectObject(++NEW_PLAYER_PET_COUNTER) {}

// An item id of "1203" gives 1203, so two pets of that kind return the same number.
std::int32_t PlayerPet::dataid() const {
    return textToInt(itemid());
}

void PlayerPet::setStatus(std::int32_t value) {
    if (value != status_) {
        // Stored before the dispatch, so a listener that reads status() sees the new value. The
        // event lives on the stack and must not be kept after the handler returns.
        status_ = value;
        PlayerPetStatusChangeEvent e(this);
        dispatchEvent(e);
    }
    if (value == STATUS_GONE) GameObjectManager::getInstance().removePet(this);
}

const Pet* PlayerPet::pet() const {
    return lookups::pet(itemid());
}

std::string PlayerPet::base_cache_key() const {
    const Pet* record = pet();
    return record ? record->base_cache_key : std::string();
}

const ShopItem* PlayerPet::shopItem() const {
    return lookups::shopItemByItemId(itemid());
}

// The type is text and is compared as such; a pet without a static record counts as not navy.
bool PlayerPet::isNavy() const {
    const Pet* record = pet();
    return record && record->type() == "2";
}

}  // namespace dvk
