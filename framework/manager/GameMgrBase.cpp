/*
 * Runs the boot as a queue of named steps and carries services that a manager offers beside it.
 * Start fills the queue and launches WaitForTime, which runs a step, reports progress and waits; a
 * step fails by returning false or by calling StopBoot, and FailBoot then ends the sequence.
 * Advertisement requests go to Host() and come back through callbacks that may outlive the
 * manager. The keyed listeners work independently of the boot.
 */
#include "framework/manager/GameMgrBase.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/frame_settings.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "framework/data/LoadDataMgr.h"
#include "framework/feedback/CoinChipAnim.h"
#include "framework/language/LanguageMgr.h"
#include "framework/manager/GameHost.h"
#include "framework/pool/PoolMgr.h"
#include "framework/save/SaveInfo.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/LoadPanel.h"
#include "framework/widgets/TipsPanel.h"

namespace Lumo {

namespace {

void HideAdOverlay() {
    ViewMgr::HideViewPage<LoadPanel>();
}

void ShowToast(std::string_view key) {
    ViewMgr::ShowViewPage<TipsPanel>(std::string(key));
}

// The advertisement service promises one answer per request; a second one is ignored all the same, so
// that a reward can never be paid twice.
struct AdAnswer {
    bool given = false;
    // True for the first caller only: exchange returns the old value, false at first and true from
    // then on.
    bool Take() { return !std::exchange(given, true); }
};

}  // namespace

// The wrapper always returns true, so a queued action can fail the boot only through StopBoot.
// Actions queued before Start go ahead of the steps that Start adds.
void GameMgrBase::SetLoadCallBack(std::function<void()> callBack) {
    _callBack.push_back({"a queued step", [callBack = std::move(callBack)] {
                             if (callBack) callBack();
                             return true;
                         }});
}

void GameMgrBase::SetLoadUI(bool) {}

void GameMgrBase::SetProgres(float) {}

void GameMgrBase::Start() {
    engine::Single<engine::EventSystem>();
    if (TakeFirstStart()) {
        ApplyFrameSettings();
        QueueFirstStartSteps();
    }
    _callBack.push_back({"LoadGame", [this] {
                             LoadGame();
                             return true;
                         }});
    StartRoutine(WaitForTime());
    SetLoadUI(true);
}

void GameMgrBase::ApplyFrameSettings() {
    auto& settings = engine::Single<engine::FrameSettings>();
    settings.vSyncCount = 0;
    settings.targetFrameRate = kFramesPerSecond;
    settings.neverSleep = true;
}

// The order matters: the pool templates and the localisation table come after the data tables, and
// SetLocalizeDatas reads one of those.
void GameMgrBase::QueueFirstStartSteps() {
    _callBack.push_back({"LoadInfo", [this] {
                             LoadInfo();
                             return true;
                         }});
    _callBack.push_back({"the data tables", [] { return LoadDataMgr::LoadData(); }});
    _callBack.push_back({"the pool templates", [] { return PoolMgr::ReadPoolPre(); }});
    _callBack.push_back({"the localisation table", [] { return LanguageMgr::SetLocalizeDatas(); }});
}

engine::Routine GameMgrBase::WaitForTime() {
    _progress = 0;
    // Counted once, so the progress has a fixed divisor: five steps report 0.2, 0.4 and so on up
    // to 1.
    const std::size_t count = _callBack.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, so that a step that adds to the queue against the rules cannot pull this one away.
        const BootStep step = _callBack[i];
        if (step.run) {
            // Cleared before each step, so that a reason found afterwards fails the step even when
            // it returned true, as the LoadInfo and LoadGame wrappers do.
            stopReason_.clear();
            const bool done = step.run();
            if (!done || !stopReason_.empty()) {
                FailBoot(step.name);
                co_return;
            }
        }
        _progress += 1;
        SetProgres(_progress / static_cast<float>(count));
        co_await engine::Wait{kStepSeconds};
    }
    ViewMgr::ShowViewPage<TipsPanel>();
    co_await engine::Wait{kStepSeconds};
    // Set before the loading page is hidden, so that an override of SetLoadUI already sees
    // BootFinished() as true.
    bootFinished_ = true;
    SetLoadUI(false);
}

void GameMgrBase::StopBoot(std::string reason) {
    // An empty reason would look like no failure to WaitForTime, hence the substitute text. The
    // step itself is not interrupted and runs to its end.
    stopReason_ = reason.empty() ? std::string("no reason given") : std::move(reason);
}

