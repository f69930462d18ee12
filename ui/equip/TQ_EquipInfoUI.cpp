/*
 * Shows one equipment record from the save: its card, its owned bonus and its worn bonus.
 * PoolAwake sets the fixed captions, and Show takes either an index or a record and fills in the
 * rest.
 */
#include "ui/equip/TQ_EquipInfoUI.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "framework/language/LanguageMgr.h"
#include "framework/tool/GameTool.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/equip/TQ_EquipItem.h"
#include "ui/items/TQ_ItemCell.h"

ENGINE_COMPONENT(TQ_EquipInfoUI);

namespace {

// A record passed in serves only for its Index; the values drawn come from the save's own list.
// Any other type gives no index.
std::optional<int> RecordIndex(const std::any& obj) {
    if (const int* index = std::any_cast<int>(&obj)) return *index;
    if (const auto* record = std::any_cast<TQ_EquipmentInfo>(&obj)) return record->Index;
    return std::nullopt;
}

}  // namespace

void TQ_EquipInfoUI::PoolAwake() {
    ViewPage::PoolAwake();
    if (Title) Lumo::LanguageMgr::SetLanguage(*Title, "COMPANION");
    if (OwnedEffect) Lumo::LanguageMgr::SetLanguage(*OwnedEffect, "OwnedEffect");
    if (TakeEffect) Lumo::LanguageMgr::SetLanguage(*TakeEffect, "TakeEffect");
}

void TQ_EquipInfoUI::Show(std::any obj) {
    const auto& records = TQ_Mgr::Instance().Info->EquipmentInfos;
    const std::optional<int> index = RecordIndex(obj);
    // Checked before the base Show, so a bad argument neither opens the popup nor changes the
    // remembered index.
    if (!index || *index < 0 || *index >= static_cast<int>(records.size())) return;
    ViewPage::Show(obj);
    _index = *index;
    const TQ_EquipmentInfo& record = records[static_cast<std::size_t>(_index)];
    const auto& items = engine::Single<TQ_ReadJsonMgr>().itemConfigDatas;
    auto row = items.find(record.ID);
    // An item missing from the table falls back to its ID as the icon name.
    if (Card) Card->Draw(TQ_EquipItem::LookOf(record), row == items.end() ? record.ID : row->second.itemIcon);
    if (OwnAttribute) OwnAttribute->SetText("+" + Lumo::GameTool::ToString(record.OwnAttribute, "p2", true));
    // One key serves both the caption and the description, so the two name the same attribute.
    const std::string_view kind = TQ_ItemGrowth::IsArmour(record) ? "BaseHp" : "Attack";
    if (Attack) Lumo::LanguageMgr::SetLanguage(*Attack, kind);
    if (Desc) {
        Desc->SetText(Lumo::LanguageMgr::GetLanguage(kind) + "+" +
                      Lumo::GameTool::ToString(record.TakeAttribute, "p2", true));
    }
}
