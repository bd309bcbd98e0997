/*
 * Shows one piece of gear and runs both directions of the drag between the grid and the pet's
 * slots. A press marks the cell as the dragged one, starts its PetDrag and tells the equipment
 * screen which piece is meant; the release on the stage undoes the mark and the highlight. A drop
 * from a slot arrives as a mouse-up on the cell's body. The static pointer to the dragged cell is
 * shared by the cells, so a cell must withdraw itself from it before it goes.
 */
#include "game/view/gui/shop/EquipmentPanel.h"

#include "game/GameViewUtils.h"
#include "game/model/Equipment.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/util/MapConfig.h"
#include "game/view/popup/EquipmentPopup.h"
#include "game/view/tooltip/EquipmentCompareTips.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {
// The one cell whose drag is under way.
EquipmentPanel* dragged = nullptr;
}  // namespace

EquipmentPanel::EquipmentPanel() : drag_(EquipmentPopup::instance().screenHost()) {
    // The list spaces its cells by the size of a new one.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kSize, kSize);
    graphics().endFill();
}

EquipmentPanel::~EquipmentPanel() {
    clear();
}

std::shared_ptr<Bitmap> EquipmentPanel::cloneIcon() {
    return dragged ? dragged->drag_.snapshot() : nullptr;
}

void EquipmentPanel::clear() {
    // Without this, cloneIcon() would reach through a pointer to a destroyed cell.
    if (dragged == this) dragged = nullptr;
    // The drag ends before its picture is disposed below.
    drag_.cancel();
    press_.dispose();
    drop_.dispose();
    if (picture_) picture_->dispose();
    picture_.reset();
    if (body_) body_->removeFromParent();
    body_.reset();
}

void EquipmentPanel::dispose() {
    clear();
}

void EquipmentPanel::layOut() {
    clear();
    body_ = std::make_shared<Sprite>();
    body_->graphics().beginFill(0x000000, 0);
    body_->graphics().drawRect(0, 0, kSize, kSize);
    body_->graphics().endFill();
    if (auto background = SymbolRegistry::global().createClip(ART)) {
        background->setMouseEnabled(false);
        body_->addChild(background);
    }
    addChild(body_);
    // Attached before the data is checked, so that a cell without a piece takes drops as well.
    drop_ = body_->listen(MouseEvent::MOUSE_UP,
                          [this](Event& e) { onDrop(static_cast<MouseEvent&>(e)); });
    if (!data_.isObject()) return;
    const auto entry = EquipmentPopup::entryOf(data_);
    const Equipment* record = lookups::equipment(entry.item_id);
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!record || !player) return;
    picture_ = std::make_shared<Image>(record->pictureUrl(
        MapConfig::getInstance(), equipmentrules::qualityOf(*player, entry.dataid)));
    picture_->setMouseEnabled(false);
    body_->addChild(picture_);
    body_->setButtonMode(true);
    // Reached only with a picture in place; empty cells return earlier and start no drag.
    press_ = body_->listen(MouseEvent::MOUSE_DOWN, [this](Event&) { onPress(); });
}

void EquipmentPanel::onPress() {
    EquipmentCompareTips::instance().hide();
    // The drag is started on the stage, so a cell that has left it cannot begin one.
    if (!picture_ || !stage() || !data_.isObject()) return;
    dragged = this;
    drag_.start(
        *stage(), picture_,
        [this](const std::shared_ptr<Bitmap>&, MouseEvent& e) { onStageRelease(e); },
        [this] {
            if (picture_) GameViewUtils::addFilter(*picture_, GameViewUtils::HighlightFilter);
        });
    auto& screen = EquipmentPopup::instance();
    const auto entry = EquipmentPopup::entryOf(data_);
    screen.setId(entry);
    screen.dealequipmentInfo(entry);
}

void EquipmentPanel::onStageRelease(MouseEvent& e) {
    // After the screen's own release, which puts a piece dropped on the
    // pet's half on; the image itself is freed by the drag.
    e.stopPropagation();
    if (dragged == this) dragged = nullptr;
    if (picture_) GameViewUtils::removeFilter(*picture_);
    // hasInstance() comes first so that a late release does not ask for a screen that is gone.
    if (EquipmentPopup::hasInstance()) EquipmentPopup::instance().destoryDataid();
}

void EquipmentPanel::onDrop(MouseEvent& e) {
    if (!EquipmentPopup::hasInstance()) return;
    auto& screen = EquipmentPopup::instance();
    if (!screen.cloneIcon()) return;
    // Only the right half of the stage counts: at a stageWidth of 1000, a release at 500 is
    // ignored and one at 501 takes the piece off.
    if (e.stageX() <= screen.screenHost().stageWidth / 2) return;
    screen.disboard();
}

}  // namespace dvk
