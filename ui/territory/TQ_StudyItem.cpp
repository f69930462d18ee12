/*
 * Registers the research node component, whose fields TQ_StudyUI fills and reads.
 */
#include "ui/territory/TQ_StudyItem.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"

ENGINE_COMPONENT(TQ_StudyItem);
