// The tutorial's lessons on the hero's own pages, played by a new player who taps only what the
// finger points at (and closes what the lesson leaves open): the equipment lesson puts on a summoned
// weapon and armour through the hero's slots, the skill lesson equips a summoned skill, and the
// partner lesson places a summoned partner on the hero.
#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/guide/TQ_GuideCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/equip/TQ_EquipUI.h"
#include "ui/guide/TQ_GuideUI.h"
#include "ui/screen_fixture.h"

namespace {

constexpr double kThinkSeconds = 0.6;
constexpr int kMostMoves = 40;
constexpr int kLevel = 20;
// Enough gems for the lesson's 35-item summon.
constexpr const char* kGems = "2000";

class HeroLessonsTest : public screen_test::ScreenTest {
protected:
    void StartAt(int task) {
        Save().TaskIndex = task;
        Save().GuideIndex = 0;
        Save().TerritoryGuideIndex = -1;
        Save().StudyGuideIndex = -1;
        // A player who got this far beat the bosses before it, which opened a skill and a partner slot.
        Save().Level = kLevel;
        const auto& levels = engine::Single<TQ_ReadJsonMgr>().levelConfigDatas;
        for (int level = 0; level < kLevel; ++level) Save().BossFinish.push_back(levels.at(level).back().ID);
        Save().SkillIndex.assign(1, -1);
        Save().PetIndex.assign(1, -1);
        Save().Gem = kGems;
        TQ_Mgr::Instance().Save();
        Restart();
    }
    TQ_GuideUI& Guide() { return PageOf<TQ_GuideUI>(); }

    // One move: the finger's control, else the close of what the lesson left open.
    bool Move() {
        if (engine::Node* pointed = Guide().PointedControl(); pointed && TapNode(*pointed)) {
            game.Run(kThinkSeconds);
            return true;
        }
        if (game.IsTappable("TQ_SummonResultUI/Close")) {
            game.Tap("TQ_SummonResultUI/Close");
            game.Run(kThinkSeconds);
            return true;
        }
        auto* equipment = Lumo::ViewMgr::GetViewPage<TQ_EquipUI>();
        engine::Node* close =
            equipment && equipment->IsShown() ? equipment->GetNode().FindDeep("CloseBtn") : nullptr;
        if (close && TapNode(*close)) {
            game.Run(kThinkSeconds);
            return true;
        }
        game.Run(kThinkSeconds);
        return false;
    }
    // Plays the lesson of `task` up to `step`, the first step past its displays; false when stuck.
    bool PlayTo(int task, int step) {
        for (int move = 0; move < kMostMoves; ++move) {
            if (Save().TaskIndex != task || Save().GuideIndex >= step) return true;
            Move();
        }
        return false;
    }
    std::string Where() {
        return "stuck at task " + std::to_string(Save().TaskIndex) + " step " +
               std::to_string(Save().GuideIndex);
    }
};

TEST_F(HeroLessonsTest, TheEquipmentLessonPutsOnAWeaponAndAnArmourThroughTheSlots) {
    StartAt(TQ_GuideCtr::kEquipTask);
    ASSERT_TRUE(PlayTo(TQ_GuideCtr::kEquipTask, 10)) << Where();
    EXPECT_NE(Save().WeaponIndex, -1);
    EXPECT_NE(Save().ArmorIndex, -1);
    EXPECT_FALSE(Guide().DimShown()) << "nothing is held once the lesson is over";
    EXPECT_EQ(Guide().LiftedControl(), nullptr);
}

// The equip steps of the skill and partner lessons are met again after a restart: the detail of the
// cell the lesson picked opens by itself, with its equip button held.
TEST_F(HeroLessonsTest, TheSkillLessonEquipsASummonedSkillAcrossARestart) {
    StartAt(TQ_GuideCtr::kSkillTask);
    ASSERT_TRUE(PlayTo(TQ_GuideCtr::kSkillTask, 5)) << Where();
    game.Run(1.5);
    Restart();
    ASSERT_TRUE(game.RunUntil([this] { return Guide().PointedControl() != nullptr; }, 2));
    ASSERT_TRUE(PlayTo(TQ_GuideCtr::kSkillTask, 7)) << Where();
    EXPECT_TRUE(
        std::any_of(Save().SkillIndex.begin(), Save().SkillIndex.end(), [](int i) { return i >= 0; }));
    EXPECT_FALSE(Guide().DimShown());
}

TEST_F(HeroLessonsTest, ThePartnerLessonPlacesASummonedPartnerOnTheHeroAcrossARestart) {
    StartAt(TQ_GuideCtr::kPetTask);
    ASSERT_TRUE(PlayTo(TQ_GuideCtr::kPetTask, 4)) << Where();
    game.Run(1.5);
    Restart();
    ASSERT_TRUE(game.RunUntil([this] { return Guide().PointedControl() != nullptr; }, 2));
    ASSERT_TRUE(PlayTo(TQ_GuideCtr::kPetTask, 5)) << Where();
    EXPECT_TRUE(std::any_of(Save().PetIndex.begin(), Save().PetIndex.end(), [](int i) { return i >= 0; }));
    EXPECT_FALSE(Guide().DimShown());
}

}  // namespace
