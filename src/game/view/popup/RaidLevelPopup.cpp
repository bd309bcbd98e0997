/*
 * Runs the raid levels popup: init() fetches the entry record and prepares the guide picture,
 * finishConstruction() fills the art, and a frame listener keeps clock and price current while a
 * cooldown runs. Both purchases take one path: confirm, take the points, send a command, merge the
 * reply into raidInfo_. The arithmetic for entries, cooldown, price and rewards sits in raidrules.
 * Purchase handlers may run after the popup is gone, so they carry a weak pointer and lock it
 * before they touch a member.
 */
#include "game/view/popup/RaidLevelPopup.h"

#include <cmath>

#include "game/business/BattleCommands.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/util/TimeFormatter.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/RaidLevelPanel.h"
#include "game/view/popup/RaidRules.h"
#include "runtime/display/DisplayEvents.h"

namespace dvk {

namespace {

// Holds the battle callback outside the popups, so one registration through setStartBattle()
// serves each popup opened later. It is empty until then.
struct RaidBattleStart : Singleton<RaidBattleStart> {
    static constexpr const char* kClassName = "dvk::RaidBattleStart";
    explicit RaidBattleStart(Guard g) : Singleton(g) {}
    RaidLevelPopup::StartBattle start;
};

std::string txt(const std::string& key) {
    return AppConfig::text.getText(key);
}

// Adds the price to the points held now instead of restoring an old total, so changes made while
// the request ran survive: 100 less 5 is 95, a gain of 10 makes 105, and the refund gives 110.
// Without an active player it does nothing.
void givePointsBack(int price) {
    auto& r = GameObjectManager::getInstance();
    if (Player* p = r.activePlayer()) r.updatePlayer("points", Value(p->points + price));
}

// Lowers the points by the price; false (with the not-enough-points
// message) when the player cannot pay it.
bool pay(int price) {
    auto& registry = GameObjectManager::getInstance();
    Player* player = registry.activePlayer();
    if (!player || !registry.checkUserStatus(ResourceChange{{"points", -price}})) return false;
    // The points drop before any command is sent, so a caller has to set a give-back that returns
    // the same amount.
    registry.updatePlayer("points", Value(player->points - price));
    return true;
}

}  // namespace

void RaidLevelPopup::setStartBattle(StartBattle start) {
    RaidBattleStart::getInstance().start = std::move(start);
}

void RaidLevelPopup::open(const Raid& raid) {
    try {
        // If create() throws PopupArtError, addPopup() is not reached, so nothing is queued and
        // the caller carries on after the log line.
        PopupManager::instance().addPopup(Popup::create<RaidLevelPopup>(raid));
    } catch (const PopupArtError& e) {
        GameLog::printError("raid levels: ", e.what());
    }
}

int RaidLevelPopup::getFinishByCash(std::int64_t seconds) {
    return raidrules::finishByCash(seconds);
}

RaidLevelPopup::RaidLevelPopup(const Raid& raid) : GeneralPopup(WIDTH, HEIGHT, ART), raid_(raid) {}

// Defaulted here because panels_ holds unique_ptrs to RaidLevelPanel, which the header only
// forward-declares; deleting them needs the full type.
RaidLevelPopup::~RaidLevelPopup() = default;

void RaidLevelPopup::init() {
    raidInfo_ = GameObjectManager::getInstance().getRaidInfoById(raid_.id);
    if (!raidInfo_.isObject()) {
        GameLog::printError("raid levels: the player holds no entry record of raid ", raid_.id);
        // copyMembers() ignores a target that is not an object, so this minimal record lets a
        // later reply still be merged.
        raidInfo_ = Value::object({{"raid_id", raid_.id}});
    }
    guide_ = std::make_shared<Image>(
        [] {
            std::string url = MapConfig::getInstance().getValue("npc_assets_url");
            const std::size_t at = url.find('$');
            if (at != std::string::npos) url.replace(at, 1, GUIDE);
            return url;
        }(),
        GUIDE_WIDTH, GUIDE_HEIGHT);
    guide_->setPosition(14, 60);
    guide_->setMouseEnabled(false);
}

void RaidLevelPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    // guide_ is made in init(), which therefore has to run before this method.
    addChild(guide_);
    const double now = DateUtil::getDatabaseMillisForRightNow();
    leaveCount_ = raidrules::entriesLeft(raidInfo_, now);
    showCount();
    titleText().setText(txt("raidPopupAttack"));
    setText("countText", txt("raidPopupCount"));
    setText("timeText", txt("raidPopupTime"));
    fightNowBtn_ = artChild<Clip>("FightNowBtn");
    moreCountBtn_ = artChild<Clip>("MoreCountBtn");
    // A strong pointer in the handlers could let the popup keep itself alive through its own
    // buttons. Locking for the length of the call keeps it alive should the action close it.
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        fightNowBtn_,
        [this, self] {
            if (auto keep = self.lock()) fightNow();
        },
        txt("raidFightNow"));
    registerPopupButton(
        moreCountBtn_,
        [this, self] {
            if (auto keep = self.lock()) moreCount();
        },
        txt("raidMoreCount"));

    if (auto end = raidrules::cooldownEnd(raidInfo_, now)) {
        progressTime_.emplace(now, *end);
        price_ = getFinishByCash(static_cast<std::int64_t>(std::floor((*end - now) / 1000)));
        frame_ = listen(display_event::ENTER_FRAME, [this](Event&) { countdownFrame(); });
        countdownFrame();
    } else {
        setText("timeNum", "00:00:00");
        GameSkinButtonManager::getInstance().enabledButton(fightNowBtn_, false);
    }

    const auto levels = raidrules::levels(raid_);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string name = "panel" + std::to_string(i + 1);
        // levels() gives three entries, null where a level is missing, so panel1 to panel3 are
        // filled in the raid's own order.
        panels_.push_back(
            std::make_unique<RaidLevelPanel>(artChild<Clip>(name), levels[i], raid_, *this));
    }
    addRewards();
}

