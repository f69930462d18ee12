#pragma once
// The light that sweeps across an upgrade row or a summon cell; its users place, move and give it back.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Image;
}

class TQ_LightItem : public Lumo::PoolBase {
public:
    engine::Ref<engine::Image> Light;

    BOOST_DESCRIBE_CLASS(TQ_LightItem, (Lumo::PoolBase), (Light), (), ())
};
