#pragma once
// The daily task page: twelve tasks counted through the day, each paying gems once when its bar is
// full, by its claim button or, for some, by a watched advertisement. Full rows rise to the top,
// claimed rows sink to the bottom, and the upgrade panel's shortcut has a red dot while a full row
// waits. The daily reset empties the counters and the claims.
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class TQ_DailyTaskItem;

class TQ_DailyTaskUI : public Lumo::ViewPage {
public:
    static constexpr int kTaskCount = 12;
    static constexpr int kFirstTask = 51001000;  // task n is the row kFirstTask + n

    engine::Ref<engine::Node> GemPos;
    engine::Ref<engine::Text> Gem, Title;
    engine::Ref<engine::Node> Content;

    void PoolAwake() override;
    // Redraws every row, orders them and sets the shortcut's red dot.
    void ChangeUI();
    // Pays a row's gems and marks it claimed; nothing for a row that is not full or was claimed.
    void ClaimRow(TQ_DailyTaskItem& row);

    const std::vector<engine::Ref<TQ_DailyTaskItem>>& Rows() const { return _dailyTaskItems; }

    BOOST_DESCRIBE_CLASS(TQ_DailyTaskUI, (Lumo::ViewPage), (GemPos, Gem, Title, Content), (), ())

private:
    void WireRow(TQ_DailyTaskItem& row);
    void ClaimByAd(TQ_DailyTaskItem& row);

    std::vector<engine::Ref<TQ_DailyTaskItem>> _dailyTaskItems;
};
