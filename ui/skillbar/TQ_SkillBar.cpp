/*
 * Turns the saved slot list into buttons and runs each cast as a chain of timers. BindSlot decides
 * what a click does; clicks on filled slots and auto-cast both go through SkillListener to Cast,
 * which starts the skill and a lifetime timer that leads to StartCooldown. The button's
 * interactable flag is the busy state that Cast checks. Skills, _slots and SkillIndex share one
 * index, and PoolAwake must set _info and _slots before the slots are bound. RefreshSkill breaks
 * the chain and resets the slots.
 */
#include "ui/skillbar/TQ_SkillBar.h"

#include <algorithm>
#include <any>
#include <string>

#include <fmt/format.h>

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/level/TQ_LevelPages.h"
#include "battle/skills/TQ_SkillBase.h"
#include "engine/assets/assets.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/render_tweens.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/TipsPanel.h"
#include "framework/widgets/TweenTimerTool.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/unlock/TQ_UnlockCtr.h"
#include "ui/skillbar/TQ_SkillBarLinks.h"

namespace {

// An empty or locked slot sits in a dark inset; a skill in the frame of its quality.
constexpr std::string_view kSlotFrame = "Panel_Inset";
constexpr int kLowestQuality = 1, kHighestQuality = 7;

int SkillQuality(const TQ_SkillInfo& skill) {
    const auto& items = battle::Tables().itemConfigDatas;
    auto item = items.find(skill.ID);
    // An item missing from the table counts as quality 1, and a table value of 9 is drawn as 7, so
    // the frame lookup gets a number from 1 to 7.
    int quality = item == items.end() ? kLowestQuality : item->second.quality;
    return std::clamp(quality, kLowestQuality, kHighestQuality);
}

// A missing child gives an empty Ref instead of an error, so users of cd and icon test them first.
template <class T>
engine::Ref<T> Part(const engine::Button& slot, std::string_view name) {
    engine::Node* node = slot.GetNode().Find(name);
    return node ? engine::Ref<T>(node->Get<T>()) : engine::Ref<T>();
}

void SetIcon(engine::Image* icon, const engine::Sprite* sprite) {
    if (!icon) return;
    icon->SetSprite(sprite);
    icon->SetNativeSize();
}

}  // namespace

TQ_SkillBar* TQ_SkillBar::Find() {
    const std::string_view key = engine::TypeNameOf<TQ_SkillBar>();
    if (!Lumo::PoolMgr::PoolIsCreate(key)) return nullptr;
    return dynamic_cast<TQ_SkillBar*>(Lumo::PoolMgr::Find(key));
}

void TQ_SkillBar::PoolAwake() {
    _info = TQ_Mgr::Instance().Info.get();
    FindSkillParts();
    // The callback is stored outside the bar and may outlive it, so it holds a Ref and checks it
    // on each call instead of capturing this.
    engine::Ref<TQ_SkillBar> self = this;
    battle::Pages().RefreshSkill = [self](float time) {
        if (TQ_SkillBar* bar = self.Get()) bar->RefreshSkill(time);
    };
    RefreshSkillUI();
}

void TQ_SkillBar::FindSkillParts() {
    _slots.clear();
    for (const auto& button : Skills) {
        // An entry is added even for a missing button; skipping it would shift the later slots
        // away from their saved indices.
        Slot& slot = _slots.emplace_back();
        slot.button = button;
        if (!button) continue;
        slot.frame = button->GetNode().Get<engine::Image>();
        slot.cd = Part<engine::Image>(*button, "cd");
        slot.icon = Part<engine::Image>(*button, "icon");
        slot.mask = button->GetNode().Find("mask");
        if (slot.cd) slot.cd->SetFillAmount(0);
        if (slot.mask) slot.mask->SetActive(false);
    }
    if (AutoSkill) {
        AutoSkill->onClick.AddListener([this] {
            _info->IsAutoSkill = !_info->IsAutoSkill;
            RefreshAutoSkill();
        });
    }
}

int TQ_SkillBar::Entry(int index) const {
    if (!_info || index < 0 || index >= static_cast<int>(_info->SkillIndex.size())) return kEmptySlot;
    return _info->SkillIndex[static_cast<std::size_t>(index)];
}

bool TQ_SkillBar::IsOpen(int index) const {
    return _info && index >= 0 && index < static_cast<int>(_info->SkillIndex.size());
}

void TQ_SkillBar::RefreshSkillUI() {
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) BindSlot(i);
    RefreshAutoSkill();
}

