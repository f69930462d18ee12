/*
 * Checks the calendar arithmetic, the text forms and the clocks. Dates and spans are both counted
 * in ticks, with zero at the first day of year 1, and seven decimals of a second show every tick.
 * Most expectations are fixed values, while the system clock is compared with the C library's idea
 * of the local zone.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/datetime.h"

namespace engine {
namespace {

TEST(DateTime, CalendarEdges) {
    // dayOfWeek counts from Sunday = 0 and dayOfYear from 1. Both 29 February 1600 (31 + 29) and 1
    // March 1900 (31 + 28 + 1) are day 60, which holds only if the leap rule is right for each.
    struct Case {
        int year, month, day;
        int dayOfWeek, dayOfYear;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 1},       // the first day was a Monday
        {1600, 2, 29, 2, 60},  // divisible by 400: a leap year
        {1900, 3, 1, 4, 60},   // divisible by 100 only: not a leap year
        {1970, 1, 1, 4, 1},     {2000, 2, 29, 2, 60}, {2000, 12, 31, 0, 366},
        {2023, 12, 31, 0, 365}, {2024, 2, 29, 4, 60}, {9999, 12, 31, 5, 365},
    };
    for (const Case& c : cases) {
        // The last second of the day, so that adding one second below has to carry through minute,
        // hour, day and, on 31 December, the year.
        const DateTime date = DateTime::FromParts(c.year, c.month, c.day, 23, 59, 59);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.AddSeconds(1).Date(), DateTime::FromParts(c.year, c.month, c.day).AddDays(1));
    }
    EXPECT_EQ(DateTime::FromParts(2024, 1, 1) - DateTime::FromParts(2023, 1, 1), TimeSpan::FromDays(365));
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).Ticks(), 0);
}

TEST(DateTime, TextRoundTrips) {
    // A tick is 100 ns, so 1234567 ticks are 0.1234567 s.
    const DateTime moment = DateTime::FromParts(2024, 3, 9, 7, 5, 3).Add(TimeSpan(1234567));
    EXPECT_EQ(moment.ToString(), "2024-03-09 07:05:03");
    EXPECT_EQ(moment.ToIso(), "2024-03-09T07:05:03.1234567");
    EXPECT_EQ(DateTime::ParseIso(moment.ToIso()), moment);
    // ToString drops the fraction, so this way back gives the whole second, while ToIso loses
    // nothing.
    EXPECT_EQ(DateTime::Parse(moment.ToString()), DateTime::FromParts(2024, 3, 9, 7, 5, 3));
    // The digits are a decimal fraction: .5 is half a second, not 5 ticks.
    EXPECT_EQ(DateTime::ParseIso("2024-03-09T07:05:03.5"),
              DateTime::FromParts(2024, 3, 9, 7, 5, 3).AddSeconds(0.5));
    EXPECT_EQ(DateTime::Parse("2024-03-09"), DateTime::FromParts(2024, 3, 9));
    // Days and months that don't exist, hour 24, a one-digit month, a trailing letter, and the T,
    // which only ParseIso takes.
    for (const char* bad :
         {"", "2024-02-30 00:00:00", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00",
          "2024-1-01 00:00:00", "2024-01-01 00:00:00x", "2024-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    // A point must be followed by at least one digit.
    EXPECT_FALSE(DateTime::ParseIso("2024-01-01T00:00:00."));
}

TEST(TimeSpan, TextRoundTripsAndParts) {
    const TimeSpan span = TimeSpan::FromDays(2) + TimeSpan::FromHours(3) + TimeSpan::FromMinutes(4) +
                          TimeSpan::FromSeconds(5.25);
    EXPECT_EQ(span.ToString(), "2.03:04:05.2500000");
    EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 4);
    EXPECT_EQ(span.Seconds(), 5);
    // The clock form has no days and adds them to the hours: 2 * 24 + 3 = 51.
    EXPECT_EQ(span.ToClock(), "51:04:05");
    const TimeSpan negative(-span.Ticks());
    EXPECT_EQ(negative.ToString(), "-2.03:04:05.2500000");
    EXPECT_EQ(TimeSpan::Parse("-2.03:04:05.25"), negative);
    // Each part carries the sign of the whole span.
    EXPECT_EQ(negative.Hours(), -3);
    EXPECT_EQ(TimeSpan::Parse("00:00:00"), TimeSpan());
    // Hours stop at 23 because a full day goes before the point, and the last text has eight
    // decimals where a tick allows seven.
    for (const char* bad : {"", "1:2", "00:60:00", "24:00:00", "1.2.03:00:00", "00:00:00.12345678"}) {
        EXPECT_FALSE(TimeSpan::Parse(bad)) << bad;
    }
}

TEST(SystemClock, LocalTimeIsTheMachinesZone) {
    SystemClock clock;
    // Two separate readings, so their difference is the zone offset plus the moment between them;
    // the 2 s tolerance covers that.
    const DateTime utc = clock.UtcNow();
    const DateTime local = clock.LocalNow();
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // The offset in force now, summer time included.
    const double offsetSeconds = double(parts.tm_gmtoff);
    EXPECT_NEAR((local - utc).TotalSeconds(), offsetSeconds, 2);
    EXPECT_GE(utc.Year(), 2024);
}

TEST(ManualClock, MovesOnlyWhenTold) {
    // The start is given in local time, so UTC is two hours earlier: 23:59 becomes 21:59.
    ManualClock clock(DateTime::FromParts(2024, 5, 1, 23, 59), TimeSpan::FromHours(2));
    EXPECT_EQ(clock.UtcNow(), DateTime::FromParts(2024, 5, 1, 21, 59));
    // Two minutes on, it is 00:01 of the next local day.
    clock.Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(clock.LocalNow().Day(), 2);
}

}  // namespace
}  // namespace engine
