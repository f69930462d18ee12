#include "ui/pet/TQ_PetInfoUI.h"

#include <string>

#include <fmt/format.h>

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/pet/TQ_PetUI.h"
#include "ui/slots/ItemQuality.h"
#include "ui/slots/PageCalls.h"
#include "ui/slots/TQ_ItemSlots.h"
#include "ui/slots/TQ_SlotLinks.h"

ENGINE_COMPONENT(TQ_PetInfoUI);

namespace {

constexpr std::string_view kEquipSound = "Zibbet_Equip";

bool Owned(const TQ_PetInfo& pet) {
    return pet.Level != 0 || pet.Chip != 0;
}

}  // namespace

void TQ_PetInfoUI::PoolAwake() {
    ViewPage::PoolAwake();
    page::SetKey(*Title, "COMPANION");
    page::SetKey(*OwnedEffect, "OwnedEffect");
    for (auto& label : AttackText) page::SetKey(*label, "Attack");
    page::SetKey(*AttackSpeedText, "BaseAttackSpeed");
    page::SetKey(*Enhance, "Enhance");
    EquipBtn->onClick.AddListener([this] { PlaceOrRelieve(); });
    UpgradeBtn->onClick.AddListener([this] { EnhanceOne(); });
}

void TQ_PetInfoUI::Show(std::any obj) {
    ViewPage::Show(obj);
    auto* const* record = std::any_cast<TQ_PetInfo*>(&obj);
    if (!record || !*record) return;
    Info = *record;
    const int quality = ItemQuality(Info->ID);
    TQ_SpriteCtr& sprites = TQ_SpriteCtr::Instance();
    Bg->SetSprite(sprites.QualityBg(quality));
    page::SetNative(*Icon, sprites.PetIcons(Info->Index));
    const auto& items = page::Tables().itemConfigDatas;
    if (auto item = items.find(Info->ID); item != items.end()) page::SetKey(*Name, item->second.itemIcon);
    page::SetKey(*Quality, "Quality" + std::to_string(quality));
    Quality->SetColor(TQ_SpriteCtr::QualityColor(quality));
    AttackSpeed->SetText(fmt::format("{}", Info->PetAttackSpeed));
    page::SetInteractable(*EquipBtn, Owned(*Info));
    RefreshUI();
    const bool placed = TQ_ItemSlots::SlotOf(page::Save().PetIndex, Info->Index) >= 0;
    page::SetKey(*Equip, placed ? "Relieve" : "Equip");
}

void TQ_PetInfoUI::RefreshUI() {
    if (!Info) return;
    const int need = TQ_RedDotCtr::ChipsNeeded(Info->Level);
    ProgressText->SetText(std::to_string(Info->Chip) + "/" + std::to_string(need));
    Progress->SetFillAmount(static_cast<float>(Info->Chip) / static_cast<float>(need));
    Level->SetText("Lv." + std::to_string(Info->Level + 1));
    OwnAttribute->SetText("+" + Lumo::GameTool::ToString(Info->OwnAttribute, "p2", false));
    const std::string damage =
        Lumo::GameTool::ProductString(Info->PetAttack, TQ_CalculateInfo::CalculateDamage());
    Attack->SetText(Lumo::GameTool::NumFormat(Lumo::GameTool::ToString(damage, "f0", false)));
    page::SetInteractable(*UpgradeBtn, Info->Chip >= need);
}

void TQ_PetInfoUI::PlaceOrRelieve() {
    if (!Info || !Owned(*Info)) return;
    page::PlayEffect(kEquipSound);
    std::vector<int>& slots = page::Save().PetIndex;
    const bool placed = TQ_ItemSlots::SlotOf(slots, Info->Index) >= 0;
    if (!placed && !TQ_ItemSlots::AnyEmpty(slots)) {
        Hide();
        if (auto* list = page::IfMade<TQ_PetUI>()) list->SetReplacePets(Info->Index);
        return;
    }
    Hide();
    TQ_ItemSlots::Toggle(slots, Info->Index);
    TQ_PetUI::RefreshIfMade();
    if (TQ_PlayerBase* player = battle::Level().Player()) player->SetPet();
}

void TQ_PetInfoUI::EnhanceOne() {
    if (!Info) return;
    CallSeam(engine::Single<TQ_SlotLinks>().levelUp, SummonType::partner, Info->Index);
    RefreshUI();
    if (auto* list = page::IfMade<TQ_PetUI>()) list->RefreshUI();
    TQ_RedDotCtr::Instance().RefreshRedDot(SummonType::partner);
}
