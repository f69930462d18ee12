/*
 * Runs the buying of the shop's three kinds of offer. Buy checks that the store is ready, shows
 * the load panel and waits for the store's callback; on success it calls the offer's own Award,
 * stores the progress, lets AfterPurchase update the button and shows a toast. A free bundle needs
 * no store and can also be paid by a watched advertisement. Award reaches the save, the shop page,
 * the mine page or the hero controller, depending on the item.
 */
#include "ui/shop/TQ_BuyItem.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/view/CostType.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/LoadPanel.h"
#include "game/hero/TQ_HeroCtr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "services/iap/MVIAPManager.h"
#include "services/profile/PlayMan.h"
#include "ui/daily/RewardFlight.h"
#include "ui/links/UiCalls.h"
#include "ui/shop/TQ_ShopUI.h"
#include "ui/territory/TQ_MineUI.h"

ENGINE_COMPONENT(TQ_BuyItem);
ENGINE_COMPONENT(TQ_BuyItem1);
ENGINE_COMPONENT(TQ_BuyItem2);

namespace {

using Ruvo::IAP::MVIAPManager;

TQ_ShopUI* Shop() {
    return Lumo::ViewMgr::GetViewPage<TQ_ShopUI>();
}

// Adds in long long and stops at the largest int: 2147483640 keys plus 20 give 2147483647 instead
// of overflowing.
void AddKeys(int dungeon, int count) {
    int& keys = ui::Save().KeyCount[static_cast<std::size_t>(dungeon)];
    keys = static_cast<int>(
        std::min<long long>(static_cast<long long>(keys) + count, std::numeric_limits<int>::max()));
}

}  // namespace

void TQ_ShopOffer::OnEnable() {
    RefreshPrice();
}

void TQ_ShopOffer::RefreshPrice() {
    if (IsFree()) {
        ui::BindText(*Money, "Free");
        return;
    }
    MVIAPManager& store = MVIAPManager::Instance();
    // UpdateInit comes before the question whether the store is ready. If it is not, the label
    // keeps its text until RefreshPrice runs again.
    store.UpdateInit();
    if (!store.IsInitialized()) return;
    const std::string price = store.GetLocalizedPriceString(BuyID);
    Money->SetText(price.empty() ? std::string(kNoPrice) : price);
}

// An owned offer's button turns grey as well as inactive, so that it does not look buyable.
void TQ_ShopOffer::ShowOwned() {
    daily::SetUsable(*BuyBtn, !IsOwned(), kBuySprite);
}

bool TQ_ShopOffer::IsOwned() const {
    return MVIAPManager::Instance().IsActive(BuyID);
}

// What was paid for is stored at once, with the gems still on their way counted in.
void TQ_ShopOffer::Buy() {
    if (IsFree()) {
        Award();
        return;
    }
    MVIAPManager& store = MVIAPManager::Instance();
    if (!store.IsInitialized()) {
        ui::ShowTip(kPayError);
        return;
    }
    Lumo::ViewMgr::ShowViewPage<Lumo::LoadPanel>();
    engine::Ref<TQ_ShopOffer> self(this);
    store.BuyProduct(
        BuyID,
        [self](bool success, const std::string&) {
            // Hidden first, so that neither a failed payment nor a cell that is gone leaves the
            // load panel on screen.
            Lumo::ViewMgr::HideViewPage<Lumo::LoadPanel>();
            if (!success) {
                ui::ShowTip(kPayError);
                return;
            }
            if (!self) return;
            // Award has to come before StoreNow, or the stored progress would lack what was just
            // paid for.
            self->Award();
            TQ_ShopUI::StoreNow();
            self->AfterPurchase();
            ui::ShowTip(kPaySucceeded);
        },
        1);
}

// The free bundle's buy button is the shop's free button, which the shop wires itself, so that the
// free gems pay once a day.
void TQ_BuyItem::Start() {
    // Labels and items are paired by position; the shorter list ends the loop, so spare labels
    // keep their text.
    for (std::size_t i = 0; i < Count.size() && i < BuyTypes.size(); ++i) {
        if (Count[i]) Count[i]->SetText(std::to_string(BuyTypes[i].Count));
    }
    if (IsFree()) {
        AdBtn->onClick.AddListener([this] {
            // Award runs inside the callback, so the click alone pays nothing.
            ui::Mgr().LookSucceedVideo("ShopUI", "AdBtn", [this] {
                Award();
                TQ_ShopUI::StoreNow();
            });
        });
        return;
    }
    BuyBtn->onClick.AddListener([this] { Buy(); });
    ShowOwned();
}

void TQ_BuyItem::Award() {
    TQ_SaveInfo& info = ui::Save();
    for (const BuyType& line : BuyTypes) {
        switch (line.type) {
            case ItemType::Gem:
                if (auto* shop = Shop()) shop->Award(std::to_string(line.Count));
                break;
            // The first number is the slot in KeyCount: 0, 1 and 2 for the three dungeons in this
            // order.
            case ItemType::FeudalLord: AddKeys(0, line.Count); break;
            case ItemType::GoldMine: AddKeys(1, line.Count); break;
            case ItemType::GoblinVillage: AddKeys(2, line.Count); break;
            case ItemType::Hoe: ui::Mgr().ChangeCost(Lumo::CostType::Hoe, line.Count, true); break;
            case ItemType::Drill:
                // Added straight to the save, so the mine page's label is refreshed here when that
                // page exists.
                info.DrillCount += line.Count;
                if (auto* mine = Lumo::ViewMgr::GetViewPage<TQ_MineUI>()) mine->RefreshDrillText();
                break;
            case ItemType::Bomb:
                info.BombCount += line.Count;
                if (auto* mine = Lumo::ViewMgr::GetViewPage<TQ_MineUI>()) mine->RefreshBombText();
                break;
            case ItemType::ExpCrystal:
                ui::Mgr().ChangeCost(Lumo::CostType::ExpCrystal, line.Count, true);
                break;
            case ItemType::RemoveAd:
                if (auto* shop = Shop()) shop->RemoveAd();
                break;
            case ItemType::Hero: TQ_HeroCtr::Instance().GetHero(line.Count); break;
        }
    }
}

void TQ_BuyItem1::Start() {
    Count->SetText(GemCount);
    Count2->SetText(FakeCount);
    // Unlike the other two cells, this one never calls ShowOwned, so a gem pack stays buyable
    // after a purchase.
    BuyBtn->onClick.AddListener([this] { Buy(); });
}

void TQ_BuyItem1::Award() {
    // Pays GemCount; FakeCount is only displayed.
    if (auto* shop = Shop()) shop->Award(GemCount);
}

void TQ_BuyItem2::Start() {
    BuyBtn->onClick.AddListener([this] { Buy(); });
    ShowOwned();
}

// Advertisements removed by the grand bundle leave nothing for this offer to sell.
bool TQ_BuyItem2::IsOwned() const {
    return TQ_ShopOffer::IsOwned() || Ruvo::PlayMan::Instance().IsRemoveAd();
}

void TQ_BuyItem2::Award() {
    // Goes through the same shop call as a bundle's RemoveAd line.
    if (auto* shop = Shop()) shop->RemoveAd();
}
