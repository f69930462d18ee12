#pragma once
// Connects the battle screen's pages to the calls that the game's rules and the fight make into
// them (the save record's seams and the fight's page links), and starts play at the end of the boot:
// the fight's controllers, then the main screen, the HUD, the upgrade panel and the chip layer. The
// scene places one; it connects everything when it is created, before the boot begins.
#include <boost/describe.hpp>

#include "engine/core/component.h"

class TQ_ScreenLinks : public engine::Component {
public:
    // Shows the battle screen's pages, as the last boot step does.
    static void ShowBattleScreen();

    BOOST_DESCRIBE_CLASS(TQ_ScreenLinks, (), (), (), ())

protected:
    void OnCreate() override;

private:
    static void ConnectGameSeams();
    static void ConnectFightLinks();
};
