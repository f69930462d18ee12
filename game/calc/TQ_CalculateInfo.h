#pragma once

// The hero's fighting and economy numbers, computed from the save record's upgrades and attribute
// totals whenever they are asked for; nothing is cached and nothing is stored. Each formula comes in
// two forms: over a given record, and over the current game's.

#include <string>

class TQ_SaveInfo;

// The attack-speed buff of the equipped skill that grants one, 0 while it is not active. The skill
// writes it; one per world (engine::Single).
struct TQ_AttackSpeedBuff {
    float AttackSpeed = 0;
};

class TQ_CalculateInfo {
public:
    static constexpr int kBaseHoeLimit = 60;
    static constexpr double kMinutesPerHoe = 10.0;

    // Damage of one shot before critical hits.
    static std::string CalculateDamage(const TQ_SaveInfo& info);
    static std::string CalculateHp(const TQ_SaveInfo& info);
    // Attacks per second.
    static float CalculateAttackSpeed(const TQ_SaveInfo& info, float skillBuff);
    // Damage times attack speed, plus hit points.
    static std::string CalculateCombat(const TQ_SaveInfo& info, float skillBuff);
    // Hit points regained each second.
    static std::string CalculateHpRecovery(const TQ_SaveInfo& info);
    // A fresh draw against a chance each call.
    static bool CalculateCrit(const TQ_SaveInfo& info, float draw);
    static bool CalculateDoubleShots(const TQ_SaveInfo& info, float draw);
    static bool CalculateTripleShots(const TQ_SaveInfo& info, float draw);
    // The damage factor of a critical shot.
    static std::string CalculateCritDmg(const TQ_SaveInfo& info);
    // The factor on the gold of every kill.
    static std::string CalculateGoldAddition(const TQ_SaveInfo& info);
    // Added to the pets' own attack speed.
    static float CalculatePetAttackSpeed(const TQ_SaveInfo& info);
    static std::string CalculateSkillDmg(const TQ_SaveInfo& info);
    static float CalculateSlimeExpAdditionProp(const TQ_SaveInfo& info);
    static std::string CalculateMissProp(const TQ_SaveInfo& info);
    static std::string CalculateExpendRewardProp(const TQ_SaveInfo& info);
    static std::string CalculateFightTimeProp(const TQ_SaveInfo& info);
    // Minutes per recharged hoe.
    static double CalculatePickaxeChargeSpeed(const TQ_SaveInfo& info);
    // The hoe limit; a fractional research sum is cut.
    static int CalculatePickaxeLimit(const TQ_SaveInfo& info);
    static float CalculateOreObtainAmount(const TQ_SaveInfo& info);
    // The factor on skill cool-downs.
    static float CalculateSkillCDProp(const TQ_SaveInfo& info);
    // Research times are divided by it.
    static double CalculateResearchSpeed(const TQ_SaveInfo& info);

    static std::string CalculateDamage();
    static std::string CalculateHp();
    static float CalculateAttackSpeed();
    static std::string CalculateCombat();
    static std::string CalculateHpRecovery();
    static bool CalculateCrit();
    static bool CalculateDoubleShots();
    static bool CalculateTripleShots();
    static std::string CalculateCritDmg();
    static std::string CalculateGoldAddition();
    static float CalculatePetAttackSpeed();
    static std::string CalculateSkillDmg();
    static float CalculateSlimeExpAdditionProp();
    static std::string CalculateMissProp();
    static std::string CalculateExpendRewardProp();
    static std::string CalculateFightTimeProp();
    static double CalculatePickaxeChargeSpeed();
    static int CalculatePickaxeLimit();
    static float CalculateOreObtainAmount();
    static float CalculateSkillCDProp();
    static double CalculateResearchSpeed();
};
