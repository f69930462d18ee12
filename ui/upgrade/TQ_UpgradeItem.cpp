/*
 * Draws one attribute of the upgrade panel and buys its levels. Init ties the row to an index into
 * the save's UpgradeInfos; after that each press or repeat runs UpgradeListener, which pays
 * through the upgrade controller, redraws the texts and starts the animations. Level, cost and
 * value are read from the save and the calculators at each redraw, so the row keeps no copy of
 * them.
 */
#include "ui/upgrade/TQ_UpgradeItem.h"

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
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/upgrade/TQ_UpgradeCtr.h"
#include "ui/links/UiCalls.h"
#include "ui/reward/TQ_LightItem.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_UpgradeItem);

namespace {

constexpr std::string_view kUpgradeSound = "Upgrade";
// A "0" cost in the table ends the attribute at the level before it.
constexpr std::string_view kNoMoreLevels = "0";

// The order is that of the save's UpgradeInfos, and the values must agree with the row constants
// in the header: attack speed 5, double shot 6, triple shot 7.
enum Row { kAttack, kHp, kRecovery, kCrit, kCritDamage, kAttackSpeed, kDoubleShot, kTripleShot };

int GoldCostRows() {
    return static_cast<int>(ui::Tables().goldConsumeConfigDatas.size());
}

// Rows without a lock give an empty key, on which SetLock leaves at once.
std::string_view LockKey(int row) {
    if (row == kDoubleShot) return "DoubleShotsProp";
    if (row == kTripleShot) return "TripleShotsProp";
    return {};
}

}  // namespace

// The index is not checked, so it must lie within UpgradeInfos.
TQ_UpgradeInfo& TQ_UpgradeItem::Info() const {
    return ui::Save().UpgradeInfos[static_cast<std::size_t>(_index)];
}

void TQ_UpgradeItem::Init(int index) {
    // Set before all else, because Info, GetCost and SetLock work from it.
    _index = index;
    ui::SetSpriteNative(*Icon, TQ_SpriteCtr::UpgradeIcons(index));
    ui::BindText(*Prop, Info().Key);
    ui::BindText(*UpgradeText, "Enhance");
    ui::BindText(*MaxText, "Max");

    engine::Node& button = UpgradeBtn->GetNode();
    // A button that already carries the component keeps it, so a second one is not added.
    auto* click = button.Get<Lumo::ContinuousClick>();
    if (!click) click = &button.Add<Lumo::ContinuousClick>();
    click->AddListener([this] { UpgradeListener(); }, [this] { OnRelease(); });
    _continuousClick = click;

    SetChangeUI();
    if (Info().IsMax) ShowMaxLook();
    SetLock();
}

std::string TQ_UpgradeItem::GetCost() const {
    const TQ_UpgradeInfo& info = Info();
    // Level 1 reads table row 0. With 100 rows, level 100 reads row 99, and from level 101 the
    // cost kept in the save is used.
    if (info.Level - 1 >= GoldCostRows()) return info.Cost;
    return TQ_UpgradeCtr::GetCost(_index, info.Level - 1);
}

std::string TQ_UpgradeItem::ValueText() const {
    const TQ_UpgradeInfo& info = Info();
    switch (_index) {
        // Attack and health show the calculators' results, not the row's own stored value, so they
        // can change without a purchase here.
        case kAttack: return Lumo::GameTool::ToString(TQ_CalculateInfo::CalculateDamage(), "f0", true);
        case kHp: return Lumo::GameTool::ToString(TQ_CalculateInfo::CalculateHp(), "f0", true);
        case kRecovery: return Lumo::GameTool::NumFormat(info.Value);
        case kCritDamage:
            // The multiplier is turned into a percentage: 1.5 becomes 150 before the sign is
            // added.
            return Lumo::GameTool::NumFormat(
                       Lumo::GameTool::ProductString(TQ_CalculateInfo::CalculateCritDmg(), "100")) +
                   "%";
        case kAttackSpeed: return info.Value;
        case kCrit:
        case kDoubleShot:
        case kTripleShot:
        default: return Lumo::GameTool::ToString(info.Value, "P1", false);
    }
}

void TQ_UpgradeItem::SetChangeUI() {
    Level->SetText("Lv." + std::to_string(Info().Level));
    Num->SetText(ValueText());
    CostText->SetText(Lumo::GameTool::NumFormat(GetCost()));
}

