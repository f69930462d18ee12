/*
 * Shows the tutorial's steps over the game's pages. A step either just points the finger at a
 * control or also moves the control under the dim node, stores its origin in a Placement slot and
 * attaches a handler. The handler runs on the player's tap and advances a chain in TQ_GuideCtr,
 * and Release puts the control back. Init has to run before any step, because it fetches the save
 * data and remembers the task bar's home parent. LateUpdate then keeps lifted controls and the
 * finger aligned with their targets, while the _display counter cancels delayed lifts that a newer
 * step has overtaken.
 */
#include "ui/guide/TQ_GuideUI.h"

#include <array>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/toggle.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/TweenTimerTool.h"
#include "game/guide/TQ_GuideCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/daily/RewardLinks.h"
#include "ui/hud/TQ_TaskUI.h"
#include "ui/links/UiCalls.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/upgrade/TQ_UpgradeItem.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_GuideUI);

namespace {

TQ_GuideCtr& Ctr() {
    return TQ_GuideCtr::Instance();
}

// The middle of a control on screen, in world space.
engine::Vec3 Middle(const engine::Node& node) {
    // A node without a rectangle has no corners to average, so its own position stands in for the
    // middle.
    if (!node.Rect()) return node.Position();
    engine::Vec3 corners[4];
    node.Rect()->WorldCorners(corners);
    // Corners 0 and 2 are taken as a diagonal, which makes the result independent of the pivot:
    // (0,0) and (100,40) give (50,20).
    return (corners[0] + corners[2]) / 2.0;
}

// Flattens only the local depth and keeps x and y. Call it after SetParent or SetPosition, since
// both can write a new local z.
void ZToZero(engine::Node& node) {
    engine::Vec3 local = node.LocalPosition();
    local.z = 0;
    node.SetLocalPosition(local);
}

// Paired by index with the `copies` array in Init (Hero, Pet, Summon, Other, Territory), which is
// not the order the header declares the buttons in. Reordering one without the other puts captions
// on the wrong tabs.
constexpr std::array<std::string_view, 5> kTabCaptions{"TabHero", "Pet", "TabSummon", "TabOther",
                                                       "TabTerritory"};

}  // namespace

void TQ_GuideUI::Init() {
    _info = &ui::Save();
    // Must be read while the bar still hangs in its normal place, before ConstraintFinishGuideTask
    // moves it to Quest. If the task page does not exist yet, _questParent stays null and
    // RecoverGuideTask does nothing.
    if (auto* bar = Lumo::ViewMgr::GetViewPage<TQ_TaskUI>()) _questParent = bar->GetNode().Parent();
    WireTabCopy(Summon, static_cast<int>(MenuType::Summon), false);
    WireTabCopy(Hero, static_cast<int>(MenuType::Hero), false);
    WireTabCopy(Pet, static_cast<int>(MenuType::Pet), false);
    WireTabCopy(Other, static_cast<int>(MenuType::Other), false);
    WireTabCopy(Territory, static_cast<int>(MenuType::Territory), true);
    const std::array copies{Hero.Get(), Pet.Get(), Summon.Get(), Other.Get(), Territory.Get()};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        engine::Node* caption = copies[i] ? copies[i]->GetNode().FindDeep("Caption") : nullptr;
        if (caption && caption->Get<engine::Text>())
            ui::BindText(*caption->Get<engine::Text>(), kTabCaptions[i]);
    }
    // The research explanation waits for a press anywhere; the dim takes every press not meant for a
    // lifted control.
    if (engine::Node* dim = Dim()) {
        dim->Add<engine::EventTrigger>().onPointerDown.AddListener([this](engine::PointerEvent&) {
            // The dim also covers the screen during ordinary steps, so a press counts only while
            // the flag is up. Clearing it first makes a second press do nothing.
            if (!_isOnClick) return;
            _isOnClick = false;
            HideExplanation();
            HideFinger();
            ShowDim(false);
            Ctr().SetStudyGuide(false);
        });
    }
    ShowDim(false);
    HideMask();
    HideFinger();
    HideExplanation();
    HideTabCopies();
}

