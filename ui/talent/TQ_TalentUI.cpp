/*
 * Builds the talent cells once from the saved talents and then keeps two views of them in step:
 * the tree, redrawn by RefreshUI, and the detail area, redrawn by SelectTalent. The detail area
 * takes its lock, maximum and dot states largely from the flags RefreshUI left on the selected
 * cell, so the tree has to be redrawn first. Enhancing and resetting go through the upgrade
 * controller, then redraw both and refresh the hero-point red dot.
 */
#include "ui/talent/TQ_TalentUI.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/ContinuousClick.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/upgrade/TQ_UpgradeCtr.h"
#include "ui/links/UiCalls.h"
#include "ui/slots/PageCalls.h"
#include "ui/talent/TQ_TalentItem.h"

ENGINE_COMPONENT(TQ_TalentUI);

namespace {

constexpr std::string_view kNoParent = "0";
constexpr std::string_view kFightTime = "FightTimeProp";
constexpr std::string_view kMillisecondsPerSecond = "1000";
const engine::Color kCovered{1, 1, 1, 1};
const engine::Color kShort{1, 0, 0, 1};

std::vector<TQ_TalentInfo>& SavedTalents() {
    return ui::Save().TalentInfos;
}

}  // namespace

void TQ_TalentUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "Talent");
    ui::BindText(*Reset, "Reset");
    ui::BindText(*Intensify, "Enhance");
    ui::BindText(*ResetTipsTitle, "Tips");
    ui::BindText(*ResetTipsDes, "ResetTipsDes");
    ui::BindText(*No, "No");
    ui::BindText(*Yes, "Yes");
    Lumo::ViewMgr::AddText(Lumo::CostType::HeroSp, *SpCount);
    GemText->SetText(std::string(kResetGems));
    // The cells and the parent map must exist before the first redraw, which walks the cells and
    // looks up parents to find the locks.
    MakeCells();
    RefreshUI();
    ResetBtn->onClick.AddListener([this] { OpenResetTips(); });
    _continuousClick = IntensifyBtn->GetNode().Add<Lumo::ContinuousClick>();
    _continuousClick->AddListener([this] { EnhanceStep(); });
    YesBtn->onClick.AddListener([this] { ResetStep(); });
}

// Pairs anchors with saved talents until either runs out: 40 anchors with 36 talents give at most
// 36 cells. The map keeps pointers into the saved vector, so they hold only while that vector
// keeps its storage.
void TQ_TalentUI::MakeCells() {
    std::vector<TQ_TalentInfo>& talents = SavedTalents();
    const std::size_t count = std::min(Talents.size(), talents.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto* cell = Lumo::PoolMgr::GetPoolPre<TQ_TalentItem>(Talents[i].Get(), true);
        if (!cell) continue;
        cell->GetNode().SetLocalPosition({0, 0, 0});
        ui::SetSpriteNative(*cell->Icon, TQ_SpriteCtr::GetSpr(talents[i].AttrKey));
        const int index = static_cast<int>(i);
        cell->Btn->onClick.AddListener([this, index] { SelectTalent(index); });
        _talentItems.emplace_back(cell);
        _talentInfo[talents[i].ID] = &talents[i];
    }
}

void TQ_TalentUI::Show() {
    ViewPage::Show();
    // Selects the remembered talent again, so a change in hero points since the last visit shows
    // in the cost colour.
    SelectTalent(_index);
}

void TQ_TalentUI::RefreshIfMade() {
    if (TQ_TalentUI* shown = page::IfMade<TQ_TalentUI>()) shown->RefreshUI();
}

// One unfinished parent is enough to lock: with parents at 5/5 and 3/5 the talent waits. The id
// "0" stands for no parent, and a parent without an entry in the map does not lock.
bool TQ_TalentUI::IsLocked(const TQ_TalentInfo& talent) const {
    return std::any_of(talent.ParentIds.begin(), talent.ParentIds.end(), [this](const std::string& id) {
        if (id == kNoParent) return false;
        auto parent = _talentInfo.find(id);
        return parent != _talentInfo.end() && parent->second->Level < parent->second->StageCount;
    });
}

bool TQ_TalentUI::IsMax(const TQ_TalentInfo& talent) {
    return talent.Level >= talent.StageCount;
}

bool TQ_TalentUI::Affordable(const TQ_TalentInfo& talent) const {
    return ui::Save().HeroSp >= talent.Cost;
}

// Fight time is divided by 1000 before formatting, so a stored 30000 reads 30; other keys are
// formatted from the stored value as it is.
std::string TQ_TalentUI::ValueText(const std::string& key, const std::string& value) {
    const std::string shown =
        key == kFightTime
            ? Lumo::GameTool::ToString(Lumo::GameTool::Division(value, kMillisecondsPerSecond), "f0", false)
            : Lumo::GameTool::ToString(value, "p0", false);
    return ui::Localised(key) + " " + shown;
}

