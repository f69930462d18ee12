/*
 * Hands out the one Log that engine::Single holds.
 */
#include "services/utils/Log.h"

#include "engine/core/world.h"

namespace Ruvo::utils {

Log& Log::Instance() {
    return engine::Single<Log>();
}

}  // namespace Ruvo::utils
