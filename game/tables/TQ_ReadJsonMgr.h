#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/tables/BattleRecords.h"
#include "game/tables/BonusRecords.h"
#include "game/tables/HeroRecords.h"
#include "game/tables/ItemRecords.h"
#include "game/tables/ProgressRecords.h"
#include "game/tables/TerritoryRecords.h"

// A packaged text asset by its path, or nothing when the package has none.
using TQ_TextSource = std::function<std::optional<std::string>(std::string_view path)>;

// The thirty rule tables, read once at boot before the save record is made, and read-only after.
// Each holder is named as the rest of the game reads it; one that has not been loaded is empty.
class TQ_ReadJsonMgr {
public:
    static constexpr std::string_view _jsonFiles = "zipconfig/";
    static const std::array<std::string_view, 30> _jsonNames;

    // Loads and indexes every table, in the order of _jsonNames. A table the source does not have is
    // skipped and its holder keeps what it held. A table that is not a list of well-formed rows, or
    // that repeats an id, is reported and also left as it was. Returns one line per fault, naming
    // the table and the row; none when every table the source had was sound.
    std::vector<std::string> ReadJson(const TQ_TextSource& source);

    bool IsLoaded(std::string_view name) const { return _loaded.contains(name); }

    // Turns a number written with an exponent ("1.5E+3", "2E-2") into plain digits; other text is
    // returned as it is.
    static std::string ChangeDataToString(std::string_view value);

    AttributeFormulaConfigData attributeFormulaConfigData;
    std::vector<GoldConsumeConfigData> goldConsumeConfigDatas;
    std::vector<UnlockSystemData> unlockSystemDatas;
    std::vector<EquipmentConfigData> equipmentConfigDatas;
    std::unordered_map<std::string, ItemConfigData> itemConfigDatas;
    std::vector<SkillConfigData> skillConfigDatas;
    std::unordered_map<std::string, std::vector<SkillDataConfigData>> skillDataConfigDatas;  // by GroupID
    std::unordered_map<std::string, SkillDataConfigData> skillDataConfig2Datas;              // by ID
    std::vector<PartnerConfigData> partnerConfigDatas;
    std::unordered_map<std::string, std::vector<DrawCardConfigData>> drawCardConfigData;  // by type
    std::vector<SlimeHandBookData> slimeHandBookDatas;
    std::vector<SlimeGrowthData> slimeGrowthDatas;
    std::vector<ProficiencyConfigData> proficiencyConfigDatas;
    std::vector<RemainsConfigData> remainsConfigDatas;
    std::unordered_map<int, TaskConfigData> taskConfigDatas;
    std::vector<std::vector<FieldStateConfigData>> levelConfigDatas;  // by level, waves in order, boss last
    std::map<int, std::vector<FieldStateConfigData>> dungeonConfigDatas;  // by dungeon type, Type - 2
    std::unordered_map<std::string, NpcAttributeData> npcAttributeDatas;
    std::vector<ZonesAttPowerConfigData> zonesAttPowerConfigDatas;
    std::unordered_map<std::string, BoxConfigData> boxConfigDatas;
    std::unordered_map<std::string, BoxRewardConfigData> boxRewardConfigDatas;
    std::vector<ResearchConfigData> researchConfigDatas;
    std::vector<MineMoldDetailConfigData> mineMoldDetailConfigDatas;
    std::unordered_map<int, MineMoldItemConfigData> mineMoldItemConfigDatas;
    std::unordered_map<int, MineOreConfigData> mineOreConfigDatas;
    std::vector<MineOreRandConfigData> mineOreRandConfigDatas;
    std::unordered_map<std::string, UnitDataConfigData> unitDataConfigDatas;
    std::unordered_map<std::string, BoxPoolConfigData> boxPoolConfigDatas;
    std::vector<SevenTaskConfigData> sevenTaskConfigDatas;
    std::vector<BlessingConfigData> blessingConfigDatas;
    std::vector<VIPConfigData> vIPConfigDatas;
    std::vector<CollectionConfigData> collectionConfigDatas;

private:
    std::set<std::string, std::less<>> _loaded;
};
