/*
 * Turns a millisecond duration into display text in several styles. The public methods test for
 * NaN or delegate to one that does, then split() cuts the duration into whole days, hours, minutes
 * and seconds, and each style decides which parts to show and how to join them. The word styles
 * share unit() and joinWords(), the clock styles twoDigits(). No state is kept here, but the day
 * form and formatWithCustom() read unit words from AppConfig::text at each call.
 */
#include "game/util/TimeFormatter.h"

#include <cmath>

#include "game/util/AppConfig.h"
#include "game/util/TimePeriod.h"
#include "runtime/Value.h"

namespace dvk {
namespace {

struct Parts {
    double days, hours, minutes, seconds;
};

// Takes the largest unit first and passes the remainder down: 93784000 ms gives 1 day, 2 hours, 3
// minutes, 4 seconds. Fractions of a second are dropped, so 59999 ms counts as 59 seconds.
Parts split(double ms) {
    Parts p{};
    p.days = std::floor(ms / TimePeriod::MS_IN_DAY);
    double rest = std::fmod(ms, TimePeriod::MS_IN_DAY);
    p.hours = std::floor(rest / TimePeriod::MS_IN_HOUR);
    rest = std::fmod(rest, TimePeriod::MS_IN_HOUR);
    p.minutes = std::floor(rest / TimePeriod::MS_IN_MINUTE);
    rest = std::fmod(rest, TimePeriod::MS_IN_MINUTE);
    p.seconds = std::floor(rest / TimePeriod::MS_IN_SECOND);
    return p;
}

std::string count(double n) {
    return numberToString(n);
}

std::string unit(double n, const char* word) {
    return count(n) + " " + word + (n == 1 ? "" : "s");
}

std::string joinWords(const std::string& a, const std::string& b) {
    return a.empty() ? b : a + " " + b;
}

}  // namespace

std::string TimeFormatter::twoDigits(double part) {
    return part > 9 ? count(part) : "0" + count(part);
}

std::string TimeFormatter::formatWithUnits(double ms, std::string_view /*dayText*/,
                                           std::string_view hourText, std::string_view minuteText,
                                           std::string_view /*secondText*/) {
    if (std::isnan(ms)) return {};
    const Parts p = split(ms);
    // From a day on, minutes and seconds are left out and the passed unit texts have no effect.
    if (p.days > 0) {
        std::string out = count(p.days) + " " + AppConfig::text.getValue("timeDay");
        if (p.hours > 0) out += " " + count(p.hours) + " " + AppConfig::text.getValue("timeHour");
        return out;
    }
    std::string out;
    // Minutes and seconds stay even at zero, so with ":" 5000 ms reads "00:05" and 3605000 ms
    // "01:00:05".
    if (p.hours > 0) out += twoDigits(p.hours) + std::string(hourText);
    out += twoDigits(p.minutes) + std::string(minuteText);
    out += twoDigits(p.seconds);
    return out;
}

std::string TimeFormatter::formatWithShorthandUnits(double ms) {
    return formatWithUnits(ms, ":", ":", ":", ":");
}

std::string TimeFormatter::formatWithUnitsInhrs(double ms, std::string_view /*dayText*/,
                                                std::string_view hourText,
                                                std::string_view minuteText,
                                                std::string_view /*secondText*/) {
    if (std::isnan(ms)) return {};
    const Parts p = split(ms);
    // Folding days into hours keeps one clock shape for any length: 93784000 ms with ":" reads
    // "26:03:04".
    return twoDigits(p.hours + 24 * p.days) + std::string(hourText) + twoDigits(p.minutes) +
           std::string(minuteText) + twoDigits(p.seconds);
}

std::string TimeFormatter::formatWithShorthandUnitsInhrs(double ms) {
    return formatWithUnitsInhrs(ms, ":", ":", ":", ":");
}

std::string TimeFormatter::formatWithUnitsCustom(double ms, std::string_view dayWord,
                                                 std::string_view hourWord,
                                                 std::string_view minuteWord,
                                                 std::string_view secondWord) {
    if (std::isnan(ms)) return {};
    const Parts p = split(ms);
    std::string out;
    if (p.days > 0) {
        out += count(p.days) + std::string(dayWord);
        if (p.hours > 0) out += count(p.hours) + std::string(hourWord);
        if (p.minutes > 0) out += count(p.minutes) + std::string(minuteWord);
        // Seconds are dropped once there is a day.
        return out;
    }
    // Zero parts are skipped, so 3605000 ms reads "1h5s" with the default words, and a duration
    // from 0 to below one second gives "".
    if (p.hours > 0) out += count(p.hours) + std::string(hourWord);
    if (p.minutes > 0) out += count(p.minutes) + std::string(minuteWord);
    if (p.seconds > 0) out += count(p.seconds) + std::string(secondWord);
    return out;
}

std::string TimeFormatter::formatWithCustom(double ms) {
    // Temporaries made by these lookups live until the full expression ends, so the string views
    // stay valid throughout the call.
    return formatWithUnitsCustom(
        ms, AppConfig::text.getValue("timeDay"), AppConfig::text.getValue("timeHour"),
        AppConfig::text.getValue("timeMinute"), AppConfig::text.getValue("timeSencond"));
}

std::string TimeFormatter::formatWithLonghandUnits(double ms) {
    if (std::isnan(ms)) return {};
    const Parts p = split(ms);
    if (p.days > 0) return formatWithUnits(ms, "day", "hour", "minute", "second");
    std::string out;
    if (p.hours > 0) out = joinWords(out, unit(p.hours, "hour"));
    if (p.minutes > 0) out = joinWords(out, unit(p.minutes, "minute"));
    // The empty test makes a duration without larger parts read "0 seconds" rather than nothing.
    if (p.seconds > 0 || out.empty()) out = joinWords(out, unit(p.seconds, "second"));
    return out;
}

std::string TimeFormatter::formatUserFriendlyTime(double hours) {
    // The extra third of a second absorbs floating-point error: a product a hair below 360000 ms
    // would otherwise be floored to "5 minutes 59 seconds" instead of "6 minutes". It is too small
    // to add a second to a whole one.
    return formatWithLonghandUnits(hours * TimePeriod::MS_IN_HOUR + 1000.0 / 3);
}

std::string TimeFormatter::formatTimeAgoString(double ms) {
    if (std::isnan(ms)) return {};
    const Parts p = split(ms);
    if (p.days == 0 && p.hours == 0 && p.minutes == 0) return "about a minute ago";
    if (p.days > 0) return formatWithUnits(ms, "day", "hour", "minute", "second") + " ago";
    std::string out;
    // Seconds are left out: 3725000 ms reads "1 hour 2 minutes ago".
    if (p.hours > 0) out = joinWords(out, unit(p.hours, "hour"));
    if (p.minutes > 0) out = joinWords(out, unit(p.minutes, "minute"));
    return out + " ago";
}

}  // namespace dvk
