/*
 * Checks the small value types and services of the engine core: colours from text, rectangle
 * overlap, the seeded random generator and the bounded console record.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/console.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Color, HexForms) {
    EXPECT_EQ(Color::Hex("#ff0000"), (Color{1, 0, 0, 1}));
    // In the short form each digit stands for two, so f is ff.
    EXPECT_EQ(Color::Hex("#0f0"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(Color::Hex("#00000080"), (Color{0, 0, 0, 128 / 255.0f}));
    // In turn: empty, no #, four digits, letters that aren't hex, and ten digits. Each gives the
    // default colour.
    for (const char* bad : {"", "ff0000", "#ff00", "#gg0000", "#ff0000ff00"}) {
        EXPECT_EQ(Color::Hex(bad), Color{}) << bad;
    }
}

TEST(Rect, Intersect) {
    const Rect a{0, 0, 10, 10};
    // Across, 5 to 10 is shared; down, the second spans -5 to 5, so 0 to 5 is.
    EXPECT_EQ(a.Intersect({5, -5, 10, 10}), (Rect{5, 0, 5, 5}));
    EXPECT_EQ(a.Intersect({2, 2, 3, 3}), (Rect{2, 2, 3, 3}));
    const Rect apart = a.Intersect({20, 20, 5, 5});
    // Only the area is promised for rectangles that don't meet, not where the empty one lies.
    EXPECT_EQ(apart.w * apart.h, 0);
}

TEST(Random, RangesAndSeeds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = random.Int(0, 5);
        ASSERT_GE(n, 0);
        // Int leaves out its upper bound, while Float may return either end.
        ASSERT_LT(n, 5);
        seen.insert(n);
        const float f = random.Float(-1, 1);
        ASSERT_GE(f, -1);
        ASSERT_LE(f, 1);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range gives its lower argument.
    EXPECT_EQ(random.Int(3, 3), 3);
    EXPECT_EQ(random.Int(3, 1), 3);
    Random again(7), other(8);
    Random first(7);
    EXPECT_EQ(first.Bits(), again.Bits());
    EXPECT_NE(Random(7).Bits(), other.Bits());
}

TEST(Console, KeepsABoundedRecordAndCountsErrors) {
    Console console;
    console.SetEcho(false);
    // Ten lines too many and then an error, so the oldest must be dropped and the newest kept.
    for (std::size_t i = 0; i < Console::kKeptLines + 10; ++i) console.Log("line " + std::to_string(i));
    console.Error("broken");
    EXPECT_EQ(console.Lines().size(), Console::kKeptLines);
    EXPECT_EQ(console.Lines().back().text, "broken");
    EXPECT_EQ(console.Lines().back().level, LogLevel::Error);
    EXPECT_EQ(console.ErrorCount(), 1u);
    console.Clear();
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_EQ(console.ErrorCount(), 0u);
}

}  // namespace
}  // namespace engine
