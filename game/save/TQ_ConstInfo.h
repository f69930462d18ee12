/*
 * Holds fixed numbers, text amounts and key names that other code reads without creating an
 * object; nothing here runs or keeps state. The two enumerations spell out their numbers because
 * these are array positions: inserting or reordering an enumerator would make a stored array be
 * read at the wrong slot. Amounts are decimal text, ready to become a TQ_BigNumber, whereas counts
 * and indexes are plain integers.
 */
#pragma once

// The game's constants and the small enumerations that index the save record's arrays.

#include <array>
#include <string_view>

// Index of the three arrays kept per kind of summon.
enum class SummonType { equip = 0, skill = 1, partner = 2 };
// Index of the four arrays kept per dungeon.
enum class DungeonType { FeudalLord = 0, GoldMine = 1, GoblinVillage = 2, MagicLampTrial = 3 };

// The members are static constexpr and so implicitly inline: many sources can include them without
// a separate definition. EquipBarCount has nine entries, so the clamp on its index matters: an
// item at level 12 reads slot 8 and needs 15 chips, where an unclamped 12 would read past the end.
// Unlock keys must match the tables letter for letter, since NewUnlocks files its steps under the
// name found there; a changed spelling still compiles but no longer finds its steps.
class TQ_ConstInfo {
public:
    // Sizes the column array in NewUpgrades. Raising it without adding a row there leaves a null
    // column pointer that the loop would dereference; lowering it below the number of rows stops
    // the build.
    static constexpr int UpgradeCount = 8;
    static constexpr int SummonRanMin = 1;
    static constexpr int SummonRanMax = 1000000;
    // Weapons per equipment list: equipment indexes from here on are armour.
    static constexpr int EquipCount = 31;
    static constexpr int PetMaxCount = 5;
    static constexpr int SkillMaxCount = 6;
    // Chips that raise an item from level i to i + 1, for i clamped to 0..8.
    static constexpr std::array<int, 9> EquipBarCount{2, 3, 4, 6, 7, 9, 11, 13, 15};
    // World units between repeats of the battlefield.
    static constexpr double MapOffset = 20.45;
    // Kept as text so that a decimal such as "3.05" below stays exact; a binary double can only
    // come close to it. The elite value comes first here but second on the next line, so match by
    // name and not by position.
    static constexpr std::string_view EliteEnemyAttack = "5", NormalEnemyAttack = "7";
    static constexpr std::string_view NormalEnemyHP = "40", EliteEnemyHp = "390";
    static constexpr std::string_view NormalEnemyHP_Growth = "3", EliteEnemyHp_Growth = "3.05";
    static constexpr std::string_view Gold = "46", Gold_Growth = "1.1";
    static constexpr int MaxTaskIndex = 51010320;
    // With MaxHoeTime, 60 hoes at 10 minutes each come to 600 minutes, or ten hours; changing
    // either constant changes that span.
    static constexpr int MaxHoeCount = 60;
    static constexpr double MaxHoeTime = 10.0;  // minutes per hoe
    static constexpr int TaskIndex = 51010000;
    static constexpr int DailyTaskIndex = 51001000;
    static constexpr int DailyTask_7_Index = 51007000;
    static constexpr int MaxGuideIndex = 99999;

    // Attribute keys.
    static constexpr std::string_view AttackProp = "AttackProp", AttackSpeedProp = "AttackSpeedProp",
                                      HpProp = "HpProp", RecoverProp = "RecoverProp", CritProp = "CritProp",
                                      CritDmgProp = "CritDmgProp", CoinAdditionProp = "CoinAdditionProp",
                                      SkillDmgProp = "SkillDmgProp", DoubleShotsProp = "DoubleShotsProp",
                                      TripleShotsProp = "TripleShotsProp", SkillCDProp = "SkillCDProp";

    // Feature unlock keys: each names the rows of the unlock table that open it.
    static constexpr std::string_view PartnerIcon = "PartnerIcon", DungeonIcon = "DungeonIcon",
                                      TerritoryIcon = "TerritoryIcon", ShopIcon = "ShopIcon",
                                      ShopEquip = "ShopEquip", WeaponPos = "WeaponPos", ArmorPos = "ArmorPos",
                                      BlessIcon = "BlessIcon", ShopSkill = "ShopSkill", SkillPos = "SkillPos",
                                      SkillTab = "SkillTab", WingIcon = "WingIcon",
                                      AdsWipeIcon = "AdsWipeIcon", SignIcon = "SignIcon",
                                      DailyTaskIcon = "DailyTaskIcon", ShopPartner = "ShopPartner",
                                      PartnerPos = "PartnerPos", TerritoryMine = "TerritoryMine",
                                      TerritoryMineScience = "TerritoryMineScience",
                                      SlimeChange = "SlimeChange", SlimeUpgrade = "SlimeUpgrade",
                                      DungeonCoin = "DungeonCoin", DungeonBoss = "DungeonBoss",
                                      Mail101 = "Mail101", Mail102 = "Mail102", FlyingBox = "FlyingBox",
                                      Mail103 = "Mail103", SevenTask = "SevenTask",
                                      Proficiency = "Proficiency", Remains = "Remains",
                                      DungeonVillage = "DungeonVillage", Guidebook = "Guidebook",
                                      ContractCaseA = "ContractCaseA", MineRegionRank = "MineRegionRank",
                                      DungeonLampCaseA = "DungeonLampCaseA",
                                      ContractPos1CaseA = "ContractPos1CaseA",
                                      ContractPos2CaseA = "ContractPos2CaseA", Battlepass = "Battlepass",
                                      ContractCaseB = "ContractCaseB",
                                      ContractPos1CaseB = "ContractPos1CaseB",
                                      ContractPos2CaseB = "ContractPos2CaseB",
                                      DungeonLampCaseB = "DungeonLampCaseB", BannerList = "BannerList",
                                      BreakProficiency = "BreakProficiency", ShareActIcon = "ShareActIcon",
                                      ShareActAchive = "ShareActAchive", GuidebookPos1 = "GuidebookPos1",
                                      Guild = "Guild", GuildSciene = "GuildSciene",
                                      GuidebookPos2 = "GuidebookPos2", GuidebookPos3 = "GuidebookPos3",
                                      Mail104 = "Mail104", RunChampionships = "RunChampionships",
                                      GuildBoss = "GuildBoss", MineChampionships = "MineChampionships",
                                      ExchangeShop = "ExchangeShop", UGCNameEdit = "UGCNameEdit",
                                      Artifact = "Artifact", ArtifactDraw = "ArtifactDraw";

    // Unlock condition ids.
    static constexpr std::string_view MainTaskId = "MainTaskId", MainFieldState = "MainFieldState",
                                      MineDepth = "MineDepth", GuildGrade = "GuildGrade";
};
