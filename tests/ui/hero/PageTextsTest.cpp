// Every text the hero, talent, skill and pet pages ask for is in the localisation table, so that no
// page shows a bare key: the fixed labels, and the names the tables lead to (talent attributes,
// hero and partner names, skill names and descriptions, the hints of the slot locks).
#include <set>

#include "game/save/TQ_ConstInfo.h"
#include "ui/hero/PagesFixture.h"
#include "ui/links/UiCalls.h"

namespace pages_testing {
namespace {

// Collects the keys that the pages ask for into one set, then looks each of them up in the
// localisation table. The fixed labels are listed by hand; the others are built from the save
// records and the tables they point to, so a new hero, skill, pet or talent is covered without a
// change here. A new fixed label has to be added to the list.
class PageTexts : public PagesTest {};

TEST_F(PageTexts, EveryKeyThePagesShowIsInTheTable) {
    // A set, because several sources lead to the same key; each key is then checked and reported
    // once.
    std::set<std::string> keys{"Attack",
                               "BaseAttackSpeed",
                               "COMPANION",
                               "DEVIL",
                               "Enhance",
                               "EnhanceAll",
                               "Equip",
                               "Equipped",
                               "Relieve",
                               "Get",
                               "InherentSkill",
                               "MaxLevel",
                               "No",
                               "OwnedEffect",
                               "Pet",
                               "Reset",
                               "ResetTipsDes",
                               "SKILL",
                               "SkillUnlock2",
                               "SkillUnlock3",
                               "Talent",
                               "Tips",
                               "ToSummon",
                               "TotalOwnedEffect",
                               "UpgradePlayer",
                               "Yes",
                               "NotProp",
                               "BaseAttack",
                               "BaseHp",
                               "BaseCritDmg",
                               "GoldAddition",
                               "SkillAddition"};
    for (int quality = 1; quality <= 7; ++quality) keys.insert("Quality" + std::to_string(quality));
    for (const TQ_TalentInfo& talent : save().TalentInfos) keys.insert(talent.AttrKey);
    for (const TQ_HeroInfo& hero : save().HeroInfos) {
        keys.insert("HeroName" + std::to_string(hero.Index));
        // The at call throws on an unknown group, so a hero that points to a missing skill fails
        // the test at once. Only the group's first row is used for a hero.
        const auto& group = tables().skillDataConfigDatas.at(hero.SelfSkillID);
        keys.insert("SkillName" + group.front().GroupID);
        keys.insert("SkillInfo" + group.front().ID);
    }
    for (const TQ_SkillInfo& skill : save().SkillInfos) {
        // A skill's name belongs to its group and its description to the single row. Every row is
        // visited, so the descriptions of later rows are checked too, while the repeated name
        // falls together in the set.
        for (const SkillDataConfigData& row : tables().skillDataConfigDatas.at(skill.GroupID)) {
            keys.insert("SkillName" + row.GroupID);
            keys.insert("SkillInfo" + row.ID);
        }
    }
    // A pet's name key is not built from its index: it is the itemIcon column of its row in the
    // item table.
    for (const TQ_PetInfo& pet : save().PetInfos) keys.insert(tables().itemConfigDatas.at(pet.ID).itemIcon);
    for (std::string_view slotKey : {TQ_ConstInfo::SkillPos, TQ_ConstInfo::PartnerPos,
                                     TQ_ConstInfo::WeaponPos, TQ_ConstInfo::ArmorPos}) {
        const auto& steps = save().UnlockInfos.at(std::string(slotKey)).Unlock;
        // A slot can open in several steps, each with its own hint, so the hint is asked for at
        // every step and not only at the current one.
        for (std::size_t step = 0; step < steps.size(); ++step)
            keys.insert(ui::UnlockDesc(slotKey, static_cast<int>(step)));
    }
    // EXPECT goes on after a failure, so one run names all the missing keys.
    for (const std::string& key : keys) EXPECT_TRUE(Lumo::LanguageMgr::HasKey(key)) << key;
}

}  // namespace
}  // namespace pages_testing
