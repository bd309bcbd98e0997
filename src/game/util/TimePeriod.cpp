/*
 * Computes lengths, remaining and elapsed time and progress from two fixed instants. Negative
 * spans are clamped to 0 in length(), timeLeft() and timePassed(), and the other results build on
 * these.
 */
#include "game/util/TimePeriod.h"

#include <cmath>

#include "game/util/DateUtil.h"
#include "runtime/Value.h"

namespace dvk {

double TimePeriod::length() const {
    const double d = end_ - start_;
    return d < 0 ? 0 : d;
}

double TimePeriod::daysLeft() const {
    return std::floor(length() / MS_IN_DAY);
}
double TimePeriod::hoursLeft() const {
    return std::floor(std::fmod(length(), MS_IN_DAY) / MS_IN_HOUR);
}
double TimePeriod::minutesLeft() const {
    return std::floor(std::fmod(length(), MS_IN_HOUR) / MS_IN_MINUTE);
}
// Rounds up by itself, so 59500 ms gives 60 here while minutesLeft() gives 0; toString() carries
// instead.
double TimePeriod::secondsLeft() const {
    return std::ceil(std::fmod(length(), MS_IN_MINUTE) / MS_IN_SECOND);
}

double TimePeriod::timeLeft() const {
    const double d = end_ - DateUtil::getDatabaseMillisForRightNow();
    return d < 0 ? 0 : d;
}

double TimePeriod::timePassed() const {
    const double d = DateUtil::getDatabaseMillisForRightNow() - start_;
    return d < 0 ? 0 : d;
}

TimePeriod TimePeriod::timePeriodLeft() const {
    return TimePeriod(DateUtil::getDatabaseMillisForRightNow(), end_);
}

// Each call takes a new end, so parts that must agree should come from one returned period.
TimePeriod TimePeriod::timePeriodPassed() const {
    return TimePeriod(start_, DateUtil::getDatabaseMillisForRightNow());
}

double TimePeriod::progress() const {
    const double len = length();
    // Avoids dividing by zero.
    if (len == 0) return DateUtil::getDatabaseMillisForRightNow() >= start_ ? 1 : 0;
    // Not capped: the result exceeds 1 once server now is past end.
    return timePassed() / len;
}

std::string TimePeriod::toString() const {
    const double len = length();
    // Whole seconds first, so a rounded-up second carries into the minutes.
    const double total = std::isfinite(len) ? std::ceil(len / MS_IN_SECOND) : 0;
    const double days = std::floor(total / 86400);
    const double hours = std::floor(std::fmod(total, 86400) / 3600);
    const double minutes = std::floor(std::fmod(total, 3600) / 60);
    const double seconds = std::fmod(total, 60);
    std::string out;
    if (days > 0) out += numberToString(days) + "d ";
    // A larger unit forces the smaller ones, so exactly one day reads "1d 0h 0m 0s".
    if (days > 0 || hours > 0) out += numberToString(hours) + "h ";
    if (days > 0 || hours > 0 || minutes > 0) out += numberToString(minutes) + "m ";
    out += numberToString(seconds) + "s";
    return out;
}

}  // namespace dvk
