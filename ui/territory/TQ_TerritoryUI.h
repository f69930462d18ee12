#pragma once
// The Territory tab's page: the ore and hoe counters and the ways to the research and the mine.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

class TQ_TerritoryUI : public Lumo::ViewPage {
public:
    engine::Ref<engine::Node> RedDot;
    engine::Ref<engine::Text> studyCount, mineCount, study, mine;
    engine::Ref<engine::Button> studyBtn, mineBtn;

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_TerritoryUI, (Lumo::ViewPage),
                         (RedDot, studyCount, mineCount, study, mine, studyBtn, mineBtn), (), ())
};
