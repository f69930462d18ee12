#pragma once

// Rows of the item tables: equipment, skills, partners, the item catalogue and the summon levels.

#include <string>
#include <vector>

#include <boost/describe.hpp>

// Row index = equipment index; 0 to 30 are weapons, the rest armour. The attribute columns read
// "key:growth,value".
struct EquipmentConfigData {
    std::string ID, MaxLevel, MaxShard, NextId, OwnAttribute, Priority, TakeAttribute;
};
BOOST_DESCRIBE_STRUCT(EquipmentConfigData, (),
                      (ID, MaxLevel, MaxShard, NextId, OwnAttribute, Priority, TakeAttribute))

// The catalogue of everything that can be granted or collected, keyed by ID.
struct ItemConfigData {
    std::string ID, desc;
    int itemDetailType = 0;
    std::string itemIcon;
    int itemType = 0;
    std::string name;
    int quality = 0;
    std::string singleMode;
};
BOOST_DESCRIBE_STRUCT(ItemConfigData, (),
                      (ID, desc, itemDetailType, itemIcon, itemType, name, quality, singleMode))

// Row index = skill index; its levels are the SkillDataConfigData rows of GroupID.
struct SkillConfigData {
    std::string GroupID, ID, MaxLevel, MaxShard, NextId, OwnAttribute, Priority, Show;
};
BOOST_DESCRIBE_STRUCT(SkillConfigData, (),
                      (GroupID, ID, MaxLevel, MaxShard, NextId, OwnAttribute, Priority, Show))

// One level of a skill group (equipped skills, hero skills and enemy attacks alike).
struct SkillDataConfigData {
    std::string Aggression, AreaParam, AreaType, AttackActions, AttackEndAction;
    float AttackInterVal = 0;
    std::string AttackKind, AttackerConditions, BeginCD, CastType, CastUnitType, CloseActions;
    float CoolDown = 0;
    std::string Damage, DamageMode;
    float DamageTime = 0;
    int DamageTimes = 0;
    std::string DamageType, DamageUpper, DisposableAnimation;
    float FireRange = 0;
    std::string GroupID, ID;
    float MinCD = 0;
    std::string ParamDamage, PetSumDamage, PrepareTime, RangMinTime, RangeSpeed, SkillInfo, SkillName, SkinId,
        TargetAction, TargetCondition, TargetMax, TargetType, WhetherTriggerSkill;
};
BOOST_DESCRIBE_STRUCT(SkillDataConfigData, (),
                      (Aggression, AreaParam, AreaType, AttackActions, AttackEndAction, AttackInterVal,
                       AttackKind, AttackerConditions, BeginCD, CastType, CastUnitType, CloseActions,
                       CoolDown, Damage, DamageMode, DamageTime, DamageTimes, DamageType, DamageUpper,
                       DisposableAnimation, FireRange, GroupID, ID, MinCD, ParamDamage, PetSumDamage,
                       PrepareTime, RangMinTime, RangeSpeed, SkillInfo, SkillName, SkinId, TargetAction,
                       TargetCondition, TargetMax, TargetType, WhetherTriggerSkill))

// Row index = partner index.
struct PartnerConfigData {
    std::string ID;
    std::vector<int> Label;
    std::string MaxLevel, MaxShard, NextId, OwnAttribute, PetAttackA, PetAttackB, PetAttackSpeed, Priority,
        UnitID;
};
BOOST_DESCRIBE_STRUCT(PartnerConfigData, (),
                      (ID, Label, MaxLevel, MaxShard, NextId, OwnAttribute, PetAttackA, PetAttackB,
                       PetAttackSpeed, Priority, UnitID))

// One summon level of one summon kind; weights are parts per million, and white takes what is left.
struct DrawCardConfigData {
    std::string ID, bluePoolId;
    int blueWeight = 0;
    std::string cyanPoolId;
    int cyanWeight = 0;
    int exp = 0;
    std::string greenPoolId;
    int greenWeight = 0;
    std::string level, orangePoolId;
    int orangeWeight = 0;
    std::string purplePoolId;
    int purpleWeight = 0;
    std::string redPoolId;
    int redWeight = 0;
    std::string type, whitePoolId;
    int whiteWeight = 0;
};
BOOST_DESCRIBE_STRUCT(DrawCardConfigData, (),
                      (ID, bluePoolId, blueWeight, cyanPoolId, cyanWeight, exp, greenPoolId, greenWeight,
                       level, orangePoolId, orangeWeight, purplePoolId, purpleWeight, redPoolId, redWeight,
                       type, whitePoolId, whiteWeight))

// A handbook set: the items it collects and the bonus one enhancement adds, in exactly one column.
struct CollectionConfigData {
    std::string ASPD, ATK, ATK_P, BOSS_ATK_P, CRI_ATK, HP, HP_P, ID, PA_ASPD, Unlock, maxLevel;
    std::vector<std::string> unitItems;
    std::string unitName, unitType;
};
BOOST_DESCRIBE_STRUCT(CollectionConfigData, (),
                      (ASPD, ATK, ATK_P, BOSS_ATK_P, CRI_ATK, HP, HP_P, ID, PA_ASPD, Unlock, maxLevel,
                       unitItems, unitName, unitType))

// Declared with the records; it has no table and nothing reads it.
struct SkillSkinData {};
BOOST_DESCRIBE_STRUCT(SkillSkinData, (), ())
