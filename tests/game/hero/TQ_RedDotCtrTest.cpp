// The hint dots on the packaged tables: talents by hero points and parents, research by ore and the
// running research, items by chips behind their feature keys.
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"

namespace {

// The show hook is replaced after Boot, so shown collects only the changes reported from then on.
// On() reads the kept state of a dot, while shown tells what the display was told.
class RedDotTest : public game_testing::GameTest {
protected:
    RedDotTest() {
        Boot();
        world().Single<TQ_RedDots>().show = [this](TQ_RedDot dot, bool on) { shown.emplace_back(dot, on); };
    }
    TQ_RedDotCtr& dots() { return TQ_RedDotCtr::Instance(); }
    bool On(TQ_RedDot dot) { return world().Single<TQ_RedDots>().IsOn(dot); }
    std::vector<std::pair<TQ_RedDot, bool>> shown;
};

TEST_F(RedDotTest, TalentDotFollowsHeroPointsAndEachTalentsOwnParents) {
    auto& talents = info().TalentInfos;
    // With 2 points, a price of 3 puts each talent out of reach except the last, which is
    // affordable but held back by its parents. The dot therefore stays off for both reasons at
    // once.
    for (auto& talent : talents) talent.Cost = 3;
    talents.back().Cost = 1;  // its parents are far from complete
    info().HeroSp = 2;
    dots().RefreshRedDot(Lumo::CostType::HeroSp);
    EXPECT_FALSE(On(TQ_RedDot::HeroTalent));

    // A talent without parents lights the dot whatever stands before it in the list.
    talents[1].Cost = 2;
    // The first talent now waits for an unfinished parent, so a search that stopped at the first
    // blocked entry would miss talents[1]. That one costs 2, and a balance equal to the price is
    // enough.
    talents[0].ParentIds = {talents.back().ID};
    dots().RefreshRedDot(Lumo::CostType::HeroSp);
    EXPECT_TRUE(On(TQ_RedDot::HeroTalent));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), std::make_pair(TQ_RedDot::HeroTalent, true));

    // A talent at its last stage still counts.
    talents[1].Level = talents[1].StageCount;
    dots().RefreshRedDot(Lumo::CostType::HeroSp);
    EXPECT_TRUE(On(TQ_RedDot::HeroTalent));
}

TEST_F(RedDotTest, ResearchDotNeedsOreForAnOpenResearchAndNoneRunning) {
    const ResearchConfigData& first = tables().researchConfigDatas.at(0);
    // The first cost is read by index below, so an empty list has to end the test here.
    ASSERT_FALSE(first.OreCosts.empty());
    // One ore short of the first stage's price keeps the dot off; the exact price turns it on.
    info().OreCount = first.OreCosts[0] - 1;
    dots().RefreshRedDot(Lumo::CostType::Ore);
    EXPECT_FALSE(On(TQ_RedDot::Territory));
    info().OreCount = first.OreCosts[0];
    dots().RefreshRedDot(Lumo::CostType::Ore);
    EXPECT_TRUE(On(TQ_RedDot::Territory));
    // A StudyIndex of -1 means that no research runs, so 0 marks the first one as running. The
    // huge ore balance rules out a shortage as the reason for the dot going off.
    info().StudyIndex = 0;
    info().OreCount = 1'000'000'000;
    dots().RefreshRedDot(Lumo::CostType::Ore);
    EXPECT_FALSE(On(TQ_RedDot::Territory));
}

TEST_F(RedDotTest, ItemDotsNeedTheirChipsAndTheirFeatureKey) {
    struct Case {
        SummonType type;
        TQ_RedDot dot;
        std::string_view key;
    };
    // Each kind of item is tied to its own dot and its own feature key, so opening one key must
    // not be relied on for the next case.
    for (const Case& c : {Case{SummonType::equip, TQ_RedDot::HeroEquip, TQ_ConstInfo::WeaponPos},
                          Case{SummonType::skill, TQ_RedDot::HeroSkill, TQ_ConstInfo::SkillTab},
                          Case{SummonType::partner, TQ_RedDot::Pet, TQ_ConstInfo::PartnerIcon}}) {
        // Equipment entry 3 is replaced as a whole, while skill and partner entries change only
        // their level and chips.
        auto setChips = [&](int level, int chips) {
            if (c.type == SummonType::equip) info().EquipmentInfos.at(3) = {3, "", level, chips};
            if (c.type == SummonType::skill)
                info().SkillInfos.at(3).Level = level, info().SkillInfos.at(3).Chip = chips;
            if (c.type == SummonType::partner)
                info().PetInfos.at(3).Level = level, info().PetInfos.at(3).Chip = chips;
        };
        // Level 0 costs 2 chips, so the item can already be enhanced and the closed feature is the
        // only thing that keeps the dot off.
        setChips(0, 2);
        dots().RefreshRedDot(c.type);
        EXPECT_FALSE(On(c.dot)) << c.key << " is still closed";
        Open(c.key);
        dots().RefreshRedDot(c.type);
        EXPECT_TRUE(On(c.dot)) << c.key;
        setChips(20, 14);  // past the chip table, the last entry (15) holds
        dots().RefreshRedDot(c.type);
        EXPECT_FALSE(On(c.dot)) << c.key;
        setChips(20, 15);
        dots().RefreshRedDot(c.type);
        EXPECT_TRUE(On(c.dot)) << c.key;
    }
}

}  // namespace
