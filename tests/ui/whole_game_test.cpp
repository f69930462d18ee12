// The whole road of a new player, by taps on the real scene: the loading bar, the fight that walks,
// shoots and pays, held upgrades, a claimed task, a boss beaten, a boss lost, farmed and challenged
// again, the settings, and a restart that carries on. Pictures of the road are written to the folder
// that DROVANTIL_SHOTS names, when it names one.
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "battle/enemies/TQ_EnemyBase.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "framework/feedback/HarmText.h"
#include "framework/sound/MusicUtil.h"
#include "framework/tool/GameTool.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "services/ad/Morvel.h"
#include "ui/hud/TQ_LevelUI.h"
#include "ui/hud/TQ_TaskUI.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/reward/TQ_ChipAnim.h"
#include "ui/screen_fixture.h"
#include "ui/upgrade/TQ_UpgradeItem.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace screen_test {
namespace {

constexpr int kGold = 0, kGem = 1;
constexpr int kAttack = 0, kHitPoints = 1;
constexpr double kFlight = 2;           // seconds every chip has landed by
constexpr double kFirstBossLimit = 90;  // seconds of play in which the first boss falls
constexpr double kLossLimit = 120;      // seconds in which the second boss wins
constexpr double kFarmLimit = 600;      // seconds of farming that buy the levels to win it
constexpr double kFightLimit = 60;      // seconds a boss fight may take
constexpr int kTenthLevel = 9;          // shown as 10

std::optional<std::filesystem::path> ShotFolder() {
    const char* folder = std::getenv("DROVANTIL_SHOTS");
    if (!folder) return std::nullopt;
    return std::filesystem::path(folder);
}

class WholeGameTest : public ::testing::Test {
protected:
    WholeGameTest()
        : game({.seed = 7,
                .screen = ShotFolder() ? engine::Vec2{1080, 1920} : engine::Vec2{540, 960},
                .pictures = ShotFolder().has_value(),
                .content = CONTENT_DIR}) {}

