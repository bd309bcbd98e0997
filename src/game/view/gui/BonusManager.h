#pragma once
// The combo bar of a run of loot pick-ups: the bonus rows set pick-up
// thresholds, and a reached threshold is worth coins. The combo is switched
// off in this game: the three calls the drops make do nothing, and nothing
// raises the count; the lookups and the coin formula work.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/model/Bonus.h"
#include "game/view/components/progressBar/GameStatBar.h"
#include "game/view/gui/ClipFrameTween.h"
#include "runtime/display/Filter.h"
#include "runtime/display/TextField.h"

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

    // A drop was picked up (not a collection piece): by the pointer the
    // progress is asked for, and a bonus at the largest threshold paid;
    // by itself the bar is updated and hidden.
    static void reportPickUp(bool byPointer);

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

    // --- the progress animation, which nothing in this game runs
    static constexpr double PROGRESS_SECS = 0.5;
    struct ProgressStep {
        std::optional<Bonus> currentlyBonus;
        std::optional<Bonus> nextBonus;
        std::int32_t pickupCount = 0;
    };
    // The fill clip (frames for 0 to 100 per cent), the bar's text and the
    // HUD's bonus coin text; each may be missing.
    void setProgressParts(ClipPtr progressClip, std::shared_ptr<TextField> text,
                          std::shared_ptr<TextField> bonusCoinText);
    // Queues a step showing that count with its lookups; it runs at once
    // when no step runs.
    void addProgressStep(std::int32_t pickupCount);
    std::size_t queuedProgressSteps() const { return steps_.size(); }
    static double stepFraction(const ProgressStep& step);
    // Announces a coin payout in the HUD's bonus coin text.
    void showCoinText(double coins);

private:
    void runProgressStep();
    std::optional<Bonus> currentAt(std::int32_t count) const;
    std::optional<Bonus> nextAt(std::int32_t count) const;
    const Bonus* firstRowAtLeast(std::int32_t count) const;

    // The first row whose threshold is at least the count; none above all.
    const Bonus* firstRowAtLeastCount() const;
    const Bonus* row(std::int32_t id) const;

    std::int32_t pickupCount_ = 0;
    std::map<std::int32_t, Bonus> rows_;
    std::deque<ProgressStep> steps_;
    ClipPtr progressClip_;
    ClipFrameTween progressTween_;
    std::shared_ptr<TextField> text_, bonusCoinText_;
};

}  // namespace dvk
