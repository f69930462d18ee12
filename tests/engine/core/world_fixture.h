#pragma once
// A world on a manual clock with preferences in memory, for engine tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

namespace engine::testing {

// Counts commits and keeps nothing: the world only asks it to commit once a frame.
class CountingPrefs final : public PrefsStore {
public:
    void Commit() override { ++commits; }
    void Flush() override {}
    std::string LastError() const override { return {}; }
    int commits = 0;
};

class WorldTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    WorldTest() : clock_(DateTime::FromParts(2024, 5, 1, 12)) {
        WorldConfig config;
        config.clock = &clock_;
        config.prefs = &prefs_;
        world_ = std::make_unique<World>(config);
        world_->GetConsole().SetEcho(false);
    }

    World& world() { return *world_; }
    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) world_->Frame(seconds);
    }

    ManualClock clock_;
    CountingPrefs prefs_;
    std::unique_ptr<World> world_;
};

}  // namespace engine::testing
