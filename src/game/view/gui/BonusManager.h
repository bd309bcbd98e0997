#pragma once
// The combo bar of a run of loot pick-ups: the bonus rows set pick-up
// thresholds, and a reached threshold is worth coins. The combo is switched
// off in this game: the three calls the drops make do nothing, and nothing
// raises the count; the lookups and the coin formula work.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/model/Bonus.h"
#include "game/view/components/progressBar/GameStatBar.h"
#include "runtime/display/Filter.h"

namespace dvk {

class BonusManager : public GameStatBar {
public:
    static constexpr int AUTO_PICKUP_TIME = 6000;   // ms
    static constexpr int AUTO_DISPLAY_TIME = 3000;  // ms
    static constexpr double MULTIPLE = 1.8;
    static GlowFilter highlightFilter();

    // The one bar of the run, made at first use.
    static BonusManager& instance();

    // What the loot drops call: inert.
    std::optional<Bonus> animateProgress() { return std::nullopt; }
    void callAndUpdate(std::optional<Bonus> = std::nullopt) {}
    void hide() {}
    void show() {}
    void autoHide() {}
    void setAutoPickUpTime(int /*milliseconds*/) {}
    void setCoinTextTime() {}

    // Rows by id; ids run from 1 upwards.
    void setBonusRows(const std::vector<Bonus>& rows);
    void setPickupCount(std::int32_t count) { pickupCount_ = count; }
    std::int32_t pickupCount() const { return pickupCount_; }
    std::int32_t pickCount() const { return pickupCount_; }

    // A count above the largest threshold has the last row as current and
    // no next.
    std::optional<Bonus> getCurrentlyBonus() const;
    std::optional<Bonus> getNextBonus() const;
    std::optional<Bonus> getMaxBonus() const;
    std::optional<Bonus> getMinBonus() const;
    // The share of the way from the current threshold to the next, 0..1.
    double progressFraction() const;
    // ceil(multiple x the active player's level x 1.8); 0 without a player.
    static double getCoinReward(const Bonus& bonus);
    static double coinReward(const Bonus& bonus, std::int32_t level);

    void highLight();
    void reset();

private:
    // The first row whose threshold is at least the count; none above all.
    const Bonus* firstRowAtLeastCount() const;
    const Bonus* row(std::int32_t id) const;

    std::int32_t pickupCount_ = 0;
    std::map<std::int32_t, Bonus> rows_;
};

}  // namespace dvk
