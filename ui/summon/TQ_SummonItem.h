#pragma once

// One drawn item in the summon result popup: its quality frame and icon, a glow for the high
// qualities, and a light that sweeps across it as it is revealed. A tap opens the item's details.

#include <functional>

#include <boost/describe.hpp>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

class TQ_SummonItem : public Lumo::PoolBase {
public:
    static constexpr double kSweepFromX = -400, kSweepToX = 400, kSweepSeconds = 1;

    engine::Ref<engine::Image> Bg, Icon;
    engine::Ref<engine::Node> Light, Mask;
    engine::Ref<engine::Button> Btn;
    int Index = 0;
    int Quality = 1;
    std::function<void(int index)> Call;

    // One light sweep across the cell: a pooled light that goes back when it has crossed.
    void SetLigjt();

    BOOST_DESCRIBE_CLASS(TQ_SummonItem, (Lumo::PoolBase), (Bg, Icon, Light, Mask, Btn), (), ())

protected:
    void PoolAwake() override;

private:
    engine::Vec3 _ligitPos{kSweepFromX, 0, 0};
};
