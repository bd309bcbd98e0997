/*
 * Shows one raid level on a clip and starts its battle. The constructor asks raidrules through
 * isLock for a lock reason and puts the clip in its locked or open frame, and both ways wire the
 * attack button. A click lands in onClick, which checks the lock once more and then leaves the
 * cooldown, the remaining count and the battle to the popup.
 */
#include "game/view/popup/RaidLevelPanel.h"

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/RaidLevelPopup.h"
#include "game/view/popup/RaidRules.h"
#include "runtime/display/TextField.h"

namespace dvk {

RaidLevelPanel::RaidLevelPanel(ClipPtr clip, const RaidLevel* level, const Raid& raid,
                               RaidLevelPopup& popup)
    : clip_(std::move(clip)), raid_(raid), popup_(popup) {
    if (level) level_ = *level;
    const std::string text = isLock();
    // isLock also returns an empty text when there is no level, so the missing level is tested on
    // its own; such a panel is locked without a reason.
    if (!level_ || !text.empty())
        lock(text);
    else
        unlock();
    if (level_) {
        picture_ = std::make_shared<Image>(
            MapConfig::getInstance().getRaidIconAssetUrl("raid_" + std::to_string(level_->id)),
            PICTURE_SIZE, PICTURE_SIZE);
        picture_->setPosition(8, 2);
        // The picture is added last and lies on top, so it must let the pointer through to what is
        // under it.
        picture_->setMouseEnabled(false);
        clip_->addChild(picture_);
    }
}

RaidLevelPanel::~RaidLevelPanel() {
    if (picture_) picture_->dispose();
}

std::string RaidLevelPanel::isLock() const {
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!level_ || !player) return "";
    return raidrules::lockText(*level_, *player);
}

ClipPtr RaidLevelPanel::attackButton() const {
    return clip_->getChild<Clip>("AttackBtn");
}

void RaidLevelPanel::lock(const std::string& text) {
    locked_ = true;
    clip_->gotoAndStop(2);
    if (auto field = clip_->getChild<TextField>("lockText")) field->setText(text);
    registerAttack();
    GameSkinButtonManager::getInstance().enabledButton(attackButton(), false);
}

void RaidLevelPanel::unlock() {
    locked_ = false;
    clip_->gotoAndStop(1);
    registerAttack();
    GameSkinButtonManager::getInstance().enabledButton(attackButton(), true);
}

void RaidLevelPanel::registerAttack() {
    ClipPtr button = attackButton();
    if (!button) return;
    if (auto label = button->getChild<TextField>("buttonText")) {
        label->setText(AppConfig::text.getText("raidAttack"));
        label->setMouseEnabled(false);
    }
    // The panel lives as long as its popup.
    std::weak_ptr<DisplayObject> owner = popup_.weakSelf();
    registerPopupButton(
        button,
        [this, owner] {
            // The lock fails once the popup is gone, and keep holds the popup alive until onClick
            // returns.
            if (auto keep = owner.lock()) onClick();
        },
        "");
}

void RaidLevelPanel::onClick() {
    if (!level_ || !isLock().empty()) return;
    if (popup_.cooldownRunning()) {
        popup_.fightNow();
        return;
    }
    if (popup_.leaveCount() <= 0) {
        popup_.moreCount();
        return;
    }
    popup_.startBattle(raid_.id, level_->id);
}

}  // namespace dvk
