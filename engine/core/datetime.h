#pragma once
// Calendar time for daily resets, countdowns and stored dates: ticks of 100 ns from 0001-01-01,
// in local time unless said otherwise (stored dates are written as local text).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    std::int64_t Ticks() const { return ticks_; }
    double TotalSeconds() const { return double(ticks_) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return double(ticks_) / kTicksPerDay; }
    // Whole components, truncated toward zero.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;

    // "[-][d.]hh:mm:ss[.fffffff]", the standard form that stored records use.
    std::string ToString() const;
    static std::optional<TimeSpan> Parse(std::string_view text);
    // "hh:mm:ss" with hours running past 24, for countdown labels.
    std::string ToClock() const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;

private:
    std::int64_t ticks_ = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime MinValue() { return DateTime(0); }

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    DateTime Add(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    // "yyyy-MM-dd HH:mm:ss", the text of dates kept under keys of their own.
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);
    // "yyyy-MM-ddTHH:mm:ss[.fffffff]", the standard form inside stored records.
    std::string ToIso() const;
    static std::optional<DateTime> ParseIso(std::string_view text);

    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    std::int64_t ticks_ = 0;
};

// The wall clock that a world is handed: the real one, or a virtual one in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime LocalNow() const = 0;
    virtual DateTime UtcNow() const = 0;
};

// The system clock, in the machine's time zone.
class SystemClock final : public Clock {
public:
    DateTime LocalNow() const override;
    DateTime UtcNow() const override;
};

// A clock that only moves when told to: the driver advances it with the frames and can jump it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime localStart, TimeSpan utcOffset = {})
        : local_(localStart), offset_(utcOffset) {}
    DateTime LocalNow() const override { return local_; }
    DateTime UtcNow() const override { return local_.Add(TimeSpan(-offset_.Ticks())); }
    void Advance(TimeSpan span) { local_ = local_.Add(span); }
    void Set(DateTime local) { local_ = local; }

private:
    DateTime local_;
    TimeSpan offset_;
};

}  // namespace engine
