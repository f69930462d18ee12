/*
 * Runs the summon page for equipment, skills and pets, each addressed by an index from 0 to 2 that
 * is also cast to its SummonType. Gem buttons charge first and then summon. An ad button opens a
 * confirmation and stores its action in AdDel for the Yes button; once the advertisement pays out,
 * the summon runs and SetLookAdTips starts the cooldown and updates the saved counts. Cooldowns
 * are saved as end times, so the time left is worked out from the clock, and CheckLookAdTips picks
 * up running ones when the page awakes.
 */
#include "ui/summon/TQ_SummonUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/render_tweens.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/TweenTimerTool.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/summon/TQ_SummonCtr.h"
#include "game/tables/ItemRecords.h"
#include "ui/links/UiCalls.h"
#include "ui/summon/TQ_DrawCardTipsUI.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_SummonUI);

namespace {

constexpr float kTickSeconds = 1;
// Passed to the timer as its repeat count; the ticking lasts until EndCountDown kills it.
constexpr int kForever = -1;

// A plain cast, so the enum's values must keep the page's order: 0 equipment, 1 skill, 2 pet.
SummonType KindOf(int index) {
    return static_cast<SummonType>(index);
}

// Gives null for a position outside the list, so a page laid out with fewer widgets skips them
// instead of reading out of range.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Minutes and seconds, two digits each: 04:59.
std::string MinutesAndSeconds(engine::TimeSpan remaining) {
    return fmt::format("{:02}:{:02}", remaining.Minutes(), remaining.Seconds());
}

// Turns negative once the saved end time has passed. The index is not checked here, so callers
// must keep it within the kinds.
engine::TimeSpan Remaining(int index) {
    return ui::Save().LookAdTime[static_cast<std::size_t>(index)] - engine::Now();
}

}  // namespace

void TQ_SummonUI::PoolAwake() {
    ViewPage::PoolAwake();
    for (const auto& label : Summon11) {
        if (label) ui::BindText(*label, "SummonCount", {std::to_string(TQ_SummonCtr::kSmallSummon)});
    }
    for (const auto& label : Summon35) {
        if (label) ui::BindText(*label, "SummonCount", {std::to_string(TQ_SummonCtr::kLargeSummon)});
    }
    // The table holds pointers to the members, so the loop tests the references themselves and
    // passes over labels the page does not have.
    const std::pair<engine::Ref<engine::Text>*, std::string_view> keys[] = {
        {&EquipText, "Equip"},
        {&SkillText, "SKILL"},
        {&PetText, "Pet"},
        {&Yes, "Yes"},
        {&No, "No"},
        {&LookAdTipsTitle, "LookAdTipsTitle"},
        {&LookAdTipsDes1, "LookAdTipsDes1"},
        {&LookAdTipsDes2, "LookAdTipsDes2"},
        {&MaxSummon, "MaxSummon"},
    };
    for (const auto& [label, key] : keys) {
        if (*label) ui::BindText(**label, key);
    }
    // Wired once, and runs whatever AdDel holds at the tap, so the ad button pressed last decides
    // the kind.
    YesBtn->onClick.AddListener([this] {
        if (AdDel) AdDel();
    });
    BindButtons(0, SummonEquipBtn);
    BindButtons(1, SummonSkillBtn);
    BindButtons(2, SummonPetBtn);
    // The position travels as an int inside the any, the form the table page's Show looks for.
    for (int i = 0; i < static_cast<int>(Tips.size()); ++i) {
        if (Tips[i])
            Tips[i]->onClick.AddListener(
                [i] { Lumo::ViewMgr::ShowViewPage<TQ_DrawCardTipsUI>(std::any(i)); });
    }
    for (int i = 0; i < static_cast<int>(Locks.size()); ++i) {
        if (!Locks[i]) continue;
        const std::string key(i < kKinds ? kUnlockKeys[i] : std::string_view());
        auto& trigger = Locks[i]->Add<engine::EventTrigger>();
        // The description is built at the press, so it gives the unlock state of that moment.
        trigger.onPointerDown.AddListener(
            [key](engine::PointerEvent&) { ui::ShowTip(ui::UnlockDesc(key, 0)); });
    }
    // The confirmation is shown and hidden through its parent node; LookAdTips itself is only
    // scaled.
    if (LookAdTips && LookAdTips->Parent()) LookAdTips->Parent()->SetActive(false);
    // The bars start empty, so the fill tweens started by RefreshUI run up from 0.
    for (engine::Image* fill : {EquipProgress.Get(), SkillProgress.Get(), PetProgress.Get()}) {
        if (fill) fill->SetFillAmount(0);
    }
    RefreshUI();
    CheckLookAdTips();
    SetLock();
}

