/*
 * Keeps a pet's look in step with its record's status and turns a click into a move.
 * applyStatusLook is the shared path: the constructor calls it once, each status change event
 * calls it again, and so does the start of a move. Status tints go on the sprites container and
 * alpha on the outer container, so code that changes the look during a move has to restore both.
 * Selling is a separate path that changes nothing until the player confirms.
 */
#include "game/view/iso/map/GameIsoPlayerPet.h"

#include "game/business/DestroyCommand.h"
#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerPetStatusChangeEvent.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/view/iso/map/MapObjectTexts.h"
#include "game/view/iso/map/MapObjectViewLinks.h"
#include "iso/EntityLooks.h"
#include "iso/Map.h"
#include "runtime/Log.h"

namespace dvk {

GameIsoPlayerPet::GameIsoPlayerPet(std::shared_ptr<PlayerPet> model)
    : GameIsoPlayerView(std::move(model)) {
    // The model is used without a test, so it must not be null. Only a pet of the active user
    // takes the mouse.
    Player* owner = modelPtr()->player();
    activeUser_ = owner && owner->isActiveUser();
    setMouseEvents(activeUser_);
    takeFootprint(*this, modelPtr()->pet());
    applyStatusLook();
    // The record outlives no view that listens: the handle ends with the view.
    statusListener_ = modelPtr()->listen(PlayerPetStatusChangeEvent::CHANGE,
                                         [this](Event&) { applyStatusLook(); });
}

void GameIsoPlayerPet::applyStatusLook() {
    const PlayerPet* r = modelPtr().get();
    if (!r) return;
    // The status tint sits on the sprites, so the bought land's tint on the
    // container never undoes it.
    switch (r->status()) {
        case 1:
            spritesContainer()->setColorTransform(iso::looks::clearTransform());
            container()->setAlpha(1);
            break;
        case 2:
        case 4:
            spritesContainer()->setColorTransform(iso::looks::clearTransform());
            container()->setAlpha(0.5);
            break;
        case 3:
            spritesContainer()->setColorTransform(iso::looks::darkerTransform());
            break;
        // Status 0 takes the pet off the map. A view that is on no map, as it can be when the
        // constructor calls this, has nothing to be removed from.
        case 0:
            if (iso::Map* m = map()) m->removeMapObject(this);
            break;
        default:
            break;
    }
}

// Status 2 ignores the click and status 4 only explains itself with a message; the other statuses,
// 3 included, can start a move if the area mode allows it.
void GameIsoPlayerPet::onClick() {
    const PlayerPet* r = modelPtr().get();
    if (!r || isInvaded()) return;
    const std::string area = services().area().areaState();
    if (area == "NEIGHBOR") return;
    if (r->status() == 2) return;
    if (r->status() == 4) {
        services().messages().showMessage(localText("pet_status_4_tips"), nullptr);
        return;
    }
    if (area == "CLEAR") return;
    if (area == "INVADE" || area == "PLACING_BUILDING" || area == "PLACING_PET" ||
        area == "PLACING_PROP")
        return;
    services().map().onPetMove(sharedAs<MapObjectRef>(*this));
}

void GameIsoPlayerPet::setIsBeingMoved(bool on) {
    // The old flag is read before it is overwritten, because only a real change counts: a repeated
    // start does not apply the status look again, and an end without a start returns early.
    const bool was = isBeingMoved();
    setBeingMoved(on);
    if (on) {
        // The pet keeps its look while it follows the pointer.
        if (!was) applyStatusLook();
        const PlayerPet* r = modelPtr().get();
        const int s = r ? r->status() : 1;
        container()->setAlpha(s == 2 || s == 4 ? 0.5 : 1);
        return;
    }
    if (!was) return;
    // The tint is reset first, then the status look is rebuilt. Status 3 turns dark again, 2 and 4
    // go to alpha 0.5, and the others, or a missing record, to 1.
    spritesContainer()->setColorTransform(ColorTransform{});
    const PlayerPet* r = modelPtr().get();
    const int s = r ? r->status() : 1;
    if (s == 3)
        spritesContainer()->setColorTransform(iso::looks::darkerTransform());
    else
        container()->setAlpha(s == 2 || s == 4 ? 0.5 : 1);
}

void GameIsoPlayerPet::onHighLighted(bool on) {
    const PlayerPet* r = modelPtr().get();
    if (!r || r->status() != 1 || isInvaded()) return;
    const std::string area = services().area().areaState();
    if (area == "READY_PLACING" || area == "PLACING_BUILDING" || area == "PLACING_PET" ||
        area == "PLACING_PROP" || area == "NEIGHBOR")
        return;
    IsoPet::onHighLighted(on);
}

std::string GameIsoPlayerPet::getHoverTipText() const {
    // No tip in CLEAR mode, where a click on a pet does nothing.
    if (services().area().areaState() == "CLEAR") return {};
    return localText("clickToMoveTip");
}

void GameIsoPlayerPet::showDefendedTip(bool show) {
    if (!show) {
        if (label_) label_->dispose();
        label_.reset();
        return;
    }
    if (label_) return;
    auto& make = MapObjectViewLinks::getInstance().makeTextTip;
    if (!make) {
        log::info("GameIsoPlayerPet: no text tip for the defender label");
        return;
    }
    label_ = make(*this, localText("defender"), 0xFFFFFF, 0xFF0000);
}

void GameIsoPlayerPet::sellPet() {
    const PlayerPet* r = modelPtr().get();
    const Pet* kind = r ? r->pet() : nullptr;
    if (!kind) return;
    // The dialog can outlive the view, so the answer holds it weakly and does nothing once it is
    // gone. The record, kind and player are read afresh when OK is pressed.
    std::weak_ptr<iso::IsoDisplayObject> weak = weak_from_this();
    const std::string question =
        AppConfig::text.getText("cleanupText", localText(kind->name), kind->coin_destroy);
    services().messages().showConfirm(
        question,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            auto& view = static_cast<GameIsoPlayerPet&>(static_cast<iso::IsoMapEntity&>(*self));
            std::shared_ptr<PlayerPet> record = view.modelPtr();
            const Pet* pet = record ? record->pet() : nullptr;
            Player* me = activePlayer();
            if (!pet || !me) return;
            // With 100 coins and a coin_destroy of 20 the player gets 120. If the update throws,
            // the error is logged and the sale still goes through.
            try {
                GameObjectManager::getInstance().updatePlayer("coin", me->coin + pet->coin_destroy);
            } catch (const std::exception& e) {
                log::error(std::string("GameIsoPlayerPet: the sale: ") + e.what());
            }
            std::make_shared<DestroyCommand>(std::to_string(record->dataid()), pet->id, PET_TYPE)
                ->execute();
            // This class has no removeModelFromPlayer of its own, so the record is taken from the
            // player here, before the view goes.
            me->removePetByDataId(record->dataid());
            view.realyToDestry();
        },
        nullptr, localText("ok"), localText("cancel"));
}

}  // namespace dvk
