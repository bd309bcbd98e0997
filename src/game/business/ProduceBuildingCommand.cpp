/*
 * Sends a production order and, when the product is a pet, brings the recruit into the game on
 * success. The constructor pushes the quest progress, fills the parameters and raises the mask;
 * onSuccess lowers the mask, creates the pet and its view, sends the pet's own move command and
 * then runs the callback. The product is held by reference, so it must stay alive until the reply
 * has been handled.
 */
#include "game/business/ProduceBuildingCommand.h"

#include "game/business/MapCommandHelpers.h"
#include "game/business/MovePetCommand.h"
#include "game/model/Pet.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerPet.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialSteps.h"

namespace dvk {

ProduceBuildingCommand::ProduceBuildingCommand(const Product& product, MapObjectRefPtr view,
                                               std::function<void()> callback,
                                               const std::string& upgradestr)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()),
      product_(product),
      view_(std::move(view)),
      callback_(std::move(callback)) {
    auto* b = view_ ? dynamic_cast<PlayerBuilding*>(&view_->record()) : nullptr;
    const std::string& type = product.itemtype;
    // Quest progress is pushed for plain production on a building; an order with an upgradestr
    // pushes none here.
    if (upgradestr.empty() && b) {
        std::string name = mapcmd::buildingName(*b);
        if (name.find("Farm") != std::string::npos)
            pushQuest(TaskActions::FRUITS_PLANTING, product.id);
        if (name.find("GemPond") != std::string::npos)
            pushQuest(TaskActions::GEMPONDPRODUCE, product.id);
        if (type == "pet") {
            pushQuest(TaskActions::PET_TRAINING, product.map_item_id);
            // The recruit joins the player in onSuccess, so the counts add it in advance: with 4
            // pets owned, 5 is pushed.
            pushQuest(TaskActions::YONGYOUSHIBINGSHULIANG, "", mapcmd::playerPets() + 1);
            pushQuest(TaskActions::YONGYOUSHIBINGSHULIANGLEIXING, product.map_item_id,
                      mapcmd::playerPetsOfKind(product.map_item_id) + 1);
        }
        // These are substring tests, so a longer type that contains one of the words matches too.
        if (type.find("lumber") != std::string::npos || type.find("essence") != std::string::npos ||
            type.find("gem") != std::string::npos)
            pushQuest(TaskActions::RESOURCE_BUILDING_PRODUCING, b->itemid());
    }
    setParam("itemid", Value(product.id).toInt32());
    setParam("upgradestr", upgradestr);
    setParam("itemtype", b ? mapcmd::buildingType(*b) : std::string());
    // Without a building the request carries -1 as its dataid and an empty itemtype.
    setParam("dataid", b ? b->dataid() : -1);
    services().root().showMask();
}

void ProduceBuildingCommand::onSuccess(const Value&) {
    services().root().hideMask();
    if (product_.itemtype == "pet") {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(product_.map_item_id);
        int width = 1, length = 1;
        // A kind without a Pet record keeps the 1 x 1 footprint set above.
        if (const Pet* rec = pet->pet()) mapcmd::parseGrid(rec->grid, width, length);
        // The recruit stands on a free tile before its view is made: the view
        // takes its place from the record, one off the map cannot be picked
        // up, and the gateway refuses a tile off the land.
        GridPoint tile = services().map().idleGridPoint(width, length);
        pet->setIso_x(tile.x);
        pet->setIso_y(tile.y);
        MapObjectRefPtr petView = services().map().createPetView(pet);
        if (petView) petView->setFootprint(width, length);
        // The player gets the pet even when no view could be made; then nothing is drawn and no
        // move is sent.
        GameObjectManager::getInstance().addUserPet(pet);
        if (petView) {
            services().map().addObject(petView);
            // MovePetCommand reads the grid position from the view, so the tile must be settled by
            // now.
            std::make_shared<MovePetCommand>(petView)->execute();
            services().map().onPetMove(petView);
        }
        // The tutorial moves on for its two expected pets only; another recruit leaves the step as
        // it is.
        if (services().help().inHelpingForNewUser() &&
            (product_.map_item_id == TutorialSteps::PRODUCED_PET_A ||
             product_.map_item_id == TutorialSteps::PRODUCED_PET_B))
            services().help().doNextStep();
    }
    if (callback_) callback_();
}

}  // namespace dvk
