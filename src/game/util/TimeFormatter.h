#pragma once
// Duration texts for countdown labels, tool tips and production panels.
// Durations are milliseconds; a duration that is not a number gives "".

#include <string>
#include <string_view>

namespace dvk {

class TimeFormatter {
  public:
    TimeFormatter() = delete;

    // Clock form: below a day "hh<h>mm<m>ss" (hours only when present);
    // from a day on "<d> <timeDay>[ <h> <timeHour>]" with the text store's
    // unit texts.
    static std::string formatWithShorthandUnits(double ms);
    static std::string formatWithUnits(double ms, std::string_view dayText = "d",
                                       std::string_view hourText = "h",
                                       std::string_view minuteText = "m",
                                       std::string_view secondText = "s");

    // Hour-clock form: hours (days counted in) always present.
    static std::string formatWithShorthandUnitsInhrs(double ms);
    static std::string formatWithUnitsInhrs(double ms, std::string_view dayText = "d",
                                            std::string_view hourText = "h",
                                            std::string_view minuteText = "m",
                                            std::string_view secondText = "s");

    // Word form: "1h2m5s", the unit words from the text store (timeDay,
    // timeHour, timeMinute, timeSencond) or given.
    static std::string formatWithCustom(double ms);
    static std::string formatWithUnitsCustom(double ms, std::string_view dayWord = "d",
                                             std::string_view hourWord = "h",
                                             std::string_view minuteWord = "m",
                                             std::string_view secondWord = "s");

    // Long-hand form: below a day the parts that are present, as in
    // "2 hours 5 minutes 1 second" ("0 seconds" for nothing); from a day on
    // the clock form.
    static std::string formatWithLonghandUnits(double ms);
    // A number of hours (plus a third of a second) in the long-hand form.
    static std::string formatUserFriendlyTime(double hours);
    // "about a minute ago" below a minute, else the long-hand days, hours and
    // minutes followed by " ago".
    static std::string formatTimeAgoString(double ms);

    // A part in two-digit writing: above 9 unchanged, else with a leading 0.
    static std::string twoDigits(double part);
};

}  // namespace dvk
