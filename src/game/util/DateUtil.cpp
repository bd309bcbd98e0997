/*
 * Converts between the device clock and the server clock with one offset shared by the whole
 * program, and formats the results. setLocalTimeOffsetFromDatabase measures the offset; the
 * conversions add or subtract it. Until the first measurement it is 0, so both clocks read the
 * same. Calendar parts come from localParts, in the device's time zone.
 */
#include "game/util/DateUtil.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "game/util/GameLog.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {

double DateUtil::server_time = 0;
double DateUtil::offset_ = 0;

namespace {

bool localParts(double ms, std::tm& out) {
    // Must come first: converting NaN or infinity to an integer is undefined.
    if (!std::isfinite(ms)) return false;
    // Rounds down rather than towards zero, so -500 ms belongs to second -1 and not to second 0.
    const std::time_t secs = static_cast<std::time_t>(std::floor(ms / 1000));
    return localtime_r(&secs, &out) != nullptr;
}

}  // namespace

std::int64_t DateUtil::calendarDay(double serverMillis) {
    std::tm tm{};
    if (!localParts(serverMillis, tm)) return 0;
    // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 give 20240105. The LL keeps the
    // sum in 64 bits.
    return (tm.tm_year + 1900) * 10000LL + (tm.tm_mon + 1) * 100LL + tm.tm_mday;
}

Date DateUtil::localDate() {
    return Date{Runtime::nowMs()};
}

void DateUtil::setLocalTimeOffsetFromDatabase(const Value& serverMillis) {
    const double server = convertToMillisWithoutOffset(serverMillis);
    if (!std::isfinite(server)) {
        // A reply without server_time: keep the offset measured before.
        log::error("DateUtil: server time \"" + serverMillis.toString() +
                   "\" is not a number; keeping the offset " + convertMillisToHHMMSS(offset_));
        return;
    }
    // With the device at 10000 and the server at 7000 the offset is 3000; a device time of 12000
    // then converts to 9000.
    offset_ = Runtime::nowMs() - server;
    GameLog::print("Setting local time offset to ", convertMillisToHHMMSS(offset_));
}

double DateUtil::offset() {
    return offset_;
}

double DateUtil::convertToMillisWithoutOffset(const Value& v) {
    return v.toNumber();
}

double DateUtil::convertDatabaseTimestampToLocalMillis(const Value& serverMillis) {
    return convertDatabaseMillisToLocal(serverMillis.toNumber());
}

double DateUtil::convertDatabaseMillisToLocal(double serverMillis) {
    // The inverse of convertLocalMillisToDatabase while the offset is finite; a NaN argument comes
    // back as NaN.
    return serverMillis + offset_;
}

double DateUtil::convertLocalMillisToDatabase(double deviceMillis) {
    const double off = std::isfinite(offset_) ? offset_ : 0;
    return deviceMillis - off;
}

double DateUtil::getDatabaseMillisForRightNow() {
    return convertLocalMillisToDatabase(Runtime::nowMs());
}

std::string DateUtil::convertMillisToDatabaseDateString(double deviceMillis) {
    std::tm t{};
    // Shifts to server time first and then splits it in the local zone. A time that cannot be
    // split gives an empty string.
    if (!localParts(convertLocalMillisToDatabase(deviceMillis), t)) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

std::string DateUtil::convertMillisToHHMMSS(double millis) {
    if (!std::isfinite(millis)) return "--:--:--";
    // The sign is dropped here and put back from `millis` at the end. For -3661000 this leaves
    // 3661 seconds: 1 hour, 1 minute, 1 second, so "-1:01:01". Parts of a second are cut off.
    const double secs = std::floor(std::fabs(millis) / 1000);
    // Hours stay a double, since a very long duration would not fit an int; minutes and seconds
    // are below 60.
    const double hours = std::trunc(secs / 3600);
    const int minutes = static_cast<int>(std::fmod(secs, 3600) / 60);
    const int seconds = static_cast<int>(std::fmod(secs, 60));
    char tail[16];
    std::snprintf(tail, sizeof tail, ":%02d:%02d", minutes, seconds);
    return (millis < 0 ? "-" : "") + numberToString(hours) + tail;
}

std::string DateUtil::getMonthName(Date date) {
    static const char* const names[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    std::tm t{};
    if (!localParts(date.ms, t)) return {};
    // tm_mon runs from 0 to 11 and indexes the table directly.
    return names[t.tm_mon];
}

std::string DateUtil::getDayName(Date date) {
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::tm t{};
    if (!localParts(date.ms, t)) return {};
    // tm_wday is 0 for Sunday, so the table has to start there.
    return names[t.tm_wday];
}

void DateUtil::reset() {
    server_time = 0;
    offset_ = 0;
}

}  // namespace dvk
