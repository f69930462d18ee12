#pragma once
// On an enemy skin: when, within the attack period, the attack pose starts.
#include <boost/describe.hpp>

#include "engine/core/component.h"

class TQ_AttackAnimTime : public engine::Component {
public:
    // A fraction of the attack period.
    float AttackAnimTime = 0.5f;
    BOOST_DESCRIBE_CLASS(TQ_AttackAnimTime, (), (AttackAnimTime), (), ())
};
