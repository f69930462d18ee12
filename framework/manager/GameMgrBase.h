#pragma once
// What every game manager shares, whatever its class: the boot queue with its progress report, the
// one entry for rewarded advertisements, coin chips and keyed float listeners. GameMgr<T> adds the
// one instance per class; the game's manager derives from that.
//
// Boot: the first manager start of a world turns vertical sync off, asks for 300 frames a second,
// keeps the screen awake, and queues LoadInfo, the data tables, the pool templates and the
// localisation table; every start queues LoadGame. The steps run one after another, 0.2 s of game
// time apart, each reporting done steps / all steps to SetProgres; the first runs inside the start,
// before SetLoadUI(true). After the last, the toast host page is made, and 0.2 s later
// SetLoadUI(false). A step that fails stops the boot with a console error and BootFailed, and from
// then on no saved record is written over the player's.
#include <boost/describe.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/event.h"

namespace engine {
class Node;
}

namespace Lumo {

class GameMgrBase : public engine::Component {
public:
    static constexpr double kStepSeconds = 0.2;
    static constexpr int kFramesPerSecond = 300;
    static constexpr int kChipBurst = 15;
    static constexpr float kChipBurstSeconds = 1;
    // Localisation keys of the advertisement entry.
    static constexpr std::string_view kAdLoadingKey = "Show Ad...";
    static constexpr std::string_view kAdNotReadyKey = "Ad is not ready yet, please try again later.";
    static constexpr std::string_view kAdSkippedKey = "Skip ads, lose rewards.";

    // Appends an action to the boot queue; steps must not add to it while the boot runs.
    void SetLoadCallBack(std::function<void()> callBack);

    // Shows (true) or hides (false) the loading page; nothing by default.
    virtual void SetLoadUI(bool isShow);
    // Reports the load progress, 0 to 1; nothing by default.
    virtual void SetProgres(float value);
    // The first boot step: must not need the data tables, the templates or the localisation table.
    virtual void LoadInfo() = 0;
    // The last boot step.
    virtual void LoadGame() = 0;

    // Asks for a rewarded advertisement; `del(true)` when it paid out, `del(false)` when not.
    void LookVideo(std::string scenes, std::string position, std::function<void(bool)> del);
    // Asks for a rewarded advertisement and runs `succeed`, then LookVideoSucceed, only when it paid
    // out; otherwise a toast says why. The loading overlay shows until the request ends.
    void LookSucceedVideo(std::string scenes, std::string position, std::function<void()> succeed);

    // Flies one pooled chip of key `chipName` from `origin` (local, under `parent`) to `pos`.
    void PlayChipPs(std::string_view chipName, engine::Vec3 origin, engine::Vec3 pos, engine::Node* parent,
                    std::function<void()> del, float time);
    // Flies 15 at once, each taking about a second.
    void PlayChipPs(std::string_view chipName, engine::Vec3 origin, engine::Vec3 pos, engine::Node* parent);

    // Keyed float listeners: a chain per key, run in the order added.
    engine::ListenerHandle AddDelBese(const std::string& key, std::function<void(float&)> del);
    void RemoveDelBese(std::string_view key, engine::ListenerHandle del);
    void SetDelBase(std::string_view key, float& value);

    bool BootFinished() const { return bootFinished_; }
    bool BootStopped() const { return bootStopped_; }

    BOOST_DESCRIBE_CLASS(GameMgrBase, (), (), (), ())

protected:
    // After every rewarded advertisement that paid out.
    virtual void LookVideoSucceed() = 0;
    // Stops the boot from inside a step, with the reason the player and the console are given.
    void StopBoot(std::string reason);
    // After a stopped boot; shows the loading overlay with the message by default.
    virtual void BootFailed(const std::string& message);

    // The boot sequence.
    void Start() override;
    // Whether this is the first manager start of its class in the world; marks it so.
    virtual bool TakeFirstStart() = 0;
    engine::Routine WaitForTime();

private:
    struct BootStep {
        std::string name;
        std::function<bool()> run;
    };
    void QueueFirstStartSteps();
    void ApplyFrameSettings();
    void FailBoot(const std::string& step);

    std::vector<BootStep> _callBack;
    float _progress = 0;
    std::map<std::string, engine::Event<float&>, std::less<>> DelBaseDic2;
    std::string stopReason_;
    bool bootFinished_ = false;
    bool bootStopped_ = false;
};

}  // namespace Lumo
