/*
 * Shows one of the active player's pets and, on a click, drives the training popup for it. The
 * cell keeps no pet of its own: layout and click both look it up through pet(), so a pet that has
 * since moved or gone is not acted on. The popup holds the selection.
 */
#include "game/view/gui/shop/TrainingPanel.h"

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/util/MapConfig.h"
#include "game/view/popup/TrainingPopup.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

TrainingPanel::TrainingPanel() {
    // The list spaces its cells by the size of a new one.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kSize, kSize);
    graphics().endFill();
}

TrainingPanel::~TrainingPanel() {
    clear();
}

void TrainingPanel::dispose() {
    clear();
}

void TrainingPanel::clear() {
    click_.dispose();
    if (picture_) picture_->dispose();
    picture_.reset();
    if (body_) body_->removeFromParent();
    body_.reset();
}

std::shared_ptr<PlayerPet> TrainingPanel::pet() const {
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player || !data_.isObject()) return nullptr;
    const auto index = static_cast<std::size_t>(data_["index"].toNumber());
    const auto& pets = player->pets();
    // The position alone is not enough, since the list can change after the entry was made. If the
    // entry names index 2 but another itemid now sits there, the cell counts as having no pet.
    if (index >= pets.size() || !pets[index] || pets[index]->itemid() != data_["itemid"].toString())
        return nullptr;
    return pets[index];
}

void TrainingPanel::layOut() {
    clear();
    body_ = std::make_shared<Sprite>();
    if (auto background = SymbolRegistry::global().createClip(ART)) {
        background->setMouseEnabled(false);
        body_->addChild(background);
    }
    // The body is attached before the pet lookup, so a cell without a pet still shows its
    // background but gets no button cursor or listener.
    addChild(body_);
    const auto shown = pet();
    if (!shown) return;
    picture_ = std::make_shared<Image>(
        MapConfig::getInstance().getPetAssectUrl(shown->base_cache_key()), 72, 72);
    picture_->setPosition(6, 6);
    picture_->setMouseEnabled(false);
    body_->addChild(picture_);
    body_->setButtonMode(true);
    click_ = body_->listen(MouseEvent::CLICK, [this](Event&) { click(); });
}

void TrainingPanel::click() {
    const auto shown = pet();
    if (!shown || !TrainingPopup::hasInstance()) return;
    auto& screen = TrainingPopup::instance();
    // Checked before anything is changed, so a click during a busy spell leaves both the highlight
    // and the selected pet as they were.
    if (screen.busy()) return;
    screen.showFilter(this);
    screen.selectedPet = shown;
    if (shown->pet_status == 0)
        screen.showSelectTime(shown);
    else if (shown->pet_status == 1)
        screen.showTraining(shown);
}

}  // namespace dvk
