/*
 * Converts between tick counts, calendar fields and text. Dates go through a day number:
 * DaysFromCivil and CivilFromDays count from 1970, and kDaysToUnixEpoch shifts that to the year 1
 * origin of DateTime. The parsers share small Take helpers that eat the front of a string_view, so
 * each step sees what the last one left, and text left over at the end is a failure. SystemClock
 * builds both of its times from the system clock's time since 1970.
 */
#include "engine/core/datetime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

constexpr std::int64_t kTicksPerMinute = 60 * TimeSpan::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;
// One tick is the seventh decimal place of a second.
constexpr int kFractionDigits = 7;

// Days since 1970-01-01 of a civil date, and back (the era-based algorithm, exact for all years).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day comes last. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080;
    // 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // An era is 400 years or 146097 days. Taking 399 off a negative year makes the truncating
    // division round down, which keeps yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The 153 and 5 reproduce the month lengths from March on: April starts 155 / 5 = 31 days in,
    // May 308 / 5 = 61.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Taking the leap days out first lets a plain division by 365 find the year. On the last day
    // of an era, doe 146096 becomes 145999, which gives 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Undoes the count from March: mp 0 to 9 are March to December, 10 and 11 January and
    // February, which belong to the next calendar year.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table.
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

Civil CivilOf(std::int64_t ticks) {
    // Expects ticks of 0 or more, because the division rounds towards zero. Tick 0 gives day
    // -719162, which is 0001-01-01.
    return CivilFromDays(ticks / TimeSpan::kTicksPerDay - kDaysToUnixEpoch);
}

// A fixed-width unsigned number at the front of `text`, consumed.
std::optional<int> TakeNumber(std::string_view& text, std::size_t digits) {
    if (text.size() < digits) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    // Reached only when every digit was good, so a failed call leaves the text as it was.
    text.remove_prefix(digits);
    return value;
}

// A run of 1 to `most` digits.
std::optional<std::int64_t> TakeDigits(std::string_view& text, std::size_t most,
                                       std::size_t* count = nullptr) {
    std::size_t n = 0;
    std::int64_t value = 0;
    // Further digits stay in the text, where the caller's next check meets them.
    while (n < text.size() && n < most && text[n] >= '0' && text[n] <= '9')
        value = value * 10 + (text[n++] - '0');
    if (n == 0) return std::nullopt;
    text.remove_prefix(n);
    if (count) *count = n;
    return value;
}

bool Take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// ".fffffff": up to seven digits of a second, as ticks.
std::optional<std::int64_t> TakeFraction(std::string_view& text) {
    // No point at all counts as a zero fraction, but a point with no digit after it fails.
    if (!Take(text, '.')) return 0;
    std::size_t count = 0;
    auto digits = TakeDigits(text, kFractionDigits, &count);
    if (!digits) return std::nullopt;
    std::int64_t ticks = *digits;
    // Scales a short fraction up to ticks: ".5" reads 5 with a count of 1, and six multiplications
    // make 5000000.
    for (std::size_t i = count; i < kFractionDigits; ++i) ticks *= 10;
    return ticks;
}

std::optional<DateTime> MakeDate(int year, int month, int day, int hour, int minute, int second,
                                 std::int64_t fraction) {
    // The month is checked before DaysInMonth uses it as an index. The day limit follows the year,
    // so 2023-02-29 is refused and 2024-02-29 passes.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return DateTime::FromParts(year, month, day, hour, minute, second).Add(TimeSpan(fraction));
}

std::optional<DateTime> ParseDateAndTime(std::string_view text, char separator, bool fraction) {
    auto year = TakeNumber(text, 4);
    if (!year || !Take(text, '-')) return std::nullopt;
    auto month = TakeNumber(text, 2);
    if (!month || !Take(text, '-')) return std::nullopt;
    auto day = TakeNumber(text, 2);
    if (!day) return std::nullopt;
    // A date alone means midnight. Once a separator follows, hours, minutes and seconds are all
    // required.
    if (text.empty()) return MakeDate(*year, *month, *day, 0, 0, 0, 0);
    if (!Take(text, separator)) return std::nullopt;
    auto hour = TakeNumber(text, 2);
    if (!hour || !Take(text, ':')) return std::nullopt;
    auto minute = TakeNumber(text, 2);
    if (!minute || !Take(text, ':')) return std::nullopt;
    auto second = TakeNumber(text, 2);
    if (!second) return std::nullopt;
    std::optional<std::int64_t> ticks = 0;
    if (fraction) ticks = TakeFraction(text);
    // Without the fraction flag a trailing ".5" is still in the text here and fails the parse.
    if (!ticks || !text.empty()) return std::nullopt;
    return MakeDate(*year, *month, *day, *hour, *minute, *second, *ticks);
}

DateTime FromUnix(std::int64_t seconds, std::int64_t extraTicks) {
    return DateTime((seconds + kDaysToUnixEpoch * 86'400) * TimeSpan::kTicksPerSecond + extraTicks);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounds to the nearest tick, so a product that lands just below a whole number does not lose
    // one.
    return TimeSpan(static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond)));
}

