// Hero growth on the packaged tables: crystals into chips, levels with their points, bonuses and
// task counts, the last level, and the skill timer of the hero in use.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/skills/TQ_PlayerSkillBase.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "framework/pool/PoolMgr.h"
#include "game/GameFixture.h"
#include "game/hero/TQ_HeroCtr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/task/TQ_TaskCtr.h"

namespace {

// The constructor boots the game, so each test starts with a record and tables already loaded.
// hero() and Process() look up with at(), which throws on an index out of range instead of reading
// past the end.
class HeroCtrTest : public game_testing::GameTest {
protected:
    HeroCtrTest() { Boot(); }
    TQ_HeroCtr& heroes() { return TQ_HeroCtr::Instance(); }
    TQ_HeroInfo& hero(int index) { return info().HeroInfos.at(index); }
    // A row is the price of leaving that level, with levels counted from 0: row 0 pays for the
    // step from level 0 to level 1.
    int Process(int level) { return tables().slimeGrowthDatas.at(level).Process; }
    // The hero skill objects taken under the hero, by pool key, and the heroes whose records they got.
    std::vector<std::pair<std::string, int>> Casts() {
        std::vector<std::pair<std::string, int>> casts;
        const engine::Node& player = battle::Level().Player()->GetNode();
        // Only direct children of the player's node are searched, and those without a
        // TQ_PlayerSkillBase are skipped, so other things hung under the hero do not count as
        // casts.
        for (std::size_t i = 0; i < player.ChildCount(); ++i) {
            if (auto* skill = player.Child(i).Get<TQ_PlayerSkillBase>())
                casts.emplace_back(static_cast<const Lumo::PoolBase*>(skill)->PoolKey(), skill->Info.Index);
        }
        return casts;
    }
};

TEST_F(HeroCtrTest, OneCrystalGivesItsChipsRoundedToEven) {
    // upLevelAddExp times the crystal bonus, in single precision, halves to the even neighbour.
    struct Case {
        const char* bonus;
        int addExp;
        int chips;
    };
    // The factor is one plus the bonus. 5 x 1.5 = 7.5 goes up to 8, but 3 x 1.5 = 4.5 goes down to
    // 4; likewise 2 x 1.25 = 2.5 gives 2 and 2 x 1.75 = 3.5 gives 4. Rounding halves always up
    // would fail the second and fourth cases.
    for (const Case& c :
         std::vector<Case>{{"0.5", 5, 8}, {"0.5", 3, 4}, {"0", 1, 1}, {"0.25", 2, 2}, {"0.75", 2, 4}}) {
        info().TotalSlimeExpAdditionProp.Talent_Value = c.bonus;
        world().Single<TQ_ReadJsonMgr>().slimeHandBookDatas.at(0).upLevelAddExp = c.addExp;
        EXPECT_EQ(TQ_HeroCtr::CrystalChips(0), c.chips) << c.bonus << " x " << c.addExp;
    }
}

TEST_F(HeroCtrTest, AGrantForTwoLevelsSpendsEachLevelsRowAndCountsEachLevel) {
    Open(TQ_ConstInfo::SevenTask);
    // The prices of the first two levels and one chip more, so the remainder of 1 shows that each
    // level was charged its own row.
    const int grant = Process(0) + Process(1) + 1;
    const int points = info().HeroSp;
    heroes().AddChip(0, grant);
    EXPECT_EQ(hero(0).Level, 2);
    EXPECT_EQ(hero(0).Chip, 1);
    EXPECT_EQ(info().HeroSp, points + 2);
    EXPECT_EQ(info().DailyTask_7["strengthen_slm_level0"], 2);
}

TEST_F(HeroCtrTest, BonusesOpenAtTheirShownLevelAndOnlyKnownKeysRaiseATotal) {
    TQ_HeroInfo& cinder = hero(0);
    // Two bonuses share level 5 and the third waits for 6. FightTimeProp unlocks like the other
    // but must leave the checked totals alone, and HpProp must stay locked, so the health total
    // remains "0".
    cinder.HeroSkill = {
        {5, "AttackProp", "0.1", false}, {5, "FightTimeProp", "7", false}, {6, "HpProp", "0.2", false}};
    // Both parts start from "0" so that the sums below can be compared as exact text.
    info().TotalAttack.OwnAttribute_HeroSkill = "0";
    info().TotalHp.OwnAttribute_HeroSkill = "0";
    cinder.Level = 3;
    heroes().AddChip(0, Process(3));  // level 4, shown as 5
    EXPECT_EQ(cinder.Level, 4);
    EXPECT_TRUE(cinder.HeroSkill[0].IsUnLock);
    EXPECT_TRUE(cinder.HeroSkill[1].IsUnLock);
    EXPECT_FALSE(cinder.HeroSkill[2].IsUnLock);
    EXPECT_EQ(info().TotalAttack.OwnAttribute_HeroSkill, "0.1");
    EXPECT_EQ(info().TotalHp.OwnAttribute_HeroSkill, "0");
}

TEST_F(HeroCtrTest, LevelsStopAtTheHerosLastLevelAndKeepTheChips) {
    const int last = TQ_HeroCtr::LastLevel(0);
    ASSERT_GT(last, 0);
    hero(0).Level = last - 1;
    // This pays the final step exactly and leaves 5000 over; the surplus must stay on the hero and
    // not be spent or dropped.
    heroes().AddChip(0, Process(last - 1) + 5000);
    EXPECT_EQ(hero(0).Level, last);
    EXPECT_EQ(hero(0).Chip, 5000);
    heroes().AddChip(0, 1'000'000);
    EXPECT_EQ(hero(0).Level, last);
}

TEST_F(HeroCtrTest, ReachingTheSkillLevelStartsTheSkillOfTheHeroInUseOnly) {
    const int unlock = tables().slimeHandBookDatas.at(0).selfSkillUnlockLevel;
    const float coolDown =
        tables().skillDataConfig2Datas.at(tables().slimeHandBookDatas.at(0).selfSkill).CoolDown;
    // The unlock level is compared with the shown level, which is one above the stored one. With
    // an unlock level of 10, the hero is stored at 8 and shown as 9; one level's chips bring it to
    // a stored 9, shown as 10.
    hero(0).Level = unlock - 2;
    heroes().AddChip(0, Process(unlock - 2));
    ASSERT_TRUE(hero(0).IsSkill);
    // The first cast comes after a full cool-down, not at the unlock. The run stops half a second
    // short of it, and the next one passes it by half a second.
    Run(coolDown - 0.5);
    EXPECT_TRUE(Casts().empty());
    Run(1.0);
    ASSERT_EQ(Casts().size(), 1u);
    EXPECT_EQ(Casts()[0].first, "TQ_Player1Skill");

    // Another hero reaching its skill level starts nothing while it is not in use.
    hero(1).Level = tables().slimeHandBookDatas.at(1).selfSkillUnlockLevel;
    heroes().AddChip(1, 1);
    Run(coolDown);
    // The first hero may cast again during this run, so the check is on whose record each cast
    // carries and not on how many there are.
    for (const auto& [key, heroIndex] : Casts()) EXPECT_EQ(heroIndex, 0);
}

TEST_F(HeroCtrTest, EveryHeroCastsItsOwnSkillObjectUnderTheHero) {
    for (int index = 0; index < 4; ++index) {
        hero(index).IsHave = true;
        // The skill flag is set directly, so no levels have to be bought. HeroIndex must be set
        // before CreatePlayerSkill, which casts for the hero in use.
        hero(index).IsSkill = true;
        info().HeroIndex = index;
        heroes().CreatePlayerSkill();
    }
    std::vector<std::pair<std::string, int>> casts = Casts();
    ASSERT_EQ(casts.size(), 4u);
    // Sorting by pool key puts the casts in hero order whatever their order under the node; with
    // one-digit numbers, text order and number order agree.
    std::sort(casts.begin(), casts.end());
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(casts[index].first, "TQ_Player" + std::to_string(index + 1) + "Skill");
        EXPECT_EQ(casts[index].second, index);
    }
}

TEST_F(HeroCtrTest, EquippingAHeroWithALockedSkillStopsTheTimer) {
    hero(0).IsSkill = true;
    // This call sets the timer going for hero 0. The second call, made with a locked hero in use,
    // has to remove it and not merely decline to start another.
    heroes().ChangePlayerSkill();
    info().HeroIndex = 1;
    hero(1).IsSkill = false;
    heroes().ChangePlayerSkill();
    Run(60);
    EXPECT_TRUE(Casts().empty());
}

TEST_F(HeroCtrTest, GetHeroOwnsTheHero) {
    EXPECT_FALSE(hero(2).IsHave);
    heroes().GetHero(2);
    // There are four heroes, so 99 names none of them. The call must return without throwing and
    // without disturbing the hero just gained.
    heroes().GetHero(99);
    EXPECT_TRUE(hero(2).IsHave);
}

}  // namespace
