/*
 * Registers two reward components through the engine's ENGINE_COMPONENT macro.
 */
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "ui/reward/TQ_ChipAnim.h"
#include "ui/reward/TQ_LightItem.h"

ENGINE_COMPONENT(TQ_ChipAnim);
ENGINE_COMPONENT(TQ_LightItem);