int TimeSpan::Days() const {
    return static_cast<int>(ticks_ / kTicksPerDay);
}
// Keeps the sign of the span, as do the other parts: minus 90 minutes has Hours -1 and Minutes
// -30.
int TimeSpan::Hours() const {
    return static_cast<int>(ticks_ / kTicksPerHour % 24);
}
int TimeSpan::Minutes() const {
    return static_cast<int>(ticks_ / kTicksPerMinute % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>(ticks_ / kTicksPerSecond % 60);
}

std::string TimeSpan::ToString() const {
    // Negating as unsigned also works for the lowest 64-bit value, which has no positive
    // counterpart.
    const std::uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : ticks_;
    const std::uint64_t days = magnitude / kTicksPerDay;
    const std::uint64_t hours = magnitude / kTicksPerHour % 24;
    const std::uint64_t minutes = magnitude / kTicksPerMinute % 60;
    const std::uint64_t seconds = magnitude / kTicksPerSecond % 60;
    const std::uint64_t fraction = magnitude % kTicksPerSecond;
    std::string text = ticks_ < 0 ? "-" : "";
    if (days) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    // Padded to seven places, so a single tick reads ".0000001" and Parse gets the same value
    // back.
    if (fraction) text += fmt::format(".{:07}", fraction);
    return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    const bool negative = Take(text, '-');
    // This may turn out to be days or hours; only a point after it tells. "1.02:00:00" is 1 day
    // and 2 hours, while "02:00:00" has no days.
    auto first = TakeDigits(text, 8);
    if (!first) return std::nullopt;
    std::int64_t days = 0;
    std::optional<std::int64_t> hours = first;
    if (Take(text, '.')) {
        days = *first;
        hours = TakeDigits(text, 2);
    }
    if (!hours || !Take(text, ':')) return std::nullopt;
    auto minutes = TakeDigits(text, 2);
    if (!minutes || !Take(text, ':')) return std::nullopt;
    auto seconds = TakeDigits(text, 2);
    if (!seconds) return std::nullopt;
    auto fraction = TakeFraction(text);
    // Hours stop at 23 even without a day part, so "25:00:00" from ToClock is refused here.
    if (!fraction || !text.empty() || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
    const std::int64_t ticks = days * kTicksPerDay + *hours * kTicksPerHour + *minutes * kTicksPerMinute +
                               *seconds * kTicksPerSecond + *fraction;
    return TimeSpan(negative ? -ticks : ticks);
}

// Hours are not reduced by days and the fraction is dropped: 90061 seconds read "25:01:01".
std::string TimeSpan::ToClock() const {
    const std::int64_t magnitude = ticks_ < 0 ? -ticks_ : ticks_;
    const std::int64_t hours = magnitude / kTicksPerHour;
    return fmt::format("{}{:02}:{:02}:{:02}", ticks_ < 0 ? "-" : "", hours, magnitude / kTicksPerMinute % 60,
                       magnitude / kTicksPerSecond % 60);
}

// Does no range checks of its own; parsed values pass through MakeDate first.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysToUnixEpoch;
    return DateTime(days * TimeSpan::kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                    second * TimeSpan::kTicksPerSecond);
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / kTicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / kTicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60);
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // The 1 makes day 0 a Monday with Sunday as 0. For 1970-01-01, 719163 % 7 is 4, a Thursday.
    return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const Civil civil = CivilOf(ticks_);
    // Subtracts the day number of January 1 and adds 1 to count from 1: March 1, 2024 is 60 days
    // on, so 61.
    return static_cast<int>(DaysFromCivil(civil.year, civil.month, civil.day) -
                            DaysFromCivil(civil.year, 1, 1)) +
           1;
}

std::string DateTime::ToString() const {
    const Civil c = CivilOf(ticks_);
    // Fractions of a second are not written, so a round trip through Parse loses them; ToIso keeps
    // them.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(),
                       Second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return ParseDateAndTime(text, ' ', false);
}

std::string DateTime::ToIso() const {
    const Civil c = CivilOf(ticks_);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(),
                                   Minute(), Second());
    if (const std::int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond)
        text += fmt::format(".{:07}", fraction);
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    return ParseDateAndTime(text, 'T', true);
}

DateTime SystemClock::UtcNow() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(ticks.count() + kDaysToUnixEpoch * TimeSpan::kTicksPerDay);
}

DateTime SystemClock::LocalNow() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    const std::time_t seconds = static_cast<std::time_t>(ticks.count() / TimeSpan::kTicksPerSecond);
    std::tm local{};
    // Fills in the fields for the machine's time zone. Counting them below as if they were UTC
    // gives a number of seconds that already includes the zone's offset.
    localtime_r(&seconds, &local);
    const std::int64_t unixLocal =
        DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86'400 + local.tm_hour * 3600 +
        local.tm_min * 60 + local.tm_sec;
    // The tm fields stop at whole seconds, so the ticks within the second are added back from the
    // original reading.
    return FromUnix(unixLocal, ticks.count() % TimeSpan::kTicksPerSecond);
}

}  // namespace engine
