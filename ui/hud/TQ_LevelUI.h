#pragma once
// The battle HUD: the level's title (difficulty, chapter and stage), the wave bar, the boss wave's
// 40-second time bar whose end loses the fight, the farm panel with the button that challenges the
// boss again, and in a dungeon run its panel with the run's countdown and counters.
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class TQ_SaveInfo;

class TQ_LevelUI : public Lumo::ViewPage {
public:
    static constexpr int kBossWave = 4;
    static constexpr double kBossSeconds = 40;
    static constexpr double kBossBarDelay = 2;  // seconds the full bar stands before it runs
    static constexpr double kWaveBarSeconds = 0.5;
    static constexpr double kBossPulseScale = 1.2, kBossPulseSeconds = 0.5;
    static constexpr std::string_view kCountDownCall = "CountDown";

    // Level states: waves, boss wave, farm mode. Modes: the level, then each dungeon type + 1.
    enum LevelState { kWaves, kBoss, kFarm };

    // The wave bar's fill for each saved Wave, 0 to 4.
    std::vector<float> LevelValue;
    std::vector<engine::Ref<engine::Node>> ModeStates, LevelStates;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Image> LevelFill;
    engine::Ref<engine::Button> BossBtn;
    engine::Ref<engine::Image> TimeFill;
    engine::Ref<engine::Text> FeudalLord, FeudalLordCount, GoldMine, GoldMineDes, GoldMineCount,
        GoblinVillage, GoblinVillageCount, MagicLampTrial;
    engine::Ref<engine::Image> HpFill;
    engine::Ref<engine::Text> ChestCount, Time;
    // The markers of the four waves on the bar, lit as the waves are won.
    std::vector<engine::Ref<engine::Image>> WaveDots;
    engine::Ref<engine::Text> BossText;

    // The title, wave bar and level state for the saved level and wave; on the boss wave it starts a
    // new time bar.
    void RefreshUI();
    void SetLevelState(int index);
    // 0 is the level; 1 to 4 a run of dungeon type index - 1, with its countdown.
    void SetModeState(int index);
    void EndCountDown();
    int SecondsLeft() const { return _time; }

    // The title of a level as shown: difficulty d (1 to 10), chapter c and stage s ("c-s").
    struct LevelTitle {
        int difficulty, chapter, stage;
    };
    static LevelTitle TitleOf(int level);

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_LevelUI, (Lumo::ViewPage),
                         (LevelValue, ModeStates, LevelStates, LevelText, LevelFill, BossBtn, TimeFill,
                          FeudalLord, FeudalLordCount, GoldMine, GoldMineDes, GoldMineCount, GoblinVillage,
                          GoblinVillageCount, MagicLampTrial, HpFill, ChestCount, Time, WaveDots, BossText),
                         (), ())

private:
    void ShowOnly(std::vector<engine::Ref<engine::Node>>& panels, int index);
    void StartBossBar();
    void CountDown();
    void ShowTime();
    void LightWaveDots(int wave);

    int _time = 0;
    TQ_SaveInfo* _info = nullptr;
};
