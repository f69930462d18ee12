#pragma once

// The whole saved progress of the game: currencies, progress indexes, one record per item of every
// kind, the daily and seven-day counters, blessings, ad-VIP, the handbook, the language and the
// attribute totals. There is one, held by the game manager; every feature reads and writes its fields
// directly and the autosave writes it once a second. The fields fall into three described parts
// because one field list holds at most 52 members; the stored form is flat all the same.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/datetime.h"
#include "framework/save/SaveInfo.h"
#include "game/save/TQ_BigNumber.h"
#include "game/save/TQ_BonusInfos.h"
#include "game/save/TQ_ItemInfos.h"
#include "game/save/TQ_ProgressInfos.h"
#include "game/save/TQ_TotalTypes.h"

class TQ_ReadJsonMgr;

inline constexpr int kMineRows = 6;
inline constexpr int kMineColumns = 8;
using TQ_MineGrid = std::array<std::array<int, kMineColumns>, kMineRows>;

// Currencies, progress and the per-kind arrays (indexed by SummonType or DungeonType).
struct TQ_SaveProgress {
    bool IsFirsh = false;
    bool IsFreeGem = true;
    engine::DateTime OnlineTime;
    int LanguageIndex = 0;
    TQ_BigNumber Gem, Gold;
    int HeroIndex = 0;
    int ArmorIndex = -1;
    int WeaponIndex = -1;
    std::vector<int> PetIndex, SkillIndex;
    bool IsAutoSkill = false;
    int Wave = 0;
    int Level = 0;
    int HeroSp = 0;
    int ConsumeHeroSp = 0;
    bool IsHeroFreeAd = false;
    int GuideIndex = 0, TerritoryGuideIndex = 0, StudyGuideIndex = 0;
    int SummonEquipCount = 0, SummonSkillCount = 0, SummonPetCount = 0;
    std::array<int, 3> AdSummonCount{11, 11, 11};
    std::array<int, 3> LookAdCount{3, 3, 3};
    std::array<engine::DateTime, 3> LookAdTime{};
    int TaskIndex = 1;
    int TaskCount = 0;
    std::array<int, 4> KeyCount{2, 2, 2, 2};
    std::array<int, 4> AdCount{2, 2, 2, 2};
    std::array<int, 4> DungeonIndex{};
    std::array<int, 4> DungeonLevel{};
    int LampRewardCount = 0;
    TQ_BigNumber MagicLampTrial_HighestRecord;
    int OreCount = 0;
    int StudyIndex = -1;
    int StudyAdCount = 0;
    engine::DateTime StudyTime;
    int HoeCount = 100;
    bool IsHoeTime = false;
    engine::DateTime HoeTime;
    int DrillCount = 0, BombCount = 0;
    int MineLevel = 0;
    bool IsMine = false;
    TQ_MineGrid MinePos{};
    int ExpCrystal = 0;
};
BOOST_DESCRIBE_STRUCT(TQ_SaveProgress, (),
                      (IsFirsh, IsFreeGem, OnlineTime, LanguageIndex, Gem, Gold, HeroIndex, ArmorIndex,
                       WeaponIndex, PetIndex, SkillIndex, IsAutoSkill, Wave, Level, HeroSp, ConsumeHeroSp,
                       IsHeroFreeAd, GuideIndex, TerritoryGuideIndex, StudyGuideIndex, SummonEquipCount,
                       SummonSkillCount, SummonPetCount, AdSummonCount, LookAdCount, LookAdTime, TaskIndex,
                       TaskCount, KeyCount, AdCount, DungeonIndex, DungeonLevel, LampRewardCount,
                       MagicLampTrial_HighestRecord, OreCount, StudyIndex, StudyAdCount, StudyTime, HoeCount,
                       IsHoeTime, HoeTime, DrillCount, BombCount, MineLevel, IsMine, MinePos, ExpCrystal))

// The daily and seven-day counters, blessings and the attribute totals.
struct TQ_SaveCounters {
    std::map<std::string, int> DailyTask;
    std::map<int, bool> FinishDailyTask;
    engine::TimeSpan PlacementTime;
    int DayIndex = 1;
    int TimeRemaining = 30;
    std::array<bool, 7> AwardDailyTask_7{};
    int FinishDailyTask_7_Count = 0;
    std::map<std::string, int> DailyTask_7;
    std::map<int, bool> FinishDailyTask_7;
    std::array<bool, 3> BlessingFree{};
    std::array<bool, 3> IsBlessing{};
    std::array<engine::TimeSpan, 3> BlessingTime{};
    TotalHpType TotalHp;
    TotalAttackType TotalAttack;
    TotalCritDmgType TotalCritDmg;
    TotalSkillDmgType TotalSkillDmg;
    TotalMissPropType TotalMissProp;
    TotalAttackSpeedType TotalAttackSpeed;
    TotalSkillCDPropType TotalSkillCDProp;
    TotalGoldAdditionType TotalGoldAddition;
    TotalPickaxeLimitType TotalPickaxeLimit;
    TotalResearchSpeedType TotalResearchSpeed;
    TotalFightTimePropType TotalFightTimeProp;
    TotalPetAttackSpeedType TotalPetAttackSpeed;
    TotalOreObtainAmountType TotalOreObtainAmount;
    TotalExpendRewardPropType TotalExpendRewardProp;
    TotalPickaxeChargeSpeedType TotalPickaxeChargeSpeed;
    TotalSlimeExpAdditionPropType TotalSlimeExpAdditionProp;
    CollectionIntensifyType CollectionIntensify;
};
BOOST_DESCRIBE_STRUCT(TQ_SaveCounters, (),
                      (DailyTask, FinishDailyTask, PlacementTime, DayIndex, TimeRemaining, AwardDailyTask_7,
                       FinishDailyTask_7_Count, DailyTask_7, FinishDailyTask_7, BlessingFree, IsBlessing,
                       BlessingTime, TotalHp, TotalAttack, TotalCritDmg, TotalSkillDmg, TotalMissProp,
                       TotalAttackSpeed, TotalSkillCDProp, TotalGoldAddition, TotalPickaxeLimit,
                       TotalResearchSpeed, TotalFightTimeProp, TotalPetAttackSpeed, TotalOreObtainAmount,
                       TotalExpendRewardProp, TotalPickaxeChargeSpeed, TotalSlimeExpAdditionProp,
                       CollectionIntensify))

