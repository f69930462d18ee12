#pragma once
// A game on a manual clock with preferences in memory and the packaged tables: boot it, drive its
// frames, and restart it over the same preferences.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"

namespace game_testing {

class GameTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.25;

    GameTest()
        : clock_(engine::DateTime::FromParts(2024, 5, 1, 12)),
          prefs_(engine::MemoryPrefs()),
          assets_(CONTENT_DIR) {
        MakeWorld();
    }
    ~GameTest() override { world_.reset(); }

    // The boot steps in the order the framework runs them.
    void Boot() {
        mgr().LoadInfo();
        mgr().LoadGame();
    }
    // A new world over the same preferences, booted.
    void Restart() {
        world_.reset();
        MakeWorld();
        Boot();
    }
    // Game and wall-clock time pass together, in frames of at most a quarter second.
    void Run(double seconds) {
        while (seconds > 1e-9) {
            const double step = std::min(seconds, kFrame);
            clock_.Advance(engine::TimeSpan::FromSeconds(step));
            world_->Frame(step);
            seconds -= step;
        }
    }

    engine::World& world() { return *world_; }
    TQ_Mgr& mgr() { return TQ_Mgr::Instance(); }
    TQ_SaveInfo& info() { return *mgr().Info; }
    TQ_Seams& seams() { return world_->Single<TQ_Seams>(); }
    const TQ_ReadJsonMgr& tables() { return world_->Single<TQ_ReadJsonMgr>(); }
    engine::Prefs& prefs() { return world_->GetPrefs(); }
    bool Stored() { return prefs().HasKey(TQ_SaveInfo::SaveInfo_key); }

    // Opens a feature key by meeting its first step.
    void Open(std::string_view key) {
        const UnlockType& step = info().UnlockInfos.at(std::string(key)).Unlock.at(0);
        if (step.UnlockId == "MainFieldState") info().BossFinish.push_back(step.UnlockValue);
        if (step.UnlockId == "MainTaskId") info().TaskIndex = std::stoi(step.UnlockValue) - 51010000 + 1;
    }

    engine::ManualClock clock_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    engine::Assets assets_;
    std::unique_ptr<engine::World> world_;

private:
    void MakeWorld() {
        engine::WorldConfig config;
        config.clock = &clock_;
        config.prefs = prefs_.get();
        config.assets = &assets_;
        world_ = std::make_unique<engine::World>(config);
        world_->GetConsole().SetEcho(false);
    }
};

}  // namespace game_testing
