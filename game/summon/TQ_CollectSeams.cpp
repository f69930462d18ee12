#include "game/summon/TQ_CollectSeams.h"

#include <memory>
#include <utility>

#include "engine/core/world.h"
#include "framework/manager/GameHost.h"
#include "framework/manager/GameMgrBase.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/LoadPanel.h"
#include "framework/widgets/TipsPanel.h"
#include "game/mgr/TQ_Mgr.h"

TQ_CollectSeams& CollectSeams() {
    return engine::Single<TQ_CollectSeams>();
}

void CollectRewardedAd(std::string scene, std::string position, std::function<void()> succeed) {
    if (CollectSeams().rewardedAd) {
        CollectSeams().rewardedAd(std::move(scene), std::move(position), std::move(succeed));
        return;
    }
    // The framework's own entry, until the game manager derives from it: one answer per request,
    // so a reward is never paid twice.
    using Base = Lumo::GameMgrBase;
    Lumo::ViewMgr::ShowViewPage<Lumo::LoadPanel>(std::string(Base::kAdLoadingKey));
    auto answered = std::make_shared<bool>(false);
    auto success = [answered, succeed = std::move(succeed)] {
        if (std::exchange(*answered, true)) return;
        if (succeed) succeed();
        Lumo::ViewMgr::HideViewPage<Lumo::LoadPanel>();
        TQ_Mgr::Instance().LookVideoSucceed();
    };
    auto failure = [answered](std::string_view toast) {
        if (std::exchange(*answered, true)) return;
        Lumo::ViewMgr::ShowViewPage<Lumo::TipsPanel>(std::string(toast));
        Lumo::ViewMgr::HideViewPage<Lumo::LoadPanel>();
    };
    Lumo::Host().ShowRewardAd(
        scene, position, std::move(success), [failure] { failure(Base::kAdNotReadyKey); },
        [failure] { failure(Base::kAdSkippedKey); });
}
