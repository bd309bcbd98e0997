#pragma once
// Sent by an owned pet whose status changes.

#include "runtime/Event.h"

namespace dvk {

class PlayerPet;

class PlayerPetStatusChangeEvent : public Event {
public:
    static constexpr const char* CHANGE = "PlayerPetStatusChangeEvent.CHANGE";
    explicit PlayerPetStatusChangeEvent(PlayerPet* pet) : Event(CHANGE), playerPet(pet) {}
    PlayerPet* playerPet;
};

}  // namespace dvk
