#pragma once
// The seven-day event: seventy tasks, ten a day, each paying gems once, and seven milestone prizes
// for the number of tasks claimed (gems, or boxes of summons). A day's tab opens when the event
// reaches it; a task of an earlier day keeps counting and stays claimable on later days.
#include <boost/describe.hpp>

#include <map>
#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
class Toggle;
}  // namespace engine
class TQ_DailyTask_7_Item;

class TQ_DailyTask_7 : public Lumo::ViewPage {
public:
    static constexpr int kDays = 7;
    static constexpr int kTasksPerDay = 10;
    static constexpr int kTaskCount = kDays * kTasksPerDay;
    static constexpr int kFirstTask = 51007000;  // task p is the row kFirstTask + p
    // Bounds of the draws of the second box.
    static constexpr int kMixedBoxMost = 105, kMixedBoxRest = 104;
    static constexpr int kRareBoxQuality = 5, kRareBoxCount = 50;

    engine::Ref<engine::Node> GemPos;
    engine::Ref<engine::Text> Gem, Title, NewTask, TaskProgress, TimeRemaining;
    std::vector<engine::Ref<engine::Button>> AwardBtns;
    engine::Ref<engine::Image> Progress;
    std::vector<engine::Ref<engine::Toggle>> DayBtns;
    std::vector<engine::Ref<engine::Node>> Content, DayLock, RedDotDay;
    engine::Ref<engine::Button> ClaimAll;
    engine::Ref<engine::Text> ReceiveAward;

    void PoolAwake() override;
    // Opens the day tabs the event has reached, then redraws.
    void SetDayLock();
    void ChangeUI();
    // Redraws the milestones; whether one can be claimed.
    bool RefreshTaskAward();

    // The day shown, 0 to 6.
    int ShownDay() const { return _day; }
    const std::vector<engine::Ref<TQ_DailyTask_7_Item>>& DayRows(int day) { return _dailyTask_7_Items[day]; }

    // The counts of the mixed box: equipment, skills, partners. Each bound uses only the count drawn
    // before it; a range that holds no integer gives 1.
    static std::array<int, 3> MixedBoxCounts();

    BOOST_DESCRIBE_CLASS(TQ_DailyTask_7, (Lumo::ViewPage),
                         (GemPos, Gem, Title, NewTask, TaskProgress, TimeRemaining, AwardBtns, Progress,
                          DayBtns, Content, DayLock, RedDotDay, ClaimAll, ReceiveAward),
                         (), ())

private:
    void MakeRows();
    void ClaimRow(TQ_DailyTask_7_Item& row);
    void ClaimAllOfDay();
    void SelectDay(int day);
    void ClaimMilestone(int index);
    void OpenBox(std::string_view itemId);
    static int DayOfEvent();
    engine::Node* Child(const engine::Ref<engine::Button>& button, std::string_view name) const;

    int _day = 0;
    std::map<int, std::vector<engine::Ref<TQ_DailyTask_7_Item>>> _dailyTask_7_Items;
    std::vector<bool> _claimableDays;
};
