#pragma once
// Connects the territory's pages and the mine controller to what the rules ask of them: the mine's
// start at the end of the boot, the hoe recharge's stop after a spend, and the research page's boxes
// and countdown. The scene places one; it connects everything when it is created, before the boot.
#include <boost/describe.hpp>

#include "engine/core/component.h"

class TQ_TerritoryLinks : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(TQ_TerritoryLinks, (), (), (), ())

protected:
    void OnCreate() override;
};