void RaidLevelPopup::addRewards() {
    const auto urls = raidrules::rewardPictures(raid_);
    for (std::size_t i = 0; i < urls.size(); ++i) {
        auto slot = _currentlyMC->getChild<Clip>("reward" + std::to_string(i));
        if (!slot) {
            GameLog::printError("raid levels: no room for reward picture ", i, " of raid ",
                                raid_.id);
            break;
        }
        auto picture = std::make_shared<Image>(urls[i], REWARD_SIZE, REWARD_SIZE);
        picture->setMouseEnabled(false);
        slot->addChild(picture);
        rewards_.push_back(std::move(picture));
    }
}

void RaidLevelPopup::setText(const char* child, const std::string& text) {
    artChild<TextField>(child)->setText(text);
}

void RaidLevelPopup::showCount() {
    setText("countNum", std::to_string(leaveCount_));
}

bool RaidLevelPopup::cooldownRunning() const {
    return progressTime_ && progressTime_->end() > DateUtil::getDatabaseMillisForRightNow();
}

// The clock text changes once a second; the price follows the seconds left.
void RaidLevelPopup::countdownFrame() {
    if (!progressTime_) return;
    const double left = progressTime_->end() - DateUtil::getDatabaseMillisForRightNow();
    if (left <= 0) {
        stopCountdown();
        setText("timeNum", "00:00:00");
        ++timeRewrites_;
        GameSkinButtonManager::getInstance().enabledButton(fightNowBtn_, false);
        return;
    }
    // The price rounds the seconds down and the clock rounds them up: with 1500 ms left the price
    // is for 1 second and the clock shows 2, so it reads zero only once the cooldown is over. The
    // price is set ahead of the early return to stay current on each frame.
    price_ = getFinishByCash(static_cast<std::int64_t>(std::floor(left / 1000)));
    const auto seconds = static_cast<std::int64_t>(std::ceil(left / 1000));
    // shownSeconds_ starts at -1, which a running countdown cannot equal, so the first call writes
    // the text.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    setText("timeNum",
            TimeFormatter::formatWithShorthandUnits(static_cast<double>(seconds) * 1000));
    ++timeRewrites_;
}

