/*
 * Builds a before-and-after list around a batch of level-ups. The caller creates an item's row
 * before raising it and sets the row afterwards; both go through a map keyed by the item's index.
 * Hide returns the rows to the pool and empties the map, which makes room for the next listing.
 */
#include "ui/reward/TQ_EnhanceAllUI.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "framework/pool/PoolMgr.h"
#include "game/save/TQ_ItemInfos.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_EnhanceItem);
ENGINE_COMPONENT(TQ_EnhanceAllUI);

namespace {

int QualityOf(const std::string& id) {
    const auto& items = ui::Tables().itemConfigDatas;
    const auto found = items.find(id);
    // An id missing from the table counts as quality 1.
    return found == items.end() ? 1 : found->second.quality;
}

}  // namespace

void TQ_EnhanceAllUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*EnhanceAllTitle, "Enhance");
    ui::BindText(*Confirm, "Confirm");
}

void TQ_EnhanceAllUI::CreateRow(int index, const std::string& id, int level, const engine::Sprite* icon) {
    // Keeps the first row, so Num1 still holds the level from before the batch.
    if (_enhanceItems.contains(index)) return;
    auto* row = Lumo::PoolMgr::GetPoolPre<TQ_EnhanceItem>(Content2.Get(), true);
    if (!row) return;
    row->Bg->SetSprite(TQ_SpriteCtr::QualityBg(QualityOf(id)));
    ui::SetSpriteNative(*row->Icon, icon);
    // Levels are shown one higher than stored, and both numbers start equal. A stored level of 4
    // shows 5 and 5; after a raise to 7, SetRow turns the second into 8.
    row->Num1->SetText(std::to_string(level + 1));
    row->Num2->SetText(std::to_string(level + 1));
    _enhanceItems.emplace(index, row);
}

// An index without a row is ignored.
void TQ_EnhanceAllUI::SetRow(int index, int level) {
    const auto found = _enhanceItems.find(index);
    if (found != _enhanceItems.end() && found->second)
        found->second->Num2->SetText(std::to_string(level + 1));
}

void TQ_EnhanceAllUI::CreateEnhanceItem(const TQ_PetInfo& record) {
    CreateRow(record.Index, record.ID, record.Level, TQ_SpriteCtr::PetIcons(record.Index));
}

void TQ_EnhanceAllUI::CreateEnhanceItem(const TQ_EquipmentInfo& record) {
    CreateRow(record.Index, record.ID, record.Level, TQ_SpriteCtr::EquipIcons(record.Index));
}

void TQ_EnhanceAllUI::CreateEnhanceItem(const TQ_SkillInfo& record) {
    CreateRow(record.Index, record.ID, record.Level, TQ_SpriteCtr::SkillIcons(record.Index));
}

void TQ_EnhanceAllUI::SetEnhanceItem(const TQ_PetInfo& record) {
    SetRow(record.Index, record.Level);
}

void TQ_EnhanceAllUI::SetEnhanceItem(const TQ_EquipmentInfo& record) {
    SetRow(record.Index, record.Level);
}

void TQ_EnhanceAllUI::SetEnhanceItem(const TQ_SkillInfo& record) {
    SetRow(record.Index, record.Level);
}

void TQ_EnhanceAllUI::Hide() {
    ViewPage::Hide();
    for (auto& [index, row] : _enhanceItems) {
        if (row) row->EnqueueSelf();
    }
    // Without this, CreateRow would find the old indexes and make no new rows for them.
    _enhanceItems.clear();
}
