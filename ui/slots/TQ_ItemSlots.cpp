/*
 * Keeps equipped skills and partners as vectors of record indices and turns such a vector into a
 * row of icons. SlotOf is the search the rest builds on: looking for a record tells whether it is
 * equipped, and looking for the empty marker finds a free slot. Toggle, Replace and AddSlot edit
 * the caller's vector in place and draw nothing, so a change shows on the row only once Draw runs
 * again.
 */
#include "ui/slots/TQ_ItemSlots.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "ui/links/UiCalls.h"
#include "ui/slots/PageCalls.h"

namespace TQ_ItemSlots {

int QualityOf(std::string_view itemId) {
    // Raises anything below 1 to 1, so a quality of 0 still gets the first frame.
    return std::max(1, TQ_ItemGrowth::Quality(itemId));
}

TQ_ItemLook SkillLook(const TQ_SkillInfo& skill) {
    const int quality = QualityOf(skill.ID);
    return {.level = skill.Level,
            .chip = skill.Chip,
            .quality = quality,
            .frame = TQ_SpriteCtr::QualityBg(quality),
            .icon = TQ_SpriteCtr::SkillIcons(skill.Index),
            .equipped = SlotOf(ui::Save().SkillIndex, skill.Index) >= 0};
}

TQ_ItemLook PetLook(const TQ_PetInfo& pet) {
    const int quality = QualityOf(pet.ID);
    return {.level = pet.Level,
            .chip = pet.Chip,
            .quality = quality,
            .frame = TQ_SpriteCtr::QualityBg(quality),
            .icon = TQ_SpriteCtr::PetIcons(pet.Index),
            .equipped = SlotOf(ui::Save().PetIndex, pet.Index) >= 0};
}

int SlotOf(const std::vector<int>& slots, int index) {
    auto found = std::find(slots.begin(), slots.end(), index);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

int FirstEmpty(const std::vector<int>& slots) {
    // The empty marker is an ordinary entry value, so the same search finds it: {4, -1, -1} gives
    // 1.
    return SlotOf(slots, kEmpty);
}

bool AnyEmpty(const std::vector<int>& slots) {
    return FirstEmpty(slots) >= 0;
}

Change Toggle(std::vector<int>& slots, int index) {
    // The record is looked up before a free slot, so a second call undoes the first: {7, -1} with
    // 3 becomes {7, 3}, then {7, -1} again.
    if (const int placed = SlotOf(slots, index); placed >= 0) {
        slots[placed] = kEmpty;
        return Change::Relieved;
    }
    const int empty = FirstEmpty(slots);
    if (empty < 0) return Change::NoRoom;
    slots[empty] = index;
    return Change::Placed;
}

bool Replace(std::vector<int>& slots, int slot, int index) {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return false;
    // Clearing comes before the write, or the new entry would be wiped too. In {5, 8}, putting 8
    // in slot 0 gives {8, -1}: the 5 is dropped, not swapped.
    for (int& entry : slots) {
        if (entry == index) entry = kEmpty;
    }
    slots[slot] = index;
    return true;
}

bool AddSlot(std::vector<int>& slots, int most) {
    if (static_cast<int>(slots.size()) >= most) return false;
    slots.push_back(kEmpty);
    return true;
}

void Draw(const std::vector<int>& slots, const Look& look,
          const std::vector<engine::Ref<engine::Image>>& icons,
          const std::vector<engine::Ref<engine::Image>>& frames,
          const std::vector<engine::Ref<engine::Node>>& redDots) {
    // The icon list sets how many positions are drawn; the frame and red dot lists may be shorter.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const bool open = i < slots.size();
        // A locked position has no entry to read, so it borrows kEmpty, and the open flag tells
        // the two apart below.
        const int entry = open ? slots[i] : kEmpty;
        const engine::Sprite* icon = !open ? look.lock : entry == kEmpty ? look.add : look.icon(entry);
        const engine::Sprite* frame = open && entry != kEmpty ? look.frame(entry) : look.bareFrame;
        if (i < redDots.size()) page::SetShown(redDots[i].Get(), open && entry == kEmpty);
        if (i < frames.size() && frames[i]) frames[i]->SetSprite(frame);
        if (icons[i]) ui::SetSpriteNative(*icons[i], icon);
    }
}

void ShowReplaceRow(engine::Node* row, const std::vector<engine::Ref<engine::Button>>& buttons,
                    int openSlots) {
    page::SetShown(row, true);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // With 3 open slots, buttons 0 to 2 show and later ones are hidden.
        if (buttons[i]) buttons[i]->GetNode().SetActive(static_cast<int>(i) < openSlots);
    }
}

}  // namespace TQ_ItemSlots
