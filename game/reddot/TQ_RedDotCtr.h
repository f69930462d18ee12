#pragma once

// The hint dots that say something can be bought or raised: talents (hero points), research (ore),
// and equipment, skills and partners that have the chips for a level. Nothing is kept: each refresh
// recomputes one group from the save record and overwrites that group's dots. The dots themselves
// belong to the pages, which connect them in TQ_RedDots.

#include <array>
#include <functional>
#include <map>
#include <string>

#include <boost/describe.hpp>

#include "framework/pool/PoolBase.h"
#include "framework/view/CostType.h"
#include "game/save/TQ_ConstInfo.h"

struct TQ_TalentInfo;

// Every dot of the game that a rule lights, by the place it stands.
enum class TQ_RedDot {
    HeroEquip,   // main screen's hero tab and the hero bar's Info tab: an item can level
    HeroSkill,   // hero tab and the Skill tab: a skill can level
    HeroTalent,  // hero tab and the Talent tab: a talent can be bought
    SkillSlot,   // hero tab and the Skill tab: an open skill slot is empty
    Pet,         // pet tab: a partner can level
    PetSlot,     // pet tab: an open partner slot is empty
    Territory,   // territory tab and its research button: a research can start
};
inline constexpr int kRedDotCount = 7;

// The dots' last states, and the pages' hook that shows them. One per world.
struct TQ_RedDots {
    std::array<bool, kRedDotCount> on{};
    // Filled by the pages that carry the dots; called on every change.
    std::function<void(TQ_RedDot, bool)> show;
    // The research tutorial, which starts from the research dot.
    std::function<void()> studyGuide;

    bool IsOn(TQ_RedDot dot) const { return on[static_cast<int>(dot)]; }
    void Set(TQ_RedDot dot, bool value);
};

class TQ_RedDotCtr : public Lumo::PoolBase {
public:
    // The controller of the current world, made on first use (after the save record is loaded).
    static TQ_RedDotCtr& Instance();

    void PoolAwake() override;
    // Hero points (talents) or ore (research); other currencies have no dots.
    void RefreshRedDot(Lumo::CostType type);
    // Items of one kind that have the chips for their next level.
    void RefreshRedDot(SummonType type);
    // All five groups.
    void RefreshAll();

    BOOST_DESCRIBE_CLASS(TQ_RedDotCtr, (Lumo::PoolBase), (), (), ())

private:
    bool TalentLocked(const TQ_TalentInfo& talent) const;
    bool AnyTalentAffordable() const;
    bool AnyResearchAffordable() const;

    std::map<std::string, TQ_TalentInfo*> _talentInfo;
};
