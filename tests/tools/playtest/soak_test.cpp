// What the long run calls growth: a count higher in every hour of the second half than at its peak in
// the first, the heap past its slack, or the picture away from where whole steps put it.
#include <gtest/gtest.h>

#include "driver/soak.h"

namespace playtest {
namespace {

SoakHour Steady(int hour) {
    return {.hour = hour,
            .nodes = 4195,
            .timers = 15,
            .tweens = 204,
            .routines = 1,
            .listeners = 223,
            .heapMegabytes = 318.0};
}

TEST(SoakGrowth, NamesWhatStandsHigherAtTheEndAndAPictureThatStrays) {
    const SoakOptions options;
    struct Case {
        const char* what;
        void (*change)(SoakHour& last);
        std::size_t reports;
    };
    const Case cases[] = {
        {"nothing", [](SoakHour&) {}, 0},
        {"fewer tweens", [](SoakHour& last) { last.tweens -= 20; }, 0},
        {"heap within the slack", [](SoakHour& last) { last.heapMegabytes += 0.2; }, 0},
        {"one more node", [](SoakHour& last) { ++last.nodes; }, 1},
        {"a timer and a listener", [](SoakHour& last) { ++last.timers, ++last.listeners; }, 2},
        {"heap past the slack", [](SoakHour& last) { last.heapMegabytes += 1; }, 1},
        {"a camera off by a pixel", [](SoakHour& last) { last.cameraPixels = 1; }, 1},
    };
    for (const Case& test : cases) {
        std::vector<SoakHour> hours{Steady(1), Steady(2), Steady(3)};
        test.change(hours.back());
        EXPECT_EQ(SoakGrowth(hours, options).size(), test.reports) << test.what;
    }
}

// A timer that happens to run when one late hour peaks is not growth; one more in every late hour is.
TEST(SoakGrowth, ACountMustStandHigherInEveryHourOfTheSecondHalf) {
    std::vector<SoakHour> hours;
    for (int hour = 1; hour <= 24; ++hour) hours.push_back(Steady(hour));
    hours[15].timers += 1;
    hours[20].timers += 1;
    EXPECT_TRUE(SoakGrowth(hours, SoakOptions{}).empty());
    for (std::size_t i = 12; i < hours.size(); ++i) hours[i].listeners += i - 11;
    const auto grew = SoakGrowth(hours, SoakOptions{});
    ASSERT_EQ(grew.size(), 1u);
    EXPECT_NE(grew[0].find("listeners"), std::string::npos) << grew[0];
}

TEST(SoakGrowth, ABackgroundThatStraysInAMiddleHourIsCaught) {
    std::vector<SoakHour> hours{Steady(1), Steady(2), Steady(3)};
    hours[1].backgroundPixels = 0.5;
    const auto grew = SoakGrowth(hours, SoakOptions{});
    ASSERT_EQ(grew.size(), 1u);
    EXPECT_NE(grew[0].find("hour 2"), std::string::npos) << grew[0];
}

}  // namespace
}  // namespace playtest
