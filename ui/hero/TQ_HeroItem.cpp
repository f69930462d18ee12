/*
 * Draws one hero's cell from the record that Info points to, and passes a tap to the hero page.
 * The page sets Info and then calls RefreshUI, again whenever ownership or level may have changed.
 * For a hero not owned, DrawWay fills the line that takes the level's place.
 */
#include "ui/hero/TQ_HeroItem.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/view/ViewMgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "services/iap/MVIAPManager.h"
#include "ui/daily/TQ_DailyUI.h"
#include "ui/hero/TQ_HeroInfoUI.h"
#include "ui/hero/TQ_HeroSkillItem.h"
#include "ui/links/UiCalls.h"
#include "ui/slots/PageCalls.h"

ENGINE_COMPONENT(TQ_HeroItem);

namespace {

// The shop packs that hold a hero, by hero index.
using Packs = Ruvo::IAP::MVIAPManager::IAP_MV_ID;
constexpr std::array<std::pair<int, std::string_view>, 2> kHeroPacks{
    {{2, Packs::IAP_ID_tools_pack_02}, {3, Packs::IAP_ID_tools_pack_03}}};

// How a hero not owned is had: signing in on the day that gives it, or the shop pack that holds it,
// at the store's price once the store has one.
void DrawWay(engine::Text& way, int hero) {
    // The sign-in hero is settled before the packs are searched. The day counts from 0, so a
    // kHeroDay of 1 would be shown as day 2.
    if (hero == TQ_DailyUI::kHeroPrize) {
        ui::BindText(way, "HeroWaySignIn", {std::to_string(TQ_DailyUI::kHeroDay + 1)});
        return;
    }
    const auto* pack = std::find_if(kHeroPacks.begin(), kHeroPacks.end(),
                                    [hero](const auto& entry) { return entry.first == hero; });
    // A hero in no listed pack still gets the shop text, with an empty price.
    if (pack == kHeroPacks.end()) {
        ui::BindText(way, "HeroWayShop", {""});
        return;
    }
    Ruvo::IAP::MVIAPManager& store = Ruvo::IAP::MVIAPManager::Instance();
    store.UpdateInit();
    // Until the store is ready the price is left empty; a later RefreshUI comes through here again
    // and can fill it in.
    const std::string price = store.IsInitialized() ? store.GetLocalizedPriceString(pack->second) : "";
    ui::BindText(way, "HeroWayShop", {price});
}

}  // namespace

void TQ_HeroItem::PoolAwake() {
    PoolBase::PoolAwake();
    Btn->onClick.AddListener([this] {
        // Calls the page's OnClick method, not this cell's node of that name; if the page has not
        // been made, the tap does nothing.
        if (auto* list = page::IfMade<TQ_HeroInfoUI>()) list->OnClick(*this);
    });
}

void TQ_HeroItem::RefreshUI() {
    // A pooled cell exists before its hero is assigned, so a refresh that early draws nothing.
    if (!Info) return;
    const int index = Info->Index;
    for (std::size_t i = 0; i < Heros.size(); ++i)
        page::SetShown(Heros[i].Get(), static_cast<int>(i) == index);
    ui::SetSpriteNative(*HeroIcon, TQ_SpriteCtr::HeroIcons(index));
    ui::BindText(*Name, "HeroName" + std::to_string(index));
    Level->SetText("Lv." + std::to_string(Info->Level + 1));
    page::SetShown(Locked.Get(), !Info->IsHave);
    page::SetShown(&Level->GetNode(), Info->IsHave);
    page::SetShown(&Way->GetNode(), !Info->IsHave);
    if (!Info->IsHave) DrawWay(*Way, index);
    const auto& rows = ui::Tables().slimeHandBookDatas;
    // A hero without a table row keeps the frame the cell already had.
    if (index >= 0 && index < static_cast<int>(rows.size()))
        ui::SetSpriteNative(*Quality, TQ_SpriteCtr::GetSpr(rows[index].quality));
}
