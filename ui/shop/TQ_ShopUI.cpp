/*
 * Ties the free-gem button and the ad removal to the save record. A claim clears the saved
 * IsFreeGem flag, redraws from it, lets the TQ_BuyItem above the button award its contents, and
 * then saves. RefreshUI just reads the flag, so the button and both dots follow the record.
 */
#include "ui/shop/TQ_ShopUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/view/CostType.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "services/ad/Morvel.h"
#include "services/profile/PlayMan.h"
#include "ui/daily/RewardFlight.h"
#include "ui/links/UiCalls.h"
#include "ui/shop/TQ_BuyItem.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_ShopUI);

void TQ_ShopUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "Shop");
    Lumo::ViewMgr::AddText(Lumo::CostType::Gem, *Gem);
    FreeBtn->onClick.AddListener([this] { ClaimFreeGems(); });
}

// The flag is cleared before the award, so a second click stops at the check. The save comes last,
// so it holds the spent flag together with what the award has written by then.
void TQ_ShopUI::ClaimFreeGems() {
    TQ_SaveInfo& info = ui::Save();
    if (!info.IsFreeGem) return;
    info.IsFreeGem = false;
    RefreshUI();
    if (auto* bundle = FreeBtn->GetNode().GetInParent<TQ_BuyItem>()) bundle->Award();
    StoreNow();
}

void TQ_ShopUI::RefreshUI() {
    const bool free = ui::Save().IsFreeGem;
    if (auto* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>(); panel && panel->RedShop) {
        panel->RedShop->SetActive(free);
    }
    FreeBtn->GetNode().SetActive(free);
    RedDotFree->SetActive(free);
}

void TQ_ShopUI::Award(const std::string& gemCount) {
    daily::FlyGems(gemCount, GetNode(), GemPos.Get(), GetNode());
}

void TQ_ShopUI::RemoveAd() {
    Ruvo::PlayMan::Instance().SetRemoveAd();
    if (auto& ad = Ruvo::Ad::Morvel::Instance().ad) ad->HidBanner("RemoveAd", "RemoveAd");
    daily::SetUsable(*RemoveBtn, false, TQ_ShopOffer::kBuySprite);
}

void TQ_ShopUI::StoreNow() {
    ui::Mgr().Save();
}
