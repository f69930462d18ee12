// The hero's and the pets' side: whom they aim at, how often they shoot, extra shots, hit points.
#include "battle/battle_fixture.h"

namespace battle::testing {
namespace {

class Fighters : public BattleTest {
protected:
    // Wave 0 with its units made sturdy and harmless; the first stands where the test puts it and the
    // second far beyond reach.
    void StartDuel() {
        // Has to be 1, because HitsOn reads lost points as hits.
        Stat(kAttack) = "1";
        Start();
        // The first argument is the hit points, the same million that HitsOn subtracts from.
        for (TQ_EnemyBase* enemy : Enemies()) enemy->Init("1000000", "0", 1, 1);
        engine::Vec3 far = Hero().GetNode().Position() + engine::Vec3{500, 0, 0};
        // 500 away is a squared distance of 250000 against a reach of 80, so only the first unit
        // can be a target.
        Enemies()[1]->GetNode().SetPosition(far);
    }
    // Holds only while a hit costs one point: "999998" gives 2. std::stoi drops a fraction, so
    // tests with fractional damage read Hp directly.
    int HitsOn(TQ_EnemyBase& enemy) { return 1000000 - std::stoi(enemy.Hp()); }
};

TEST_F(Fighters, ReachIsASquaredDistanceBelow80AndTiesKeepTheFirst) {
    StartDuel();
    TQ_EnemyBase& a = *Enemies()[0];
    TQ_EnemyBase& b = *Enemies()[1];
    engine::Vec3 hero = Hero().GetNode().Position();
    a.GetNode().SetPosition(hero + engine::Vec3{8, 4, 0});  // 64 + 16: exactly 80
    Hero().FindEnemy();
    EXPECT_EQ(Hero().Target(), nullptr);
    // PlaceAhead takes the squared distance, the same measure as the reach.
    PlaceAhead(a, 79.99);
    Hero().FindEnemy();
    EXPECT_EQ(Hero().Target(), &a);

    b.GetNode().SetPosition(hero + engine::Vec3{0, -std::sqrt(79.99), 0});
    Hero().FindEnemy();
    EXPECT_EQ(Hero().Target(), &a) << "the same distance: the one earlier in the list";
    // The list holds every living enemy in reach, while the target is just one of them.
    EXPECT_EQ(Hero().InReach().size(), 2u);
    // 30 is less than 79.99, so being nearer beats being earlier in the list.
    PlaceAhead(b, 30);
    Hero().FindEnemy();
    EXPECT_EQ(Hero().Target(), &b);
    // An enemy dies from a hit of exactly its remaining points, unlike the hero, who survives that
    // at zero.
    b.Harm(b.Hp(), false);
    Hero().FindEnemy();
    EXPECT_EQ(Hero().Target(), &a) << "the dead are skipped";
}

TEST_F(Fighters, TheFirstShotComesHalfAPeriodInAndThenOneAPeriod) {
    // Two shots a second make the period 0.5 s and the first wait 0.25 s.
    Stat(kAttackSpeed) = "2";
    StartDuel();
    TQ_EnemyBase& a = *Enemies()[0];
    PlaceAhead(a, 9);
    // A shot is fired at 0.25 s and lands 0.2 s later; then one every 0.5 s.
    const std::vector<std::pair<double, int>> hitsBy{{0.43, 0}, {0.48, 1}, {0.93, 1}, {0.98, 2}, {2.48, 5}};
    double now = 0;
    for (auto [at, hits] : hitsBy) {
        // Run takes a duration, so each step waits only the difference. By 2.48 s the shots of
        // 0.25, 0.75, 1.25, 1.75 and 2.25 s have landed, the last at 2.45 s.
        Run(at - now);
        now = at;
        EXPECT_EQ(HitsOn(a), hits) << "at " << at << " s";
    }
    EXPECT_EQ(Hero().State(), AnimState::stand);
}

TEST_F(Fighters, DoubleAndTripleShotsSpreadOverTheEnemiesInReach) {
    Stat(kDoubleShot) = "1";
    Stat(kTripleShot) = "1";
    StartDuel();
    TQ_EnemyBase& a = *Enemies()[0];
    TQ_EnemyBase& b = *Enemies()[1];
    PlaceAhead(a, 9);
    Hero().FindEnemy();
    // Called directly, the attack fires its first shot at once. The three land after about 0.2,
    // 0.3 and 0.4 s, so 0.35 s sees two of them.
    Hero().Attack();
    Run(0.35);
    EXPECT_EQ(HitsOn(a), 2) << "0.1 s apart, two shots have landed";
    Run(0.1);
    EXPECT_EQ(HitsOn(a), 3) << "with one enemy in reach, all three go to it";

    // At 16 this enemy is farther than the one at 9, which therefore stays the target and gets the
    // first shot.
    PlaceAhead(b, 16);
    Hero().FindEnemy();
    Hero().Attack();
    Run(0.5);
    EXPECT_EQ(HitsOn(a), 5) << "the first and the third";
    EXPECT_EQ(HitsOn(b), 1) << "the second goes to the other enemy";

    // Without the triple shot an attack fires two shots, one for each enemy: 5 + 1 and 1 + 1.
    Stat(kTripleShot) = "0";
    Hero().FindEnemy();
    Hero().Attack();
    Run(0.5);
    EXPECT_EQ(HitsOn(a), 6);
    EXPECT_EQ(HitsOn(b), 2);
}

TEST_F(Fighters, CriticalShotsMultiplyTheDamage) {
    Stat(kCrit) = "1";
    Stat(kCritDmg) = "2.5";
    StartDuel();
    TQ_EnemyBase& a = *Enemies()[0];
    PlaceAhead(a, 9);
    Hero().FindEnemy();
    Hero().Attack();
    Run(0.3);
    // One hit of 1 times 2.5 leaves 1000000 - 2.5.
    EXPECT_EQ(a.Hp(), "999997.5");
}

TEST_F(Fighters, AHitOfExactlyTheRemainingPointsLeavesTheHeroAtZero) {
    StartDuel();
    Hero().Harm("100", false);
    EXPECT_FALSE(Hero().GetIsDie());
    EXPECT_EQ(Hero().Hp(), "0");
    Run(1.05);
    EXPECT_EQ(Hero().Hp(), "1") << "regeneration heals it";
    // The hero has 1 point left, so 2 is more than remains and kills. The killing hit is not
    // subtracted: Hp still reads 1 below.
    Hero().Harm("2", false);
    EXPECT_TRUE(Hero().GetIsDie());
    EXPECT_TRUE(Level().IsBossFail());
    Hero().AddHp("50");
    EXPECT_EQ(Hero().Hp(), "1") << "no heal while dead";
    // Without an amount the call fills the hit points and also revives, which the call with an
    // amount does not.
    Hero().AddHp();
    EXPECT_EQ(Hero().Hp(), "100");
    EXPECT_FALSE(Hero().GetIsDie());
}

TEST_F(Fighters, PetsShootWithTheirOwnSpeedAndDamageAndGoOnWhileTheHeroIsDead) {
    Save().PetInfos = {Pet(0, "2", 1), Pet(1, "3", 1)};
    // Each entry is a slot holding an index into PetInfos, and -1 leaves the slot empty. Slot 0
    // holds index 1, so pet1 comes first in Pets().
    Save().PetIndex = {1, -1, 0};
    Save().TotalPetAttackSpeed.Talent_Value = "1";  // doubles the pets' own speed of 1 a second
    StartDuel();
    ASSERT_EQ(Hero().Pets().size(), 2u);
    EXPECT_EQ(Hero().Pets()[0]->Info().ID, "pet1");
    // Set after StartDuel, which would put it back to 1. The pets multiply it: 10 * (2 + 3) = 50.
    Stat(kAttack) = "10";
    EXPECT_EQ(Hero().GetAllPetAttack(), "50");

    TQ_EnemyBase& a = *Enemies()[0];
    PlaceAhead(a, 4);
    Hero().Harm("1000000", false);  // the hero shoots no more
    // At 2 a second each pet has fired at 0.25 and 0.75 s, and both shots have landed by 1 s.
    Run(1.0);
    // Two shots from each pet take 2 * (20 + 30) = 100 points.
    EXPECT_EQ(a.Hp(), "999900");
}

TEST_F(Fighters, RebuiltPetsStandInTheirNewSlots) {
    Save().PetInfos = {Pet(0, "1", 1), Pet(1, "1", 1), Pet(2, "1", 1)};
    Save().PetIndex = {0, 1, 2};
    StartDuel();
    Save().PetIndex = {2, -1, 0};
    // The pets follow a changed PetIndex once SetPet rebuilds them.
    Hero().SetPet();
    ASSERT_EQ(Hero().Pets().size(), 2u);
    // Pets() closes up over the empty slot while the positions do not: the second pet in the list
    // stands in slot 2.
    const std::vector<std::pair<std::string, int>> placed{{"pet2", 0}, {"pet0", 2}};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const TQ_PetBase& pet = *Hero().Pets()[i];
        EXPECT_EQ(pet.Info().ID, placed[i].first);
        EXPECT_EQ(pet.GetNode().Parent(), Hero().PetPos[placed[i].second].Get());
        EXPECT_EQ(pet.GetNode().LocalPosition(), engine::Vec3(0, 0, 0)) << "not where it stood before";
    }
}

TEST_F(Fighters, ShootingOnTheWalkAimsPastTheTargetAndKeepsWalking) {
    StartDuel();
    TQ_EnemyBase& a = *Enemies()[0];
    Hero().SetIsPlayAnim(false, AnimState::walk);
    // The offset shifts the aim 3 units ahead; it goes back to zero when the flag is true again.
    EXPECT_EQ(Hero().GetOffSet(), engine::Vec3(3, 0, 0));
    const double startX = Hero().GetNode().Position().x;
    PlaceAhead(a, 9);
    Run(1);
    EXPECT_GT(Hero().GetNode().Position().x, startX + 1.5) << "it walks while it has a target";
    EXPECT_GT(HitsOn(a), 0);
    EXPECT_NEAR(battle::Camera().SlidingCamera()->LocalPosition().x, 0, 1e-9)
        << "and does not slide the camera";
    Hero().SetIsPlayAnim(true, AnimState::walk);
    EXPECT_EQ(Hero().GetOffSet(), engine::Vec3(0, 0, 0));
}

}  // namespace
}  // namespace battle::testing
