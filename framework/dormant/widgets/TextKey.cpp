/*
 * Hands the label and its key to LanguageMgr on creation; without a label, or with an empty key,
 * it does nothing.
 */
#include "framework/dormant/widgets/TextKey.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "framework/language/LanguageMgr.h"

ENGINE_COMPONENT(Lumo::TextKey);

namespace Lumo {

void TextKey::OnCreate() {
    if (engine::Text* label = GetNode().Get<engine::Text>(); label && !Key.empty())
        LanguageMgr::SetLanguage(*label, Key);
}

}  // namespace Lumo
