/*
 * Boots the game for a test and puts it in a known state. Open has to run before any other helper:
 * it creates the driver and boots, changes the save record, lines up the wave and only then
 * redraws the bar, so the bar shows the changed record. The other helpers keep no state of their
 * own and look up the bar, the save record and the level anew on each call.
 */
#include "skillbar_fixture.h"

#include "ui/screen_fixture.h"

#include "battle/enemies/TQ_EnemyBase.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/level/TQ_LevelPages.h"
#include "battle/skills/TQ_SkillBase.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/skillbar/TQ_SkillBar.h"

namespace skillbar::testing {
namespace {

// The wave stands in a row ahead of the hero, inside every skill's reach and outside the units' own.
constexpr double kFirstAhead = 4, kApart = 1.2, kRowDepth = 0.5;
constexpr float kNoReach = 0.1f;
constexpr int kAttackSpeedRow = 5;

// Enemy 0 stands 4 units ahead of the hero, enemy 1 at 5.2 and enemy 2 at 6.4, with the depth
// going +0.5, -0.5, +0.5. An empty entry is skipped but keeps its index, so it leaves a gap in the
// row.
void HoldTheWave() {
    const auto& enemys = battle::Level().Enemys();
    const engine::Vec3 hero = battle::Level().Player()->GetNode().Position();
    for (std::size_t i = 0; i < enemys.size(); ++i) {
        TQ_EnemyBase* enemy = enemys[i].Get();
        if (!enemy) continue;
        enemy->Init(kToughHp, "0", 1, kNoReach);
        enemy->Speed = 0;
        const double depth = i % 2 == 0 ? kRowDepth : -kRowDepth;
        enemy->GetNode().SetPosition(hero +
                                     engine::Vec3{kFirstAhead + kApart * static_cast<double>(i), depth, 0});
    }
}

}  // namespace

void SkillBarTest::Open(Prepare prepare, bool pictures) {
    game_ = std::make_unique<playtest::Driver>(
        playtest::DriverOptions{.seed = 7, .pictures = pictures, .content = CONTENT_DIR});
    ASSERT_EQ(game_->OpenError(), "");
    screen_test::Boot(*game_);
    Save().UpgradeInfos.at(kAttackSpeedRow).Value = "0";
    if (prepare) prepare(Save());
    HoldTheWave();
    Bar().RefreshSkillUI();
    game_->Run(0.1);
}

TQ_SkillBar& SkillBarTest::Bar() {
    return *TQ_SkillBar::Find();
}

TQ_SaveInfo& SkillBarTest::Save() {
    return *TQ_Mgr::Instance().Info;
}

engine::Button& SkillBarTest::Slot(int index) {
    return *Bar().Skills.at(static_cast<std::size_t>(index));
}

// A slot without a mask node counts as not masked.
bool SkillBarTest::MaskShown(int index) {
    engine::Node* mask = Slot(index).GetNode().Find("mask");
    return mask && mask->ActiveSelf();
}

float SkillBarTest::CooldownFill(int index) {
    return Slot(index).GetNode().Find("cd")->Get<engine::Image>()->fillAmount;
}

std::vector<std::string> SkillBarTest::Live() {
    std::vector<std::string> names;
    for (const auto& skill : Bar().LiveSkills()) {
        if (skill) names.emplace_back(skill->TypeName());
    }
    return names;
}

std::vector<TQ_EnemyBase*> SkillBarTest::Enemies() {
    std::vector<TQ_EnemyBase*> enemies;
    for (const auto& ref : battle::Level().Enemys()) {
        if (ref) enemies.push_back(ref.Get());
    }
    return enemies;
}

// Runs Init alone again; places and Speed are set when the game is opened.
void SkillBarTest::HealWave() {
    for (TQ_EnemyBase* enemy : Enemies()) enemy->Init(kToughHp, "0", 1, kNoReach);
}

// Goes through the level's page hook instead of calling the bar, so the tests cover that link too.
void SkillBarTest::RefreshFromFight(float delay) {
    CallPage(battle::Pages().RefreshSkill, delay);
}

}  // namespace skillbar::testing
