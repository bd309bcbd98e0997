/*
 * Weighs the fractions of five start loads and the first map into one percentage, and reports
 * through complete() the moment the fifth load is done.
 */
#include "game/shell/ShellLoadProgress.h"

#include <algorithm>
#include <cmath>

namespace dvk {

void ShellLoadProgress::reset() {
    fraction_.fill(0);
    done_.fill(false);
    doneCount_ = 0;
    map_ = 0;
}

void ShellLoadProgress::setModuleFraction(double fraction) {
    // A late byte report cannot pull a finished module back below 1.
    if (!done_[index(StartLoad::Module)]) fraction_[index(StartLoad::Module)] = fraction;
}

bool ShellLoadProgress::complete(StartLoad load) {
    int i = index(load);
    fraction_[i] = 1;
    // A repeated finish returns false, so true comes once between resets.
    if (done_[i]) return false;
    done_[i] = true;
    ++doneCount_;
    return doneCount_ == LOAD_COUNT;
}

int ShellLoadProgress::percent() const {
    static constexpr std::array<double, LOAD_COUNT> weights{
        CONFIG_LOAD_WEIGHT, GAME_TEXT_LOAD_WEIGHT, GAME_PROPS_LOAD_WEIGHT,
        GAME_DATABASE_LOAD_WEIGHT, GAME_LOAD_WEIGHT};
    // Four files done, the module at half and no map give 30 + 30 + 0, so 60 percent.
    double sum = map_ * MAP_LOAD_WEIGHT;
    for (int i = 0; i < LOAD_COUNT; ++i) sum += fraction_[i] * weights[i];
    double f = std::clamp(sum / TOTAL_LOAD_WEIGHT, 0.0, 1.0);
    // A NaN passes through clamp, and converting it to int would be undefined.
    if (std::isnan(f)) f = 0;
    // Truncated, with a little slack so that 0.96 * 100 stays 96.
    return static_cast<int>(std::floor(f * 100 + 1e-9));
}

}  // namespace dvk
