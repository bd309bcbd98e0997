/*
 * Prices a queue's remaining cooldown, or its use count for CLEANCISHU, and sends the paid
 * request. init() reads the queue, sets period_ and price_, and registers a frame listener only
 * while a cooldown is running. frame() then updates time, price and button from the clock, and
 * pay() starts the command with the price last shown. Every way out calls stop(), so the listener
 * does not outlive the screen.
 */
#include "game/view/popup/CleanTimeQueuePopup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/GameViewUtils.h"
#include "game/business/CleanTimeQueueCommand.h"
#include "game/model/TimeQueueSpeedUp.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/util/TimeFormatter.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupButtons.h"
#include "proxy/GameSession.h"
#include "runtime/display/DisplayEvents.h"

namespace dvk {

namespace {

std::string txt(const std::string& key) {
    return AppConfig::text.getText(key);
}

}  // namespace

std::optional<std::int32_t> CleanTimeQueuePopup::bracketPrice(std::int32_t type,
                                                              std::int64_t secondsLeft) {
    // A fresh table of the type's rows, in ascending id.
    std::vector<const TimeQueueSpeedUp*> rows;
    for (const auto& [key, row] : GameObjectManager::getInstance().getTimeQueueSpeedUp(type))
        rows.push_back(row);
    // The search below takes the first match, so the order of the rows decides the price; ids are
    // expected to rise along with the durations.
    std::sort(rows.begin(), rows.end(),
              [](const TimeQueueSpeedUp* a, const TimeQueueSpeedUp* b) { return a->id < b->id; });
    std::optional<std::int32_t> price, below;
    for (const TimeQueueSpeedUp* row : rows) {
        if (row->time_duration >= secondsLeft) {
            price = row->cash_cost;
            break;
        }
        below = row->cash_cost;
    }
    // With 300 seconds for 2 points and 600 for 5, 400 seconds left cost 5, and 900 left, covered
    // by no row, cost 5 as well. If the 600 row cost 0, 400 left would fall back to the 2 of the
    // row below.
    if (!price || *price == 0) price = below;
    // A covering row of cost 0 with nothing below it leaves no price: never
    // free.
    if (price && *price <= 0) price.reset();
    return price;
}

CleanTimeQueuePopup::CleanTimeQueuePopup(std::int32_t queueId, std::string act,
                                         std::function<void()> callBack)
    : GeneralPopup(0, 0, ART),
      queueId_(queueId),
      act_(std::move(act)),
      callBack_(std::move(callBack)) {}

// An unset period_ ends at 0, so a missing or already finished cooldown gives 0 here, never a
// negative time.
double CleanTimeQueuePopup::millisLeft() const {
    return std::max(0.0, period_.end() - DateUtil::getDatabaseMillisForRightNow());
}

void CleanTimeQueuePopup::init() {
    Player* player = GameObjectManager::getInstance().activePlayer();
    const PlayerTimeQueue* queue = player ? player->getPlayerTimeQueueById(queueId_) : nullptr;
    if (!queue) GameLog::printError("cooldown screen: the player has no time queue ", queueId_);
    const bool resetCount = act_ == CLEANCISHU;
    if (resetCount) {
        price_ = queue ? queue->times : 0;
    } else if (queue) {
        // The queue holds seconds and the period milliseconds: an updatetime of 1000 with an
        // activatetime of 60 runs from 1000000 to 1060000.
        const double start = queue->updatetime * 1000;
        const double end = start + queue->activatetime * 1000;
        if (end > DateUtil::getDatabaseMillisForRightNow()) period_ = TimePeriod(start, end);
        // Needs period_ to be set first, since millisLeft() reads it. Part seconds are dropped, so
        // 59.9 seconds are priced as 59.
        price_ = bracketPrice(queueId_, static_cast<std::int64_t>(std::floor(millisLeft() / 1000)));
    }
    titleText().setText(txt("cleantime"));
    if (!resetCount) {
        shownLeft_ = TimeFormatter::formatWithShorthandUnits(millisLeft());
        artChild<TextField>("subTitle")->setText(shownLeft_);
    }
    artChild<TextField>("t1")->setText(txt("buyformoney"));
    showPrice();
    ok_ = artChild<Clip>("OKBtn");
    if (auto buyAll = _currentlyMC->getChild<Clip>("BuyBtn")) buyAll->setVisible(false);
    // The soldier notice's button on the same art.
    if (auto recharge = _currentlyMC->getChild<Clip>("rechargeBtn")) recharge->setVisible(false);
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        ok_,
        [this, self] {
            // The button may still hold this handler after the popup is gone; the weak pointer is
            // tested before any member is used.
            if (self.lock()) pay();
        },
        txt("cleantime"));
    // No price means no queue or no bracket that charges; "t2" then shows "-" and the button is
    // off.
    if (!price_) GameSkinButtonManager::getInstance().enabledButton(ok_, false);
    GameSession* session = GameSession::activeSession();
    // On this network the button and its caption are hidden, but the countdown below still runs
    // and closes the screen at the end.
    if (session && session->sns_id == GameSession::QQ_PENGYOU) {
        ok_->setVisible(false);
        artChild<TextField>("t1")->setVisible(false);
    }
    // The use count does not change with time, so that mode needs no listener.
    if (!resetCount && millisLeft() > 0)
        frame_ = listen(display_event::ENTER_FRAME, [this](Event&) { frame(); });
}

