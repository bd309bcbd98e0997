/*
 * Draws one formation slot from its model record, the player's level and the state shared by all
 * slots. A click only informs the holder; the selection frame moves through OnSleceted or a
 * redraw. Nothing here watches the level, so update has to be called again after it changes. The
 * shared state and the holder are kept by reference and must outlive the slot.
 */
#include "game/view/popup/battle/MapGridCeil.h"

#include "game/model/ZhenXing.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/MapConfig.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

namespace {

constexpr int kSize = 80;

std::int32_t playerLevel() {
    Player* p = GameObjectManager::getInstance().activePlayer();
    // Without an active player the level is 0, so formations with a higher unlock level stay
    // locked.
    return p ? p->level() : 0;
}

std::shared_ptr<Image> iconPicture(const std::string& name) {
    auto image =
        std::make_shared<Image>(MapConfig::getInstance().getIconAssectUrl(name), kSize, kSize);
    image->setMouseEnabled(false);
    return image;
}

}  // namespace

MapGridCeil::MapGridCeil(ClipPtr skin, std::int32_t formationId, MapGridShared& shared,
                         IMapGridCeilHolder& holder)
    : skin_(std::move(skin)), shared_(shared), holder_(holder) {
    frame_ = iconPicture("zhenxingx");
    marker_ = iconPicture("zhenxing0");
    if (skin_) click_ = skin_->listen(MouseEvent::CLICK, [this](Event&) { onClick(); });
    // Comes last because it ends in update, which uses the frame and the marker.
    setMapId(formationId);
}

MapGridCeil::~MapGridCeil() {
    // Keeps the next selection from reaching into a destroyed slot.
    if (shared_.lastMapGridCeil == this) shared_.lastMapGridCeil = nullptr;
}

void MapGridCeil::setMapId(std::int32_t formationId) {
    mapObj_ = GameObjectManager::getInstance().getZhenXing(formationId);
    // A slot beyond the last formation loads no picture.
    const std::string url =
        mapObj_
            ? MapConfig::getInstance().getIconAssectUrl("zhenxing" + std::to_string(formationId))
            : "";
    if (!picture_) {
        picture_ = std::make_shared<Image>(url, kSize, kSize);
        picture_->setMouseEnabled(false);
    } else {
        picture_->reloadImage(url);
    }
    update();
}

bool MapGridCeil::unlocked() const {
    return mapObj_ && playerLevel() >= mapObj_->unlock_level;
}

void MapGridCeil::update() {
    if (!skin_) return;
    skin_->setVisible(mapObj_ != nullptr);
    // All three pictures come off first and only the fitting ones go back, the frame last so that
    // it lies on top.
    picture_->removeFromParent();
    marker_->removeFromParent();
    frame_->removeFromParent();
    if (!mapObj_) return;
    const std::int32_t level = playerLevel();
    if (level >= mapObj_->unlock_level) {
        skin_->setButtonMode(true);
        skin_->setUseHandCursor(true);
        skin_->addChild(picture_);
    } else {
        // The first locked slot to update sets the level when none is stored or the player has
        // reached the stored one. At level 10 with slots for 12, 12 and 15 updated in that order,
        // 12 is stored, both 12s show the marker and 15 hides it; at level 12 the next locked slot
        // stores 15.
        if (shared_.nextUnlockLevel == 0 || shared_.nextUnlockLevel <= level)
            shared_.nextUnlockLevel = mapObj_->unlock_level;
        skin_->addChild(marker_);
        marker_->setVisible(mapObj_->unlock_level <= shared_.nextUnlockLevel);
        skin_->setButtonMode(false);
        skin_->setUseHandCursor(false);
    }
    if (mapObj_->id == shared_.selectedId) {
        skin_->addChild(frame_);
        shared_.lastMapGridCeil = this;
    }
}

void MapGridCeil::OnSleceted() {
    // Removed before the frame is added below, so selecting the same slot again keeps its frame.
    if (shared_.lastMapGridCeil) shared_.lastMapGridCeil->frame_->removeFromParent();
    shared_.lastMapGridCeil = this;
    shared_.selectedId = mapObj_ ? mapObj_->id : 0;
    if (skin_) skin_->addChild(frame_);
}

void MapGridCeil::onClick() {
    // Also false without a formation, so mapObj_ is set past this line.
    if (!unlocked()) return;
    holder_.choiceClicked(mapObj_->id);
}

}  // namespace dvk
