#pragma once
// The main-task bar on the battle screen: the current task's name, its description with progress,
// its reward, and the claim button, lit up when the task is done.
#include <boost/describe.hpp>

#include <string>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class TQ_TaskUI : public Lumo::ViewPage {
public:
    static constexpr int kFirstMainTask = 51010000;
    static constexpr int kGemItem = 11011001;
    static constexpr int kFirstKeyItem = 11021001;
    static constexpr int kKeyItems = 3;
    static constexpr std::string_view kClaimSound = "Zibbet_Misile_Merge";

    engine::Ref<engine::Button> TaskBtn;
    engine::Ref<engine::Text> TaskName, TaskDes, TaskReward;
    engine::Ref<engine::Image> TaskRewardIcon;
    // Where the reward's gems start their flight.
    engine::Ref<engine::Node> GemPos;
    engine::Ref<engine::Node> Light;
    // The tutorial drives the bar.
    bool IsGuide = false;

    // Redraws the current task, with `value` (the progress, or nothing) after its description.
    void RefreshUI(const std::string& value);
    // Enables the claim while the task is done; the bar lights up yellow.
    void SetTaskBtn(bool b);
    // After the last task: the bar says so, and has nothing to claim.
    void ShowAllDone();

    void PoolAwake() override;
    // A description written in another language is written again in the one shown now.
    void Update() override;

    BOOST_DESCRIBE_CLASS(TQ_TaskUI, (Lumo::ViewPage),
                         (TaskBtn, TaskName, TaskDes, TaskReward, TaskRewardIcon, GemPos, Light, IsGuide), (),
                         ())

private:
    void Claim();
    void ShowRewardIcon(int item);

    // What RefreshUI last drew, and in which language; -1 while no task is drawn.
    std::string _progress;
    int _language = -1;
};