// Each copy gets this one permanent listener in Init, unlike lifted controls, whose handlers come
// and go with the step. The menu is switched before the chain advances, so the next step begins
// with its tab already selected.
void TQ_GuideUI::WireTabCopy(const engine::Ref<engine::Button>& copy, int menu, bool territory) {
    engine::Ref<engine::Button> ref = copy;
    copy->onClick.AddListener([this, ref, menu, territory] {
        if (ref) ref->GetNode().SetActive(false);
        ShowDim(false);
        HideFinger();
        if (auto* main = Lumo::ViewMgr::GetViewPage<TQ_MainUI>())
            main->SelectMenu(static_cast<MenuType>(menu));
        if (territory) {
            Ctr().NextTerritoryGuide();
        } else {
            Ctr().NextGuide(true);
        }
    });
}

// The dim is the first entry of Guides. With an empty list there is none, and ShowDim and LiftNode
// then do nothing.
engine::Node* TQ_GuideUI::Dim() const {
    return Guides.empty() ? nullptr : Guides.front().Get();
}

void TQ_GuideUI::ShowDim(bool shown) {
    if (engine::Node* dim = Dim()) dim->SetActive(shown);
}

bool TQ_GuideUI::DimShown() const {
    const engine::Node* dim = Dim();
    return dim && dim->ActiveInHierarchy();
}

void TQ_GuideUI::SetTaskBarGuided(bool guided) {
    if (auto* bar = Lumo::ViewMgr::GetViewPage<TQ_TaskUI>()) bar->IsGuide = guided;
}

void TQ_GuideUI::ShowMask() {
    Mask->SetActive(true);
}

void TQ_GuideUI::HideMask() {
    Mask->SetActive(false);
}

void TQ_GuideUI::HideFinger() {
    Finger->SetActive(false);
    // Forgetting the target also stops LateUpdate from moving the finger.
    _pointed = nullptr;
}

void TQ_GuideUI::ShowNothing() {
    // Counting up here cancels any lift still waiting in Later, which would otherwise bring the
    // dim and finger back after they were cleared. The mask and the explanation are left as they
    // are.
    ++_display;
    ClearLifted();
    ShowDim(false);
    HideTabCopies();
    HideFinger();
}

engine::Node* TQ_GuideUI::PointedControl() const {
    return FingerShown() ? _pointed.Get() : nullptr;
}

bool TQ_GuideUI::FingerShown() const {
    return Finger && Finger->ActiveInHierarchy();
}

engine::Vec3 TQ_GuideUI::FingerPosition() const {
    return Finger->Position();
}

void TQ_GuideUI::ShowExplanation(std::string_view key) {
    ui::BindText(*Explainl, key);
    // The text's parent is the visible card, so showing and hiding act on that node rather than on
    // the text.
    if (engine::Node* card = Explainl->GetNode().Parent()) card->SetActive(true);
}

void TQ_GuideUI::HideExplanation() {
    if (engine::Node* card = Explainl->GetNode().Parent()) card->SetActive(false);
}

bool TQ_GuideUI::ExplanationShown() const {
    return Explainl->GetNode().ActiveInHierarchy();
}

engine::Node* TQ_GuideUI::LiftedControl() const {
    // Only the first slot is reported; a control held in _valueParent2 is not. The parent check
    // rules out a control that something else has since moved out of the dim.
    if (_valueParent.node && _valueParent.node->Parent() == Dim()) return _valueParent.node.Get();
    return nullptr;
}

void TQ_GuideUI::HideTabCopies() {
    for (const auto* copy : {&Summon, &Hero, &Pet, &Other, &Territory}) {
        if (*copy) (*copy)->GetNode().SetActive(false);
    }
}

