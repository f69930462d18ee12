/*
 * Registers the two effect tool classes as components with the engine.
 */
#include "services/dormant/tools/ExtTool.h"

#include "engine/core/registry.h"

ENGINE_COMPONENT(Ruvo::UI::ExtTool);
ENGINE_COMPONENT(Ruvo::UI::QPTool);