void TQ_TalentUI::RefreshUI() {
    const std::vector<TQ_TalentInfo>& talents = SavedTalents();
    for (std::size_t i = 0; i < _talentItems.size() && i < talents.size(); ++i) {
        TQ_TalentItem& cell = *_talentItems[i];
        const TQ_TalentInfo& talent = talents[i];
        const bool locked = IsLocked(talent);
        const bool max = IsMax(talent);
        cell.Level->SetText(std::to_string(talent.Level) + "/" + std::to_string(talent.StageCount));
        page::SetShown(cell.Lock.Get(), locked);
        page::SetShown(cell.Tips.Get(), !locked && !max && Affordable(talent));
        page::SetShown(&cell.Max->GetNode(), max);
        cell.Bg->SetSprite(TQ_SpriteCtr::GetSpr(max ? "talentMax" : "talent"));
    }
}

void TQ_TalentUI::SelectTalent(int index) {
    std::vector<TQ_TalentInfo>& talents = SavedTalents();
    // The index must fit both lists; otherwise the previous selection and its details stay
    // untouched, as happens when there are no cells.
    if (index < 0 || index >= static_cast<int>(talents.size()) ||
        index >= static_cast<int>(_talentItems.size()))
        return;
    _index = index;
    const TQ_TalentInfo& talent = talents[index];
    TQ_TalentItem& cell = *_talentItems[index];
    ui::SetSpriteNative(*Icon, TQ_SpriteCtr::GetSpr(talent.AttrKey));
    Level->SetText(std::to_string(talent.Level) + "/" + std::to_string(talent.StageCount));
    OldValue->SetText(ValueText(talent.AttrKey, talent.AttrValue));
    const bool locked = cell.Lock->ActiveSelf();
    const bool max = cell.Max->GetNode().ActiveSelf();
    page::SetShown(Lock.Get(), locked);
    // Hiding the button also ends a hold in progress.
    page::SetShown(&IntensifyBtn->GetNode(), !IsMax(talent) && !locked);
    Bg->SetSprite(TQ_SpriteCtr::GetSpr(IsMax(talent) ? "talentMax" : "talent"));
    // At 0/5 and 5/5 the next value is hidden; at 3/5 it is shown.
    const bool showNext = talent.Level != 0 && !max;
    page::SetShown(NewValue->GetNode().Parent(), showNext);
    if (showNext) {
        NewValue->SetText(ValueText(
            talent.AttrKey, Lumo::GameTool::AdditionString(talent.AttrValue, talent.AttrValue_Growth, 1)));
    }
    CostSpCount->SetText(std::to_string(talent.Cost));
    // Four points against a cost of five turn the number red; exactly five are enough.
    CostSpCount->SetColor(Affordable(talent) ? kCovered : kShort);
    for (std::size_t i = 0; i < _talentItems.size(); ++i)
        page::SetShown(_talentItems[i]->Select.Get(), static_cast<int>(i) == index);
    const bool dot = cell.Tips->ActiveSelf();
    for (const auto& redDot : RedDots) page::SetShown(redDot.Get(), dot);
}

void TQ_TalentUI::OpenResetTips() {
    engine::Node* box = ResetTips->Parent();
    page::SetShown(box, true);
    // Starting from zero each time lets the box grow again on every opening.
    ResetTips->SetLocalScale(0.0);
    engine::tween::Scale(*ResetTips, 1.0, kConfirmGrowSeconds);
}

// The tree is redrawn before the selection, because an upgrade may bring the talent to its maximum
// or open its children; at the maximum SelectTalent hides the button. A refused upgrade redraws
// nothing.
void TQ_TalentUI::EnhanceStep() {
    if (!TQ_Mgr::Instance().UpgradeCtr().UpgradeTalent(_index)) {
        _continuousClick->SetOnClickTime(false);
        ui::ShowTip("NotProp");
        return;
    }
    RefreshUI();
    SelectTalent(_index);
    TQ_RedDotCtr::Instance().RefreshRedDot(Lumo::CostType::HeroSp);
}

void TQ_TalentUI::ResetStep() {
    // Payment comes first: when the 10 gems cannot be taken, the talents, the selection and the
    // open box stay as they are.
    if (!TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Gem, false, kResetGems, true)) return;
    TQ_Mgr::Instance().UpgradeCtr().ResetTalent();
    RefreshUI();
    SelectTalent(0);
    page::SetShown(ResetTips->Parent(), false);
    TQ_RedDotCtr::Instance().RefreshRedDot(Lumo::CostType::HeroSp);
}