// The finger goes under `fingerParent` (the page itself when none) at the control's middle.
void TQ_GuideUI::PointAt(engine::Node& control, engine::Node* fingerParent) {
    Finger->SetActive(true);
    _pointed = &control;
    // Clears the shift that FinishGuideTask sets, just as the angle below undoes its half turn;
    // otherwise the next step would point beside its control.
    _fingerOffset = {};
    // With a null parent the finger stays under whatever node it hangs from now.
    if (fingerParent && Finger->Parent() != fingerParent) Finger->SetParent(fingerParent, true);
    Finger->SetLocalAngle(0);
    Finger->SetPosition(Middle(control));
    ZToZero(*Finger);
    // Last among its siblings, the finger is drawn over them.
    Finger->SetAsLastSibling();
}

void TQ_GuideUI::ShowTabCopy(const engine::Ref<engine::Button>& copy) {
    ++_display;
    ShowDim(true);
    // Hides the copy of an earlier step, so that only the requested tab can be tapped through the
    // dim.
    HideTabCopies();
    copy->GetNode().SetActive(true);
    PointAt(copy->GetNode(), &GetNode());
}

void TQ_GuideUI::TipsOnClickSummon() {
    ShowTabCopy(Summon);
}
void TQ_GuideUI::TipsOnClickHero() {
    ShowTabCopy(Hero);
}
void TQ_GuideUI::TipsOnClickPet() {
    ShowTabCopy(Pet);
}
void TQ_GuideUI::TipsOnClickTerritory() {
    ShowTabCopy(Territory);
}

void TQ_GuideUI::TipsOnClickOther() {
    auto* main = Lumo::ViewMgr::GetViewPage<TQ_MainUI>();
    // With the tab already open there is nothing to tap, so the chain advances without showing a
    // step.
    if (main && main->Other && main->Other->IsOn()) {
        Ctr().NextGuide(true);
        return;
    }
    ShowTabCopy(Other);
}

bool TQ_GuideUI::TerritoryLocked() const {
    auto* main = Lumo::ViewMgr::GetViewPage<TQ_MainUI>();
    // A missing main page or a lock list too short to hold the entry counts as locked. An entry
    // that exists but is null counts as unlocked.
    if (!main || main->Locks.size() <= static_cast<std::size_t>(TQ_MainUI::kTerritoryLock)) return true;
    const auto& lock = main->Locks[TQ_MainUI::kTerritoryLock];
    return lock && lock->ActiveInHierarchy();
}

// Lifting: the control moves under the dim keeping its place on screen, with fixed anchors so that
// it keeps its size there; a stand-in with its rectangle keeps its place in its own page, and the
// control goes back there with the anchors, place and order it had.
void TQ_GuideUI::LiftNode(engine::Node& node, Placement& slot) {
    engine::Node* dim = Dim();
    if (!dim) return;
    // A control already under the dim keeps its saved origin. Saving again would record the dim as
    // its home, and Release could no longer return it.
    if (node.Parent() != dim) {
        slot.node = &node;
        slot.parent = node.Parent();
        slot.sibling = node.SiblingIndex();
        slot.localPosition = node.LocalPosition();
        engine::Node& place = GetWorld().CreateNode(node.Name() + "Place", node.Parent());
        if (auto* rect = node.Rect()) {
            slot.anchorMin = rect->AnchorMin();
            slot.anchorMax = rect->AnchorMax();
            slot.pivot = rect->Pivot();
            slot.anchored = rect->AnchoredPosition();
            slot.sizeDelta = rect->SizeDelta();
            engine::RectTransform& stand = place.MakeRect();
            stand.SetAnchors(slot.anchorMin, slot.anchorMax);
            stand.SetPivot(slot.pivot);
            stand.SetSizeDelta(slot.sizeDelta);
            stand.SetAnchoredPosition(slot.anchored);
        } else {
            place.SetLocalPosition(slot.localPosition);
        }
        slot.place = &place;
        const engine::Vec3 at = node.Position();
        // Position and size are read before the move, because a stretched control takes its size
        // from the parent it is about to leave.
        const engine::Vec2 size = node.Rect() ? node.Rect()->Size() : engine::Vec2{};
        node.SetParent(dim, true);
        place.SetSiblingIndex(slot.sibling);
        if (auto* rect = node.Rect()) {
            // With both anchors on one point the size delta is the size itself. A control
            // stretched over a 400 px wide parent with delta -20 is 380 px wide, and gets delta
            // 380 here.
            rect->SetAnchors({0.5, 0.5}, {0.5, 0.5});
            rect->SetSizeDelta(size);
        }
        // Changing anchors and size can shift the control, so the saved world position is applied
        // once more.
        node.SetPosition(at);
    }
    ZToZero(node);
    node.SetAsLastSibling();
}