// Wires one kind's buttons by their fixed positions in the list; a list that ends early leaves out
// the later ones.
void TQ_SummonUI::BindButtons(int kind, const std::vector<engine::Ref<engine::Button>>& buttons) {
    if (auto* small = At(buttons, kSmallBtn)) {
        small->onClick.AddListener(
            [this, kind] { BuyWithGems(kind, TQ_SummonCtr::kSmallSummon, TQ_SummonCtr::kSmallSummonGems); });
    }
    if (auto* large = At(buttons, kLargeBtn)) {
        large->onClick.AddListener(
            [this, kind] { BuyWithGems(kind, TQ_SummonCtr::kLargeSummon, TQ_SummonCtr::kLargeSummonGems); });
    }
    if (auto* ad = At(buttons, kAdBtn)) {
        ad->onClick.AddListener([this, kind] {
            OpenLookAdTips(kind);
            AdDel = [this, kind] { WatchAdToSummon(kind); };
        });
    }
}

void TQ_SummonUI::BuyWithGems(int kind, int count, std::string_view gems) {
    // A refused charge ends here, before anything is drawn.
    if (!ui::Mgr().ChangeCost(Lumo::CostType::Gem, false, gems, true)) return;
    ui::Mgr().SummonCtr().Summon(KindOf(kind), count, true);
}

// The size is read when the advertisement pays out, and the reward is given only then.
void TQ_SummonUI::WatchAdToSummon(int kind) {
    CloseLookAdTips();
    // The advertisement may outlast the page, so the callback checks a reference before it uses
    // the page.
    engine::Ref<TQ_SummonUI> self(this);
    ui::Mgr().LookSucceedVideo(std::string(kAdScene),
                               std::string(kAdPositions[static_cast<std::size_t>(kind)]), [self, kind] {
                                   if (!self) return;
                                   const int size = ui::Save().AdSummonCount[static_cast<std::size_t>(kind)];
                                   ui::Mgr().SummonCtr().Summon(KindOf(kind), size, true);
                                   // Comes after the summon because it raises the saved size: with
                                   // 11 saved, this summon draws 11 and the next one 12, if the
                                   // limit allows.
                                   self->SetLookAdTips(kind);
                               });
}

void TQ_SummonUI::RefreshUI() {
    RefreshKind(0, EquipProgress.Get(), EquipProgressText.Get(), EquipLevelText.Get());
    RefreshKind(1, SkillProgress.Get(), SkillProgressText.Get(), SkillLevelText.Get());
    RefreshKind(2, PetProgress.Get(), PetProgressText.Get(), PetLevelText.Get());
}

void TQ_SummonUI::RefreshKind(int kind, engine::Image* fill, engine::Text* progress, engine::Text* level) {
    const SummonType type = KindOf(kind);
    const int summonLevel = TQ_SummonCtr::SummonLevel(type);
    const int chip = TQ_SummonCtr::SummonChip(type);
    // Levels count from 0, so with 10 rows a level of 9 is the last one and reads Lv.10.
    if (level) level->SetText(fmt::format("Lv.{}", summonLevel + 1));
    const auto& rows = TQ_SummonCtr::DrawRows(type);
    const DrawCardConfigData* row = TQ_SummonCtr::CurrentDrawRow(type);
    // The last row is as far as summon levels go.
    const bool atTop = rows.empty() || summonLevel + 1 >= static_cast<int>(rows.size());
    if (progress) {
        if (atTop) {
            ui::BindText(*progress, "MaxLevel");
        } else {
            progress->SetText(fmt::format("{}/{}", chip, row->exp));
        }
    }
    if (fill) {
        // The bar is full at the top level, and also for a row whose exp is not positive, which
        // keeps the division from a zero. Otherwise 30 chips of 120 give 0.25.
        const float share =
            atTop || row->exp <= 0 ? 1.0f : static_cast<float>(chip) / static_cast<float>(row->exp);
        engine::tween::FillAmount(*fill, share, kFillSeconds);
    }
}

void TQ_SummonUI::SetLock() {
    for (int i = 0; i < static_cast<int>(Locks.size()); ++i) {
        const std::string_view key = i < kKinds ? kUnlockKeys[i] : std::string_view();
        SetShown(Locks[i].Get(), !ui::IsUnlocked(key));
        if (auto* hint = At(LockTexts, i)) ui::BindText(*hint, ui::UnlockDesc(key, 0));
    }
    // The upgrade page's Collection depends on the same key as the pet kind, so it is switched
    // along with the locks.
    if (auto* upgrade = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>()) {
        if (upgrade->Collection) upgrade->Collection->GetNode().SetActive(ui::IsUnlocked(kUnlockKeys[2]));
    }
}

