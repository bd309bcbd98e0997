/*
 * Builds one shared popup whose working part is the art's skip button, and turns that button on or
 * off. instance() makes the popup on demand, finishConstruction() wires the button to onSkip and
 * moves it into a container of its own, and checkVisible() decides by the quests on offer whether
 * it shows.
 */
#include "game/view/popup/battle/StartBattlePopup.h"

#include <algorithm>

#include "game/services/GameServices.h"
#include "game/util/GameLog.h"
#include "game/util/Singleton.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"

namespace dvk {

namespace {

struct SkipBarHolder : Singleton<SkipBarHolder> {
    static constexpr const char* kClassName = "StartBattlePopup";
    explicit SkipBarHolder(Guard g) : Singleton(g) {}
    std::shared_ptr<StartBattlePopup> popup;
};

}  // namespace

std::shared_ptr<StartBattlePopup> StartBattlePopup::instance() {
    SkipBarHolder& holder = SkipBarHolder::getInstance();
    if (!holder.popup) {
        // A failed build leaves the holder empty, so the next call tries again and logs again.
        try {
            holder.popup = Popup::create<StartBattlePopup>();
        } catch (const PopupArtError& e) {
            GameLog::printError("skip bar: ", e.what());
        }
    }
    return holder.popup;
}

StartBattlePopup::StartBattlePopup() : GeneralPopup(WIDTH, HEIGHT, ART, false, false) {
    setAlignType(PopupManager::BOTTOM);
}

void StartBattlePopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    cancel_ = artChild<Clip>("CancelBtn");
    // The click handler locks this weak reference first, so a click after the bar is gone does
    // nothing; an unset onSkip is passed over too.
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        cancel_,
        [this, self] {
            if (auto keep = self.lock(); keep && onSkip) onSkip();
        },
        "");
    // The button moves into the bar's own container, at its right end.
    bar_ = std::make_shared<Sprite>();
    _currentlyMC->removeFromTimeline(cancel_.get());
    bar_->addChild(cancel_);
    cancel_->setPosition(WIDTH - cancel_->DisplayObject::width(),
                         (HEIGHT - cancel_->DisplayObject::height()) / 2);
    addChild(bar_);
}

void StartBattlePopup::checkVisible() {
    const auto ids = services().quests().showingQuestIds();
    // Reaching end() means the quest is not among those showing, and then the button stays
    // visible.
    enable(std::find(ids.begin(), ids.end(), HIDING_QUEST) == ids.end());
}

void StartBattlePopup::enable(bool shown) {
    cancel_->setVisible(shown);
}

}  // namespace dvk
