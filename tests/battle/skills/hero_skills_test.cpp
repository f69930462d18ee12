// The heroes' own skills: whom each strikes, how often, and that a skill given back stays quiet.
#include "battle/skills/PlayerSkillCast.h"
#include "battle/skills/TQ_PlayerSkills.h"
#include "skills_fixture.h"

namespace battle::testing {
namespace {

class HeroSkills : public SkillsTest {
protected:
    // Finds the row through the hero's handbook entry and returns it by reference, so a test can
    // change the table itself. An unknown hero makes at() throw.
    SkillDataConfigData& HeroRow(int hero) {
        return EditTables().skillDataConfig2Datas.at(EditTables().slimeHandBookDatas.at(hero).selfSkill);
    }
    TQ_PlayerSkillBase& CastHero(int hero) {
        // CreatePlayerSkill takes no argument, so the hero is chosen through the save.
        Save().HeroIndex = hero;
        TQ_PlayerSkillBase* skill = battle::CreatePlayerSkill();
        EXPECT_NE(skill, nullptr) << "hero " << hero;
        return *skill;
    }
    // A hit of a hero skill: the hero's 10 times the row's Damage.
    double HeroHit(int hero) { return 10 * std::stod(HeroRow(hero).Damage); }
};

TEST_F(HeroSkills, EachHeroCastsItsOwnSkillWhichStrikesAndGoesBackAfterItsLifetime) {
    StartStill();
    TQ_EnemyBase& near = *Enemies()[0];
    PlaceAhead(near, 20);
    for (int hero = 0; hero < 4; ++hero) {
        SCOPED_TRACE("hero " + std::to_string(hero));
        // All four heroes strike the same enemy, so each is measured from the points already lost.
        const double before = Lost(near);
        TQ_PlayerSkillBase& skill = CastHero(hero);
        EXPECT_EQ(skill.TypeName(), "TQ_Player" + std::to_string(hero + 1) + "Skill");
        EXPECT_EQ(skill.GetNode().Parent(), &Hero().GetNode());
        EXPECT_FLOAT_EQ(skill.GetTargetTime(), HeroRow(hero).MinCD);
        // Looks 0.05 s before the end of the lifetime and then 0.05 s after it.
        Run(skill.GetTargetTime() - 0.05);
        EXPECT_TRUE(skill.GetNode().ActiveSelf());
        Run(0.1);
        EXPECT_FALSE(skill.GetNode().ActiveSelf());
        EXPECT_GT(Lost(near), before);
    }
}

TEST_F(HeroSkills, TheAreaSkillStrikesEveryLivingEnemyBelowTenTimesItsRangeOnEveryTick) {
    // 10 * 8 gives a limit of 80 on the squared distance: 79.99 is struck, and 64 + 16 is not.
    HeroRow(0).FireRange = 8;
    StartStill();
    std::vector<TQ_EnemyBase*> units = Enemies();
    PlaceAhead(*units[0], 79.99);
    units[1]->GetNode().SetPosition(Hero().GetNode().Position() + engine::Vec3{8, 4, 0});  // exactly 80
    PlaceAhead(*units[2], 30);
    TQ_PlayerSkillBase& skill = CastHero(0);
    Run(0.1);
    // The first tick comes at once, so 0.1 s is enough for one hit on each enemy in reach.
    EXPECT_EQ(HitsOnEach(HeroHit(0)), (std::vector<int>{1, 0, 1, 0}));
    // Moved away between ticks, this one keeps its single hit, which shows that reach is measured
    // anew at each tick.
    PlaceAhead(*units[2], kFar);
    Run(skill.GetTargetTime());
    EXPECT_EQ(HitsOnEach(HeroHit(0)), (std::vector<int>{3, 0, 1, 0})) << "one a tick, in reach only";
}

TEST_F(HeroSkills, TheChainStrikesTheNearerThenTheOtherThenGoesBackToTheFirst) {
    StartStill();
    std::vector<TQ_EnemyBase*> units = Enemies();
    // Leaves two living enemies, fewer than the chain has strikes.
    for (std::size_t i = 2; i < units.size(); ++i) units[i]->Harm(units[i]->Hp(), false);
    PlaceAhead(*units[0], 50);
    PlaceAhead(*units[1], 20);
    CastHero(1);
    const double hit = HeroHit(1);
    const std::vector<std::pair<double, std::vector<int>>> afterEachTick{{0.05, {0, 1, 0, 0}},
                                                                         {0.4, {1, 1, 0, 0}},
                                                                         {0.4, {1, 2, 0, 0}},
                                                                         {0.4, {1, 3, 0, 0}},
                                                                         {1, {1, 3, 0, 0}}};
    // The waits add up to 0.05, 0.45, 0.85, 1.25 and 2.25 s. The strikes fall on units 1, 0, 1 and
    // 1, and the last long wait shows there is no fifth.
    for (const auto& [wait, hits] : afterEachTick) {
        Run(wait);
        // The two dead units are entered as zeros, because the points lost in killing them would
        // count as hits.
        std::vector<int> seen{HitsOn(*units[0], hit), HitsOn(*units[1], hit), 0, 0};
        EXPECT_EQ(seen, hits);
    }
}

class ThirdHero : public HeroSkills, public ::testing::WithParamInterface<bool> {};

TEST_P(ThirdHero, WaitsForThePetsAndDealsTheirDamageOrWithoutPetsItsOwn) {
    if (GetParam()) {
        // Saved before the start so that the pets are there from the beginning. With a speed of 0
        // they leave the skill as the only source of damage.
        Save().PetInfos = {Pet(0, "3", 0), Pet(4, "5", 0)};  // pets that never shoot
        Save().PetIndex = {0, 1};
    }
    StartStill();
    TQ_EnemyBase& near = *Enemies()[0];
    PlaceAhead(near, 20);
    // With pets the sum is 10 * (3 + 5) = 80 against the hero's own 10; without them the two are
    // equal.
    EXPECT_EQ(Hero().GetAllPetAttack() == Hero().GetDamage(), !GetParam())
        << "the hero's own damage without pets";
    const double hit = std::stod(Hero().GetAllPetAttack()) * std::stod(HeroRow(2).Damage);
    CastHero(2);
    // Stops 0.05 s short of the first strike; the next run passes it by as much.
    Run(HeroRow(2).DamageTime + TQ_Player3Skill::kWindUp - 0.05);
    EXPECT_EQ(Lost(near), 0) << "nothing before one tick and the wind-up";
    Run(0.1);
    EXPECT_NEAR(Lost(near), hit, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Pets, ThirdHero, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TwoPets" : "NoPet"; });

TEST_F(HeroSkills, ASkillGivenBackEarlyStopsTicking_AndTheNextCastTicksOnlyItsOwnSeries) {
    StartStill();
    TQ_EnemyBase& near = *Enemies()[0];
    PlaceAhead(near, 20);
    TQ_PlayerSkillBase& skill = CastHero(0);
    Run(0.1);
    // Gives the skill back by hand, after its first tick and long before its lifetime ends.
    skill.EnqueueSelf();
    Run(2);
    EXPECT_EQ(HitsOn(near, HeroHit(0)), 1);
    CastHero(0);
    Run(2);
    // The 1 is the hit from before. A tick left over from the first cast would push the total
    // above this.
    EXPECT_EQ(HitsOn(near, HeroHit(0)), 1 + HeroRow(0).DamageTimes);
}

}  // namespace
}  // namespace battle::testing