void RaidLevelPopup::stopCountdown() {
    // Drops only the frame listener. progressTime_ stays, so cooldownRunning() still answers from
    // the clock.
    frame_.dispose();
}

void RaidLevelPopup::fightNow() {
    std::weak_ptr<DisplayObject> self = ptr();
    services().messages().showConfirm(
        AppConfig::text.getText("raidUseMoneyToFight", price_),
        [this, self] {
            auto keep = self.lock();
            if (!keep) return;
            // The price current now, which may have moved to another bracket.
            const int price = price_;
            if (!pay(price)) return;
            auto command = std::make_shared<FightByCashCommand>(
                Value::object({{"id", raid_.id}}), "fightnow",
                [this, self, record = raidInfo_](const Value& reply) {
                    Value held = record;
                    auto keep = self.lock();
                    if (!keep) {
                        raidrules::copyMembers(reply["raidInfo"], held);
                        return;
                    }
                    fightNowCallBack(reply);
                },
                "raid");
            // A refused purchase gives the points back; count and cooldown stay.
            command->setGiveBack([price] { givePointsBack(price); });
            command->execute();
        },
        {}, "", "");
}

void RaidLevelPopup::fightNowCallBack(const Value& reply) {
    raidrules::copyMembers(reply["raidInfo"], raidInfo_);
    const double now = DateUtil::getDatabaseMillisForRightNow();
    // A period that ends now makes cooldownRunning() false at once. If the frame listener is still
    // on, its next call zeroes the clock, disables the button and stops the countdown.
    progressTime_.emplace(now, now);
}

void RaidLevelPopup::moreCount() {
    std::weak_ptr<DisplayObject> self = ptr();
    services().messages().showConfirm(
        AppConfig::text.getText("raidUserMoneyToMoreCount", raidrules::MORE_COUNT_PRICE),
        [this, self] {
            auto keep = self.lock();
            if (!keep || !pay(raidrules::MORE_COUNT_PRICE)) return;
            auto command = std::make_shared<FightByCashCommand>(
                Value::object({{"id", raid_.id}}), "morecount",
                [this, self, record = raidInfo_](const Value& reply) {
                    Value held = record;
                    auto keep = self.lock();
                    if (!keep) {
                        raidrules::copyMembers(reply["raidInfo"], held);
                        return;
                    }
                    moreCallBack(reply);
                },
                "raid");
            command->setGiveBack([] { givePointsBack(raidrules::MORE_COUNT_PRICE); });
            command->execute();
        },
        {}, "", "");
}

void RaidLevelPopup::moreCallBack(const Value& reply) {
    raidrules::copyMembers(reply["raidInfo"], raidInfo_);
    ++leaveCount_;
    showCount();
}

void RaidLevelPopup::startBattle(int raidId, int raidLevelId) {
    // The ids come by value and the callback lives in the singleton, so nothing of this popup is
    // used once it has closed.
    clickToClose();
    auto& start = RaidBattleStart::getInstance().start;
    // Calling an empty std::function would throw; with none set, Attack just closes the popup.
    if (start) start(raidId, raidLevelId);
}

void RaidLevelPopup::clickToClose() {
    stopCountdown();
    GeneralPopup::clickToClose();
}

void RaidLevelPopup::dispose() {
    // The frame handler captures a bare this, so it is dropped before the popup is taken apart.
    stopCountdown();
    for (const auto& picture : rewards_) picture->dispose();
    if (guide_) guide_->dispose();
    GeneralPopup::dispose();
}

}  // namespace dvk
