/*
 * Builds a new save record from the config tables and fills its handbook. Init clears the saved
 * values, stamps the time and lets one helper per table turn rows into entries; the helpers cut
 * the packed columns with Piece and keep most amounts as decimal text. Table order carries over
 * into the record, as list positions and as the order of steps and levels. Init does not fill the
 * handbook, so a new record also needs Charge, which builds it when empty and writes the version
 * text to the preferences.
 */
#include "game/save/TQ_SaveInfo.h"

#include <array>
#include <utility>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TableText.h"
#include "game/tables/TQ_ReadJsonMgr.h"

using table_text::Piece;

namespace {

// Caps NewHeroes: table rows from index 4 on are ignored, and a shorter table simply gives fewer
// heroes.
constexpr int kHeroCount = 4;
// A hero's own skill id is its skill group followed by a three-digit level.
constexpr std::size_t kSkillLevelDigits = 3;
// A handbook item's index is the last three digits of its id.
constexpr std::size_t kItemIndexDigits = 3;

// "key:growth,value", the attribute columns of the item tables.
struct GrowingAttribute {
    // Views own no text, so callers copy them into the record while the table row is still alive.
    std::string_view growth, value;
};
// Drops the key, then splits the rest at the comma: "HpProp:0.5,12" gives growth "0.5" and value
// "12".
GrowingAttribute ReadGrowingAttribute(std::string_view column) {
    std::string_view numbers = Piece(column, ':', 1);
    return {Piece(numbers, ',', 0), Piece(numbers, ',', 1)};
}

// The order of the rows below fixes each upgrade's place in the save, from BaseAttack at 0 to
// BaseTripleShots at 7.
std::vector<TQ_UpgradeInfo> NewUpgrades(const AttributeFormulaConfigData& base) {
    const std::array<std::pair<std::string_view, const std::string*>, TQ_ConstInfo::UpgradeCount> columns{{
        {"BaseAttack", &base.BaseAttack},
        {"BaseHp", &base.BaseHp},
        {"BaseRecover", &base.BaseRecover},
        {"BaseCrit", &base.BaseCrit},
        {"BaseCritDmg", &base.BaseCritDmg},
        {"BaseAttackSpeed", &base.BaseAttackSpeed},
        {"BaseDoubleShots", &base.BaseDoubleShots},
        {"BaseTripleShots", &base.BaseTripleShots},
    }};
    std::vector<TQ_UpgradeInfo> upgrades;
    for (const auto& [key, value] : columns) {
        TQ_UpgradeInfo& upgrade = upgrades.emplace_back();
        upgrade.Key = key;
        // Upgrades begin at level 1 with the base column as their value; Cost keeps its empty
        // default, meaning not set yet.
        upgrade.Level = 1;
        upgrade.Value = *value;
    }
    return upgrades;
}

// Level and Chip stay 0, so each item starts as not owned. Row order matters:
// TQ_ConstInfo::EquipCount places the first armour at index 31, so a weapon row added before it
// would shift that boundary.
std::vector<TQ_EquipmentInfo> NewEquipment(const std::vector<EquipmentConfigData>& rows) {
    std::vector<TQ_EquipmentInfo> infos;
    for (const EquipmentConfigData& row : rows) {
        TQ_EquipmentInfo& info = infos.emplace_back();
        // The vector has already grown by this entry, so the first row gets 0.
        info.Index = static_cast<int>(infos.size() - 1);
        info.ID = row.ID;
        auto own = ReadGrowingAttribute(row.OwnAttribute);
        auto take = ReadGrowingAttribute(row.TakeAttribute);
        info.OwnAttribute = own.value;
        info.OwnAttribute_Growth = own.growth;
        info.TakeAttribute = take.value;
        info.TakeAttribute_Growth = take.growth;
    }
    return infos;
}

std::vector<TQ_SkillInfo> NewSkills(const std::vector<SkillConfigData>& rows) {
    std::vector<TQ_SkillInfo> infos;
    for (const SkillConfigData& row : rows) {
        TQ_SkillInfo& info = infos.emplace_back();
        info.Index = static_cast<int>(infos.size() - 1);
        info.ID = row.ID;
        info.GroupID = row.GroupID;
        auto own = ReadGrowingAttribute(row.OwnAttribute);
        info.OwnAttribute = own.value;
        info.OwnAttribute_Growth = own.growth;
    }
    return infos;
}

std::vector<TQ_PetInfo> NewPets(const std::vector<PartnerConfigData>& rows) {
    std::vector<TQ_PetInfo> infos;
    for (const PartnerConfigData& row : rows) {
        TQ_PetInfo& info = infos.emplace_back();
        info.Index = static_cast<int>(infos.size() - 1);
        info.ID = row.ID;
        info.PetAttack = row.PetAttackB;
        // strtof gives 0 for text that does not start with a number and ignores anything after
        // one. It needs terminated text, which a string view would not promise.
        info.PetAttackSpeed = std::strtof(row.PetAttackSpeed.c_str(), nullptr);
        auto own = ReadGrowingAttribute(row.OwnAttribute);
        info.OwnAttribute = own.value;
        info.OwnAttribute_Growth = own.growth;
    }
    return infos;
}

std::vector<TQ_HeroInfo> NewHeroes(const std::vector<SlimeHandBookData>& rows) {
    std::vector<TQ_HeroInfo> heroes;
    for (std::size_t i = 0; i < rows.size() && i < kHeroCount; ++i) {
        const SlimeHandBookData& row = rows[i];
        TQ_HeroInfo& hero = heroes.emplace_back();
        hero.Index = static_cast<int>(i);
        // Only the hero of the first row is owned from the start.
        hero.IsHave = i == 0;
        // The size is unsigned, so without this check a two-character id minus three would wrap to
        // a huge length and substr would keep the whole id. Shorter ids leave SelfSkillID empty;
        // "1203001" becomes "1203".
        if (row.selfSkill.size() >= kSkillLevelDigits)
            hero.SelfSkillID = row.selfSkill.substr(0, row.selfSkill.size() - kSkillLevelDigits);
        for (std::size_t j = 0; j < row.skill.size(); ++j) {
            HeroSkillType& bonus = hero.HeroSkill.emplace_back();
            // The unlock list may be shorter than the skill list: with three skills and two
            // levels, the third bonus gets level 0.
            bonus.UnlockLevel = j < row.skillUnlock.size() ? row.skillUnlock[j] : 0;
            bonus.Key = Piece(row.skill[j], ':', 0);
            bonus.Value = table_text::PercentToFraction(Piece(row.skill[j], ':', 1));
        }
    }
    return heroes;
}

std::vector<TQ_TalentInfo> NewTalents(const std::vector<ProficiencyConfigData>& rows) {
    std::vector<TQ_TalentInfo> talents;
    for (const ProficiencyConfigData& row : rows) {
        TQ_TalentInfo& talent = talents.emplace_back();
        talent.ID = row.ID;
        talent.Name = row.Name;
        talent.Desc = row.Desc;
        talent.ParentIds = row.ParentIds;
        talent.Cost = row.Costs;
        talent.StageCount = row.StageCount;
        // Colons separate all three parts here, so ReadGrowingAttribute does not fit:
        // "HpProp:2:10" gives growth "2" and value "10".
        talent.AttrKey = Piece(row.AttrValues, ':', 0);
        talent.AttrValue_Growth = Piece(row.AttrValues, ':', 1);
        talent.AttrValue = Piece(row.AttrValues, ':', 2);
    }
    return talents;
}

// Rows that share a key become successive steps of one entry. Their table order is the order in
// which they are used up, because TQ_UnlockInfo::Level indexes this list.
std::map<std::string, TQ_UnlockInfo> NewUnlocks(const std::vector<UnlockSystemData>& rows) {
    std::map<std::string, TQ_UnlockInfo> unlocks;
    for (const UnlockSystemData& row : rows) {
        UnlockType step;
        // A target of "ShopIcon:2" files the step under "ShopIcon" with Count 2.
        step.Count = table_text::ToInt(Piece(row.TargetType, ':', 1));
        step.Desc = row.UnlockCondition;
        step.UnlockId = Piece(row.UnlockCondition, ':', 0);
        step.UnlockValue = Piece(row.UnlockCondition, ':', 1);
        unlocks[std::string(Piece(row.TargetType, ':', 0))].Unlock.push_back(std::move(step));
    }
    return unlocks;
}

// Groups rows by category, each list keeping table order; Level and Progress start at 0.
std::map<int, TQ_BlessingInfo> NewBlessings(const std::vector<BlessingConfigData>& rows) {
    std::map<int, TQ_BlessingInfo> blessings;
    for (const BlessingConfigData& row : rows) {
        TQ_BlessingType level;
        level.AttrKey = Piece(row.Attribute, ':', 0);
        // The table writes a percentage while the record holds a fraction, so 25 percent is kept
        // as a quarter.
        level.AttrValue = table_text::PercentToFraction(Piece(row.Attribute, ':', 1));
        level.Count = row.Count;
        level.Duration = row.Duration;
        blessings[row.Categoty].BlessingTypes.push_back(std::move(level));
    }
    return blessings;
}

std::vector<TQ_AdVIPType> NewAdVIPLevels(const std::vector<VIPConfigData>& rows) {
    std::vector<TQ_AdVIPType> levels;
    for (const VIPConfigData& row : rows) {
        TQ_AdVIPType& level = levels.emplace_back();
        level.AttrKey = Piece(row.Attribute1, ':', 0);
        level.AttrValue = table_text::PercentToFraction(Piece(row.Attribute1, ':', 1));
        level.HpKey = Piece(row.Attribute2, ':', 0);
        level.HpValue = table_text::PercentToFraction(Piece(row.Attribute2, ':', 1));
        // Copied without summing, so the table itself must hold running totals and not the amount
        // for each level.
        level.Count = row.Count;
    }
    return levels;
}

TQ_CollectionInfo NewCollection(const CollectionConfigData& row) {
    TQ_CollectionInfo info;
    info.ID = row.ID;
    info.OwnValue = "0";
    const std::array<std::pair<IntensifyType, const std::string*>, 8> bonusColumns{{
        {IntensifyType::ASPD, &row.ASPD},
        {IntensifyType::ATK, &row.ATK},
        {IntensifyType::ATK_P, &row.ATK_P},
        {IntensifyType::BOSS_ATK_P, &row.BOSS_ATK_P},
        {IntensifyType::CRI_ATK, &row.CRI_ATK},
        {IntensifyType::HP, &row.HP},
        {IntensifyType::HP_P, &row.HP_P},
        {IntensifyType::PA_ASPD, &row.PA_ASPD},
    }};
    // The first filled column in the order above wins: a row with both ATK and HP takes ATK. With
    // none filled, Type stays ASPD and the growth stays empty.
    for (const auto& [type, column] : bonusColumns) {
        if (column->empty()) continue;
        info.Type = type;
        info.OwnValue_Growth = *column;
        break;
    }
    for (const std::string& item : row.unitItems) {
        std::string_view digits = item;
        // Cuts "30017" to "017". The size check keeps the unsigned subtraction from wrapping, and
        // ids of three characters or fewer are used whole.
        if (digits.size() > kItemIndexDigits) digits.remove_prefix(digits.size() - kItemIndexDigits);
        info.TargetIndexs.push_back(table_text::ToInt(digits));
    }
    return info;
}

}  // namespace

