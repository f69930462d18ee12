#pragma once
// One currency chip of a reward fly-in.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/feedback/CoinChipAnim.h"

namespace engine {
class Image;
}

class TQ_ChipAnim : public Lumo::CoinChipAnim {
public:
    engine::Ref<engine::Image> Img;

    BOOST_DESCRIBE_CLASS(TQ_ChipAnim, (Lumo::CoinChipAnim), (Img), (), ())
};
