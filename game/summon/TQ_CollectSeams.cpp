#include "game/summon/TQ_CollectSeams.h"

#include <utility>

#include "engine/core/world.h"
#include "game/mgr/TQ_Mgr.h"

TQ_CollectSeams& CollectSeams() {
    return engine::Single<TQ_CollectSeams>();
}

void CollectRewardedAd(std::string scene, std::string position, std::function<void()> succeed) {
    if (CollectSeams().rewardedAd) {
        CollectSeams().rewardedAd(std::move(scene), std::move(position), std::move(succeed));
        return;
    }
    // The game manager is the framework's: its entry shows the loading overlay, pays once and counts
    // the advertisement.
    TQ_Mgr::Instance().LookSucceedVideo(std::move(scene), std::move(position), std::move(succeed));
}
