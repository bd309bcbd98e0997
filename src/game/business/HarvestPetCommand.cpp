/*
 * Tells the server where a recruited pet was placed and from which building, then registers the
 * pet under the id in the reply.
 */
#include "game/business/HarvestPetCommand.h"

#include "game/business/MapCommandHelpers.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"

namespace dvk {

HarvestPetCommand::HarvestPetCommand(MapObjectRefPtr petView, MapObjectRefPtr buildingView)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()), pet_(std::move(petView)) {
    auto* b = buildingView ? dynamic_cast<PlayerBuilding*>(&buildingView->record()) : nullptr;
    // A missing building or pet view does not stop the request; -1 and an empty type stand for the
    // absent values.
    setParam("dataid", b ? b->dataid() : -1);
    setParam("itemtype", b ? mapcmd::buildingType(*b) : std::string());
    setParam("iso_x", pet_ ? pet_->record().iso_x() : -1);
    setParam("iso_y", pet_ ? pet_->record().iso_y() : -1);
}

void HarvestPetCommand::onSuccess(const Value& data) {
    if (!pet_) return;
    auto pet = std::dynamic_pointer_cast<PlayerPet>(pet_->recordPtr());
    if (!pet) return;
    // The id must be set first, because the player's pet list and the map's id lookup both take
    // the pet after it.
    pet->setDataid(data["dataid"].toInt32());
    if (Player* player = GameObjectManager::getInstance().activePlayer()) player->addPets(pet);
    services().map().pushContainDataid(*pet_);
}

}  // namespace dvk
