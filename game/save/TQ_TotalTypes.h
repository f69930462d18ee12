#pragma once

// The attribute totals of the save record. Each total keeps one part per source of the attribute;
// a feature writes only its own part and the stat formulas add the parts up. Study_Value maps a
// research index to the value of its current level.

#include <map>

#include <boost/describe.hpp>

#include "game/save/TQ_BigNumber.h"

struct TalentBase {
    TQ_BigNumber Talent_Value;
};
BOOST_DESCRIBE_STRUCT(TalentBase, (), (Talent_Value))

struct OwnAttribute_HeroSkillBase : TalentBase {
    TQ_BigNumber OwnAttribute_HeroSkill;
};
BOOST_DESCRIBE_STRUCT(OwnAttribute_HeroSkillBase, (TalentBase), (OwnAttribute_HeroSkill))

struct OwnAttributeHeroSkillBase_TalentBase : TalentBase {
    TQ_BigNumber OwnAttribute_HeroSkill;
};
BOOST_DESCRIBE_STRUCT(OwnAttributeHeroSkillBase_TalentBase, (TalentBase), (OwnAttribute_HeroSkill))

using TQ_StudyValues = std::map<int, TQ_BigNumber>;

struct StudyBase_OwnAttributeHeroSkillBase_TalentBase : OwnAttributeHeroSkillBase_TalentBase {
    TQ_StudyValues Study_Value;
};
BOOST_DESCRIBE_STRUCT(StudyBase_OwnAttributeHeroSkillBase_TalentBase, (OwnAttributeHeroSkillBase_TalentBase),
                      (Study_Value))

struct StudyBase {
    TQ_StudyValues Study_Value;
};
BOOST_DESCRIBE_STRUCT(StudyBase, (), (Study_Value))

struct TotalAttackType : StudyBase_OwnAttributeHeroSkillBase_TalentBase {
    TQ_BigNumber Weapon_TakeAttribute, OwnAttribute_Equip, OwnAttribute_Skill, OwnAttribute_Pet, Blessings,
        AdVIPInfo;
    TQ_BigNumber BaseAttackProp;  // a factor on the base attack
};
BOOST_DESCRIBE_STRUCT(TotalAttackType, (StudyBase_OwnAttributeHeroSkillBase_TalentBase),
                      (Weapon_TakeAttribute, OwnAttribute_Equip, OwnAttribute_Skill, OwnAttribute_Pet,
                       Blessings, AdVIPInfo, BaseAttackProp))

struct TotalHpType : StudyBase_OwnAttributeHeroSkillBase_TalentBase {
    TQ_BigNumber Armor_TakeAttribute, OwnAttribute_Equip, AdVIPInfo;
};
BOOST_DESCRIBE_STRUCT(TotalHpType, (StudyBase_OwnAttributeHeroSkillBase_TalentBase),
                      (Armor_TakeAttribute, OwnAttribute_Equip, AdVIPInfo))

struct TotalCritDmgType : OwnAttribute_HeroSkillBase {};
BOOST_DESCRIBE_STRUCT(TotalCritDmgType, (OwnAttribute_HeroSkillBase), ())

struct TotalGoldAdditionType : OwnAttributeHeroSkillBase_TalentBase {
    TQ_BigNumber Blessings;
};
BOOST_DESCRIBE_STRUCT(TotalGoldAdditionType, (OwnAttributeHeroSkillBase_TalentBase), (Blessings))

struct TotalSkillDmgType : OwnAttributeHeroSkillBase_TalentBase {};
BOOST_DESCRIBE_STRUCT(TotalSkillDmgType, (OwnAttributeHeroSkillBase_TalentBase), ())

struct TotalAttackSpeedType : TalentBase {};
BOOST_DESCRIBE_STRUCT(TotalAttackSpeedType, (TalentBase), ())
struct TotalPetAttackSpeedType : TalentBase {};
BOOST_DESCRIBE_STRUCT(TotalPetAttackSpeedType, (TalentBase), ())
struct TotalSlimeExpAdditionPropType : TalentBase {};
BOOST_DESCRIBE_STRUCT(TotalSlimeExpAdditionPropType, (TalentBase), ())
struct TotalMissPropType : TalentBase {};
BOOST_DESCRIBE_STRUCT(TotalMissPropType, (TalentBase), ())
struct TotalExpendRewardPropType : TalentBase {};
BOOST_DESCRIBE_STRUCT(TotalExpendRewardPropType, (TalentBase), ())
struct TotalFightTimePropType : TalentBase {};
BOOST_DESCRIBE_STRUCT(TotalFightTimePropType, (TalentBase), ())

struct TotalResearchSpeedType : StudyBase {};
BOOST_DESCRIBE_STRUCT(TotalResearchSpeedType, (StudyBase), ())
struct TotalPickaxeChargeSpeedType : StudyBase {};
BOOST_DESCRIBE_STRUCT(TotalPickaxeChargeSpeedType, (StudyBase), ())
struct TotalPickaxeLimitType : StudyBase {};
BOOST_DESCRIBE_STRUCT(TotalPickaxeLimitType, (StudyBase), ())
struct TotalOreObtainAmountType : StudyBase {};
BOOST_DESCRIBE_STRUCT(TotalOreObtainAmountType, (StudyBase), ())

struct TotalSkillCDPropType {
    TQ_BigNumber Blessings;
};
BOOST_DESCRIBE_STRUCT(TotalSkillCDPropType, (), (Blessings))

// The kind of a handbook entry's bonus; also the bonus columns of the handbook table. Stored as its
// number.
enum class IntensifyType {
    ASPD = 0,
    ATK = 1,
    ATK_P = 2,
    BOSS_ATK_P = 3,
    CRI_ATK = 4,
    HP = 5,
    HP_P = 6,
    PA_ASPD = 7
};
BOOST_DESCRIBE_ENUM(IntensifyType, ASPD, ATK, ATK_P, BOSS_ATK_P, CRI_ATK, HP, HP_P, PA_ASPD)

// The summed handbook bonuses. BOSS_ATK_P starts at 1: it is a factor on damage to bosses.
struct CollectionIntensifyType {
    float ASPD = 0;
    TQ_BigNumber ATK, ATK_P, BOSS_ATK_P = "1", CRI_ATK, HP, HP_P;
    float PA_ASPD = 0;
};
BOOST_DESCRIBE_STRUCT(CollectionIntensifyType, (), (ASPD, ATK, ATK_P, BOSS_ATK_P, CRI_ATK, HP, HP_P, PA_ASPD))
