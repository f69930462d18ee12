#pragma once
// The fight on the real tables and templates, in a world on a manual clock with the page manager. The
// manager's own boot is held so that a test can set the record first; Start then runs the boot's last step,
// which starts the background, the level (which takes the hero and spawns the saved wave) and the camera as
// the game does. The pages are replaced by a recorder of what the fight asked of them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/camera/TQ_BgCtr.h"
#include "battle/camera/TQ_CameraCtr.h"
#include "battle/enemies/TQ_EnemyBase.h"
#include "battle/fighters/TQ_PetBase.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/level/TQ_LevelPages.h"
#include "engine/assets/assets.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/template/template_library.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"

namespace battle::testing {

// Every call the fight made on the pages, in order, by name.
struct PageLog {
    std::vector<std::string> calls;
    std::vector<std::string> gold;

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& call : calls) n += call == name;
        return n;
    }
};

class BattleTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr const char* kPageManager = "Prefabs/Framework/ViewMgr.xml";

    // With a graphics device the world draws, on a screen of that many pixels.
    explicit BattleTest(engine::GraphicsDevice* graphics = nullptr, engine::Vec2 screen = {540, 960})
        : clock_(engine::DateTime::FromParts(2024, 5, 1, 12)), prefs_(engine::MemoryPrefs()) {
        assets_ = std::make_unique<engine::Assets>(CONTENT_DIR, graphics);
        engine::WorldConfig config;
        config.clock = &clock_;
        config.prefs = prefs_.get();
        config.assets = assets_.get();
        config.graphics = graphics;
        config.screenSize = screen;
        world_ = std::make_unique<engine::World>(config);
        world_->GetConsole().SetEcho(false);
        // The page manager, as the scene holds it: the boot's last step takes pages from it.
        world_->Single<engine::TemplateLibrary>().Instantiate(kPageManager);
        TQ_Mgr::Instance().SetEnabled(false);
        TQ_Mgr::Instance().LoadInfo();
        SetStats({"10", "100", "1", "0", "2", "1", "0", "0"});
        EXPECT_TRUE(Lumo::PoolMgr::ReadPoolPre());
        ConnectPages();
    }

    ~BattleTest() override {
        // A fight that runs as it should writes no error: no missing skin, row or template.
        for (const auto& line : world_->GetConsole().Lines()) {
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        }
        world_.reset();
        assets_.reset();
    }

    // Starts the fight at a saved level and wave.
    void Start(int level = 0, int wave = 0) {
        Save().Level = level;
        Save().Wave = wave;
        TQ_Mgr::Instance().LoadGame();
    }

    // The eight upgraded attributes that the stat formulas start from: attack, hit points, recovery,
    // critical chance, critical damage, attack speed, double-shot and triple-shot chance.
    enum Stat { kAttack, kHp, kRecovery, kCrit, kCritDmg, kAttackSpeed, kDoubleShot, kTripleShot };
    std::string& Stat(Stat stat) { return Save().UpgradeInfos.at(stat).Value; }
    void SetStats(const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) Save().UpgradeInfos.at(i).Value = values[i];
    }

    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) world_->Frame(seconds);
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    TQ_SaveInfo& Save() { return *TQ_Mgr::Instance().Info; }
    TQ_LevelCtr& Level() { return battle::Level(); }
    TQ_PlayerBase& Hero() { return *Level().Player(); }
    TQ_TaskCtr& Tasks() { return TQ_Mgr::Instance().TaskCtr(); }

    std::vector<TQ_EnemyBase*> Enemies() {
        std::vector<TQ_EnemyBase*> live;
        for (const auto& ref : Level().Enemys()) {
            if (ref) live.push_back(ref.Get());
        }
        return live;
    }
    std::vector<TQ_EnemyBase*> Alive() {
        std::vector<TQ_EnemyBase*> alive;
        for (TQ_EnemyBase* enemy : Enemies()) {
            if (!enemy->GetIsDie()) alive.push_back(enemy);
        }
        return alive;
    }
    // A saved pet record: its index, shot damage factor and attacks a second.
    static TQ_PetInfo Pet(int index, std::string attack, float speed) {
        TQ_PetInfo pet;
        pet.Index = index;
        pet.ID = "pet" + std::to_string(index);
        pet.Chip = 1;
        pet.PetAttack = std::move(attack);
        pet.PetAttackSpeed = speed;
        return pet;
    }
    // Opens the daily tasks, whose counters count only once the feature is open.
    void OpenDailyTasks() {
        const auto& step = Save().UnlockInfos.at(std::string(TQ_ConstInfo::DailyTaskIcon)).Unlock.at(0);
        if (step.UnlockId == "MainFieldState") Save().BossFinish.push_back(step.UnlockValue);
        if (step.UnlockId == "MainTaskId") Save().TaskIndex = std::stoi(step.UnlockValue) - 51010000 + 1;
    }
    // Kills every living enemy of the wave with one blow each.
    void KillWave() {
        for (TQ_EnemyBase* enemy : Alive()) enemy->Harm(enemy->Hp(), false);
    }
    // Puts an enemy at a squared distance from the hero, straight ahead.
    void PlaceAhead(TQ_EnemyBase& enemy, double squaredDistance) {
        engine::Vec3 at = Hero().GetNode().Position();
        at.x += std::sqrt(squaredDistance);
        enemy.GetNode().SetPosition(at);
    }
    // Nodes in the scene, active or not: a measure of objects made.
    static int CountNodes(const engine::Node& node) {
        int count = 1;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) count += CountNodes(node.Child(i));
        return count;
    }
    int SceneNodes() { return CountNodes(world_->SceneRoot()); }

    PageLog log;

private:
    void ConnectPages() {
        auto& pages = engine::Single<TQ_LevelPages>();
        auto note = [this](std::string name) { return [this, name] { log.calls.push_back(name); }; };
        pages.RefreshUI = note("RefreshUI");
        pages.SetLevelState = [this](int state) {
            log.calls.push_back("SetLevelState" + std::to_string(state));
        };
        pages.SetModeState = [this](int mode) { log.calls.push_back("SetModeState" + std::to_string(mode)); };
        pages.EndCountDown = note("EndCountDown");
        pages.ShowChallengeBoss = note("ShowChallengeBoss");
        pages.RefreshSkill = [this](float) { log.calls.push_back("RefreshSkill"); };
        pages.FadeMask = [this](float alpha, float) {
            log.calls.push_back(alpha > 0 ? "FadeOut" : "FadeIn");
        };
        pages.ClaimGold = [this](const std::string& gold, engine::Vec3) { log.gold.push_back(gold); };
        pages.RefreshLocks = note("RefreshLocks");
        pages.ShowTip = [this](std::string_view key) { log.calls.push_back("Tip:" + std::string(key)); };
        pages.ShowBossInterstitial = note("Interstitial");
        pages.ShowLampReward = note("LampReward");
        pages.ShowDungeonFailed = note("DungeonFailed");
    }

    engine::ManualClock clock_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    std::unique_ptr<engine::Assets> assets_;
    std::unique_ptr<engine::World> world_;

protected:
    engine::World& world() { return *world_; }
};

}  // namespace battle::testing
