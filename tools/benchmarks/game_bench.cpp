// The game state's two per-frame costs on a late-game record: the damage of one shot, which every
// shot recomputes, and one autosave, whose JSON is built on the frame.
#include <array>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "driver/late_game.h"
#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"

namespace {

// A game booted from the packaged tables and played far (playtest::PlayFar), with no scene.
class LateGame {
public:
    LateGame()
        : clock_(engine::DateTime::FromParts(2024, 5, 1, 12)),
          prefs_(engine::MemoryPrefs()),
          assets_(engine::Assets::BesideExecutable().value_or("content")) {
        engine::WorldConfig config;
        config.clock = &clock_;
        config.prefs = prefs_.get();
        config.assets = &assets_;
        world_ = std::make_unique<engine::World>(config);
        world_->GetConsole().SetEcho(false);
        TQ_Mgr::Instance().LoadInfo();
        playtest::PlayFar(*TQ_Mgr::Instance().Info);
    }
    TQ_SaveInfo& Info() { return *TQ_Mgr::Instance().Info; }

private:
    engine::ManualClock clock_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    engine::Assets assets_;
    std::unique_ptr<engine::World> world_;
};

void BM_CalculateDamageLateGame(benchmark::State& state) {
    LateGame game;
    const TQ_SaveInfo& info = game.Info();
    state.SetLabel(TQ_CalculateInfo::CalculateDamage(info));
    for (auto _ : state) benchmark::DoNotOptimize(TQ_CalculateInfo::CalculateDamage(info));
}
BENCHMARK(BM_CalculateDamageLateGame);

// The same after every change of the record: a blessing starts or ends between any two shots.
void BM_CalculateDamageLateGameChanging(benchmark::State& state) {
    LateGame game;
    TQ_SaveInfo& info = game.Info();
    const std::array<TQ_BigNumber, 2> blessings{"0.3", "0.5"};
    std::size_t shot = 0;
    for (auto _ : state) {
        info.TotalAttack.Blessings = blessings[++shot % 2];
        benchmark::DoNotOptimize(TQ_CalculateInfo::CalculateDamage(info));
    }
}
BENCHMARK(BM_CalculateDamageLateGameChanging);

void BM_AutosaveLateGame(benchmark::State& state) {
    LateGame game;
    TQ_Mgr& manager = TQ_Mgr::Instance();
    state.counters["bytes"] = static_cast<double>(game.Info().ToJson().size());
    for (auto _ : state) manager.Save();
}
BENCHMARK(BM_AutosaveLateGame)->Unit(benchmark::kMicrosecond);

}  // namespace
