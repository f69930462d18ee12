/*
 * Lists summoned items as pooled cells and reveals them one by one in a routine. CreateSummonItem
 * adds the cells hidden, PlayAnim starts Reveal over them, and both the full reveal and a Skip
 * finish in EndReveal. The close button's interactable flag doubles as the state of the reveal:
 * Show turns it off, EndReveal turns it on, and IsRevealing reads it. Cells stay in _items until
 * GiveBackCells returns them to the pool, on hiding or before another paid summon.
 */
#include "ui/summon/TQ_SummonResultUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/scrollbar.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/summon/TQ_SummonCtr.h"
#include "ui/items/TQ_ItemPages.h"
#include "ui/links/UiCalls.h"
#include "ui/summon/TQ_SummonItem.h"

ENGINE_COMPONENT(TQ_SummonResultUI);

namespace {

// Qualities above this glow, shake the panel and take longer to pop in.
constexpr int kHighQuality = 3;

struct RevealStyle {
    std::string_view sound;
    double seconds;
    engine::Ease ease;
};

RevealStyle StyleOf(int quality) {
    switch (quality) {
        case 1: return {"Hint", 0.1, engine::Ease::InOutQuad};
        case 2: return {"Hint", 0.1, engine::Ease::InOutBack};
        case 3: return {"Hint", 0.2, engine::Ease::OutElastic};
        default: break;
    }
    // Qualities other than 1 to 3 share this style, so 4 and 7 both take a full second.
    return {"EnhanceAllBtn", 1.0, engine::Ease::OutElastic};
}

void SetShown(engine::Ref<engine::Node> node, bool shown) {
    if (node) node->SetActive(shown);
}

// For node references the plain overload above wins, so this one serves components, whose node is
// switched.
template <class Widget>
void SetShown(engine::Ref<Widget>& widget, bool shown) {
    if (widget) widget->GetNode().SetActive(shown);
}

}  // namespace

void TQ_SummonResultUI::PoolAwake() {
    ViewPage::PoolAwake();
    if (Summon11)
        Lumo::LanguageMgr::SetLanguage(*Summon11, "SummonCount",
                                       {std::to_string(TQ_SummonCtr::kSmallSummon)});
    if (Summon35)
        Lumo::LanguageMgr::SetLanguage(*Summon35, "SummonCount",
                                       {std::to_string(TQ_SummonCtr::kLargeSummon)});
    Summon11Btn->onClick.AddListener(
        [this] { SummonAgain(TQ_SummonCtr::kSmallSummon, TQ_SummonCtr::kSmallSummonGems); });
    Summon35Btn->onClick.AddListener(
        [this] { SummonAgain(TQ_SummonCtr::kLargeSummon, TQ_SummonCtr::kLargeSummonGems); });
    SetShown(SkipCatcher, false);
}

void TQ_SummonResultUI::Show(std::any obj) {
    ViewPage::Show(obj);
    // Set back on each showing, so a caller that wants a plain list must turn it off after Show,
    // not before.
    IsShowSummonBtn = true;
    if (const int* type = std::any_cast<int>(&obj)) _type = static_cast<SummonType>(*type);
    CloseBtn->SetInteractable(false);
    SetShown(Close, false);
    SetShown(Summon11Btn, false);
    SetShown(Summon35Btn, false);
    ui::PlayEffect("TREASURE_ITEM_GET");
}

void TQ_SummonResultUI::CreateSummonItem(int index, int quality, const engine::Sprite* icon,
                                         std::function<void(int)> call) {
    auto* cell = Lumo::PoolMgr::GetPoolPre<TQ_SummonItem>(Content.Get(), true);
    if (!cell) return;
    engine::Node& node = cell->GetNode();
    // A reused cell may sit anywhere among its siblings; moving it last keeps the layout in the
    // order of the calls.
    node.SetAsLastSibling();
    cell->Quality = quality;
    if (cell->Bg) cell->Bg->SetSprite(TQ_SpriteCtr::QualityBg(quality));
    if (cell->Light) cell->Light->SetActive(quality > kHighQuality);
    if (cell->Icon) {
        cell->Icon->SetSprite(icon);
        if (icon) cell->Icon->SetNativeSize();
    }
    cell->Index = index;
    cell->Call = std::move(call);
    // RevealCell's scale-in grows from this 0; a reused cell could otherwise already stand at full
    // size.
    node.SetLocalScale(0.0);
    node.SetActive(false);
    _items.emplace_back(cell);
}

void TQ_SummonResultUI::PlayAnim() {
    _isSkip = false;
    SetShown(SkipCatcher, true);
    // A timer left from an earlier reveal could allow the skip too soon in this one.
    _skipTimer.Kill();
    _skipTimer = engine::tween::DelayedCall(kSkipAfterSeconds, [this] { _isSkip = true; });
    StopRoutine(_reveal);
    _reveal = StartRoutine(Reveal());
}

