/*
 * Builds one pooled row per set of each handbook group, once, and keeps the rows by group name in
 * _item. Init runs when the page is made, and Show calls RefreshUI to bring the rows up to date.
 * RefreshUI gets each set's state from the row's SetChargeUI, and from that sets the order on
 * screen, the tab dots and the upgrade panel's dot.
 */
#include "ui/handbook/TQ_CollectionUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/toggle.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/handbook/TQ_CollectionItem.h"
#include "ui/links/UiCalls.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_CollectionUI);

void TQ_CollectionUI::PoolAwake() {
    ViewPage::PoolAwake();
    Init();
}

void TQ_CollectionUI::Show() {
    ViewPage::Show();
    RefreshUI();
}

void TQ_CollectionUI::Init() {
    // Init is public as well as called by PoolAwake; a second run would double the rows and the
    // toggle listeners.
    if (_built) return;
    _built = true;
    const std::pair<engine::Ref<engine::Text>*, std::string_view> keys[] = {
        {&Title, "Handbook"}, {&Equip, "Equip"}, {&Pet, "Pet"}, {&SKILL, "SKILL"}};
    for (const auto& [label, key] : keys) {
        if (*label) ui::BindText(**label, key);
    }
    for (std::size_t i = 0; i < Btns.size() && i < Views.size(); ++i) {
        if (!Btns[i]) continue;
        engine::Ref<engine::Node> view = Views[i];
        Btns[i]->onValueChanged.AddListener([view](bool on) {
            if (view) view->SetActive(on);
        });
        // The listener hears only later changes, so the view's starting state is taken from the
        // toggle here.
        if (view) view->SetActive(Btns[i]->IsOn());
    }
    auto& groups = ui::Save().CollectionInfos;
    for (int type = 0; type < static_cast<int>(kGroups.size()); ++type) {
        const std::string group(kGroups[type]);
        auto found = groups.find(group);
        if (found == groups.end()) continue;
        engine::Node* parent = type < static_cast<int>(Content.size()) ? Content[type].Get() : nullptr;
        auto& rows = _item[group];
        for (int position = 0; position < static_cast<int>(found->second.size()); ++position) {
            auto* row = Lumo::PoolMgr::GetPoolPre<TQ_CollectionItem>(parent, true);
            if (!row) continue;
            // The group, position and Type must be in place before SetInvariantUI, which reads all
            // three to find the members and their icons.
            row->SetSet(group, position);
            row->Type = type;
            row->SetInvariantUI();
            rows.emplace_back(row);
        }
    }
    RefreshUI();
}

const std::vector<engine::Ref<TQ_CollectionItem>>& TQ_CollectionUI::Rows(std::string_view group) const {
    static const std::vector<engine::Ref<TQ_CollectionItem>> kNone;
    auto found = _item.find(group);
    return found == _item.end() ? kNone : found->second;
}

// Each set that can be enhanced moves to the top of its tab in turn, so they end up first.
void TQ_CollectionUI::RefreshUI() {
    // All dots go out first, as the loop below only lights them; otherwise a dot would stay on
    // after its last ready set was enhanced.
    for (const auto& dot : RedDots) {
        if (dot) dot->SetActive(false);
    }
    _anyEnhanceable = false;
    for (std::size_t type = 0; type < kGroups.size(); ++type) {
        for (const auto& row : Rows(kGroups[type])) {
            if (!row || !row->SetChargeUI()) continue;
            // Moves only the node; _item keeps the handbook's order. From A, B, C with A and C
            // ready, A goes first, then C goes above it, giving C, A, B.
            row->GetNode().SetAsFirstSibling();
            if (type < RedDots.size() && RedDots[type]) RedDots[type]->SetActive(true);
            _anyEnhanceable = true;
        }
    }
    if (auto* upgrade = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>()) {
        if (upgrade->RedCollection) upgrade->RedCollection->SetActive(_anyEnhanceable);
    }
}
