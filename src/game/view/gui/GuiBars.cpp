// The HUD's live content: the counters, energy and experience bars with
// the level-up check, the PVE lock countdown, and the wheel zoom with the
// preferred zoom in the local store.

#include <cmath>

#include "game/model/GameDatabase.h"
#include "game/model/Level.h"
#include "game/model/TimeQueue.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameConfigEnum.h"
#include "game/util/GameLog.h"
#include "game/util/TimeFormatter.h"
#include "game/view/gui/GUI.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"
#include "so/GameShareObjectStorage.h"

namespace dvk {

namespace {

constexpr double kBarSeconds = 0.5;
constexpr std::uint32_t kTimeColour = 0xFFFFCC;
constexpr std::uint32_t kLockedColour = 0xFF0000;

// Gives null both when the clip is not a container and when it has no text child of that name, so
// setText quietly does nothing for a part the art lacks.
std::shared_ptr<TextField> textOf(const DisplayObjectPtr& clip, const std::string& name) {
    auto c = std::dynamic_pointer_cast<DisplayContainer>(clip);
    return c ? c->getChild<TextField>(name) : nullptr;
}

void setText(const DisplayObjectPtr& clip, const std::string& name, const std::string& text) {
    if (auto f = textOf(clip, name)) f->setText(text);
}

// In milliseconds. Every lock check in this part of the HUD compares against this clock and not
// the device's, so changing the device time does not shorten a lock.
double serverNow() {
    return DateUtil::getDatabaseMillisForRightNow();
}

}  // namespace

// --- Player update -------------------------------------------------------------

void GUI::onPlayerUpdate() {
    // Below this line the art members are used without null checks, so nothing may run before the
    // HUD has started.
    if (!started_) return;
    GameObjectManager& gom = GameObjectManager::getInstance();
    Player* p = gom.activePlayer();
    if (!p) return;

    // The button is only ever shown here, never hidden. Level 6 is the same threshold that
    // onPvpBtnClick tests, so the two must change together.
    if (p->level() >= 6 && state_ == DEFAULT) pvp_->setVisible(true);

    // The new-items badge.
    const std::int32_t total = gom.getPlayerPackageObj()["total"].toInt32();
    setText(bagBadge_, "t", total > 0 ? std::to_string(total) : "0");
    bagBadge_->setVisible(total > 0);

    const std::int32_t energy = p->energy(), maxEnergy = p->maxEnergy();
    energyText_ = AppConfig::text.getText("energyTooltip", energy, maxEnergy);
    levelText_ = AppConfig::text.getText("levelTooltip", p->exp, p->levelUpExp());
    coinText_ = AppConfig::text.getText("coinTooltip", p->coin);
    essenceText_ = AppConfig::text.getText("essenceTooltip", p->essence);
    energyBar_->setMouseEnabled(energy != maxEnergy);

    // Runs on the first update only: registering again would stack another pair of hover listeners
    // on each bar. The counters are made here too, so they exist before the calls below use them.
    if (!hoverTextsRegistered_) {
        hoverTextsRegistered_ = true;
        addHoverText(coinBar_, &GUI::coinText_);
        addHoverText(essenceBar_, &GUI::essenceText_);
        addHoverText(energyBar_, &GUI::energyText_);
        addHoverText(left_, &GUI::levelText_);
        coinCounter_ = std::make_unique<GuiSetCurrency>(coinBar_, "num");
        essenceCounter_ = std::make_unique<GuiSetCurrency>(essenceBar_, "num");
        pointsCounter_ = std::make_unique<GuiSetCurrency>(moneyBar_, "num");
    }
    coinCounter_->setCurrencyValue(p->coin);
    essenceCounter_->setCurrencyValue(p->essence);
    pointsCounter_->setCurrencyValue(p->points);

    setText(energyBar_, "num", energyText_);
    // With 45 energy of 60 the fill runs to frame floor(75.0) = 75. A full or overfull bar, or a
    // maximum of zero, jumps to frame 99 without a tween, which also keeps the division away from
    // zero.
    if (energy < maxEnergy && maxEnergy > 0)
        energyFill_.tweenTo(static_cast<int>(std::floor(100.0 * energy / maxEnergy)), kBarSeconds);
    else
        energyFill_.show(99);

    setText(left_, "t1", std::to_string(p->level()));
    setText(left_, "t2", levelText_);

    // True means the level was just raised, so the texts and bars above are already out of date
    // and the update runs once more. The nested pass ends the recursion: it either finds room in
    // the new level or finds levelUpRunning_ set, and answers false both times.
    if (updateExperience(*p)) onPlayerUpdate();
}

// Fills the bar with the progress inside the current level and raises the level when the
// experience has passed its end. Returns true only when it raised the level. With 250 experience
// in a level from 200 to 300, min is 50 and max is 100, so the bar goes to frame 50.
bool GUI::updateExperience(Player& p) {
    const std::int32_t e = p.exp;
    const std::int32_t current = p.currentlyLevelExp(), next = p.nextLevelExp();
    const Level* first = lookups::level(1);
    std::int64_t min = 0, max = 0;
    // Below the first level's threshold nothing is subtracted: the experience itself is measured
    // against the next threshold, so 30 of 100 gives frame 30.
    if (first && e < first->levelupexp) {
        min = e;
        max = next;
    } else if (e == current) {
        // Exactly on a level's start, equal values skip the "room left" branch below, so the bar
        // runs to 100, drops to frame 1, and the level check still takes place.
        min = max = 1;
    } else {
        // Widened before subtracting, so the difference cannot overflow 32 bits.
        min = static_cast<std::int64_t>(e) - current;
        max = static_cast<std::int64_t>(next) - current;
    }
    auto frameOf = [](std::int64_t a, std::int64_t b) {
        return b > 0 ? static_cast<int>(std::floor(100.0 * static_cast<double>(a) / b)) : 100;
    };
    // There is room left in the level, so an earlier level-up is finished and the flag is cleared
    // for the next one.
    if (min < max) {
        levelUpRunning_ = false;
        expFill_.tweenTo(frameOf(min, max), kBarSeconds);
        return false;
    }
    // At the experience cap the bar stays full and no further level is looked up.
    if (e >= MAX_EXPERIENCE) {
        expFill_.show(100);
        return false;
    }
    expFill_.tweenTo(frameOf(min, max), kBarSeconds, [this] { expFill_.show(1); });
    const Level* row = Player::getLevelsInfo(e);
    // Three reasons not to raise: no level row for this experience, a row that is not above the
    // player's level, or a raise already under way.
    if (!row || row->id <= p.level() || levelUpRunning_) return false;
    // Set before the call below, so an update that arrives while the level is being raised cannot
    // raise it a second time.
    levelUpRunning_ = true;
    p.setUserLevelAndMaxEnergy(e);
    return true;
}

// Takes a pointer to the member and not the text, so each roll-over reads what the last player
// update wrote. A copied string would keep showing the first values.
void GUI::addHoverText(const DisplayObjectPtr& element, std::string GUI::*textField) {
    listeners_ += element->listen(MouseEvent::ROLL_OVER, [this, textField](Event&) {
        services().hoverTip().updateLabel(this->*textField);
        services().hoverTip().show();
    });
    listeners_ +=
        element->listen(MouseEvent::ROLL_OUT, [](Event&) { services().hoverTip().hide(); });
}

// --- PVE lock --------------------------------------------------------------------

namespace {

// The start and end are in milliseconds, while activatetime stays in seconds, as the queue holds
// it.
struct LockTimes {
    double start = 0, end = 0, activatetime = 0;
};

// Empty without an active player or a PVE queue. An updatetime of 1000 with an activatetime of 60
// gives a start of 1,000,000 and an end of 1,060,000.
std::optional<LockTimes> pveLock() {
    Player* p = GameObjectManager::getInstance().activePlayer();
    PlayerTimeQueue* q = p ? p->getPlayerTimeQueueById(PlayerTimeQueue::PVE_BATTLE) : nullptr;
    if (!q) return std::nullopt;
    LockTimes t;
    t.start = q->updatetime * 1000;
    t.end = t.start + q->activatetime * 1000;
    t.activatetime = q->activatetime;
    return t;
}

}  // namespace

void GUI::showpvetime() {
    // Stopped first, so that a repeated call replaces the running countdown.
    stopCountdown();
    const std::optional<LockTimes> lock = pveLock();
    // Called for its side effect, the colour of the time text; the answer is not needed here.
    istimeout();
    if (lock && lock->end > serverNow()) {
        if (state_ == DEFAULT && pvetime_) pvetime_->setVisible(true);
        battletime_ = TimePeriod{lock->start, lock->end};
        startCountdown();
        return;
    }
    // Without a period onPveTimeClick ignores clicks, so no finished lock can be bought off.
    battletime_.reset();
    if (pveTimeText_) pveTimeText_->setText("00:00:00");
    if (pvetime_) pvetime_->setVisible(false);
}

// False only while a lock is running and its activatetime has reached the queue's max_time; the
// text then turns to the locked colour. With a max_time of 3600, a running lock of 1800 answers
// true and one of 3600 answers false. Without a queue row the maximum is 0, so a running lock
// counts as full.
bool GUI::istimeout() {
    const std::optional<LockTimes> lock = pveLock();
    bool answer = true;
    std::uint32_t colour = kTimeColour;
    if (lock && lock->end > serverNow()) {
        const TimeQueue* row = GameObjectManager::getInstance().getTimeQueueById(
            RecordKey(std::to_string(PlayerTimeQueue::PVE_BATTLE)));
        const double maxTime = row ? row->max_time : 0;
        if (lock->activatetime >= maxTime) {
            answer = false;
            colour = kLockedColour;
        }
    }
    if (pveTimeText_) pveTimeText_->setColor(colour);
    return answer;
}

void GUI::startCountdown() {
    // No running lock can show -1, so the first call below writes the text at once without waiting
    // for a frame.
    shownSecondsLeft_ = -1;
    countdownRunning_ = true;
    frameListener_ = listen(display_event::ENTER_FRAME, [this](Event&) { onCountdownFrame(); });
    onCountdownFrame();
}

void GUI::stopCountdown() {
    countdownRunning_ = false;
    frameListener_.dispose();
}

void GUI::onCountdownFrame() {
    if (!countdownRunning_ || !battletime_) return;
    // Worked out anew from the end time on each frame, so slow or dropped frames do not make the
    // countdown drift.
    const double left = battletime_->end - serverNow();
    if (left <= 0) {
        stopCountdown();
        pveTimeText_->setText("00:00:00");
        pvetime_->setVisible(false);
        return;
    }
    // The text changes once a second, not every frame.
    const auto seconds = static_cast<std::int64_t>(std::ceil(left / 1000));
    // Rounding up shows 60 for 59,200 ms left and keeps it until 59,000, and the last second reads
    // 1 and not 0.
    if (seconds == shownSecondsLeft_) return;
    shownSecondsLeft_ = seconds;
    pveTimeText_->setText(
        TimeFormatter::formatWithShorthandUnits(static_cast<double>(seconds) * 1000));
}

// --- Zoom ------------------------------------------------------------------------

void GUI::setUpZoom() {
    const std::string key = GameConfigEnum::MAP_ZOOM_LEVELS;
    std::vector<double> levels = AppConfig::game.getNumberArray(key);
    // One bad entry discards the whole list: a zero, negative or infinite factor cannot be used as
    // a zoom.
    bool usable = !levels.empty();
    for (double v : levels)
        if (!std::isfinite(v) || v <= 0) usable = false;
    if (!usable) {
        GameLog::printError("GUI: ", key, " is not a list of numbers (\"",
                            AppConfig::game.getValue(key), "\"); the zoom stays at 1");
        // Keeps zoomLevels_ from being empty, so the last index is at least 0.
        levels = {1};
    }
    zoomLevels_ = levels;
    int index = AppConfig::game.getIntValue(GameConfigEnum::MAP_ZOOM_DEFAULT_INDEX);
    if (index < 0 || index >= static_cast<int>(zoomLevels_.size())) {
        // Logged only for a usable list; after the fallback a bad index merely follows from the
        // error already reported.
        if (usable)
            GameLog::printError("GUI: ", GameConfigEnum::MAP_ZOOM_DEFAULT_INDEX, " ", index,
                                " is outside the zoom list; the last factor is taken");
        index = static_cast<int>(zoomLevels_.size()) - 1;
    }
    zoomIndex_ = index;
    GameShareObjectStorage::getInstance().add(PREFERRED_ISO_ZOOM_IDX, Value(zoomIndex_));
    if (host_.zoomStage) host_.zoomStage(curZoomValue());
}

// Takes the stored index only if it is a number inside the current list, since the list may have
// become shorter since it was stored. Otherwise the present index stays, and the zoom is applied
// either way.
void GUI::onMapReady() {
    const Value stored = GameShareObjectStorage::getInstance().get(PREFERRED_ISO_ZOOM_IDX);
    if (stored.isNumber()) {
        const int index = stored.toInt32();
        if (index >= 0 && index < static_cast<int>(zoomLevels_.size())) zoomIndex_ = index;
    }
    if (host_.zoomStage) host_.zoomStage(curZoomValue());
}

// Only the sign of the delta counts: one event moves one level, however large it is. A host hook
// that is not set counts as not blocking.
void GUI::onMouseWheel(int delta) {
    const bool stepRunning = host_.tutorialStep && host_.tutorialStep().has_value();
    if (stepRunning) return;
    if (host_.loadingVisible && host_.loadingVisible()) return;
    if (host_.inBattle && host_.inBattle()) return;
    const int last = static_cast<int>(zoomLevels_.size()) - 1;
    if (delta > 0 && zoomIndex_ < last)
        zoomTo(zoomIndex_ + 1);
    else if (delta < 0 && zoomIndex_ > 0)
        zoomTo(zoomIndex_ - 1);
}

void GUI::zoomTo(int index) {
    // Must be read before zoomIndex_ is overwritten; afterwards both would be equal and each step
    // would count as a smaller factor.
    const bool larger = index > zoomIndex_;
    services().hoverTip().hide();
    zoomIndex_ = index;
    if (host_.zoomStage) host_.zoomStage(curZoomValue());
    // A failed store leaves the zoom as it is.
    GameShareObjectStorage::getInstance().add(PREFERRED_ISO_ZOOM_IDX, Value(zoomIndex_));
    // The action names are the other way round on purpose: the quests
    // count a step to a larger factor as a zoom out.
    services().quests().updateQuestsTasks(larger ? "WindowControl_ZoomOut" : "WindowControl_ZoomIn",
                                          "", false, 1, true);
    if (host_.tutorialStep && host_.tutorialStep()) services().help().doNextStep();
}

}  // namespace dvk
