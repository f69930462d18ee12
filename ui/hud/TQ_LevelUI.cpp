/*
 * Draws the battle HUD from the saved level, wave and dungeon difficulties, and runs the two
 * clocks that can end a fight. RefreshUI redraws the level and, on the boss wave, starts a bar
 * whose end calls BossFail. SetModeState picks the panel of the level or of a dungeon, and for a
 * dungeon starts a countdown that ends in ChallengeDungeonFail. The boss bar is a tween and the
 * countdown a repeating call, so each is stopped in its own way.
 */
#include "ui/hud/TQ_LevelUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/render_tweens.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_LevelUI);

namespace {

constexpr int kStagesPerChapter = 10;
constexpr int kLevelsPerDifficulty = 100;
constexpr int kTopDifficulty = 10;

enum Mode { kLevel, kFeudalLord, kGoldMine, kGoblinVillage, kMagicLampTrial };

}  // namespace

// Levels are saved from 0 and shown from 1. Level 0 is 1-1, level 9 is 1-10 and level 99 is 10-10,
// all of difficulty 1; level 100 is 1-1 of difficulty 2. Multiples of ten need their own branch,
// because plain division would put level 9 in chapter 2. From level 1000 on the difficulty stays
// at 10 while chapter and stage start over.
TQ_LevelUI::LevelTitle TQ_LevelUI::TitleOf(int level) {
    const int shown = level + 1;
    const int inDifficulty = shown % kLevelsPerDifficulty;
    LevelTitle title{};
    title.stage = shown % kStagesPerChapter == 0 ? kStagesPerChapter : shown % kStagesPerChapter;
    if (title.stage != kStagesPerChapter) {
        title.chapter = inDifficulty / kStagesPerChapter + 1;
    } else {
        title.chapter = inDifficulty == 0 ? kStagesPerChapter : inDifficulty / kStagesPerChapter;
    }
    title.difficulty = std::min((shown - 1) / kLevelsPerDifficulty + 1, kTopDifficulty);
    return title;
}

void TQ_LevelUI::PoolAwake() {
    ViewPage::PoolAwake();
    // Set before RefreshUI below, which reads the save through this pointer.
    _info = &ui::Save();
    ui::BindText(*GoldMineDes, "GoldMineDes");
    ui::BindText(*MagicLampTrial, "MagicLampTrial");
    if (BossText) ui::BindText(*BossText, "BossChallenge");
    RefreshUI();
    engine::tween::Scale(BossBtn->GetNode(), kBossPulseScale, kBossPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
    BossBtn->onClick.AddListener([] { ui::LevelCtr().Rechallenge(); });
}

void TQ_LevelUI::RefreshUI() {
    const int wave = std::max(_info->Wave, 0);
    // A wave past the end of the list uses its last fill: with five entries, wave 7 reads entry 4.
    // The check for an empty list keeps size() - 1 from wrapping round.
    if (!LevelValue.empty()) {
        const float fill =
            LevelValue[std::min<std::size_t>(static_cast<std::size_t>(wave), LevelValue.size() - 1)];
        engine::tween::FillAmount(*LevelFill, fill, kWaveBarSeconds);
    }
    LightWaveDots(wave);
    const LevelTitle title = TitleOf(_info->Level);
    ui::BindText(*LevelText, fmt::format("LevelDifficulty{}", title.difficulty),
                 {fmt::format("{}-{}", title.chapter, title.stage)});

    // The old bar must go before a new fight is drawn, or it would run to its end and report a
    // lost boss fight in the middle of the new one.
    engine::tween::KillTweensOf(*TimeFill);
    if (wave >= kBossWave) {
        SetLevelState(kBoss);
        StartBossBar();
    } else {
        SetLevelState(kWaves);
    }
}

// The bar stands full for 2 seconds and then empties over 40, so the loss comes 42 seconds after
// the start. Linear easing keeps its length in step with the time left.
void TQ_LevelUI::StartBossBar() {
    TimeFill->SetFillAmount(1);
    engine::tween::FillAmount(*TimeFill, 0, kBossSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kBossBarDelay)
        .OnComplete([] { ui::LevelCtr().BossFail(); });
}

// At wave 2 the dots 0 and 1 are drawn as done and the rest as ahead; at wave 4 all four are done.
void TQ_LevelUI::LightWaveDots(int wave) {
    for (std::size_t i = 0; i < WaveDots.size(); ++i) {
        if (WaveDots[i])
            WaveDots[i]->SetSprite(
                TQ_SpriteCtr::GetSpr(static_cast<int>(i) < wave ? "Wave_Done" : "Wave_Ahead"));
    }
}

// An index that matches no panel hides them all.
void TQ_LevelUI::ShowOnly(std::vector<engine::Ref<engine::Node>>& panels, int index) {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (panels[i]) panels[i]->SetActive(static_cast<int>(i) == index);
    }
}

void TQ_LevelUI::SetLevelState(int index) {
    ShowOnly(LevelStates, index);
}

// Both clocks stop first, whichever mode follows, so nothing from the last mode can end the new
// one. This also stops a boss bar that RefreshUI has just started, so on a boss wave RefreshUI has
// to come after this call.
void TQ_LevelUI::SetModeState(int index) {
    engine::tween::KillTweensOf(*TimeFill);
    CancelInvoke(kCountDownCall);
    ShowOnly(ModeStates, index);
    engine::Node* timeBox = Time->GetNode().Parent();
    if (index == kLevel) {
        if (timeBox) timeBox->SetActive(false);
        return;
    }
    const int type = index - 1;
    const int difficulty = _info->DungeonIndex[static_cast<std::size_t>(std::clamp(type, 0, 3))];
    if (timeBox) timeBox->SetActive(true);
    const auto& rows = ui::Tables().dungeonConfigDatas;
    const auto found = rows.find(type);
    // The time comes from the first row of the dungeon type. Without a row it is 0, and the first
    // tick then fails the run.
    _time = found != rows.end() && !found->second.empty() ? found->second.front().LastTime : 0;
    ShowTime();
    const std::string shownDifficulty = std::to_string(difficulty + 1);
    switch (index) {
        case kFeudalLord: FeudalLord->SetText(ui::Localised("FeudalLord") + " " + shownDifficulty); break;
        case kGoldMine:
            GoldMineCount->SetText("0");
            GoldMine->SetText(ui::Localised("GoldMine") + " " + shownDifficulty);
            break;
        case kGoblinVillage:
            GoblinVillage->SetText(ui::Localised("GoblinVillage") + " " + shownDifficulty);
            break;
        case kMagicLampTrial:
            HpFill->SetFillAmount(1);
            ChestCount->SetText(std::to_string(ui::LevelCtr().LampReward.size()));
            break;
        default: break;
    }
    // The first tick comes after one second, so a run of 30 seconds fails on the 30th tick.
    InvokeRepeating(std::string(kCountDownCall), 1, 1, [this] { CountDown(); });
}

void TQ_LevelUI::EndCountDown() {
    CancelInvoke(kCountDownCall);
}

// Reaching zero does not stop the ticks; EndCountDown or the next SetModeState does.
void TQ_LevelUI::CountDown() {
    --_time;
    ShowTime();
    if (_time <= 0) ui::LevelCtr().ChallengeDungeonFail();
}

void TQ_LevelUI::ShowTime() {
    // The minutes are fixed text: 5 is shown as 00:05, and a time below zero as 00:00.
    Time->SetText(fmt::format("00:{:02d}", std::max(_time, 0)));
}