void TQ_GuideUI::Release(Placement& slot) {
    if (slot.detach) slot.detach();
    slot.detach = {};
    engine::Node* node = slot.node.Get();
    if (node && slot.parent && node->Parent() == Dim()) {
        node->SetParent(slot.parent.Get(), false);
        if (auto* rect = node->Rect()) {
            // Anchors go first, because size delta and anchored position are measured against
            // them.
            rect->SetAnchors(slot.anchorMin, slot.anchorMax);
            rect->SetPivot(slot.pivot);
            rect->SetSizeDelta(slot.sizeDelta);
            rect->SetAnchoredPosition(slot.anchored);
        } else {
            node->SetLocalPosition(slot.localPosition);
        }
        node->SetSiblingIndex(slot.place ? slot.place->SiblingIndex() : slot.sibling);
        ZToZero(*node);
    }
    if (slot.place) slot.place->Destroy();
    slot.node = nullptr;
    slot.parent = nullptr;
    slot.place = nullptr;
}

void TQ_GuideUI::LateUpdate() {
    for (Placement* slot : {&_valueParent, &_valueParent2}) {
        if (!slot->node || !slot->place || slot->node->Parent() != Dim()) continue;
        slot->node->SetPosition(slot->place->Position());
        ZToZero(*slot->node);
    }
    if (_pointed && FingerShown()) {
        // Recomputed every frame, so the finger follows a scrolling list; the offset keeps the
        // claim pointer below its button.
        Finger->SetPosition(Middle(*_pointed) + _fingerOffset);
        ZToZero(*Finger);
    }
}

bool TQ_GuideUI::Usable(engine::Button* button) const {
    return button && button->GetNode().ActiveInHierarchy() && button->interactable;
}

void TQ_GuideUI::MoveOn(Chain chain) {
    switch (chain) {
        case Chain::Main: Ctr().NextGuide(true); return;
        case Chain::Territory: Ctr().NextTerritoryGuide(); return;
        case Chain::Study: Ctr().NextStudyGuide(true); return;
    }
}

// Leaves the dim and the finger alone; callers hide those themselves. The close handlers are
// dropped after running so that none is detached twice.
void TQ_GuideUI::ClearLifted() {
    Release(_valueParent);
    Release(_valueParent2);
    for (const auto& detach : _closeHandlers) detach();
    _closeHandlers.clear();
}

void TQ_GuideUI::Unavailable(std::string_view what) {
    ClearLifted();
    ShowDim(false);
    HideFinger();
    daily::SayMissing(what);
}

// A step shown again while its control is still lifted takes its old handler off first, so that the
// handler runs once for the step.
bool TQ_GuideUI::LiftButton(engine::Button* button, Chain chain, std::function<void()> handler,
                            Placement& slot) {
    // A missing button leaves the chain where it is, while one that exists but cannot be pressed
    // advances it. The result is true only when the button was really lifted.
    if (!button) return false;
    if (!Usable(button)) {
        // Released before MoveOn, so the slot is free if the next step lifts its own control at
        // once. A different control in the slot is left alone here.
        if (slot.node.Get() == &button->GetNode()) Release(slot);
        MoveOn(chain);
        return false;
    }
    if (slot.node && slot.node.Get() != &button->GetNode()) Release(slot);
    if (slot.detach) slot.detach();
    ShowDim(true);
    LiftNode(button->GetNode(), slot);
    PointAt(button->GetNode(), &GetNode());
    // The button may be destroyed before the step ends, so the detach function holds a reference
    // it can test.
    engine::Ref<engine::Button> ref(button);
    const auto handle = button->onClick.AddListener(std::move(handler));
    slot.detach = [ref, handle] {
        if (ref) ref->onClick.RemoveListener(handle);
    };
    return true;
}

