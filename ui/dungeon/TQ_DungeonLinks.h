#pragma once
// Connects the dungeon page to what the fight and the rules ask of it: the run's HUD counters, the
// popups that end a run, the refill of the entry counters, and the main screen's Other tab. The
// scene places one after the battle screen's links, whose lock refreshes it adds to; it connects
// everything when it is created, before the boot begins.
#include <boost/describe.hpp>

#include "engine/core/component.h"

class TQ_DungeonLinks : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(TQ_DungeonLinks, (), (), (), ())

protected:
    void OnCreate() override;
};
