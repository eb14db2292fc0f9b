// Calendar arithmetic on plain second counts.
#include "platform/clock.h"

#include <chrono>
#include <ctime>

#include "platform/text.h"

namespace talvenmoor {

namespace {
// Moments here are seconds since 1970-01-01 in local time: the zone offset goes in once, when the
// clock is read, so formatting and composing dates apply none.
constexpr Moment kDay = 86400;

// Division truncates toward zero, so a moment before 1970 inside a day needs one day less: -1
// gives day 0, corrected to -1, 1969-12-31.
std::chrono::year_month_day dateOf(Moment moment) {
    Moment days = moment / kDay;
    if (moment % kDay < 0) --days;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}
}  // namespace

Moment SystemClock::now() {
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    return static_cast<Moment>(utc) + local.tm_gmtoff;
}

std::string formatHms(Moment seconds) {
    Moment ofDay = seconds % kDay;
    // The remainder keeps the sign: -1 becomes 86399, shown as 23:59:59. Whole days drop out, so
    // 90000 shows one hour.
    if (ofDay < 0) ofDay += kDay;
    return hmsText(static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
}

std::string formatMonthDay(Moment moment) {
    const auto date = dateOf(moment);
    return twoDigits(static_cast<int>(static_cast<unsigned>(date.month()))) + "-" +
           twoDigits(static_cast<int>(static_cast<unsigned>(date.day())));
}

std::string formatYear(Moment moment) {
    return std::to_string(static_cast<int>(dateOf(moment).year()));
}

Moment momentOf(int year, int month, int day, int hour, int minute, int second) {
    // A day past the month's end runs on: 30 February 2023 counts as 2 March.
    const std::chrono::sys_days date{std::chrono::year{year} / month / day};
    return static_cast<Moment>(date.time_since_epoch().count()) * kDay + hour * 3600 +
           minute * 60 + second;
}

}  // namespace talvenmoor