void CleanTimeQueuePopup::showPrice() {
    artChild<TextField>("t2")->setText(price_ ? std::to_string(*price_) : std::string("-"));
    ++priceRewrites_;
}

// The end of the cooldown is handled first and returns, so an expired time is neither priced nor
// drawn. The listener is stopped before the popup closes.
void CleanTimeQueuePopup::frame() {
    const double left = millisLeft();
    if (left <= 0) {
        if (auto label = ok_ ? ok_->getChild<TextField>("ButtonText") : nullptr)
            label->setText(txt("workInProgressPopupFinish1"));
        stop();
        onClickClose();
        return;
    }
    // The time text changes once a second; writing it only then keeps the
    // cached art from being drawn again every frame.
    const std::string shown = TimeFormatter::formatWithShorthandUnits(left);
    if (shown != shownLeft_) {
        shownLeft_ = shown;
        artChild<TextField>("subTitle")->setText(shown);
    }
    const auto now = bracketPrice(queueId_, static_cast<std::int64_t>(std::floor(left / 1000)));
    // The comparison covers a missing price too, so going from a price to none, or back, also
    // rewrites "t2" and switches the button.
    if (now != price_) {
        price_ = now;
        showPrice();
        GameSkinButtonManager::getInstance().enabledButton(ok_, price_.has_value());
    }
    Player* player = GameObjectManager::getInstance().activePlayer();
    // No player counts as short of points; a missing price does not. Being short only darkens the
    // button, which stays enabled, and pay() does the refusing.
    const bool shortOfPoints = !player || (price_ && player->points < *price_);
    if (shortOfPoints != darkened_) {
        darkened_ = shortOfPoints;
        ok_->setColorTransform(darkened_ ? GameViewUtils::darkerTransform()
                                         : GameViewUtils::clearTransform());
    }
}

void CleanTimeQueuePopup::pay() {
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!price_ || !player || player->points < *price_) return;
    services().root().showMask();
    const std::string wire = act_ == CLEANCISHU ? CleanTimeQueueCommand::CLEANTIMES
                                                : CleanTimeQueueCommand::CLEANACTIVATETIME;
    // The popup closes right after the command starts, so the command gets its own copy of the
    // callback and does not refer to the popup.
    auto callback = callBack_;
    std::make_shared<CleanTimeQueueCommand>(wire, queueId_, *price_, [callback](const Value&) {
        if (callback) callback();
    })->execute();
    stop();
    onClickClose();
}

// Runs again from dispose() after frame() or pay() has already called it, so it has to stay
// repeatable.
void CleanTimeQueuePopup::stop() {
    frame_.dispose();
}

void CleanTimeQueuePopup::dispose() {
    stop();
    GeneralPopup::dispose();
}

}  // namespace dvk
