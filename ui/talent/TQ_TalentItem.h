#pragma once

// One cell of the talent tree: its icon, level out of its stages, the affordable dot, the maximum
// label and the lock of a talent whose parents are not complete.

#include <boost/describe.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolBase.h"

class TQ_TalentItem : public Lumo::PoolBase {
public:
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Node> Select;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Level;
    engine::Ref<engine::Node> Tips;
    engine::Ref<engine::Text> Max;
    engine::Ref<engine::Node> Lock;
    engine::Ref<engine::Button> Btn;

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_TalentItem, (Lumo::PoolBase), (Bg, Select, Icon, Level, Tips, Max, Lock, Btn), (),
                         ())
};
