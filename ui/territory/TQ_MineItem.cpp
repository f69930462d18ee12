/*
 * Registers the dig cell, whose press handler is assigned from outside.
 */
#include "ui/territory/TQ_MineItem.h"

#include "engine/core/registry.h"

ENGINE_COMPONENT(TQ_MineItem);
