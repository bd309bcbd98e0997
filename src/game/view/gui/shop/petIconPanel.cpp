/*
 * Fills one cell of a pet list from its data_ entry and turns a click on it into a choice on
 * EquipmentPopup. layOut() checks the entry against the active player's pets, then builds body_
 * with background, picture and click listener. petId_ is the shared state: it is empty while the
 * cell shows nothing, and onClick() then does nothing. The selection frame comes from the popup
 * and is moved from cell to cell, so a cell must not treat it as its own.
 */
#include "game/view/gui/shop/petIconPanel.h"

#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/util/MapConfig.h"
#include "game/view/popup/EquipmentPopup.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

// The transparent 90 by 100 rectangle lies on the panel itself, not on body_, so an empty cell
// keeps its size after clear().
petIconPanel::petIconPanel() {
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kWidth, kHeight);
    graphics().endFill();
}

petIconPanel::~petIconPanel() {
    clear();
}

// Runs before each layout as well as at the end, so it must accept a cell that holds nothing. The
// listener goes first because its handler captures this panel.
void petIconPanel::clear() {
    click_.dispose();
    if (picture_) picture_->dispose();
    picture_.reset();
    if (body_) body_->removeFromParent();
    body_.reset();
    petId_.clear();
}

void petIconPanel::dispose() {
    clear();
}

void petIconPanel::layOut() {
    clear();
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player || !data_.isObject()) return;
    const auto index = static_cast<std::size_t>(data_["index"].toNumber());
    const auto& pets = player->pets();
    // Position and itemid must both match, so an entry gone stale after the pets changed leaves
    // the cell empty. With two pets, index 2 stops at the size test before pets[2] is read.
    if (index >= pets.size() || !pets[index] || pets[index]->itemid() != data_["itemid"].toString())
        return;
    petId_ = pets[index]->itemid();
    body_ = std::make_shared<Sprite>();
    body_->graphics().beginFill(0x000000, 0);
    body_->graphics().drawRect(0, 0, kWidth, kHeight);
    body_->graphics().endFill();
    if (auto background = SymbolRegistry::global().createClip(ART)) {
        background->setMouseEnabled(false);
        body_->addChild(background);
    }
    const Pet* pet = lookups::pet(petId_);
    // Without a pet record the id itself serves as the picture key. At (3, 3) the 80 by 80 picture
    // leaves 7 pixels free on the right and 17 below.
    picture_ = std::make_shared<Image>(
        MapConfig::getInstance().getPetAssectUrl(pet ? pet->base_cache_key : petId_), 80, 80);
    picture_->setPosition(3, 3);
    picture_->setMouseEnabled(false);
    body_->addChild(picture_);
    body_->setButtonMode(true);
    addChild(body_);
    click_ = body_->listen(MouseEvent::CLICK,
                           [this](Event& e) { onClick(static_cast<MouseEvent*>(&e)); });
    // clear() dropped the old body together with a frame inside it, so a new layout has to fetch
    // the frame again. Added last, it is drawn over the picture.
    if (auto frame = EquipmentPopup::instance().getCRect(petId_)) {
        frame->setVisible(true);
        body_->addChild(frame);
    }
}

void petIconPanel::onClick(MouseEvent* e) {
    if (petId_.empty() || !body_) return;
    auto& screen = EquipmentPopup::instance();
    // A copy, because changePet() can lead to clear(), which empties petId_ while the id is still
    // needed below.
    const std::string id = petId_;
    if (e) screen.changePet(id);
    // The screen may have laid this cell out again.
    if (!body_ || petId_ != id) return;
    if (auto frame = screen.getCRect(id)) {
        frame->setVisible(true);
        body_->addChild(frame);
    }
}

}  // namespace dvk