void TQ_SkillBar::BindSlot(int index) {
    Slot& slot = _slots[static_cast<std::size_t>(index)];
    engine::Button* button = slot.button.Get();
    if (!button) return;
    // Rebinding happens again and again on the same button. Without this, a slot that went from
    // empty to equipped would both open the skill page and cast.
    button->onClick.RemoveAllListeners();
    const int entry = Entry(index);
    // An entry past the skill list is treated like an empty slot, which keeps the SkillInfos
    // lookup in range.
    const bool equipped = entry >= 0 && entry < static_cast<int>(_info->SkillInfos.size());
    if (slot.frame) {
        slot.frame->SetSprite(equipped ? TQ_SpriteCtr::QualityBg(SkillQuality(_info->SkillInfos[entry]))
                                       : TQ_SpriteCtr::GetSpr(kSlotFrame));
    }
    // Locked is tested before empty, because Entry returns kEmptySlot for both.
    if (!IsOpen(index)) {
        SetIcon(slot.icon.Get(), TQ_SpriteCtr::GetSpr("Lock"));
        button->onClick.AddListener([index] {
            // The hint is built at the click, so it reflects the unlock state of that moment.
            const std::string hint =
                TQ_Mgr::Instance().UnlockCtr().GetUnlockDesc(TQ_ConstInfo::SkillPos, index);
            Lumo::ViewMgr::ShowViewPage<Lumo::TipsPanel>(std::any(hint));
        });
    } else if (!equipped) {
        SetIcon(slot.icon.Get(), TQ_SpriteCtr::GetSpr("Add"));
        button->onClick.AddListener([] { CallPage(engine::Single<TQ_SkillBarLinks>().OpenSkillPage); });
    } else {
        SetIcon(slot.icon.Get(), TQ_SpriteCtr::SkillIcons(entry));
        button->onClick.AddListener([this, index] { SkillListener(index, 0); });
    }
}

void TQ_SkillBar::RefreshAutoSkill() {
    const bool on = _info && _info->IsAutoSkill;
    if (AutoSkillText)
        Lumo::LanguageMgr::SetLanguage(*AutoSkillText, on ? "AutoSkillOpen" : "AutoSkillClose");
    if (engine::Image* image = AutoSkill ? AutoSkill->GetNode().Get<engine::Image>() : nullptr) {
        image->SetSprite(TQ_SpriteCtr::GetSpr(on ? "skill_Auto2" : "skill_Auto1"));
    }
    if (!on) return;
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        // Busy slots are asked too; Cast turns them away by their interactable flag.
        if (Entry(i) != kEmptySlot) SkillListener(i, 0);
    }
}

// Just the slot index travels with the timer. Cast looks up the skill when the delay ends, so a
// slot changed in the meantime casts its new skill.
void TQ_SkillBar::SkillListener(int index, float delay) {
    engine::Ref<TQ_SkillBar> self = this;
    Lumo::TweenTimerTool::TweenTimer(
        delay,
        [self, index] {
            if (TQ_SkillBar* bar = self.Get()) bar->Cast(index);
        },
        false, 1);
}

void TQ_SkillBar::Cast(int index) {
    if (index < 0 || index >= static_cast<int>(_slots.size())) return;
    Slot& slot = _slots[static_cast<std::size_t>(index)];
    const int entry = Entry(index);
    if (!slot.button || !slot.button->IsInteractable()) return;
    if (entry < 0 || entry >= static_cast<int>(_info->SkillInfos.size())) return;
    // The cooldown is the one of the skill that was cast, whatever the slot holds when it ends.
    const TQ_SkillInfo& record = _info->SkillInfos[static_cast<std::size_t>(entry)];
    const SkillDataConfigData* row = TQ_SkillBase::LevelRow(record.GroupID, record.Level);
    const float cooldown = row ? row->CoolDown : 0;
    const float lifetime = CreateSkill(record);
    // Nothing was cast, so the slot stays ready and no cooldown starts.
    if (lifetime < 0) return;
    slot.button->SetInteractable(false);
    if (slot.mask) slot.mask->SetActive(true);
    // The callback has to find its own timer in _seq, but the handle exists only once TweenTimer
    // has returned. The shared holder is captured empty and filled by the assignment.
    auto timer = std::make_shared<engine::Tween>();
    engine::Ref<TQ_SkillBar> self = this;
    *timer = Lumo::TweenTimerTool::TweenTimer(
        lifetime,
        [self, index, cooldown, timer] {
            TQ_SkillBar* bar = self.Get();
            if (!bar) return;
            std::erase_if(bar->_seq, [&](const engine::Tween& t) { return t.Handle() == timer->Handle(); });
            // The cooldown factor is read when the lifetime ends, not at the cast. A skill with a
            // 3 s lifetime, an 8 s cooldown and a factor of 0.75 keeps its button busy for 3 + 6 =
            // 9 s.
            bar->StartCooldown(index, cooldown * TQ_CalculateInfo::CalculateSkillCDProp());
        },
        false, 1);
    // Kept so that RefreshSkill can stop the timer before it starts a cooldown.
    if (*timer) _seq.push_back(*timer);
}

