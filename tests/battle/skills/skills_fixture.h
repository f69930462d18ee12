#pragma once
// The fight with the skill bar made and a wave of four units that stand still, take no harm to
// speak of and deal none; the hero does not shoot, so every hit on them is a skill's.
#include <cmath>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/skills/TQ_SkillBase.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/skillbar/TQ_SkillBar.h"

namespace battle::testing {

class SkillsTest : public BattleTest {
protected:
    // The game's manager is held back from its boot, which would load a fresh record over the one
    // the test prepares: the fight is all these tests need.
    SkillsTest() { TQ_Mgr::Instance().GetNode().SetActive(false); }

    static constexpr const char* kToughHp = "1000000";
    // A squared distance far outside any reach.
    static constexpr double kFar = 10000;
    static constexpr int kWaveWithFour = 3;

    // Wave 3 of the first level with its four units placed far ahead; the hero deals 10 a shot and
    // never shoots.
    void StartStill() {
        Stat(kAttack) = "10";
        Stat(kAttackSpeed) = "0";
        Start(0, kWaveWithFour);
        for (TQ_EnemyBase* enemy : Enemies()) {
            enemy->Init(kToughHp, "0", 1, 1);
            enemy->Speed = 0;
            PlaceAhead(*enemy, kFar);
        }
        Frames(1);
    }

    TQ_SkillBar& Bar() { return *Lumo::PoolMgr::GetPoolPre<TQ_SkillBar>(nullptr, true); }
    TQ_ReadJsonMgr& EditTables() { return world().Single<TQ_ReadJsonMgr>(); }
    std::vector<SkillDataConfigData>& Rows(int skill) {
        return EditTables().skillDataConfigDatas.at(Save().SkillInfos.at(skill).GroupID);
    }

    // Casts a skill the way the skill bar does, at a saved level.
    TQ_SkillBase& Cast(int skill, int level = 0) {
        Save().SkillInfos.at(skill).Level = level;
        float lifetime = Bar().CreateSkill(Save().SkillInfos.at(skill));
        EXPECT_GE(lifetime, 0) << "skill " << skill;
        return *Bar().LiveSkills().back().Get();
    }

    // The damage of one hit of a skill at level 0: the hero's 10 times the row's Damage.
    double HitOf(int skill) { return 10 * std::stod(Rows(skill).front().Damage); }
    double Lost(const TQ_EnemyBase& enemy) { return std::stod(kToughHp) - std::stod(enemy.Hp()); }
    // How many hits of `hit` an enemy has taken.
    int HitsOn(const TQ_EnemyBase& enemy, double hit) {
        return static_cast<int>(std::lround(Lost(enemy) / hit));
    }
    std::vector<int> HitsOnEach(double hit) {
        std::vector<int> hits;
        for (TQ_EnemyBase* enemy : Enemies()) hits.push_back(HitsOn(*enemy, hit));
        return hits;
    }
};

}  // namespace battle::testing
