/*
 * Registers the page; its behaviour comes wholly from Lumo::ViewPage.
 */
#include "ui/main/TQ_ContractUI.h"

#include "engine/core/registry.h"

ENGINE_COMPONENT(TQ_ContractUI);
