/*
 * Pays a finished quest's Item rewards while building the banner that announces them, then takes
 * the banner to a single close. open builds and queues it; init makes the parts and grants the
 * items, and must run before finishConstruction, which puts those parts on the art. activate
 * starts the timer and the click listener. Timer, click and close button all end in closeStep,
 * where closed_ lets the first one through and turns the rest away.
 */
#include "game/view/popup/reword/QuestFinishedReword.h"

#include "game/GameViewUtils.h"
#include "game/TavroReadyEvent.h"
#include "game/quest/QuestRewardGrant.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/HBox.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/QuestScreenHost.h"
#include "game/view/popup/reword/QuestRewardListItem.h"
#include "proxy/GameSession.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

std::shared_ptr<QuestFinishedReword> QuestFinishedReword::open(const Quest& quest) {
    try {
        auto banner = Popup::create<QuestFinishedReword>(quest);
        PopupManager::instance().addPopup(banner);
        return banner;
    } catch (const PopupArtError& e) {
        // Without its art the banner still pays the quest once.
        GameLog::printError("quest banner: ", e.what());
        for (const QuestReword& reward : quest.rewards())
            if (reward.type == "Item") grantItemReward(reward.id, reward.count);
        // Null means that no banner came of it, so a caller must test the result before using it.
        return nullptr;
    }
}

QuestFinishedReword::QuestFinishedReword(const Quest& quest)
    : GeneralPopup(0, 0, ART), questId_(quest.id()), rewards_(quest.rewards()) {
    // chapter_ stays empty for a quest without a chapter, which later sends closeStep to checkAuto
    // instead of the chapter text.
    if (const Chapter* chapter = quest.chapter()) chapter_ = chapter->description;
}

void QuestFinishedReword::init() {
    GameSession* session = GameSession::activeSession();
    // Without an active session the picture name falls back to "quest_complete_cn".
    const std::string language = session ? session->language : std::string("cn");
    picture_ = std::make_shared<Image>(
        MapConfig::getInstance().getIconAssectUrl("quest_complete_" + language), -1, -1, false);
    row_ = std::make_shared<HBox>(6);
    for (const QuestReword& reward : rewards_) {
        if (reward.type != "Item") continue;
        auto cell = std::make_shared<QuestRewardListItem>(reward);
        cells_.push_back(cell);
        row_->addChild(cell);
        // Granted at build time, not at close, so the items don't depend on the banner being seen.
        // A second run of init would grant them again.
        grantItemReward(reward.id, reward.count);
    }
}

void QuestFinishedReword::finishConstruction() {
    GeneralPopup::finishConstruction();
    auto holder = artChild<DisplayContainer>("popUpIcon");
    holder->addChild(picture_);
    pictureReady_ = picture_->listen(TavroReadyEvent::READY, [this](Event&) { placePicture(); });
    // Placed now with the size known so far, and again when READY reports the loaded picture.
    placePicture();
    // The row stands centred under the picture.
    const double rowWidth = row_->width();
    // On art 400 wide a row of 160 starts at x 120; its top is 97 above the art's bottom edge.
    row_->setPosition((_currentlyMC->width() - rowWidth) / 2, _currentlyMC->height() - 97);
    _currentlyMC->addChild(row_);
}

void QuestFinishedReword::placePicture() {
    // Centres the picture on the holder's origin: 200 by 80 goes to (-100, -40).
    picture_->setPosition(-picture_->imageWidth() / 2, -picture_->imageHeight() / 2);
}

void QuestFinishedReword::activate() {
    GeneralPopup::activate();
    if (closed_) return;
    // A weak pointer, so the waiting timer doesn't keep the banner alive; the lock then holds it
    // until closeStep has returned.
    std::weak_ptr<DisplayObject> self = ptr();
    timer_ = Runtime::scheduler().timeout(CLOSE_MS, [this, self] {
        if (auto keep = self.lock()) closeStep();
    });
    click_ = listen(MouseEvent::CLICK, [this](Event&) { onClick(); });
}

void QuestFinishedReword::onClick() {
    click_.dispose();
    // Once the timer has fired or been disposed, a late click does nothing.
    if (!timer_.pending()) return;
    timer_.dispose();
    closeStep();
}

void QuestFinishedReword::onClickClose() {
    closeStep();
}

void QuestFinishedReword::closeStep() {
    if (closed_) return;
    // Set before the calls below, so one that leads back here returns at once.
    closed_ = true;
    click_.dispose();
    timer_.dispose();
    GeneralPopup::onClickClose();
    QuestScreenHost& host = QuestScreenHost::get();
    if (host.postGameFeed) host.postGameFeed(FEED);
    if (chapter_)
        GameViewUtils::showConfirmPopup(services().popups(), AppConfig::text.getText(*chapter_));
    else if (host.checkAuto)
        host.checkAuto();
}

void QuestFinishedReword::dispose() {
    // The click and picture callbacks hold a bare this, so their handles must go before the object
    // does.
    click_.dispose();
    pictureReady_.dispose();
    timer_.dispose();
    if (picture_) picture_->dispose();
    GeneralPopup::dispose();
}

}  // namespace dvk