void TQ_SkillBar::StartCooldown(int index, float seconds) {
    Slot& slot = _slots[static_cast<std::size_t>(index)];
    if (slot.mask) slot.mask->SetActive(false);
    engine::Ref<TQ_SkillBar> self = this;
    auto ready = [self, index] {
        TQ_SkillBar* bar = self.Get();
        if (!bar) return;
        // The button must be ready before the auto-cast below, or Cast would refuse the slot.
        if (engine::Button* button = bar->_slots[static_cast<std::size_t>(index)].button.Get())
            button->SetInteractable(true);
        if (bar->_info->IsAutoSkill) bar->SkillListener(index, 0);
    };
    if (!slot.cd) {
        Lumo::TweenTimerTool::TweenTimer(seconds, ready, false, 1);
        return;
    }
    slot.cd->SetFillAmount(1);
    // Linear easing makes the fill show the share of time left: 1.5 s into a 6 s cooldown it
    // stands at 0.75.
    engine::tween::FillAmount(*slot.cd, 0, seconds).SetEase(engine::Ease::Linear).OnComplete(ready);
}

float TQ_SkillBar::CreateSkill(const TQ_SkillInfo& info) {
    TQ_PlayerBase* hero = battle::Level().Player();
    if (!hero || info.Index < 0 || info.Index >= static_cast<int>(_info->SkillInfos.size())) return -1;
    // The pool key comes from the skill's index, and the object is placed under the hero's node.
    // An object of another type is sent back to its pool, so a failed cast leaves nothing under
    // the hero.
    Lumo::PoolBase* taken =
        Lumo::PoolMgr::GetPoolPre(TQ_SkillBase::PoolKey(info.Index), &hero->GetNode(), true);
    auto* skill = dynamic_cast<TQ_SkillBase*>(taken);
    if (!skill) {
        if (taken) taken->EnqueueSelf();
        return -1;
    }
    skill->GetNode().SetLocalPosition({0, 0, 0});
    skill->Info = _info->SkillInfos[static_cast<std::size_t>(info.Index)];
    // The position, the record and the entry in _skills are all set before Init, so Init starts
    // from complete data and RemoveSkill can already find the object.
    _skills.emplace_back(skill);
    skill->Init();
    return skill->GetTargetTime();
}

void TQ_SkillBar::RemoveSkill(TQ_SkillBase& skill) {
    std::erase(_skills, engine::Ref<TQ_SkillBase>(&skill));
}

void TQ_SkillBar::RefreshSkill(float time) {
    while (!_skills.empty()) {
        engine::Ref<TQ_SkillBase> last = _skills.back();
        if (TQ_SkillBase* skill = last.Get()) skill->EnqueueSelf();
        // EnqueueSelf may lead to RemoveSkill, which erases this entry itself. Popping blindly
        // would then drop the next skill without taking it back; comparing with the saved Ref
        // removes exactly one entry per pass, so the loop ends.
        if (!_skills.empty() && _skills.back() == last) _skills.pop_back();
    }
    while (!_seq.empty()) {
        // A lifetime timer left running would later start a cooldown on a slot that is made ready
        // below.
        _seq.back().Kill(false);
        _seq.pop_back();
    }
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        Slot& slot = _slots[static_cast<std::size_t>(i)];
        if (slot.cd) {
            // The running fill tween goes first, or it would overwrite the zero and later report a
            // cooldown that no longer applies.
            engine::tween::KillTweensOf(*slot.cd);
            slot.cd->SetFillAmount(0);
        }
        // Every slot is made ready, an emptied one too: its cast was taken back with the others.
        if (slot.button) slot.button->SetInteractable(true);
        if (slot.mask) slot.mask->SetActive(false);
        // Comes after the slot is made ready, because Cast refuses a button that is not
        // interactable.
        if (_info->IsAutoSkill && Entry(i) != kEmptySlot) SkillListener(i, time);
    }
}

ENGINE_COMPONENT(TQ_SkillBar);
