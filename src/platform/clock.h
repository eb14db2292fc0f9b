// The date and time, read to the second. A moment is a count of seconds of
// local civil time since 1970-01-01 00:00:00, so differences are durations
// and the calendar fields can be read without time zones.
#pragma once

#include <cstdint>
#include <string>

namespace talvenmoor {

using Moment = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Moment now() = 0;
};

class SystemClock : public Clock {
public:
    Moment now() override;
};

// "hh:mm:ss" of a duration, hours of the day (they start again after 24).
std::string formatHms(Moment seconds);
// "mm-dd" and "yyyy" of a moment.
std::string formatMonthDay(Moment moment);
std::string formatYear(Moment moment);
// The moment of a local date and time; for tests and fixed dates.
Moment momentOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace talvenmoor