void TQ_UpgradeItem::ShowMaxLook() {
    if (engine::Node* parent = MaxText->GetNode().Parent()) parent->SetActive(true);
    UpgradeText->GetNode().SetActive(false);
    if (engine::Node* parent = CostText->GetNode().Parent()) parent->SetActive(false);
}

void TQ_UpgradeItem::SetLock() {
    const std::string_view key = LockKey(_index);
    if (key.empty()) return;
    ui::BindText(*LockText, ui::UnlockDesc(key, 0));
    Lock->SetActive(!ui::IsUnlocked(key));
}

void TQ_UpgradeItem::UpgradeListener() {
    // A refused purchase eases the button back and leaves before any redraw, light or sound.
    if (!ui::Mgr().UpgradeCtr().Upgrade(_index, GetCost())) {
        RestoreButton();
        if (_continuousClick) _continuousClick->SetOnClickTime(false);
        return;
    }
    PopValue();
    SetChangeUI();
    // Read after the purchase, so this is the row of the next price. Going from level 9 to 10
    // looks at row 9, and a "0" there shows the finished look at once.
    const int row = Info().Level - 1;
    if (row < GoldCostRows() && TQ_UpgradeCtr::GetCost(_index, row) == kNoMoreLevels) ShowMaxLook();
    TQ_UpgradeUI* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>();
    if (panel) {
        panel->RefreshCombatText();
        // These levels are what the next lock depends on, so the dependent row is checked again
        // straight after the purchase.
        if (_index == kDoubleShot) panel->GetUpgradeItem(kTripleShot)->SetLock();
        if (_index == kAttackSpeed) panel->GetUpgradeItem(kDoubleShot)->SetLock();
    }
    SweepLight();
    SinkButton();
    ui::PlayEffect(kUpgradeSound);
}

void TQ_UpgradeItem::PopValue() {
    engine::Node& num = Num->GetNode();
    // The pop lasts 0.1 s, but a held button buys every 0.05 s, so the former pop is stopped
    // before a new one starts.
    engine::tween::KillTweensOf(num);
    auto pop = engine::tween::NewSequence();
    pop.Append(engine::tween::Scale(num, kPopScale, kPopSeconds))
        .Append(engine::tween::Scale(num, 1.0, kPopSeconds))
        .SetTarget(num.Id());
}

void TQ_UpgradeItem::SweepLight() {
    auto* light = Lumo::PoolMgr::GetPoolPre<TQ_LightItem>(Mask.Get(), true);
    if (!light) return;
    // A pooled light may still have the state its last run left, so colour, scale and position are
    // set again. It then crosses from -800 to 800 in half a second and goes back to the pool.
    light->Light->color = {1, 1, 1, 1};
    engine::Node& node = light->GetNode();
    node.SetLocalScale(1.0);
    node.SetLocalPosition(_ligitPos);
    engine::Ref<TQ_LightItem> lightRef(light);
    engine::tween::LocalMoveX(node, kSweepTo, kSweepSeconds).OnComplete([lightRef] {
        if (lightRef) lightRef->EnqueueSelf();
    });
}

// A held button sinks over a second and then shows that it is held.
void TQ_UpgradeItem::SinkButton() {
    engine::Node& button = UpgradeBtn->GetNode();
    // Only a button at full size starts to sink, so the repeats of a held press do not restart the
    // one-second movement.
    if (button.LocalScale() != engine::Vec3(1, 1, 1)) return;
    engine::tween::KillTweensOf(button);
    engine::Ref<engine::Node> anim = Anim;
    engine::tween::Scale(button, kHeldScale, kHeldSeconds).SetEase(engine::Ease::InQuad).OnComplete([anim] {
        if (anim) anim->SetActive(true);
    });
}

void TQ_UpgradeItem::RestoreButton() {
    engine::Node& button = UpgradeBtn->GetNode();
    if (button.LocalScale() == engine::Vec3(1, 1, 1)) return;
    engine::tween::KillTweensOf(button);
    engine::tween::Scale(button, 1.0, kReleaseSeconds).SetEase(engine::Ease::OutBack);
    Anim->SetActive(false);
}

// Unlike RestoreButton this does not look at the scale first, so a sink that has barely begun is
// stopped as well.
void TQ_UpgradeItem::OnRelease() {
    engine::Node& button = UpgradeBtn->GetNode();
    engine::tween::KillTweensOf(button);
    engine::tween::Scale(button, 1.0, kReleaseSeconds).SetEase(engine::Ease::OutBack);
    Anim->SetActive(false);
}
