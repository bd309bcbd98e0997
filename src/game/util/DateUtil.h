#pragma once
// Server time. The device clock may be off by any amount, so server now is
// the device clock minus an offset measured at each successful login. All
// times are milliseconds of server time in doubles; the wire carries whole
// seconds, multiplied by 1000 where they are read.

#include <cstdint>
#include <string>

#include "runtime/Value.h"

namespace dvk {

class DateUtil {
  public:
    DateUtil() = delete;

    // The `server_time` (whole seconds) of the latest reply with metadata.
    static double server_time;

    // The device clock now.
    static Date localDate();

    // Sets the offset to device now minus `serverMillis`. A value that is not
    // a finite number keeps the previous offset (logged), so server now never
    // turns into not-a-number.
    static void setLocalTimeOffsetFromDatabase(const Value& serverMillis);
    static void setLocalTimeOffsetFromDatabase(double serverMillis) {
        setLocalTimeOffsetFromDatabase(Value(serverMillis));
    }
    // The offset in force: device clock minus server clock.
    static double offset();

    static double convertToMillisWithoutOffset(const Value& v);
    static double convertDatabaseTimestampToLocalMillis(const Value& serverMillis);
    static double convertDatabaseMillisToLocal(double serverMillis);
    static double convertLocalMillisToDatabase(double deviceMillis);
    // Server now.
    static double getDatabaseMillisForRightNow();

    // "YYYY-MM-DD hh:mm:ss" of the server instant of `deviceMillis`, in the
    // device's time zone.
    static std::string convertMillisToDatabaseDateString(double deviceMillis);
    // "h:mm:ss" of a signed duration ("-1:00:00"); "--:--:--" for NaN.
    static std::string convertMillisToHHMMSS(double millis);

    // The calendar date of a server time (milliseconds) in the device's time
    // zone as one number, year * 10000 + month * 100 + day: the whole date
    // counts, so the same day of another month is another day. 0 for a time
    // that is not a number.
    static std::int64_t calendarDay(double serverMillis);
    // Whether two server times fall on the same calendar date there.
    static bool sameCalendarDay(double aMillis, double bMillis) {
        const std::int64_t a = calendarDay(aMillis);
        return a != 0 && a == calendarDay(bMillis);
    }

    // English month and weekday names of a date, in the device's time zone.
    static std::string getMonthName(Date date);
    static std::string getDayName(Date date);

    // Back to the start state (offset 0, server_time 0).
    static void reset();

  private:
    static double offset_;
};

}  // namespace dvk
