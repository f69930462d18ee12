/*
 * Rewrites the page label from Update, but only when the index differs from the last one shown.
 */
#include "framework/dormant/widgets/PagedViewSample.h"

#include <string>

#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "framework/dormant/widgets/HorizontalScrollPage.h"
#include "framework/language/LanguageMgr.h"

ENGINE_COMPONENT(Lumo::PagedViewSample);

namespace Lumo {

void PagedViewSample::Update() {
    if (!PageText || !Pages || Pages->NowIndex() == shown_) return;
    shown_ = Pages->NowIndex();
    // The index counts from zero, so index 0 shows as 1.
    LanguageMgr::SetLanguage(*PageText, "Dormant_Page", {std::to_string(shown_ + 1)});
}

}  // namespace Lumo
