/*
 * Draws one hero's active skill and a row of pooled cells for its passive bonuses, and runs the
 * description box. DrawHeroSkills swaps the old cells for new ones and then writes the header. A
 * tap on a cell leads to OpenSkillDesObj, which reads the bonus through the pointer the cell was
 * given. _skillItems holds the cells on show, and both opening and closing the box walk it to
 * clear the highlights.
 */
#include "ui/hero/TQ_HeroSkillPanel.h"

#include <string>

#include "engine/core/node.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/hero/TQ_HeroSkillItem.h"
#include "ui/links/UiCalls.h"
#include "ui/slots/PageCalls.h"

namespace {

constexpr std::string_view kCloseSkillDes = "CloseSkillDes";

// The name of the attribute a bonus key raises; empty for a key outside the five.
std::string_view BonusName(std::string_view key) {
    if (key == "AttackProp") return "BaseAttack";
    if (key == "HpProp") return "BaseHp";
    if (key == "CritDmgProp") return "BaseCritDmg";
    if (key == "CoinAdditionProp") return "GoldAddition";
    if (key == "SkillDmgProp") return "SkillAddition";
    return {};
}

}  // namespace

void TQ_HeroSkillPanel::DrawHeroSkills(const TQ_HeroInfo& hero) {
    RebuildBonusCells(hero);
    DrawSkillHeader(hero);
}

// The old cells go back to the pool before new ones are taken. Each new cell keeps a pointer into
// hero.HeroSkill, so that list must stay in place while the cells are shown; after a change that
// moves its entries, draw the hero again.
void TQ_HeroSkillPanel::RebuildBonusCells(const TQ_HeroInfo& hero) {
    for (auto& cell : _skillItems) {
        if (cell) cell->EnqueueSelf();
    }
    _skillItems.clear();
    const auto& handBooks = ui::Tables().slimeHandBookDatas;
    // A hero index outside the handbook table gives level 0 instead of reading past the table.
    const int unlockLevel = hero.Index >= 0 && hero.Index < static_cast<int>(handBooks.size())
                                ? handBooks[hero.Index].selfSkillUnlockLevel
                                : 0;
    for (const HeroSkillType& bonus : hero.HeroSkill) {
        auto* cell = Lumo::PoolMgr::GetPoolPre<TQ_HeroSkillItem>(SkillContent.Get(), true);
        if (!cell) continue;
        cell->Info = &bonus;
        ui::SetSpriteNative(*cell->Icon, TQ_SpriteCtr::GetSpr(bonus.Key));
        page::SetShown(cell->Lock.Get(), !bonus.IsUnLock);
        page::SetShown(cell->OnClick.Get(), false);
        cell->Level->SetText("Lv." + std::to_string(bonus.UnlockLevel));
        cell->ClearListeners();
        cell->AddListener([this, cell] { OpenSkillDesObj(*cell); });
        _skillItems.emplace_back(cell);
        ui::BindText(*Unlock, "SkillUnlock2", {std::to_string(unlockLevel)});
    }
}

// The icon depends on the hero's index alone. The name is keyed by the skill's group and the
// description by the ID of the group's first row; with no such group, or an empty one, both texts
// stay as they were.
void TQ_HeroSkillPanel::DrawSkillHeader(const TQ_HeroInfo& hero) {
    ui::SetSpriteNative(*SkillIcon, TQ_SpriteCtr::HeroSkillIcons(hero.Index));
    const auto& groups = ui::Tables().skillDataConfigDatas;
    auto group = groups.find(hero.SelfSkillID);
    if (group == groups.end() || group->second.empty()) return;
    ui::BindText(*SkillName, "SkillName" + group->second.front().GroupID);
    ui::BindText(*SkillDes, "SkillInfo" + group->second.front().ID);
}

void TQ_HeroSkillPanel::OpenSkillDesObj(TQ_HeroSkillItem& cell) {
    if (!cell.Info) return;
    const HeroSkillType& bonus = *cell.Info;
    page::SetShown(SkillDesObj.Get(), true);
    // Every highlight goes off before the tapped cell's goes on, so moving straight from one bonus
    // to another leaves just one lit.
    for (auto& other : _skillItems) page::SetShown(other->OnClick.Get(), false);
    page::SetShown(cell.OnClick.Get(), true);
    page::SetShown(&SkillUnlock2->GetNode(), !bonus.IsUnLock);
    if (!bonus.IsUnLock) ui::BindText(*SkillUnlock2, "SkillUnlock2", {std::to_string(bonus.UnlockLevel)});
    // BonusName gives a key for the language table, not the text to show. For a bonus key it does
    // not know, the value text is left untouched.
    const std::string_view name = BonusName(bonus.Key);
    if (name.empty()) return;
    SkillValue->SetText(ui::Localised(name) + "+" + Lumo::GameTool::ToString(bonus.Value, "p0", false));
}

bool TQ_HeroSkillPanel::OnAction(std::string_view action) {
    if (action != kCloseSkillDes) return ViewPage::OnAction(action);
    CloseSkillDesObj();
    return true;
}

void TQ_HeroSkillPanel::CloseSkillDesObj() {
    page::SetShown(SkillDesObj.Get(), false);
    for (auto& cell : _skillItems) page::SetShown(cell->OnClick.Get(), false);
}
