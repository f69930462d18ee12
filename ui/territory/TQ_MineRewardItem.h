#pragma once
// The "+n" that rises over a dug cell with the reward's icon, fades after two seconds and goes back
// to its pool.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class TQ_MineRewardItem : public Lumo::PoolBase {
public:
    static constexpr double kStaySeconds = 2;
    static constexpr double kFadeSeconds = 0.5;

    engine::Ref<engine::CanvasGroup> Group;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Count;

    // On every take: opaque again, and the fade that gives it back begins.
    void Initialize() override;

    BOOST_DESCRIBE_CLASS(TQ_MineRewardItem, (Lumo::PoolBase), (Group, Icon, Count), (), ())
};
