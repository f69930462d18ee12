// The twenty equipped skills: each one's strikes on a lone enemy, their lifetimes, the area strikes
// when their own kills end a wave, the buff, and skills taken back before their time.
#include "battle/skills/TQ_Skill4.h"
#include "battle/skills/TQ_SkillWaves.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "skills_fixture.h"

namespace battle::testing {
namespace {

struct LoneEnemyCase {
    int skill;  // index: TQ_Skill1 is 0
    int hits;   // on the one living enemy in reach, over the whole cast
};
void PrintTo(const LoneEnemyCase& c, std::ostream* out) {
    *out << "TQ_Skill" << c.skill + 1 << " with " << c.hits << " hits";
}

class EachSkill : public SkillsTest, public ::testing::WithParamInterface<LoneEnemyCase> {};

// One living enemy in reach among the dead: the chains and drops fall on it again and again.
TEST_P(EachSkill, StrikesTheLoneEnemyAsItsKindDoesAndGoesBackAtTheEndOfItsLifetime) {
    const LoneEnemyCase& c = GetParam();
    StartStill();
    std::vector<TQ_EnemyBase*> units = Enemies();
    for (std::size_t i = 1; i < units.size(); ++i) units[i]->Harm(units[i]->Hp(), false);
    PlaceAhead(*units[0], 20);

    TQ_SkillBase& skill = Cast(c.skill);
    EXPECT_EQ(skill.TypeName(), "TQ_Skill" + std::to_string(c.skill + 1));
    EXPECT_EQ(skill.GetNode().Parent(), &Hero().GetNode());
    const SkillDataConfigData& row = Rows(c.skill).front();
    EXPECT_FLOAT_EQ(skill.GetTargetTime(), c.skill == 3 ? row.CoolDown : row.MinCD);
    Run(skill.GetTargetTime() - 0.05);
    EXPECT_TRUE(skill.GetNode().ActiveSelf());
    EXPECT_EQ(Bar().LiveSkills().size(), 1u);
    Run(0.1);
    EXPECT_FALSE(skill.GetNode().ActiveSelf());
    EXPECT_TRUE(Bar().LiveSkills().empty()) << "the bar forgets a skill that went back";
    Run(1.5);  // a coin still in the air lands
    EXPECT_EQ(HitsOn(*units[0], HitOf(c.skill)), c.hits);
}

INSTANTIATE_TEST_SUITE_P(Twenty, EachSkill,
                         ::testing::Values(LoneEnemyCase{0, 8}, LoneEnemyCase{1, 9}, LoneEnemyCase{2, 1},
                                           LoneEnemyCase{3, 0}, LoneEnemyCase{4, 3}, LoneEnemyCase{5, 4},
                                           LoneEnemyCase{6, 1}, LoneEnemyCase{7, 3}, LoneEnemyCase{8, 1},
                                           LoneEnemyCase{9, 4}, LoneEnemyCase{10, 4}, LoneEnemyCase{11, 5},
                                           LoneEnemyCase{12, 4}, LoneEnemyCase{13, 5}, LoneEnemyCase{14, 5},
                                           LoneEnemyCase{15, 5}, LoneEnemyCase{16, 5}, LoneEnemyCase{17, 6},
                                           LoneEnemyCase{18, 6}, LoneEnemyCase{19, 6}),
                         [](const auto& info) { return "TQ_Skill" + std::to_string(info.param.skill + 1); });

// The first wave of the first level is two units and the second three. One unit is dead and the other
// dies at the strike, which brings the next wave in while the strike is still going.
class AreaStrikes : public SkillsTest {
protected:
    void StartWithOneUnitLeft() {
        Stat(kAttack) = "0.001";
        Stat(kAttackSpeed) = "0";
        Start(0, 0);
        ASSERT_EQ(Enemies().size(), 2u);
        Enemies()[1]->Harm(Enemies()[1]->Hp(), false);
        Enemies()[0]->Init("0.001", "0", 1, 1);
        PlaceAhead(*Enemies()[0], 20);
    }
    std::vector<bool> Struck() {
        std::vector<bool> struck;
        for (TQ_EnemyBase* enemy : Enemies()) struck.push_back(enemy->Hp() != enemy->MaxHp());
        return struck;
    }
};

TEST_F(AreaStrikes, AWalkByPositionGoesOnIntoTheNextWaveFromTheNextPosition) {
    StartWithOneUnitLeft();
    Cast(12);  // a pulse at once
    Frames(2);
    ASSERT_EQ(Save().Wave, 1);
    ASSERT_EQ(Enemies().size(), 3u);
    EXPECT_EQ(Struck(), (std::vector<bool>{false, true, true}));
}

TEST_F(AreaStrikes, ALandingStrikesOnlyTheEnemiesThatWereThereWhenItLanded) {
    StartWithOneUnitLeft();
    Cast(9);  // the first shard lands a second after the cast
    Run(1.1);
    ASSERT_EQ(Save().Wave, 1);
    EXPECT_EQ(Struck(), (std::vector<bool>{false, false, false}));
}

TEST_F(SkillsTest, TheBuffAddsItsDamageToTheAttackSpeedMultiplierForItsCooldownOrUntilTakenBack) {
    Rows(3).front().Damage = "0.5";
    StartStill();
    Stat(kAttackSpeed) = "2";
    const float base = TQ_CalculateInfo::CalculateAttackSpeed();
    ASSERT_GT(base, 0);
    TQ_SkillBase& buff = Cast(3);
    EXPECT_FLOAT_EQ(TQ_Skill4::AttackSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(TQ_CalculateInfo::CalculateAttackSpeed(), base * 1.5f);
    EXPECT_TRUE(Hero().Fire->ActiveSelf());
    Run(Rows(3).front().CoolDown - 0.1);
    EXPECT_FLOAT_EQ(TQ_Skill4::AttackSpeed(), 0.5f);
    Run(0.2);
    EXPECT_FALSE(buff.GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(TQ_CalculateInfo::CalculateAttackSpeed(), base);
    EXPECT_FALSE(Hero().Fire->ActiveSelf());

    Cast(3);
    Run(1);
    Bar().RefreshSkill(0);
    EXPECT_FLOAT_EQ(TQ_Skill4::AttackSpeed(), 0);
    EXPECT_FALSE(Hero().Fire->ActiveSelf());
}

TEST_F(SkillsTest, ThePulsesComeEverySevenTenthsOfASecondWhateverTheRowSays) {
    Rows(12).front().DamageTime = 0.2f;
    Rows(12).front().DamageTimes = 3;
    StartStill();
    TQ_EnemyBase& near = *Enemies()[0];
    PlaceAhead(near, 20);
    Cast(12);
    const std::vector<std::pair<double, int>> hitsBy{{0.05, 1}, {0.65, 1}, {0.75, 2},
                                                     {1.35, 2}, {1.45, 3}, {2.1, 3}};
    double now = 0;
    for (auto [at, hits] : hitsBy) {
        Run(at - now);
        now = at;
        EXPECT_EQ(HitsOn(near, HitOf(12)), hits) << "at " << at << " s";
    }
}

TEST_F(SkillsTest, ALevelBeyondTheRowsOfItsSkillUsesTheLastRow) {
    StartStill();
    const auto& rows = Rows(0);
    const std::vector<std::pair<int, const SkillDataConfigData*>> cases{
        {0, &rows.front()}, {57, &rows[57]}, {99, &rows.back()}, {500, &rows.back()}, {-3, &rows.front()}};
    for (const auto& [level, row] : cases) EXPECT_EQ(TQ_SkillBase::LevelRow("101", level), row) << level;
    EXPECT_EQ(TQ_SkillBase::LevelRow("no such group", 0), nullptr);

    TQ_EnemyBase& near = *Enemies()[0];
    PlaceAhead(near, 20);
    Cast(8, 500);  // one strike, at once
    Frames(2);
    EXPECT_NEAR(Lost(near), 10 * std::stod(Rows(8).back().Damage), 1e-6);
}

// Taken back a moment after the cast, before its first piece has landed or its fuse has burnt: nothing
// more of that cast lands, and the next cast deals its own series once.
class TakenBack : public SkillsTest, public ::testing::WithParamInterface<LoneEnemyCase> {};

TEST_P(TakenBack, ASkillTakenBackEarlyStrikesNoMore_AndTheNextCastStrikesItsSeriesOnce) {
    const LoneEnemyCase& c = GetParam();
    StartStill();
    std::vector<TQ_EnemyBase*> units = Enemies();
    for (std::size_t i = 1; i < units.size(); ++i) units[i]->Harm(units[i]->Hp(), false);
    PlaceAhead(*units[0], 20);
    Cast(c.skill);
    Frames(3);
    Bar().RefreshSkill(0);
    const int early = HitsOn(*units[0], HitOf(c.skill));
    Run(3);
    EXPECT_EQ(HitsOn(*units[0], HitOf(c.skill)), early);
    Cast(c.skill);
    Run(6);
    EXPECT_EQ(HitsOn(*units[0], HitOf(c.skill)), early + c.hits);
}

INSTANTIATE_TEST_SUITE_P(Series, TakenBack,
                         ::testing::Values(LoneEnemyCase{2, 1}, LoneEnemyCase{4, 3}, LoneEnemyCase{6, 1},
                                           LoneEnemyCase{9, 4}, LoneEnemyCase{12, 4}, LoneEnemyCase{19, 6}),
                         [](const auto& info) { return "TQ_Skill" + std::to_string(info.param.skill + 1); });

}  // namespace
}  // namespace battle::testing
