#pragma once
// A world over the packaged content, on a manual clock, with preferences in memory that survive a
// restart. The wall clock moves with the frames, so stored times and game time agree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "platform/providers.h"

namespace services_testing {

class ServicesTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    ServicesTest() : clock_(engine::DateTime::FromParts(2024, 5, 1, 12)), prefs_(engine::MemoryPrefs()) {
        assets_ = std::make_unique<engine::Assets>(CONTENT_DIR);
        world();
    }
    ~ServicesTest() override { world_.reset(); }

    engine::World& world() {
        if (!world_) {
            engine::WorldConfig config;
            config.clock = &clock_;
            config.prefs = prefs_.get();
            config.assets = assets_.get();
            world_ = std::make_unique<engine::World>(config);
            world_->GetConsole().SetEcho(false);
        }
        return *world_;
    }
    platform::Providers& providers() { return world().Single<platform::Providers>(); }
    // A new world over the same preferences.
    void Restart() {
        world_.reset();
        world();
    }
    // Runs frames for `seconds`, moving the wall clock along.
    void Run(double seconds) {
        world();
        for (double left = seconds; left > 1e-9; left -= kFrame) {
            const double step = std::min(kFrame, left);
            clock_.Advance(engine::TimeSpan::FromSeconds(step));
            world_->Frame(step);
        }
    }
    void Frames(int count = 1) { Run(kFrame * count); }
    bool ConsoleHas(std::string_view part) const {
        for (const auto& line : world_->GetConsole().Lines()) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    engine::ManualClock clock_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    std::unique_ptr<engine::Assets> assets_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace services_testing