// Works like LiftButton but always uses the first slot, and the handler runs whichever way the
// toggle is switched.
bool TQ_GuideUI::LiftToggle(engine::Toggle* toggle, Chain chain, std::function<void()> handler) {
    if (!toggle) return false;
    if (!toggle->GetNode().ActiveInHierarchy() || !toggle->interactable) {
        MoveOn(chain);
        return false;
    }
    if (_valueParent.node && _valueParent.node.Get() != &toggle->GetNode()) Release(_valueParent);
    if (_valueParent.detach) _valueParent.detach();
    ShowDim(true);
    LiftNode(toggle->GetNode(), _valueParent);
    PointAt(toggle->GetNode(), &GetNode());
    engine::Ref<engine::Toggle> ref(toggle);
    const auto handle =
        toggle->onValueChanged.AddListener([handler = std::move(handler)](bool) { handler(); });
    _valueParent.detach = [ref, handle] {
        if (ref) ref->onValueChanged.RemoveListener(handle);
    };
    return true;
}

void TQ_GuideUI::Later(float delay, std::function<void()> lift) {
    // The count is frozen at scheduling time. If a lift is queued at 4 and another step raises the
    // counter to 5, the timer finds 5 instead of 4 and drops the lift. The self reference covers a
    // page destroyed before the timer fires.
    const int display = _display;
    engine::Ref<TQ_GuideUI> self(this);
    Lumo::TweenTimerTool::TweenTimer(
        delay,
        [self, display, lift = std::move(lift)] {
            if (self && self->_display == display) lift();
        },
        false, 1);
}

