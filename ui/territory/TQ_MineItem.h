#pragma once
// A cell of the dig grid: what digging it does, set by the mine controller at start-up.
#include <boost/describe.hpp>

#include <functional>

#include "engine/core/component.h"

class TQ_MineItem : public engine::Component {
public:
    std::function<void()> OnClick;

    BOOST_DESCRIBE_CLASS(TQ_MineItem, (), (), (), ())
};
