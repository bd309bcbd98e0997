#include "game/view/gui/BonusManager.h"

#include <cmath>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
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
    for (const auto& [id, b] : rows_)
        if (b.click_time >= pickupCount_) return &b;
    return nullptr;
}

std::optional<Bonus> BonusManager::getCurrentlyBonus() const {
    const Bonus* k = firstRowAtLeastCount();
    if (!k) {
        if (rows_.empty()) return std::nullopt;
        return rows_.rbegin()->second;
    }
    if (k->click_time == pickupCount_) return *k;
    if (const Bonus* before = row(k->id - 1); k->id > 1 && before) return *before;
    return std::nullopt;
}

std::optional<Bonus> BonusManager::getNextBonus() const {
    const Bonus* k = firstRowAtLeastCount();
    if (!k) return std::nullopt;
    if (k->click_time == pickupCount_) {
        if (const Bonus* after = row(k->id + 1)) return *after;
        return std::nullopt;
    }
    return *k;
}

std::optional<Bonus> BonusManager::getMaxBonus() const {
    if (const Bonus* b = row(static_cast<std::int32_t>(rows_.size()))) return *b;
    return std::nullopt;
}

std::optional<Bonus> BonusManager::getMinBonus() const {
    if (const Bonus* b = row(1)) return *b;
    return std::nullopt;
}

double BonusManager::progressFraction() const {
    auto current = getCurrentlyBonus();
    auto next = getNextBonus();
    if (current && current->click_time == pickupCount_) return 1;
    if (!current) {
        if (!next || next->click_time <= 0) return 0;
        return static_cast<double>(pickupCount_) / next->click_time;
    }
    if (!next) return 1;  // past the last threshold
    double span = next->click_time - current->click_time;
    return span <= 0 ? 1 : (pickupCount_ - current->click_time) / span;
}

double BonusManager::coinReward(const Bonus& bonus, std::int32_t level) {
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
    mainContainer()->setFilters({});
    pickupCount_ = 0;
}

}  // namespace dvk
