// What the long run calls growth: a count or the heap higher in the last hour than in the first, or
// the picture away from where whole steps put it.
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

TEST(SoakGrowth, ABackgroundThatStraysInAMiddleHourIsCaught) {
    std::vector<SoakHour> hours{Steady(1), Steady(2), Steady(3)};
    hours[1].backgroundPixels = 0.5;
    const auto grew = SoakGrowth(hours, SoakOptions{});
    ASSERT_EQ(grew.size(), 1u);
    EXPECT_NE(grew[0].find("hour 2"), std::string::npos) << grew[0];
}

}  // namespace
}  // namespace playtest
