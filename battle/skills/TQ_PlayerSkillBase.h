#pragma once
// A hero's own skill: while the hero in use has it unlocked, the hero controller casts it every
// cooldown of the hero's skill row. The row is the hero's handbook skill; the object lives MinCD
// seconds and deals DamageTimes ticks, one every DamageTime. A skill hit is never critical.
#include <boost/describe.hpp>

#include <string>

#include "battle/skills/TQ_SkillObject.h"
#include "game/save/TQ_ItemInfos.h"
#include "game/tables/ItemRecords.h"

class TQ_PlayerSkillBase : public TQ_SkillObject {
public:
    // The hero whose skill this is; its Index picks the handbook row.
    TQ_HeroInfo Info;

    // Reads the hero's skill row and sets the lifetime from it; a hero with no row casts nothing.
    void Init() override;

    // The pool key of a hero's skill object: "TQ_Player" + (hero index + 1) + "Skill".
    static std::string PoolKey(int heroIndex);
    // The skill row of a hero, or nullptr when the tables have none.
    static const SkillDataConfigData* SkillRow(int heroIndex);

    BOOST_DESCRIBE_CLASS(TQ_PlayerSkillBase, (TQ_SkillObject), (), (), ())

protected:
    // The hero's shot damage times the row's Damage.
    std::string HitValue() const;

    SkillDataConfigData _skill;
    bool _hasRow = false;
};