bool TQ_SummonResultUI::IsRevealing() const {
    return CloseBtn && !CloseBtn->interactable;
}

engine::Node* TQ_SummonResultUI::Panel() const {
    // The panel is found as the second parent above Content, so moving Content in the tree changes
    // which node shakes.
    engine::Node* parent = Content ? Content->Parent() : nullptr;
    return parent ? parent->Parent() : nullptr;
}

engine::Routine TQ_SummonResultUI::Reveal() {
    int count = 0;
    if (scrollbar) scrollbar->SetValue(1);
    // The list may be given back under the routine; walk a copy.
    const std::vector<engine::Ref<TQ_SummonItem>> cells = _items;
    for (const auto& cell : cells) {
        if (!cell) continue;
        RevealCell(*cell);
        ++count;
        if (count >= kScrollFromCell && scrollbar) {
            // The layout is rebuilt before scrolling, so that the new cell already counts in the
            // content's size when the bar moves to the end.
            if (Content) engine::LayoutSystem::Rebuild(*Content);
            scrollbar->SetValue(0);
        }
        co_await engine::Wait{kRevealStepSeconds};
    }
    // One more step, so the last cell has 0.2 seconds in all before the buttons appear.
    co_await engine::Wait{kRevealStepSeconds};
    EndReveal();
}

void TQ_SummonResultUI::RevealCell(TQ_SummonItem& cell) {
    const RevealStyle style = StyleOf(cell.Quality);
    if (cell.Quality > kHighQuality) Shake();
    ui::PlayEffect(style.sound);
    engine::Node& node = cell.GetNode();
    node.SetActive(true);
    cell.SetLigjt();
    engine::tween::Scale(node, 1.0, style.seconds).SetEase(style.ease);
}

void TQ_SummonResultUI::Shake() {
    engine::Node* panel = Panel();
    if (!panel) return;
    engine::Ref<engine::Node> moved(panel);
    engine::tween::PunchPosition(*panel, engine::Vec3(4, 4, 0), 0.3, 10, 1).OnComplete([moved] {
        if (!moved) return;
        // Shakes can overlap, since cells come 0.1 seconds apart and a punch lasts 0.3, so the
        // panel is moved back to a fixed place rather than to where this punch began.
        engine::tween::LocalMoveX(*moved, kPanelX, 0.2);
        engine::tween::LocalMoveY(*moved, kPanelY, 0.2);
    });
}

void TQ_SummonResultUI::EndReveal() {
    _reveal = {};
    SetShown(SkipCatcher, false);
    SetShown(Close, true);
    SetShown(Summon11Btn, IsShowSummonBtn);
    SetShown(Summon35Btn, IsShowSummonBtn);
    CloseBtn->SetInteractable(true);
    item_pages::ShowCombatPowerChange();
}

// Cells not yet revealed appear without their sound, shake or sweep.
void TQ_SummonResultUI::Skip() {
    _isSkip = false;
    // The routine stops first, or it would go on revealing cells with sound after all of them are
    // shown.
    StopRoutine(_reveal);
    for (auto& cell : _items) {
        if (!cell) continue;
        engine::Node& node = cell->GetNode();
        // A scale-in still running would overwrite the final scale set below.
        engine::tween::KillTweensOf(node);
        node.SetActive(true);
        node.SetLocalScale(1.0);
    }
    EndReveal();
}

// A press does nothing by itself; the skip waits for the release.
void TQ_SummonResultUI::OnPointerDown(engine::PointerEvent&) {}

void TQ_SummonResultUI::OnPointerUp(engine::PointerEvent& event) {
    if (event.pointer != 0 || !IsRevealing() || !_isSkip) return;
    Skip();
}

void TQ_SummonResultUI::SummonAgain(int count, std::string_view gems) {
    // Payment comes first, so a refused charge leaves the popup and its cells as they are.
    if (!TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Gem, false, gems, true)) return;
    // The old cells must go before Summon, or new ones would be added behind them.
    GiveBackCells();
    TQ_Mgr::Instance().SummonCtr().Summon(_type, count, true);
}

void TQ_SummonResultUI::Hide() {
    ViewPage::Hide();
    StopRoutine(_reveal);
    _skipTimer.Kill();
    GiveBackCells();
}

void TQ_SummonResultUI::GiveBackCells() {
    for (auto& cell : _items) {
        if (!cell) continue;
        // Tweens are killed before the cell goes back, or they would keep scaling a cell that may
        // be in use elsewhere.
        engine::tween::KillTweensOf(cell->GetNode());
        cell->EnqueueSelf();
    }
    _items.clear();
}
