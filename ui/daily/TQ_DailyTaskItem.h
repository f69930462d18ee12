#pragma once
// One row of the daily task page: the task's text, its progress bar, the gems it pays and the claim
// button (or, for a task marked so in the task table, the button that pays for a watched
// advertisement). The seven-day event's row derives from it and reads its progress elsewhere.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"
#include "game/task/TQ_TaskCtr.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
struct TaskConfigData;

class TQ_DailyTaskItem : public Lumo::PoolBase {
public:
    engine::Ref<engine::Node> Finish, End;
    engine::Ref<engine::Text> DailyDes, GemCount;
    engine::Ref<engine::Image> Progress;
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::Button> ClaimBtn;
    engine::Ref<engine::Text> Claim;
    engine::Ref<engine::Button> AdBtn;
    engine::Ref<engine::Text> AdClaim;
    int Index = 0;

    void PoolAwake() override;
    // Takes the task's row by Index, shows the button it is paid by and its gems, then draws it.
    virtual void Init();
    // Which counter the row reads.
    virtual void CheckType();
    // Whether the task was claimed today.
    virtual bool IsEnd();
    // Redraws the bar; whether it is full. The buttons answer only while it is.
    virtual bool ChangeUI();

    // The gems the task pays.
    std::string Gems() const;
    // Whether the task can be paid now: full and not yet claimed.
    bool CanClaim();
    const TaskConfigData* Task() const { return _taskConfigData; }

    BOOST_DESCRIBE_CLASS(TQ_DailyTaskItem, (Lumo::PoolBase),
                         (Finish, End, DailyDes, GemCount, Progress, ProgressText, ClaimBtn, Claim, AdBtn,
                          AdClaim, Index),
                         (), ())

protected:
    // Draws `value` of the target: bar, figures and the reached mark; the buttons follow the bar.
    bool DrawProgress(int value);
    void SetButtons(bool full);

    DailyTaskType _type = DailyTaskType::kill_enemy_count;
    const TaskConfigData* _taskConfigData = nullptr;
    bool _full = false;
};
