/*
 * Keeps one set of tables for layer roots, created pages and currency labels, which the static
 * methods share without needing a manager instance. Page requests go through Cached, which returns
 * the stored page or takes one from the pool under its layer root and stores it. OnCreate must
 * have filled the roots before a new page can be placed. Labels are filled when registered and
 * again on each refresh, both through LabelText.
 */
#include "framework/view/ViewMgr.h"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/world.h"
#include "engine/render/text.h"
#include "framework/manager/GameHost.h"
#include "framework/tool/GameTool.h"

ENGINE_COMPONENT(Lumo::ViewMgr);

namespace Lumo {

namespace {

struct ViewTables {
    std::vector<engine::Ref<engine::Node>> AllView;
    // The transparent comparison lets a string_view key be looked up without building a string.
    std::map<std::string, engine::Ref<ViewPage>, std::less<>> _allView;
    std::map<CostType, std::vector<engine::Ref<engine::Text>>> Texts;
};

ViewTables& Tables() {
    return engine::Single<ViewTables>();
}

bool IsCurrency(CostType type) {
    return static_cast<int>(type) >= static_cast<int>(CostType::Gold) &&
           static_cast<int>(type) <= static_cast<int>(CostType::ExpCrystal);
}

// Gold and gems are big numbers, cut to whole and shortened; the other currencies are whole numbers.
std::optional<std::string> LabelText(CostType type) {
    // On nullopt AddText leaves the new label's text as it was, while RefreshText writes 0.
    if (!IsCurrency(type)) return std::nullopt;
    const std::string balance = Host().Balance(type).value_or("0");
    if (type == CostType::Gold || type == CostType::Gem) {
        return GameTool::NumFormat(GameTool::ToString(balance, "f0", false));
    }
    return balance;
}

}  // namespace

void ViewMgr::OnCreate() {
    auto& roots = Tables().AllView;
    // Clearing first keeps a repeated call from appending a second set of roots and shifting the
    // indices.
    roots.clear();
    for (engine::Node* child : GetNode().Children()) roots.emplace_back(child);
}

engine::Node* ViewMgr::ViewLayout(int index) {
    const auto& roots = Tables().AllView;
    if (index < 0 || index >= static_cast<int>(roots.size())) return nullptr;
    return roots[static_cast<std::size_t>(index)].Get();
}

ViewPage* ViewMgr::Created(std::string_view key) {
    const auto& pages = Tables()._allView;
    auto found = pages.find(key);
    return found == pages.end() ? nullptr : found->second.Get();
}

// Gives nullptr, after logging the reason, when the template, the layer or the page itself is not
// to be had; nothing is stored then, so the next request tries again.
ViewPage* ViewMgr::Cached(std::string_view key, const Take& take) {
    if (ViewPage* page = Created(key)) return page;
    const int layout = PoolMgr::PoolViewLayout(key);
    if (layout < 0) {
        engine::LogError(fmt::format("The page {} has no template in {}", key, PoolMgr::kTemplateFolder));
        return nullptr;
    }
    engine::Node* root = ViewLayout(layout);
    if (!root) {
        // Layers are reported counting from 1, so index 0 appears as layer 1.
        engine::LogError(
            fmt::format("The page {} needs layer {}, which the page manager does not have", key, layout + 1));
        return nullptr;
    }
    // A null result from take also fails the cast and ends in the error below.
    auto* page = dynamic_cast<ViewPage*>(take(root));
    if (!page) {
        engine::LogError(fmt::format("The pool holds something other than the page {}", key));
        return nullptr;
    }
    // The key may already be present with an empty reference, which Created reports as no page;
    // this replaces it, where emplace would keep it.
    Tables()._allView.insert_or_assign(std::string(key), engine::Ref<ViewPage>(page));
    return page;
}

ViewPage* ViewMgr::Lookup(std::string_view key, const Take& take) {
    // Asked before Cached, which may create the page. Only a page new to the pool is deactivated,
    // so looking up a visible page does not hide it.
    const bool wasCreated = PoolMgr::PoolIsCreate(key);
    ViewPage* page = Cached(key, take);
    if (page && !wasCreated) page->GetNode().SetActive(false);
    return page;
}

void ViewMgr::AddText(CostType type, engine::Text& label) {
    Tables().Texts[type].emplace_back(&label);
    if (auto text = LabelText(type)) label.SetText(*text);
}

void ViewMgr::RefreshText(CostType type) {
    auto& tables = Tables();
    auto found = tables.Texts.find(type);
    // Without labels the balance is not read at all.
    if (found == tables.Texts.end() || found->second.empty()) return;
    const std::string text = LabelText(type).value_or("0");
    for (const auto& label : found->second) {
        if (label) label->SetText(text);
    }
}

}  // namespace Lumo
