// Every skill as a player sees it, caught in the middle of its cast: something of it must be on
// screen. Set DROVANTIL_SKILL_SHOTS to a folder to keep the pictures (Skill_01.png .. Skill_20.png,
// HeroSkill_1.png .. HeroSkill_4.png, SkillBar.png, SkillBar_busy.png and the switch in each language).
#include <cstdlib>
#include <filesystem>

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/skills/PlayerSkillCast.h"
#include "battle/skills/TQ_PlayerSkillBase.h"
#include "battle/skills/TQ_SkillBase.h"
#include "engine/core/node.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "framework/language/LanguageMgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "skillbar_fixture.h"
#include "ui/skillbar/TQ_SkillBar.h"

namespace skillbar::testing {
namespace {

// Seconds after the cast when each skill shows best: a piece in flight or an effect at its height.
constexpr double kMidCast[20] = {0.62, 1.0, 0.95, 0.3, 0.4,  0.1,  1.74, 0.9,  0.05, 0.9,
                                 0.9,  0.9, 0.2,  0.6, 0.55, 0.75, 0.65, 0.65, 0.7,  0.7};
constexpr double kHeroMidCast[4] = {0.25, 0.1, 1.45, 0.15};

// What of a skill object is on screen: live particles and shown sprites.
int DrawnPieces(const engine::Node& skill) {
    int drawn = 0;
    for (engine::ParticleEffect* effect : skill.GetAllInChildren<engine::ParticleEffect>()) {
        drawn += static_cast<int>(effect->ParticleCount());
    }
    for (engine::SpriteRenderer* sprite : skill.GetAllInChildren<engine::SpriteRenderer>()) {
        drawn += sprite->color.a > 0.05f;
    }
    return drawn;
}

class SkillLook : public SkillBarTest {
protected:
    // Pictures are drawn only when they are kept; what is on screen is judged without them.
    static bool Pictures() { return std::getenv("DROVANTIL_SKILL_SHOTS") != nullptr; }
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("DROVANTIL_SKILL_SHOTS");
        if (!folder) return;
        std::string error;
        EXPECT_TRUE(Game().SavePng(std::filesystem::path(folder) / (name + ".png"), &error)) << error;
    }
};

TEST_F(SkillLook, EverySkillShowsItselfInTheMiddleOfItsCast) {
    Open([](TQ_SaveInfo& save) { save.SkillIndex = {0, 1, 2, TQ_SkillBar::kEmptySlot}; }, Pictures());
    Shoot("SkillBar");
    // The second slot cooling down and the first in use.
    ASSERT_TRUE(Game().Tap("Slot1"));
    Game().Run(Bar().LiveSkills().front()->GetTargetTime() + 3);
    ASSERT_TRUE(Game().Tap("Slot0"));
    Game().Run(0.3);
    EXPECT_TRUE(MaskShown(0));
    EXPECT_GT(CooldownFill(1), 0.5f);
    Shoot("SkillBar_busy");
    RefreshFromFight(0);
    for (int skill = 0; skill < 20; ++skill) {
        SCOPED_TRACE("skill " + std::to_string(skill + 1));
        HealWave();
        Save().SkillIndex = {skill, (skill + 1) % 20, (skill + 2) % 20, TQ_SkillBar::kEmptySlot};
        Bar().RefreshSkillUI();
        ASSERT_TRUE(Game().Tap("Slot0"));
        engine::Node& cast = Bar().LiveSkills().front()->GetNode();
        Game().Run(kMidCast[skill] - 1.0 / 30);
        int drawn = DrawnPieces(cast);
        if (skill == 3) drawn += static_cast<int>(battle::Level().Player()->Fire->ActiveSelf());
        EXPECT_GT(drawn, 0);
        Shoot(fmt::format("Skill_{:02d}", skill + 1));
        RefreshFromFight(0);
        Game().Run(0.5);
    }
}

TEST_F(SkillLook, EveryHeroShowsItsOwnSkill) {
    Open({}, Pictures());
    for (int hero = 0; hero < 4; ++hero) {
        SCOPED_TRACE("hero " + std::to_string(hero + 1));
        HealWave();
        Save().HeroIndex = hero;
        battle::Level().Player()->SetAnim();
        Game().Run(0.2);
        TQ_PlayerSkillBase* skill = battle::CreatePlayerSkill();
        ASSERT_NE(skill, nullptr);
        Game().Run(kHeroMidCast[hero]);
        EXPECT_GT(DrawnPieces(skill->GetNode()), 0);
        Shoot(fmt::format("HeroSkill_{}", hero + 1));
        Game().Run(2);
    }
}

TEST_F(SkillLook, TheAutoSwitchReadsInEveryLanguage) {
    Open({}, Pictures());
    engine::Text& label = *Bar().AutoSkillText;
    for (int language = 0; language < Lumo::LanguageMgr::kLanguageCount; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        Lumo::LanguageMgr::SetIndex(language);
        for (bool on : {false, true}) {
            EXPECT_EQ(Save().IsAutoSkill, on);
            EXPECT_EQ(label.GetText(),
                      Lumo::LanguageMgr::GetLanguage(on ? "AutoSkillOpen" : "AutoSkillClose"));
            Game().Run(0.1);
            Shoot(fmt::format("SkillBar_{}_{}", language, on ? "on" : "off"));
            ASSERT_TRUE(Game().Tap("AutoSkill"));
        }
    }
}

}  // namespace
}  // namespace skillbar::testing
