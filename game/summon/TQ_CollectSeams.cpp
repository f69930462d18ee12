/*
 * Returns one seam set by reference, so fillers and callers share it.
 */
#include "game/summon/TQ_CollectSeams.h"

#include "engine/core/world.h"

TQ_CollectSeams& CollectSeams() {
    return engine::Single<TQ_CollectSeams>();
}
