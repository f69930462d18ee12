#pragma once
// Advertisements and a store that fail now and then: the game's own house advertisements and local
// store underneath, with loads that find no fill, displays that fail, a store that does not start
// and purchases that are declined. Failures come on a later frame, as a real service's do, and the
// rolls come from the driver's seed, so a run can be replayed.
#include <cstdint>
#include <memory>
#include <random>

namespace engine {
class World;
}

namespace playtest {

struct FlakyOdds {
    double failLoad = 0.3;     // an advertisement load that finds nothing
    double failDisplay = 0.2;  // an advertisement that cannot be shown
    double failStoreStart = 0.25;
    double failPurchase = 0.5;  // a purchase declined before its sheet opens
};

// Puts failing advertisement and store providers into the world's providers.
void InstallFlakyProviders(engine::World& world, std::uint64_t seed, FlakyOdds odds = {});

}  // namespace playtest
