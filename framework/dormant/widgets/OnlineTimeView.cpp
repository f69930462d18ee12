/*
 * Registers the page component, which adds no behaviour to ViewPage.
 */
#include "framework/dormant/widgets/OnlineTimeView.h"

#include "engine/core/registry.h"

ENGINE_COMPONENT(Lumo::OnlineTimeView);
