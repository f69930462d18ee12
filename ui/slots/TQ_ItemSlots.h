#pragma once

// The equipped slots of skills and partners, and how their row is drawn. A slot list holds one
// entry per open slot: a record index, or -1 for an empty slot. Slots only grow, up to a limit, and
// through these rules a record sits in at most one slot.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "ui/items/TQ_ItemCell.h"

namespace engine {
struct Sprite;
}  // namespace engine

struct TQ_PetInfo;
struct TQ_SkillInfo;

namespace TQ_ItemSlots {

constexpr int kEmpty = -1;

// How a skill or a partner is drawn in its cell and card: quality frame, icon, and whether a slot
// holds it. A quality the item table lacks is drawn as the first.
TQ_ItemLook SkillLook(const TQ_SkillInfo& skill);
TQ_ItemLook PetLook(const TQ_PetInfo& pet);
int QualityOf(std::string_view itemId);

// What an equip button did.
enum class Change { Relieved, Placed, NoRoom };

// The first slot holding the record, or -1.
int SlotOf(const std::vector<int>& slots, int index);
int FirstEmpty(const std::vector<int>& slots);
bool AnyEmpty(const std::vector<int>& slots);
// Relieves a placed record from its first slot, or places it in the first empty one.
Change Toggle(std::vector<int>& slots, int index);
// Puts the record in a slot, emptying any other slot that held it so that it sits in one only.
// False for a slot that is not open.
bool Replace(std::vector<int>& slots, int slot, int index);
// One more empty slot while fewer than `most` are open; whether one was added.
bool AddSlot(std::vector<int>& slots, int most);

// How the row of one kind looks: the icon and frame of a record, the frame of an empty or locked
// position.
struct Look {
    std::function<const engine::Sprite*(int index)> icon;
    std::function<const engine::Sprite*(int index)> frame;
    const engine::Sprite* bareFrame = nullptr;
    const engine::Sprite* add = nullptr;
    const engine::Sprite* lock = nullptr;
};

// Draws every slot position: open and empty shows "Add" and its red dot, filled shows the record,
// past the open slots shows the lock.
void Draw(const std::vector<int>& slots, const Look& look,
          const std::vector<engine::Ref<engine::Image>>& icons,
          const std::vector<engine::Ref<engine::Image>>& frames,
          const std::vector<engine::Ref<engine::Node>>& redDots);
// Shows the replace row with one button per open slot.
void ShowReplaceRow(engine::Node* row, const std::vector<engine::Ref<engine::Button>>& buttons,
                    int openSlots);

}  // namespace TQ_ItemSlots
