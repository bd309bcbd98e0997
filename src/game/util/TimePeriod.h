#pragma once
// An interval between two instants of server time (milliseconds). Immutable;
// the views replace it when a countdown's end changes.

#include <string>

namespace dvk {

class TimePeriod final {
  public:
    static constexpr double MS_IN_DAY = 86400000;
    static constexpr double MS_IN_HOUR = 3600000;
    static constexpr double MS_IN_MINUTE = 60000;
    static constexpr double MS_IN_SECOND = 1000;
    static constexpr double SECS_IN_MINUTE = 60;

    TimePeriod(double start, double end) : start_(start), end_(end) {}

    double start() const { return start_; }
    double end() const { return end_; }
    // end minus start; 0 when end is before start.
    double length() const;
    double toMilliseconds() const { return length(); }
    double toSeconds() const { return length() / MS_IN_SECOND; }
    double toMinutes() const { return length() / MS_IN_MINUTE; }
    double toHours() const { return length() / MS_IN_HOUR; }
    double toDays() const { return length() / MS_IN_DAY; }

    double daysLeft() const;
    double hoursLeft() const;
    double minutesLeft() const;
    double secondsLeft() const;  // rounded up

    // These read server now afresh on every call.
    double timeLeft() const;    // 0 once server now is past end
    double timePassed() const;  // 0 while server now is before start
    TimePeriod timePeriodLeft() const;
    TimePeriod timePeriodPassed() const;
    double daysPassed() const { return timePeriodPassed().daysLeft(); }
    double hoursPassed() const { return timePeriodPassed().hoursLeft(); }
    double minutesPassed() const { return timePeriodPassed().minutesLeft(); }
    double secondsPassed() const { return timePeriodPassed().secondsLeft(); }

    // timePassed / length. A period of length 0 is complete (1) once server
    // now has reached its start and not begun (0) before.
    double progress() const;

    // "1d 2h 3m 4s" with the larger units only when present; the length is
    // rounded up to whole seconds first, so 59.5 s reads "1m 0s".
    std::string toString() const;

  private:
    double start_;
    double end_;
};

}  // namespace dvk
