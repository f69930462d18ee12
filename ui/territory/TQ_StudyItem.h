#pragma once
// A node of the research tree: its icon, its level against its levels, its lock while a parent is
// unfinished, the hint dot while it can be started, and the frame of the selected node.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class TQ_StudyItem : public Lumo::PoolBase {
public:
    engine::Ref<engine::Node> Tips, Select, Lock;
    engine::Ref<engine::Image> Bg, Icon, Fill;
    engine::Ref<engine::Text> Count;
    engine::Ref<engine::Button> Btn;
    int Index = 0;

    BOOST_DESCRIBE_CLASS(TQ_StudyItem, (Lumo::PoolBase),
                         (Tips, Select, Lock, Bg, Icon, Fill, Count, Btn, Index), (), ())
};
