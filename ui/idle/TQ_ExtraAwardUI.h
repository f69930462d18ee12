#pragma once
// The extra idle offer: ten chip prizes and a larger gold multiple for a watched advertisement. It
// stands, unchanged, while it is declined and opened again, until the idle reward itself is claimed;
// it can be taken once for each idle offer.
#include <boost/describe.hpp>

#include "ui/idle/TQ_PlacementUI.h"

class TQ_ExtraAwardUI : public TQ_PlacementUI {
public:
    void Init() override;
    // Hiding keeps the offer.
    void ClearInfo() override;
    // Drops the offer, with the idle offer it goes with.
    void ClearExtraAwardInfo();

    BOOST_DESCRIBE_CLASS(TQ_ExtraAwardUI, (TQ_PlacementUI), (), (), ())

private:
    void WatchForExtra();
};