void TQ_SaveInfo::SetKey() {
    SaveInfo_key = std::string(kKey);
}

// Assigning from a default-built record returns the saved fields to their declared defaults, so a
// field added to one of the three bases needs no line here.
void TQ_SaveInfo::Clear() {
    TakeValues(TQ_SaveInfo{});
}

// The saved values only: the record's key and stored form stay as the base set them.
void TQ_SaveInfo::TakeValues(TQ_SaveInfo&& from) {
    // Each cast picks one base's assignment, which moves that base's part alone, so using from
    // three times reads nothing already moved. A further base with saved values would need its own
    // line, or Clear would leave it untouched.
    static_cast<TQ_SaveProgress&>(*this) = std::move(from);
    static_cast<TQ_SaveCounters&>(*this) = std::move(from);
    static_cast<TQ_SaveItems&>(*this) = std::move(from);
}

// Discards any progress the record holds. Clear must come first, as it would wipe whatever was
// filled before it.
void TQ_SaveInfo::Init(const TQ_ReadJsonMgr& tables, engine::DateTime now) {
    Clear();
    OnlineTime = now;
    UpgradeInfos = NewUpgrades(tables.attributeFormulaConfigData);
    EquipmentInfos = NewEquipment(tables.equipmentConfigDatas);
    SkillInfos = NewSkills(tables.skillConfigDatas);
    PetInfos = NewPets(tables.partnerConfigDatas);
    HeroInfos = NewHeroes(tables.slimeHandBookDatas);
    TalentInfos = NewTalents(tables.proficiencyConfigDatas);
    // Gives each research ID a default entry at level 0; a repeated ID resets the same entry.
    for (const ResearchConfigData& row : tables.researchConfigDatas) ResearchInfos[row.ID] = {};
    UnlockInfos = NewUnlocks(tables.unlockSystemDatas);
    BlessingInfos = NewBlessings(tables.blessingConfigDatas);
    // Sets the level list alone, leaving Level and Progress as Clear left them.
    AdVIPInfos.AdVIPTypes = NewAdVIPLevels(tables.vIPConfigDatas);
}

// The shared tables must be loaded by now: empty ones raise no error here and just give empty
// lists.
void TQ_SaveInfo::Init() {
    Init(engine::Single<TQ_ReadJsonMgr>(), engine::CurrentWorld().Now());
}

void TQ_SaveInfo::Charge() {
    // A rebuild would throw away handbook levels, so a record that already has entries keeps them.
    if (CollectionInfos.empty()) Charge(engine::Single<TQ_ReadJsonMgr>());
    TrimPartnerSlotStep();
    engine::CurrentWorld().GetPrefs().SetString(VersionsKey, versions);
}

// Clearing before filling keeps a second call from doubling the lists. Entries are grouped by
// unitType in table order and start at level 0, so the intensify totals are reset along with them.
void TQ_SaveInfo::Charge(const TQ_ReadJsonMgr& tables) {
    CollectionIntensify = CollectionIntensifyType{};
    CollectionInfos.clear();
    for (const CollectionConfigData& row : tables.collectionConfigDatas)
        CollectionInfos[row.unitType].push_back(NewCollection(row));
}
