#pragma once
// A cell of the lamp trial's reward list: a quality frame, an icon and a count; a tap runs Call
// with the cell's index when it has one.
#include <boost/describe.hpp>

#include <functional>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class TQ_RewardItem : public Lumo::PoolBase {
public:
    int Index = 0;
    engine::Ref<engine::Image> Bg, Icon;
    engine::Ref<engine::Text> Count;
    engine::Ref<engine::Button> Btn;
    std::function<void(int)> Call;

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_RewardItem, (Lumo::PoolBase), (Index, Bg, Icon, Count, Btn), (), ())
};
