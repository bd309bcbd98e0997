/*
 * Builds the two notice pages and lets each replace the other. `queue` makes a new page and hands
 * it to the popup manager, and `construct` fills the texts and wires the button through
 * `flipButton`. The button's callback closes its own page first and queues the other one
 * afterwards.
 */
#include "game/view/popup/activity/ActivityRankPopup.h"

#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"

namespace dvk {

namespace {

constexpr const char* kActivity = "activityRank";

// When the art fails to build there is no page whose closing could report the activity finished,
// so the catch reports it here.
template <class Page>
void queue() {
    try {
        PopupManager::instance().addPopup(Popup::create<Page>());
    } catch (const PopupArtError& e) {
        GameLog::printError("ranking notice: ", e.what());
        services().popups().finishActivity(kActivity);
    }
}

// Registers the page's "okBtn": it closes the page, then queues the other.
template <class Other>
ClipPtr flipButton(ActivityBasePopup& page, const ClipPtr& ok, const char* label,
                   std::function<void()> close) {
    // Held weakly so that the callback does not itself keep the page alive. `close` captures a raw
    // page pointer, so it may run only after the lock has succeeded.
    std::weak_ptr<DisplayObject> self = page.ptr();
    registerPopupButton(
        ok,
        [self, close = std::move(close)] {
            if (!self.lock()) return;
            close();
            queue<Other>();
        },
        AppConfig::text.getText(label));
    return ok;
}

}  // namespace

void ActivityRankPopup::open() {
    queue<ActivityRankPopup>();
}

ActivityRankPopup::ActivityRankPopup() : ActivityBasePopup(WIDTH, HEIGHT, LIBRARY, ART) {
    setAlignType(PopupManager::TOP);
}

void ActivityRankPopup::construct() {
    titleText().setText(AppConfig::text.getText("ArenaDescription3"));
    artChild<TextField>("descText")->setText(AppConfig::text.getText("ArenaDescription") + "\n\n");
    ok_ = flipButton<ActivityRankRewardPopup>(*this, artChild<Clip>("okBtn"), "ArenaReward",
                                              [this] { clickToClose(); });
}

// A flip by "okBtn" also comes through here, so the activity is reported finished at each page
// change, before the next page is queued.
void ActivityRankPopup::clickToClose() {
    onClickClose();
    services().popups().finishActivity(kActivity);
}

void ActivityRankRewardPopup::open() {
    queue<ActivityRankRewardPopup>();
}

ActivityRankRewardPopup::ActivityRankRewardPopup()
    : ActivityBasePopup(WIDTH, HEIGHT, LIBRARY, ART) {}

void ActivityRankRewardPopup::construct() {
    titleText().setText(AppConfig::text.getText("ArenaDescription3"));
    ok_ = flipButton<ActivityRankPopup>(*this, artChild<Clip>("okBtn"), "Rules",
                                        [this] { clickToClose(); });
}

void ActivityRankRewardPopup::clickToClose() {
    onClickClose();
    services().popups().finishActivity(kActivity);
}

}  // namespace dvk