// The attribute rows sit 160 px apart; scrolling the list moves its content.
void TQ_GuideUI::ScrollUpgradeList(double y) {
    auto* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>();
    if (!panel || !panel->Content || !panel->Content->Rect()) return;
    auto* rect = panel->Content->Rect();
    // Sets an absolute offset, not a step, so repeated calls do not add up. Row 5 starts 5 x 160 =
    // 800 px down, which is the value kAttackSpeedScroll passes.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

// Points without lifting or dimming, so the player stays free to do something else.
void TQ_GuideUI::PointAtUpgradeRow(int row) {
    ++_display;
    auto* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>();
    TQ_UpgradeItem* item = panel ? panel->GetUpgradeItem(row) : nullptr;
    if (!item || !item->UpgradeBtn) {
        HideFinger();
        return;
    }
    // The finger hangs from the content's parent, outside the scrolled node, and follows the
    // button through LateUpdate.
    PointAt(item->UpgradeBtn->GetNode(), panel->Content->Parent());
}

void TQ_GuideUI::TipsConstraintUpgradeAttack() {
    ++_display;
    // Brings the list back to its top, where the attack row is, before the button's place is
    // recorded and copied.
    ScrollUpgradeList(0);
    auto* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>();
    TQ_UpgradeItem* item = panel ? panel->GetUpgradeItem(kAttackRow) : nullptr;
    if (!item || !LiftButton(
                     item->UpgradeBtn.Get(), Chain::Main, [this] { OnClickUpgrade(); }, _valueParent)) {
        return;
    }
}

void TQ_GuideUI::TipsUpgradeAttack() {
    PointAtUpgradeRow(kAttackRow);
}

void TQ_GuideUI::TipsUpgradeHp() {
    PointAtUpgradeRow(kHpRow);
}

void TQ_GuideUI::TipsUpgradeAttackSpeed() {
    ScrollUpgradeList(kAttackSpeedScroll);
    PointAtUpgradeRow(kAttackSpeedRow);
}

void TQ_GuideUI::TipsUpgradeCrit() {
    ScrollUpgradeList(kCritScroll);
    PointAtUpgradeRow(kCritRow);
}

// The first tap keeps the button held; the second lets it go, with the first level's lock.
void TQ_GuideUI::OnClickUpgrade() {
    Ctr().NextGuide(false);
    // GuideIndex is read after NextGuide(false) has run for this tap. At 0 or 1 the button stays
    // lifted with this handler attached, ready for the next tap.
    if (_info->GuideIndex <= 1) return;
    ShowDim(false);
    if (auto* main = Lumo::ViewMgr::GetViewPage<TQ_MainUI>();
        main && !main->Locks.empty() && main->Locks[0]) {
        main->Locks[TQ_MainUI::kFirstLevelLock]->SetActive(false);
    }
    RecoverGuideTask();
    Release(_valueParent);
    // Comes last, when the slot is empty and the dim is off, so that the following step starts
    // from a clean state.
    Ctr().NextGuide(true);
}

void TQ_GuideUI::FinishGuideTask() {
    ++_display;
    if (_info->TaskIndex != TQ_GuideCtr::kUpgradeTask) ClearLifted();
    ShowDim(false);
    HideTabCopies();
    auto* bar = Lumo::ViewMgr::GetViewPage<TQ_TaskUI>();
    if (!bar || !bar->TaskBtn) return;
    engine::Node& button = bar->TaskBtn->GetNode();
    Finger->SetActive(true);
    _pointed = &button;
    // PointAt is not used here because it would reset this offset and the angle. LateUpdate adds
    // the offset again each frame: a button middle at y 3.0 puts the finger at 2.6.
    _fingerOffset = {0, -kClaimFingerDrop, 0};
    // Under the button the finger is drawn with the task bar: below the upgrade panel and every
    // popup. It is turned to reach down from the field above, which the bar covers, so the hand is
    // not hidden under the panel.
    Finger->SetParent(&button, true);
    Finger->SetLocalAngle(kClaimFingerAngle);
    Finger->SetPosition(Middle(button) + _fingerOffset);
    ZToZero(*Finger);
    Finger->SetAsLastSibling();
}

void TQ_GuideUI::ConstraintFinishGuideTask() {
    ++_display;
    auto* bar = Lumo::ViewMgr::GetViewPage<TQ_TaskUI>();
    if (!bar || !bar->TaskBtn) return;
    // The whole bar moves, not just its button, and it keeps its local placement under Quest.
    // Showing the step again skips the move.
    if (bar->GetNode().Parent() != Quest.Get()) {
        bar->GetNode().SetParent(Quest.Get(), false);
        ZToZero(bar->GetNode());
    }
    ShowDim(true);
    PointAt(bar->TaskBtn->GetNode(), &GetNode());
}

void TQ_GuideUI::RecoverGuideTask() {
    auto* bar = Lumo::ViewMgr::GetViewPage<TQ_TaskUI>();
    // Does nothing unless the bar is under Quest now, so it can be called at any time and will not
    // hide a dim that belongs to another step.
    if (!bar || !_questParent || bar->GetNode().Parent() != Quest.Get()) return;
    bar->GetNode().SetParent(_questParent.Get(), false);
    ZToZero(bar->GetNode());
    ShowDim(false);
}

// Ends the hold on the upgrade button from outside its tap handler, and unlike OnClickUpgrade does
// not advance the chain. The first slot is released even when the main page is missing.
void TQ_GuideUI::RecoverUpgradeItem() {
    if (auto* main = Lumo::ViewMgr::GetViewPage<TQ_MainUI>();
        main && main->Locks.size() > static_cast<std::size_t>(TQ_MainUI::kFirstLevelLock) &&
        main->Locks[TQ_MainUI::kFirstLevelLock]) {
        main->Locks[TQ_MainUI::kFirstLevelLock]->SetActive(false);
    }
    Release(_valueParent);
}
