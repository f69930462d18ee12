#pragma once

// How equipment, skills and partners grow. Chips unlock an item and then buy its levels: a record
// whose Level and Chip are both 0 is not owned, and the next level costs EquipBarCount chips at the
// current level clamped to 0..8. The first chip adds the item's OwnAttribute to the attribute total
// of its kind, and each level adds the item's growth to its own values and to that total, so each
// total part stays the sum of the OwnAttribute of the owned items of its kind. Levels have no cap.
//
// Which total a kind feeds: weapons (equipment 0..30) TotalAttack.OwnAttribute_Equip, armour
// TotalHp.OwnAttribute_Equip, skills TotalAttack.OwnAttribute_Skill, partners
// TotalAttack.OwnAttribute_Pet. The take parts of the equipped weapon and armour are copies made when
// they are equipped, and are not touched here.

#include <string>
#include <string_view>

class TQ_SaveInfo;
class TQ_ReadJsonMgr;
struct TQ_EquipmentInfo;
struct TQ_SkillInfo;
struct TQ_PetInfo;

class TQ_ItemGrowth {
public:
    // Chips the next level costs at this level.
    static int ChipsForNextLevel(int level);
    static bool IsOwned(int level, int chip) { return level != 0 || chip != 0; }
    static bool CanLevel(int level, int chip) { return chip >= ChipsForNextLevel(level); }
    // Chips over the next level's cost: above 1 once they pass it.
    static float ChipFill(int level, int chip);
    // "Lv.1" for level 0: players count levels from 1.
    static std::string LevelText(int level);
    // "chips/cost".
    static std::string ChipText(int level, int chip);

    static bool IsArmour(const TQ_EquipmentInfo& record);
    // The quality (1 to 7) of an item id in the catalogue of the current game's tables; 0 for an id
    // the catalogue lacks.
    static int Quality(std::string_view id);

    // Adds chips to a record; a record's first chips also add its OwnAttribute to its total.
    static void AddChips(TQ_SaveInfo& info, TQ_EquipmentInfo& record, int count);
    static void AddChips(TQ_SaveInfo& info, TQ_SkillInfo& record, int count);
    static void AddChips(TQ_SaveInfo& info, TQ_PetInfo& record, int count);

    // One level bought with the record's chips; false, changing nothing, when they do not reach it.
    static bool LevelUp(TQ_SaveInfo& info, TQ_EquipmentInfo& record);
    static bool LevelUp(TQ_SaveInfo& info, TQ_SkillInfo& record);
    // A partner's attack factor also grows, by the PetAttackA of its row.
    static bool LevelUp(TQ_SaveInfo& info, const TQ_ReadJsonMgr& tables, TQ_PetInfo& record);
};
