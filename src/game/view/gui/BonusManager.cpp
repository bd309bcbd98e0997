/*
 * Works out how far a count of pick-ups has come between bonus thresholds, and plays this as a
 * queue of progress steps. setBonusRows fills the table that the lookups read; they need ids
 * without gaps from 1 and thresholds that rise with the id, since neighbours are found by id plus
 * or minus one. addProgressStep looks up a count when it is queued, and runProgressStep then plays
 * the steps one at a time.
 */
#include "game/view/gui/BonusManager.h"

#include <cmath>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/AppConfig.h"
#include "game/util/Singleton.h"

namespace dvk {

namespace {

// Keeps the run's bar in the run's instance scope.
class BonusManagerHolder : public Singleton<BonusManagerHolder> {
public:
    static constexpr const char* kClassName = "dvk::BonusManager";
    explicit BonusManagerHolder(Guard g) : Singleton(g), bar(GameStatBar::create<BonusManager>()) {}
    std::shared_ptr<BonusManager> bar;
};

}  // namespace

GlowFilter BonusManager::highlightFilter() {
    GlowFilter f;
    f.color = 0xF69E06;
    f.alpha = 1;
    f.blurX = f.blurY = 5;
    f.strength = 50;
    return f;
}

BonusManager& BonusManager::instance() {
    return *BonusManagerHolder::getInstance().bar;
}

void BonusManager::setBonusRows(const std::vector<Bonus>& rows) {
    rows_.clear();
    for (const auto& b : rows) rows_[b.id] = b;
}

const Bonus* BonusManager::row(std::int32_t id) const {
    auto it = rows_.find(id);
    return it == rows_.end() ? nullptr : &it->second;
}

const Bonus* BonusManager::firstRowAtLeastCount() const {
    return firstRowAtLeast(pickupCount_);
}

const Bonus* BonusManager::firstRowAtLeast(std::int32_t count) const {
    for (const auto& [id, b] : rows_)
        if (b.click_time >= count) return &b;
    return nullptr;
}

// With thresholds 5, 10 and 20 under ids 1 to 3, a count of 3 has no current row, 7 gives the 5
// row, 10 gives its own row, and 25 gives the 20 row.
std::optional<Bonus> BonusManager::currentAt(std::int32_t count) const {
    const Bonus* k = firstRowAtLeast(count);
    if (!k) {
        if (rows_.empty()) return std::nullopt;
        return rows_.rbegin()->second;
    }
    if (k->click_time == count) return *k;
    if (const Bonus* before = row(k->id - 1); k->id > 1 && before) return *before;
    return std::nullopt;
}

// With thresholds 5, 10 and 20, a count of 3 leads to the 5 row, 7 to the 10 row, and 10 to the 20
// row, as a threshold just reached is already current; 20 and 25 have no next.
std::optional<Bonus> BonusManager::nextAt(std::int32_t count) const {
    const Bonus* k = firstRowAtLeast(count);
    if (!k) return std::nullopt;
    if (k->click_time == count) {
        if (const Bonus* after = row(k->id + 1)) return *after;
        return std::nullopt;
    }
    return *k;
}

std::optional<Bonus> BonusManager::getCurrentlyBonus() const {
    return currentAt(pickupCount_);
}

std::optional<Bonus> BonusManager::getNextBonus() const {
    return nextAt(pickupCount_);
}

std::optional<Bonus> BonusManager::getMaxBonus() const {
    // With ids 1 to n the number of rows is also the last id; an empty table asks for id 0 and
    // finds nothing.
    if (const Bonus* b = row(static_cast<std::int32_t>(rows_.size()))) return *b;
    return std::nullopt;
}

std::optional<Bonus> BonusManager::getMinBonus() const {
    if (const Bonus* b = row(1)) return *b;
    return std::nullopt;
}

double BonusManager::progressFraction() const {
    return stepFraction({getCurrentlyBonus(), getNextBonus(), pickupCount_});
}

double BonusManager::stepFraction(const ProgressStep& step) {
    const auto& current = step.currentlyBonus;
    const auto& next = step.nextBonus;
    const std::int32_t count = step.pickupCount;
    // A count exactly on a threshold shows a full bar. Between 5 and 10, a count of 7 gives 2 / 5
    // = 0.4; below a first threshold of 5, 3 gives 3 / 5 = 0.6.
    if (current && current->click_time == count) return 1;
    if (!current) {
        if (!next || next->click_time <= 0) return 0;
        return static_cast<double>(count) / next->click_time;
    }
    if (!next) return 1;  // past the last threshold
    double span = next->click_time - current->click_time;
    return span <= 0 ? 1 : (count - current->click_time) / span;
}

void BonusManager::reportPickUp(bool byPointer) {
    BonusManager& bar = instance();
    if (!byPointer) {
        bar.callAndUpdate();
        bar.hide();
        return;
    }
    auto bonus = bar.animateProgress();
    auto max = bar.getMaxBonus();
    if (bonus && max && bonus->click_time == max->click_time) bar.callAndUpdate(bonus);
}

void BonusManager::setProgressParts(ClipPtr progressClip, std::shared_ptr<TextField> text,
                                    std::shared_ptr<TextField> bonusCoinText) {
    progressClip_ = std::move(progressClip);
    progressTween_.setClip(progressClip_);
    text_ = std::move(text);
    bonusCoinText_ = std::move(bonusCoinText);
}

void BonusManager::addProgressStep(std::int32_t pickupCount) {
    steps_.push_back({currentAt(pickupCount), nextAt(pickupCount), pickupCount});
    // A step stays at the front of the queue while it runs, so a size above 1 means one is in
    // progress and will start this one in its turn.
    if (steps_.size() == 1) runProgressStep();
}

void BonusManager::runProgressStep() {
    if (steps_.empty()) return;
    const ProgressStep step = steps_.front();
    if (!progressClip_ || !progressClip_->visible()) show();
    if (bonusCoinText_) bonusCoinText_->setVisible(false);
    const double fraction = stepFraction(step);
    if (step.nextBonus && text_)
        text_->setText(AppConfig::text.getValue("combo" + std::to_string(step.nextBonus->id)));
    auto done = [this, fraction] {
        steps_.pop_front();
        if (fraction >= 1 && progressClip_) progressTween_.show(1);
        runProgressStep();
    };
    if (!progressClip_) {
        // With no clip there is nothing to wait for, so the queue empties at once, step by step.
        done();
        return;
    }
    // Rounded down, so a fraction of 0.375 asks for 37.
    progressTween_.tweenTo(static_cast<int>(std::floor(fraction * 100)), PROGRESS_SECS, done);
}

void BonusManager::showCoinText(double coins) {
    setCoinTextTime();
    if (!bonusCoinText_) return;
    bonusCoinText_->setText(AppConfig::text.getText("bonusCoinText", coins));
    bonusCoinText_->setVisible(true);
}

double BonusManager::coinReward(const Bonus& bonus, std::int32_t level) {
    // Rounded up: a multiple of 2 at level 3 gives 10.8, which becomes 11.
    return std::ceil(bonus.multiple * level * MULTIPLE);
}

double BonusManager::getCoinReward(const Bonus& bonus) {
    const Player* p = GameObjectManager::getInstance().activePlayer();
    return p ? coinReward(bonus, p->level()) : 0;
}

void BonusManager::highLight() {
    mainContainer()->setFilters({highlightFilter()});
}

void BonusManager::reset() {
    // The rows and the queued steps are kept; only the glow and the count go.
    mainContainer()->setFilters({});
    pickupCount_ = 0;
}

}  // namespace dvk
