/*
 * Shows the pet a recruit product leads to and passes it to the open screen's info text. Each
 * layout goes from the cell data to the product and from its map_item_id to the pet, then adds the
 * picture and perhaps the owned badge. The cells share two flags on the screen, isInfoShow and
 * isFirstUnlockShow, so the order of their layouts decides which pet is selected at first.
 */
#include "game/view/gui/producePanel/GuiProducePetPanel.h"

#include "game/model/Pet.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/popup/ProducePopupManager.h"
#include "proxy/GameSession.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

namespace {

constexpr double kPictureX = 23, kPictureY = 23;
constexpr double kBadgeX = 50, kBadgeY = 84;

// The reset makes a second call do nothing, so clear() can run before a layout, in dispose() and
// in the destructor.
void dropImage(std::shared_ptr<Image>& image) {
    if (!image) return;
    image->dispose();
    image->removeFromParent();
    image.reset();
}

}  // namespace

GuiProducePetPanel::GuiProducePetPanel() : GuiProducePanelBase(ART) {
    clickArea_ = std::make_shared<Sprite>();
    // Alpha 0 keeps the area invisible while it still takes the clicks.
    clickArea_->graphics().beginFill(0xffffff, 0);
    clickArea_->graphics().drawRect(0, 0, kWidth, kHeight);
    clickArea_->graphics().endFill();
    clickArea_->setButtonMode(true);
    addChild(clickArea_);
    click_ = clickArea_->listen(MouseEvent::CLICK, [this](Event& e) {
        e.stopPropagation();
        onClick();
    });
}

GuiProducePetPanel::~GuiProducePetPanel() {
    clear();
}

void GuiProducePetPanel::dispose() {
    clear();
    // The listener goes here and not in clear(), because the click area outlives a new layout.
    click_.dispose();
}

void GuiProducePetPanel::clear() {
    dropImage(picture_);
    dropImage(badge_);
    pet_ = nullptr;
    productInfo_ = nullptr;
    costTextArr_.clear();
}

void GuiProducePetPanel::layOut() {
    clear();
    productInfo_ = productOfCell(data_);
    if (!productInfo_) return;
    pet_ = lookups::pet(productInfo_->map_item_id);
    if (!pet_) {
        GameLog::printError("recruit cell: product ", productInfo_->id, " map_item_id ",
                            productInfo_->map_item_id, " names no Pet row");
        return;
    }
    InitCost();
    auto& config = MapConfig::getInstance();
    picture_ =
        std::make_shared<Image>(config.getEquipmentAssectUrl("pets/" + pet_->base_cache_key));
    picture_->setPosition(kPictureX, kPictureY);
    picture_->setMouseEnabled(false);
    // The click area stays the last child: with art and click area present, the picture goes in at
    // index 1, between them, and the badge later at index 2.
    addChildAt(picture_, numChildren() - 1);
    auto screen = ProducePopupManager::instance().currentlyPopup();
    if (!screen) return;
    // With an owned pet A laid out before the unowned B and C, A fills the text here, B replaces
    // it in the last branch, and C changes nothing.
    if (!screen->isInfoShow) {
        screen->updatePetInfoText(*pet_);
        screen->isInfoShow = true;
    }
    const Player* player = GameObjectManager::getInstance().activePlayer();
    if (player && player->getPlayerPetById(pet_->id)) {
        const GameSession* session = GameSession::activeSession();
        badge_ = std::make_shared<Image>(config.getPetIndustryAssectUrl(
            "has_owned_" + (session ? session->language : std::string("en"))));
        badge_->setPosition(kBadgeX, kBadgeY);
        badge_->setMouseEnabled(false);
        addChildAt(badge_, numChildren() - 1);
    } else if (!screen->isFirstUnlockShow) {
        screen->updatePetInfoText(*pet_);
        screen->isFirstUnlockShow = true;
    }
}

void GuiProducePetPanel::onClick() {
    if (!pet_) return;
    if (auto screen = ProducePopupManager::instance().currentlyPopup())
        screen->updatePetInfoText(*pet_);
}

}  // namespace dvk
