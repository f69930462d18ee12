#pragma once

// What summoning and the item pages ask of pages that other features build: the skill and partner
// detail popups, the dungeon page's reward list, the hero page's equipment slots and the rewarded
// advertisement of the game manager. Each is filled in by the code that answers it; an empty one is
// skipped, so summoning runs the same without them. One per world: engine::Single<TQ_CollectSeams>().

#include <functional>
#include <string>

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
    // Lumo::GameMgr::LookSucceedVideo, once the game manager is the framework's: `succeed` runs only
    // when the advertisement paid out. Until it is filled, CollectRewardedAd asks the framework's
    // host itself.
    std::function<void(std::string scene, std::string position, std::function<void()> succeed)> rewardedAd;
};

TQ_CollectSeams& CollectSeams();

// Calls a seam when it is filled in.
template <class Signature, class... Args>
void CallCollectSeam(const std::function<Signature>& seam, Args&&... args) {
    if (seam) seam(std::forward<Args>(args)...);
}

// A rewarded advertisement for a summon: the loading overlay shows while it is asked for, `succeed`
// and then the manager's advertisement count run when it paid out, and a toast says why otherwise.
void CollectRewardedAd(std::string scene, std::string position, std::function<void()> succeed);
