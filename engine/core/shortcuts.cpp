/*
 * Forwards each time query to the current world, looked up on every call, so results follow
 * whichever world is current.
 */
#include "engine/core/world.h"

namespace engine {

double DeltaTime() {
    return CurrentWorld().GetTime().Delta();
}
double GameTime() {
    return CurrentWorld().GetTime().Now();
}
double RealDeltaTime() {
    return CurrentWorld().GetTime().RealDelta();
}
double RealTime() {
    return CurrentWorld().GetTime().RealNow();
}
DateTime Now() {
    return CurrentWorld().Now();
}

}  // namespace engine
