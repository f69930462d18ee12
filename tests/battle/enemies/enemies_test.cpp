// Enemies: how near they come, how they strike, what they take, and the two faults of reuse.
#include "battle/battle_fixture.h"
#include "battle/enemies/TQ_BossBase.h"
#include "engine/skeleton/skeleton_player.h"
#include "framework/feedback/HPmask.h"

namespace battle::testing {
namespace {

using EnemyUnits = BattleTest;

constexpr int kBossWave = 4;

TEST_F(EnemyUnits, AnEnemyStopsAtTenTimesItsRangeAndFightsInMeleeBelowFour) {
    Stat(kAttack) = "0";  // the hero's shots do nothing here
    Start();
    TQ_EnemyBase& a = *Enemies()[0];
    Enemies()[1]->GetNode().SetPosition(Hero().GetNode().Position() + engine::Vec3{500, 0, 0});
    struct Case {
        float range;
        bool melee;
    };
    for (Case c : {Case{1, true}, Case{3.99f, true}, Case{4, false}, Case{5, false}}) {
        Hero().AddHp();
        a.Init("100", "1", 2, c.range);
        PlaceAhead(a, 144);
        Run(6);
        double reach = c.range * 10;
        double distance = std::pow(a.GetNode().Position().x - Hero().GetNode().Position().x, 2);
        EXPECT_LE(distance, reach) << "range " << c.range;
        EXPECT_GT(distance, reach - 0.5) << "range " << c.range;
        EXPECT_NE(Hero().Hp(), Hero().MaxHp()) << "range " << c.range;
        bool shot = world().SceneRoot().Find("TQ_EnemyWeapon") != nullptr;
        EXPECT_EQ(shot, !c.melee) << "range " << c.range;
    }
}

// Skins differ in height, and a pooled enemy wears another skin in its next life: its bar must move
// to the mark of the skin it wears now.
TEST_F(EnemyUnits, TheBarRidesOverTheHeadOfTheSkinWornInEachLife) {
    Start();
    for (const auto& skin : Level().EnemyPres) {
        const engine::Node* mark = skin->Find("HpBarMark");
        ASSERT_NE(mark, nullptr) << skin->Name() << " marks no place for its bar";
        EXPECT_GT(mark->LocalPosition().y, 0) << skin->Name();
    }
    for (int wave = 0; wave <= kBossWave; ++wave) {
        for (TQ_EnemyBase* enemy : Alive()) {
            const engine::Node* mark = nullptr;  // on the skin worn now; a given-back one stays inside
            for (const engine::Node* child : enemy->GetNode().Children())
                if (child->ActiveSelf() && child->Find("HpBarMark")) mark = child->Find("HpBarMark");
            const auto* bar = enemy->GetNode().GetInChildren<Lumo::HPmask>(true);
            ASSERT_TRUE(mark && bar);
            EXPECT_NEAR(bar->GetNode().Position().y, mark->Position().y, 1e-6) << "wave " << wave;
        }
        KillWave();
        Run(1);
    }
}

TEST_F(EnemyUnits, AHitOfTheRemainingPointsKillsAndTheBossBonusScalesHits) {
    Start(0, 4);
    TQ_EnemyBase& boss = *Alive()[0];
    boss.Init("100", "1", 1, 1);
    boss.Harm("40", false);
    EXPECT_EQ(boss.Hp(), "60");
    Save().CollectionIntensify.BOSS_ATK_P = "1.5";
    boss.Harm("20", false);
    EXPECT_EQ(boss.Hp(), "30");
    boss.Harm("20", false);
    EXPECT_TRUE(boss.GetIsDie()) << "30 taken from 30 kills";
}

TEST_F(EnemyUnits, AGivenBackEnemyTakenAgainDoesNotVanishAndItsWaveEnds) {
    Start();
    TQ_EnemyBase* first = Alive()[0];
    first->Harm(first->Hp(), false);  // its own give-back is half a second away
    Level().Rechallenge();            // the wave is cleared before that
    KillWave();                       // the boss: level 1 begins, reusing the enemies given back
    ASSERT_EQ(Save().Level, 1);
    std::vector<TQ_EnemyBase*> wave = Alive();
    ASSERT_NE(std::find(wave.begin(), wave.end(), first), wave.end());
    Run(1);
    for (TQ_EnemyBase* enemy : Alive()) {
        EXPECT_TRUE(enemy->GetNode().ActiveInHierarchy());
        EXPECT_NE(enemy->GetNode().GetInChildren<engine::SkeletonPlayer>(), nullptr) << "dressed";
    }
    EXPECT_EQ(Alive().size(), wave.size());
    KillWave();
    EXPECT_EQ(Save().Wave, 1);
}

TEST_F(EnemyUnits, AShotAtAnEnemyThatDiedDoesNotHitTheNextLifeOfItsObject) {
    Start();
    TQ_EnemyBase* target = Enemies()[0];
    PlaceAhead(*target, 25);
    Hero().FindEnemy();
    Hero().Attack();  // lands 0.2 s from now
    target->Harm(target->Hp(), false);
    Level().Rechallenge();
    KillWave();  // level 1's wave 0 takes the object again, at full strength
    std::vector<TQ_EnemyBase*> wave = Alive();
    ASSERT_NE(std::find(wave.begin(), wave.end(), target), wave.end());
    Run(0.3);
    EXPECT_EQ(target->Hp(), target->MaxHp());
}

}  // namespace
}  // namespace battle::testing