    TQ_Mgr& Mgr() { return Deref(TQ_Mgr::Instance()); }
    TQ_SaveInfo& Save() { return *Mgr().Info; }
    TQ_LevelCtr& Level() { return Mgr().LevelCtr(); }
    TQ_PlayerBase& Hero() { return *Level().Player(); }
    template <class Page>
    Page& PageOf() {
        Page* page = Lumo::ViewMgr::GetViewPage<Page>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    bool Shown(std::string_view name) { return game.Find(name) != nullptr; }
    std::string GoldLabel() { return PageOf<TQ_MainUI>().Gold->text; }
    // A balance as its counter reads it.
    static std::string Counter(const std::string& amount) {
        return Lumo::GameTool::NumFormat(Lumo::GameTool::ToString(amount, "f0", false));
    }
    int AttackLevel() { return Save().UpgradeInfos[kAttack].Level; }

    int ChipsInFlight(int costType) {
        int flying = 0;
        for (TQ_ChipAnim* chip : game.World().SceneRoot().GetAllInChildren<TQ_ChipAnim>())
            flying += chip->Img->sprite == TQ_SpriteCtr::CostTypeSprs(static_cast<Lumo::CostType>(costType))
                          ? 1
                          : 0;
        return flying;
    }
    int DamageNumbers() {
        return static_cast<int>(game.World().SceneRoot().GetAllInChildren<Lumo::HarmText>().size());
    }
    // Whether an enemy of the wave has fewer hit points than it came with.
    bool EnemyHurt() {
        for (const auto& enemy : Level().Enemys())
            if (enemy && enemy->Hp() != enemy->MaxHp() &&
                Lumo::GameTool::IsOrReduceStrings(enemy->MaxHp(), enemy->Hp()))
                return true;
        return false;
    }

    // Holds a row's Enhance for `seconds`; the levels it bought while the gold lasted.
    int HoldEnhance(int row, double seconds) {
        TQ_UpgradeItem& item = *PageOf<TQ_UpgradeUI>().GetUpgradeItem(row);
        const int before = Save().UpgradeInfos[row].Level;
        engine::Node& button = item.UpgradeBtn->GetNode();
        engine::Vec3 corners[4];
        button.Rect()->WorldCorners(corners);
        const engine::Vec2 finger =
            game.World().Single<engine::RenderSystem>().View().ToScreen((corners[0] + corners[2]) / 2.0);
        const engine::Graphic* hit = game.World().Single<engine::EventSystem>().Raycast(finger);
        EXPECT_TRUE(hit && (&hit->GetNode() == &button || hit->GetNode().IsDescendantOf(button)))
            << "something covers the Enhance button of row " << row;
        game.World().GetInput().Down(0, finger);
        game.Run(seconds);
        game.World().GetInput().Up(0, finger);
        game.Step(1.0 / 30);
        return Save().UpgradeInfos[row].Level - before;
    }

    void Picture(const std::string& name) {
        const auto folder = ShotFolder();
        if (!folder) return;
        std::string error;
        EXPECT_TRUE(game.SavePng(*folder / (name + ".png"), &error)) << error;
    }

    playtest::Driver game;
};

TEST_F(WholeGameTest, ANewPlayerFightsUpgradesLosesWinsAndComesBack) {
    ASSERT_TRUE(game.OpenError().empty()) << game.OpenError();

    // The loading bar fills with the boot, and the battle screen takes its place.
    ASSERT_TRUE(Shown("TQ_LoadUI"));
    const engine::Slider& bar = *game.Find("TQ_LoadUI")->Get<TQ_LoadUI>()->Fill;
    game.Run(0.5);
    EXPECT_GT(bar.Value(), 0);
    EXPECT_LT(bar.Value(), 1);
    Picture("road-loading");
    Boot(game);
    EXPECT_FALSE(Shown("TQ_LoadUI"));
    for (const char* page : {"TQ_MainUI", "TQ_LevelUI", "TQ_UpgradeUI", "TQ_TaskUI"})
        EXPECT_TRUE(Shown(page)) << page;
    EXPECT_TRUE(game.SeesText("Normal 1-1"));

    // The hero walks to the wave and shoots it; damage numbers rise, coins fly to the counter and the
    // balance takes them as they land.
    const double startX = Hero().GetNode().Position().x;
    const std::string goldAtStart = Save().Gold;
    bool shot = false, numbers = false, chips = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            shot = shot || EnemyHurt();
            numbers = numbers || DamageNumbers() > 0;
            chips = chips || ChipsInFlight(kGold) > 0;
            return shot && numbers && chips;
        },
        20));
    EXPECT_GT(Hero().GetNode().Position().x, startX + 1);
    EXPECT_EQ(std::string(Save().Gold), goldAtStart) << "the gold is paid when its chips land";
    game.Run(kFlight);
    EXPECT_TRUE(Lumo::GameTool::IsOrReduceStrings(Save().Gold, "1"));
    EXPECT_NE(std::string(Save().Gold), goldAtStart);
    EXPECT_EQ(GoldLabel(), Counter(Save().Gold));

    // The first boss comes with its banner, falls, and the next level begins.
    ASSERT_TRUE(game.RunUntil([&] { return Save().Wave == TQ_LevelUI::kBossWave; }, kFirstBossLimit));
    EXPECT_TRUE(Shown("TQ_ChallengeBossUI"));
    EXPECT_TRUE(Shown("Level/Boss"));
    ASSERT_TRUE(game.RunUntil([&] { return Save().Level == 1; }, kFightLimit)) << "the first boss falls";
    EXPECT_FALSE(Level().IsFail());
    game.Run(1);
    EXPECT_TRUE(game.SeesText("Normal 1-2"));
    EXPECT_FALSE(Shown("Level/Boss"));
    Picture("road-boss-win");

    // The first task is done by fighting; its gems fly to their counter when claimed.
    TQ_TaskUI& tasks = PageOf<TQ_TaskUI>();
    ASSERT_TRUE(game.RunUntil([&] { return tasks.TaskBtn->IsInteractable(); }, kLossLimit));
    const int task = Save().TaskIndex;
    const std::string gems = Save().Gem;
    ASSERT_TRUE(game.Tap("TaskBtn"));
    EXPECT_EQ(Save().TaskIndex, task + 1);
    EXPECT_GT(ChipsInFlight(kGem), 0);
    game.Run(kFlight);
    EXPECT_NE(std::string(Save().Gem), gems);
    EXPECT_EQ(PageOf<TQ_MainUI>().Gem->text, Counter(Save().Gem));
    Picture("road-minute");

    // The second boss wins: the screen fades, a toast says so, and the level farms its waves with the
    // boss button up.
    ASSERT_TRUE(game.RunUntil([&] { return Level().IsFail(); }, kLossLimit)) << "the second boss wins";
    game.Step(1.0 / 30);
    EXPECT_TRUE(game.SeesText("Defeated"));
    EXPECT_EQ(Save().Level, 1);
    ASSERT_TRUE(game.RunUntil([&] { return Shown("BossBtn"); }, 5));
    Picture("road-loss");
    EXPECT_EQ(PageOf<TQ_UpgradeUI>().Mask->color.a, 1) << "the screen is faded out at the loss";
    game.Run(1.5);
    EXPECT_LT(PageOf<TQ_UpgradeUI>().Mask->color.a, 0.01) << "and back in after it";
    Picture("road-farm");

    // Holding Enhance buys attack levels while the gold lasts, and the row says so.
    game.Run(kFightLimit);
    const std::string goldBefore = Save().Gold;
    const int levels = HoldEnhance(kAttack, 2);
    EXPECT_GE(levels, 2);
    EXPECT_TRUE(Lumo::GameTool::IsOrReduceStrings(goldBefore, Save().Gold));
    EXPECT_EQ(GoldLabel(), Counter(Save().Gold));
    EXPECT_TRUE(game.SeesText("Lv." + std::to_string(AttackLevel())));

    // Farming pays for the levels that beat it; the boss button calls it back, and it falls.
    bool beaten = false;
    for (double farmed = 0; !beaten && farmed < kFarmLimit; farmed += kFightLimit) {
        game.Run(kFightLimit);
        HoldEnhance(kAttack, 3);
        HoldEnhance(kHitPoints, 3);
        if (!Shown("BossBtn")) continue;
        ASSERT_TRUE(game.Tap("BossBtn"));
        EXPECT_TRUE(Shown("Level/Boss"));
        EXPECT_EQ(Save().Wave, TQ_LevelUI::kBossWave);
        beaten = game.RunUntil([&] { return Save().Level == 2 || Shown("BossBtn"); }, kFightLimit) &&
                 Save().Level == 2;
    }
    ASSERT_TRUE(beaten) << "the farmed levels beat the second boss";
    game.Run(1);
    EXPECT_TRUE(game.SeesText("Normal 1-3"));
    EXPECT_FALSE(Shown("BossBtn"));
    Picture("road-second-win");

    // The settings switch the sound and the language at once.
    ASSERT_TRUE(game.Tap("SettingBtn"));
    game.Run(0.5);
    EXPECT_EQ(TQ_Mgr::OccludedMainWindowCount(), 1) << "the settings cover the main screen";
    ASSERT_TRUE(game.Tap("_effectMusicBtn"));
    EXPECT_FALSE(Lumo::MusicUtil::Instance()->MusicInfo.IsEffectMusic);
    ASSERT_TRUE(game.Tap("LanguageBtn"));
    ASSERT_TRUE(game.Tap("item 0"));
    EXPECT_TRUE(game.SeesText("强化"));
    EXPECT_FALSE(game.SeesText("Enhance"));
    ASSERT_TRUE(game.Tap("CloseBtn"));
    game.Run(0.5);
    EXPECT_FALSE(Shown("TQ_SettingUI"));
    EXPECT_EQ(TQ_Mgr::OccludedMainWindowCount(), 0);

    // A restart carries on where the game stood.
    game.Run(1.5);  // past an autosave
    const int level = Save().Level, attack = AttackLevel(), nextTask = Save().TaskIndex;
    const std::string storedGems = Save().Gem;
    game.Restart();
    Boot(game);
    EXPECT_EQ(Save().Level, level);
    EXPECT_EQ(AttackLevel(), attack);
    EXPECT_EQ(Save().TaskIndex, nextTask);
    EXPECT_EQ(std::string(Save().Gem), storedGems);
    EXPECT_TRUE(game.SeesText("强化")) << "in the language chosen";
    EXPECT_FALSE(Lumo::MusicUtil::Instance()->MusicInfo.IsEffectMusic);
    const double restartX = Hero().GetNode().Position().x;
    game.Run(5);
    EXPECT_GT(Hero().GetNode().Position().x, restartX) << "and the fight goes on";
    EXPECT_FALSE(Level().Enemys().empty());
    Picture("road-restart");
}

// From the level shown as ten, a boss win is followed a second later by an interstitial, once the
// advertisement service's clock allows one; the fight goes on behind it.
TEST_F(WholeGameTest, AWinFromTheTenthLevelOnBringsAnInterstitial) {
    ASSERT_TRUE(game.OpenError().empty()) << game.OpenError();
    Boot(game);
    Save().Level = kTenthLevel;
    Save().Wave = TQ_LevelUI::kBossWave;
    Save().UpgradeInfos[kAttack].Value = "1000000000000000000000000000000";
    Mgr().Save();
    game.Restart();
    Boot(game);
    Ruvo::Ad::Morvel::Instance().ad->setAdLastTime(0);  // the gap after the service's start is over
    EXPECT_FALSE(Shown("HouseAdCard"));
    ASSERT_TRUE(game.RunUntil([&] { return Save().Level == kTenthLevel + 1; }, kFightLimit));
    EXPECT_FALSE(Shown("HouseAdCard")) << "it waits a second";
    ASSERT_TRUE(game.RunUntil([&] { return Shown("HouseAdCard"); }, 2));
    Picture("road-interstitial");
}

}  // namespace
}  // namespace screen_test