void TQ_SummonUI::OpenLookAdTips(int index) {
    if (index < 0 || index >= kKinds) return;
    const TQ_SaveInfo& info = ui::Save();
    // With no advertisement left for this kind, a tip takes the place of the confirmation.
    if (info.LookAdCount[static_cast<std::size_t>(index)] < 1) {
        ui::ShowTip("NotProp");
        return;
    }
    for (int i = 0; i < static_cast<int>(Type.size()); ++i) SetShown(Type[i].Get(), i == index);
    if (LookAdTips) {
        SetShown(LookAdTips->Parent(), true);
        // Set back to 0 on each opening so that the pop-in plays again.
        LookAdTips->SetLocalScale(0.0);
        engine::tween::Scale(*LookAdTips, 1.0, kPopSeconds);
    }
    // The same step and limit as in SetLookAdTips, so the size announced here is the one saved
    // after the advertisement.
    const int next = std::clamp(info.AdSummonCount[static_cast<std::size_t>(index)] + 1, 0, kMostAdSummon);
    if (NextSummon) ui::BindText(*NextSummon, "NextSummon", {std::to_string(next)});
}

void TQ_SummonUI::CloseLookAdTips() {
    if (LookAdTips) SetShown(LookAdTips->Parent(), false);
}

bool TQ_SummonUI::IsAdTipsOpen() const {
    return LookAdTips && LookAdTips->Parent() && LookAdTips->Parent()->ActiveSelf();
}

bool TQ_SummonUI::OnAction(std::string_view action) {
    if (action == kCloseAdTipsAction) {
        CloseLookAdTips();
        return true;
    }
    // Actions other than closing the confirmation are left to the base page.
    return ViewPage::OnAction(action);
}

// Books one paid-out advertisement for a kind: the cover goes on, the cooldown starts, the next
// size grows by 1 and the remaining count drops by 1.
void TQ_SummonUI::SetLookAdTips(int index) {
    if (index < 0 || index >= kKinds) return;
    TQ_SaveInfo& info = ui::Save();
    const auto at = static_cast<std::size_t>(index);
    SetShown(At(AdLock, index), true);
    // The end time must be saved before the next two lines, as both work from it.
    info.LookAdTime[at] = engine::Now().AddMinutes(kAdCooldownMinutes);
    ShowRemaining(index, Remaining(index));
    CountDown(Remaining(index), index);
    info.AdSummonCount[at] = std::clamp(info.AdSummonCount[at] + 1, 0, kMostAdSummon);
    // Stops at 0, so the remaining count never turns negative here.
    info.LookAdCount[at] = std::max(info.LookAdCount[at] - 1, 0);
    RefreshAdCountUI();
}

void TQ_SummonUI::ShowRemaining(int index, engine::TimeSpan remaining) {
    if (auto* label = At(ADLockTime, index)) label->SetText(MinutesAndSeconds(remaining));
}

void TQ_SummonUI::CountDown(engine::TimeSpan, int index) {
    // Each kind has one timer. The old one is killed before its entry is replaced, or it could
    // tick on beside the new one.
    EndCountDown(index);
    _countDown[index] = Lumo::TweenTimerTool::TweenTimer(
        kTickSeconds,
        [this, index] {
            // Read from the clock at each tick, so a late tick does not lengthen the cooldown.
            const engine::TimeSpan remaining = Remaining(index);
            ShowRemaining(index, remaining);
            if (remaining.TotalSeconds() <= 0) {
                EndCountDown(index);
                SetShown(At(AdLock, index), false);
            }
        },
        true, kForever);
}

// Does nothing for a kind without a countdown, so callers need not check first.
void TQ_SummonUI::EndCountDown(int index) {
    auto found = _countDown.find(index);
    if (found == _countDown.end()) return;
    found->second.Kill();
    _countDown.erase(found);
}

bool TQ_SummonUI::IsCountingDown(int index) const {
    auto found = _countDown.find(index);
    // An entry in the map is not enough; its timer must still be active.
    return found != _countDown.end() && found->second.IsActive();
}

void TQ_SummonUI::CheckLookAdTips() {
    const TQ_SaveInfo& info = ui::Save();
    for (int t = 0; t < kKinds; ++t) {
        engine::Node* cover = At(AdLock, t);
        const engine::TimeSpan remaining = Remaining(t);
        // A full count lifts the cover even when the saved end time still lies ahead.
        if (info.LookAdCount[static_cast<std::size_t>(t)] == kDailyAdSummons ||
            remaining.TotalSeconds() <= 0) {
            SetShown(cover, false);
            continue;
        }
        SetShown(cover, true);
        ShowRemaining(t, remaining);
        // Resumes from the saved end time, so time spent away from the page counts towards the
        // cooldown.
        CountDown(remaining, t);
    }
    RefreshAdCountUI();
}

// Writes both saved numbers for each kind: the advertisements left against the daily number, and
// the size of the next ad summon.
void TQ_SummonUI::RefreshAdCountUI() {
    const TQ_SaveInfo& info = ui::Save();
    for (int i = 0; i < kKinds; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (auto* left = At(AdCount, i))
            left->SetText(fmt::format("{}/{}", info.LookAdCount[at], kDailyAdSummons));
        if (auto* size = At(AdSummon, i))
            ui::BindText(*size, "SummonCount", {std::to_string(info.AdSummonCount[at])});
    }
}