void GameMgrBase::FailBoot(const std::string& step) {
    bootStopped_ = true;
    // The step names are written to fit this sentence: "the data tables" gives "The game could not
    // start: the data tables did not load."
    const std::string message =
        stopReason_.empty()
            ? fmt::format("The game could not start: {} did not load.", step)
            : fmt::format("The game could not start: {} did not load ({}).", step, stopReason_);
    engine::LogError(message);
    // Saving is blocked before BootFailed runs, so whatever an override does there comes after the
    // block.
    SaveInfo::BlockSaving(message);
    BootFailed(message);
}

void GameMgrBase::BootFailed(const std::string& message) {
    // A boot that stopped before the pool templates were read may have no overlay to show; the
    // console then has the only message.
    if (PoolMgr::Find(engine::TypeNameOf<LoadPanel>())) ViewMgr::ShowViewPage<LoadPanel>(message);
}

void GameMgrBase::LookSucceedVideo(std::string scenes, std::string position, std::function<void()> succeed) {
    LookVideo(std::move(scenes), std::move(position), [succeed = std::move(succeed)](bool paid) {
        if (paid && succeed) succeed();
    });
}

void GameMgrBase::LookVideo(std::string scenes, std::string position, std::function<void(bool)> del) {
    // The overlay goes up before the request, because a host may answer inside the call and the
    // answer takes it down again.
    ViewMgr::ShowViewPage<LoadPanel>(std::string(kAdLoadingKey));
    // Success and failure share this one flag, so whichever comes first shuts out the other as
    // well.
    auto answer = std::make_shared<AdAnswer>();
    auto result = std::make_shared<std::function<void(bool)>>(std::move(del));
    // The answer can come after the manager has gone; the caller's action still runs then, and
    // only LookVideoSucceed is left out.
    engine::Ref<GameMgrBase> self(this);
    auto success = [answer, result, self] {
        if (!answer->Take()) return;
        if (*result) (*result)(true);
        HideAdOverlay();
        if (self) self->LookVideoSucceed();
    };
    auto failure = [answer, result](std::string_view toast) {
        if (!answer->Take()) return;
        if (*result) (*result)(false);
        ShowToast(toast);
        HideAdOverlay();
    };
    Host().ShowRewardAd(
        scenes, position, std::move(success), [failure] { failure(kAdNotReadyKey); },
        [failure] { failure(kAdSkippedKey); });
}

void GameMgrBase::PlayChipPs(std::string_view chipName, engine::Vec3 origin, engine::Vec3 pos,
                             engine::Node* parent, std::function<void()> del, float time) {
    // A missing chip, or a pooled object of another type, ends the call here without running
    // `del`.
    auto* chip = dynamic_cast<CoinChipAnim*>(PoolMgr::GetPoolPre(chipName, parent, true));
    if (!chip) return;
    chip->GetNode().SetLocalPosition(origin);
    chip->GetNode().SetLocalScale(1.0);
    chip->Move(pos, std::move(del), time);
}

void GameMgrBase::PlayChipPs(std::string_view chipName, engine::Vec3 origin, engine::Vec3 pos,
                             engine::Node* parent) {
    for (int i = 0; i < kChipBurst; ++i)
        PlayChipPs(chipName, origin, pos, parent, nullptr, kChipBurstSeconds);
}

engine::ListenerHandle GameMgrBase::AddDelBese(const std::string& key, std::function<void(float&)> del) {
    // The first listener of a key creates its chain. Removing and invoking use find instead, so
    // that they do not leave empty chains behind for unknown keys.
    return DelBaseDic2[key].AddListener(std::move(del));
}

void GameMgrBase::RemoveDelBese(std::string_view key, engine::ListenerHandle del) {
    auto found = DelBaseDic2.find(key);
    if (found != DelBaseDic2.end()) found->second.RemoveListener(del);
}

// The value is passed by reference along the chain, so each listener works on the result of the
// one before: 10 with a doubling listener and then one that adds 5 ends as 25. Without listeners
// it stays unchanged.
void GameMgrBase::SetDelBase(std::string_view key, float& value) {
    auto found = DelBaseDic2.find(key);
    if (found != DelBaseDic2.end() && found->second.ListenerCount() > 0) found->second.Invoke(value);
}

}  // namespace Lumo
