/*
 * Draws one slot of the training row and sells the next one. The cell's data decides the look:
 * nothing hides the cell, a word sets the lock and button, and an object names a pet by its index
 * in the player's list. The purchase checks the limit and the cost, changes the player locally,
 * then issues the server command, whose callback refreshes the popup's list.
 */
#include "game/view/gui/shop/TrainingSlotPanel.h"

#include "game/business/TrainingPetCommand.h"
#include "game/model/TrainingTime.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/TrainingPopup.h"
#include "game/view/popup/TrainingRules.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

TrainingSlotPanel::TrainingSlotPanel() {
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kSize, kSize);
    graphics().endFill();
}

TrainingSlotPanel::~TrainingSlotPanel() {
    clear();
}

void TrainingSlotPanel::dispose() {
    clear();
}

void TrainingSlotPanel::clear() {
    if (picture_) picture_->dispose();
    picture_.reset();
    if (clip_) clip_->removeFromParent();
    clip_.reset();
}

bool TrainingSlotPanel::lockShown() const {
    // Reads the state from the clip itself; without a clip or a child of that name the answer is
    // false.
    auto lock = clip_ ? clip_->getChild<DisplayObject>("lock") : nullptr;
    return lock && lock->visible();
}

bool TrainingSlotPanel::buttonShown() const {
    auto button = clip_ ? clip_->getChild<DisplayObject>("b") : nullptr;
    return button && button->visible();
}

void TrainingSlotPanel::layOut() {
    clear();
    // Set in both directions, so a cell hidden by an earlier layout reappears once it gets data.
    setVisible(!data_.isNullish());
    if (data_.isNullish()) return;
    clip_ = SymbolRegistry::global().createClip(ART);
    if (!clip_) return;
    addChild(clip_);
    auto lock = clip_->getChild<DisplayObject>("lock");
    auto button = clip_->getChild<Clip>("b");
    // An object leaves the word empty, which hides both lock and button and leaves the slot free
    // for the pet's picture.
    const std::string word = data_.isString() ? data_.toString() : "";
    const bool locked = word == trainingrules::LOCKED_FIRST || word == trainingrules::LOCKED;
    if (lock) lock->setVisible(locked);
    if (button) {
        // Only the first locked slot offers the button, so slots are bought in order; later ones
        // show just the lock.
        button->setVisible(word == trainingrules::LOCKED_FIRST);
        if (word == trainingrules::LOCKED_FIRST)
            registerPopupButton(
                button, [this] { buySlot(); }, AppConfig::text.getText("unlock"));
    }
    if (!data_.isObject()) return;
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player) return;
    const auto index = static_cast<std::size_t>(data_["index"].toNumber());
    if (index >= player->pets().size() || !player->pets()[index]) return;
    picture_ = std::make_shared<Image>(
        MapConfig::getInstance().getPetAssectUrl(player->pets()[index]->base_cache_key()), 66, 66);
    picture_->setPosition(5, 5);
    picture_->setMouseEnabled(false);
    // The picture is a child of the clip, so clear() takes it off the screen by removing the clip.
    clip_->addChild(picture_);
}

void TrainingSlotPanel::buySlot() {
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player) return;
    // At the limit the player gets a message, and the return comes before any points are touched.
    if (player->reserve1 >= trainingrules::slotCount()) {
        services().messages().showMessage(AppConfig::text.getText("training_maxSlot"), nullptr);
        return;
    }
    // reserve1 is the number raised by each purchase, so with reserve1 at 2 the price comes from
    // the row of slot 3.
    const TrainingTime* row =
        GameObjectManager::getInstance().getTrainingSlotById(player->reserve1 + 1);
    // Costs are negative amounts: a row costing 50 gives points -50 and reserve1 +1, applied
    // together as one change.
    ResourceChange change{{"points", -(row ? row->cash_cost : 0)}, {"reserve1", 1}};
    auto& gom = GameObjectManager::getInstance();
    // A refused check ends the purchase here, with the player unchanged and no command issued.
    if (!gom.checkUserStatus(change)) return;
    gom.updatePlayerMulit(gom.getModifyValue(change));
    std::make_shared<TrainingPetCommand>(Value::object({{"act", "moreslot"}}), [](const Value&) {
        // The popup may have been closed by the time the callback runs, so it is looked up again
        // rather than captured.
        if (TrainingPopup::hasInstance()) TrainingPopup::instance().refreshTrainingList();
    })->execute();
}

}  // namespace dvk