// One record per item of every kind, in table order, and the keyed records.
struct TQ_SaveItems {
    std::vector<std::string> BossFinish;
    std::vector<TQ_UpgradeInfo> UpgradeInfos;
    std::vector<TQ_EquipmentInfo> EquipmentInfos;
    std::vector<TQ_SkillInfo> SkillInfos;
    std::vector<TQ_PetInfo> PetInfos;
    std::vector<TQ_HeroInfo> HeroInfos;
    std::vector<TQ_TalentInfo> TalentInfos;
    std::map<std::string, TQ_ResearchInfo> ResearchInfos;
    std::map<std::string, TQ_UnlockInfo> UnlockInfos;
    std::map<int, TQ_BlessingInfo> BlessingInfos;
    std::map<std::string, std::vector<TQ_CollectionInfo>> CollectionInfos;
    TQ_AdVIPInfo AdVIPInfos;
    TQ_SummonInfo summonInfo;
};
BOOST_DESCRIBE_STRUCT(TQ_SaveItems, (),
                      (BossFinish, UpgradeInfos, EquipmentInfos, SkillInfos, PetInfos, HeroInfos, TalentInfos,
                       ResearchInfos, UnlockInfos, BlessingInfos, CollectionInfos, AdVIPInfos, summonInfo))

// Stored under "Drovantil_Info" through the framework's record base, which loads it at creation
// (Lumo::SaveInfo::Create<TQ_SaveInfo>()) and writes it on Save. Its stored form is the game's own:
// written in one pass, read over a new game so that what a text lacks keeps its new-game value, and
// mended where it holds values that no game can hold. A text that cannot be read is set aside by the
// base and a new game begins.
class TQ_SaveInfo : public Lumo::SaveInfo,
                    public TQ_SaveProgress,
                    public TQ_SaveCounters,
                    public TQ_SaveItems {
public:
    // The preferences key of the record, and the key and value of the one-time migration's marker.
    static constexpr std::string_view kKey = "Drovantil_Info";
    static constexpr std::string_view VersionsKey = "versions";
    static constexpr std::string_view versions = "v_0_0_2";

    TQ_SaveInfo() = default;
    TQ_SaveInfo(const TQ_SaveInfo&) = default;
    TQ_SaveInfo& operator=(const TQ_SaveInfo&) = default;
    TQ_SaveInfo(TQ_SaveInfo&&) = default;
    TQ_SaveInfo& operator=(TQ_SaveInfo&&) = default;

    void SetKey() override;

    // The new-game values, from the loaded tables.
    void Init(const TQ_ReadJsonMgr& tables, engine::DateTime now);
    // The one-time migration: new handbook entries and sums. It runs whenever the record lacks the
    // handbook, whatever the marker says, since the marker is written at once and the record only at
    // the next autosave; the marker is written either way.
    void Charge(const TQ_ReadJsonMgr& tables);
    // Older records wrote the second pet-slot step with a tail after ';': only the part before it
    // counts. Harmless to repeat.
    void TrimPartnerSlotStep();
    // Every member back to its constructor's value.
    void Clear();

    // The stored form: JSON with type names.
    std::string ToJson() const;
    struct ReadResult {
        bool readable = false;
        std::string problem;              // why the text cannot be read
        std::vector<std::string> mended;  // values left at their new-game value, by path
    };
    // Fills this record from a stored text, over the values it holds: a member that the text lacks or
    // holds as null keeps its value. When the text cannot be read the record is left as it was.
    ReadResult FromJson(std::string_view text);
    // Corrects what no game state may hold: lists whose length is set by a table, indexes outside
    // the tables. `fresh` is a new game over the same tables. Returns what was corrected.
    std::vector<std::string> Mend(const TQ_SaveInfo& fresh, const TQ_ReadJsonMgr& tables);
    // Reads a stored text over a new game from the current world's tables and mends it; false, with
    // the reason, when the text cannot be read, leaving the record as it was.
    bool Read(std::string_view text, std::string& problem);

    BOOST_DESCRIBE_CLASS(TQ_SaveInfo, (TQ_SaveProgress, TQ_SaveCounters, TQ_SaveItems), (), (), ())

protected:
    // From the current world's tables and clock.
    void Init() override;
    void Charge() override;

private:
    void TakeValues(TQ_SaveInfo&& from);
};

// The record's stored form is the game's, not the framework's generic one.
namespace Lumo::detail {
template <>
const RecordCodec& CodecOf<TQ_SaveInfo>();
}  // namespace Lumo::detail
