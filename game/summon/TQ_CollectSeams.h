#pragma once

// What summoning and the item pages ask of pages that other features build: the skill and partner
// detail popups, the dungeon page's reward list and the hero page's equipment slots. Each is filled in by the
// code that answers it; an empty one is skipped, so summoning runs the same without them. One per world:
// engine::Single<TQ_CollectSeams>().

#include <functional>

namespace engine {
struct Sprite;
}

struct TQ_CollectSeams {
    using ItemCall = std::function<void(int index)>;

    // TQ_SkillInfoUI and TQ_PetInfoUI shown with the record at `index`.
    std::function<void(int index)> showSkillInfo;
    std::function<void(int index)> showPetInfo;
    // TQ_OtherUI::CreateRewardItem: one cell of a dungeon's chip reward.
    std::function<void(int index, const engine::Sprite* qualityBg, const engine::Sprite* icon, int count,
                       ItemCall call)>
        addDungeonReward;
    // TQ_InfoUI::RefreshUI(true): the hero page's weapon and armour slots.
    std::function<void()> refreshHeroInfo;
};

TQ_CollectSeams& CollectSeams();

// Calls a seam when it is filled in.
template <class Signature, class... Args>
void CallCollectSeam(const std::function<Signature>& seam, Args&&... args) {
    if (seam) seam(std::forward<Args>(args)...);
}
