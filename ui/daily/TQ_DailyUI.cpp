/*
 * Gives the framework's sign-in panel its texts, day marks and prizes. The overrides
 * InitDailyBtns, CanSign and ReceiveAward take a day counted from 0 and reach that day's nodes by
 * name through DayChild. ReceiveAward marks the day, grants its prize and then refreshes the
 * upgrade panel. Chip and hero prizes open the Completion card, while gem prizes fly to the
 * counter.
 */
#include "ui/daily/TQ_DailyUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/view/CostType.h"
#include "framework/view/ViewMgr.h"
#include "game/hero/TQ_HeroCtr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/summon/TQ_SummonCtr.h"
#include "ui/daily/RewardFlight.h"
#include "ui/links/UiCalls.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_DailyUI);

namespace {

constexpr int kChipDay = 0, kHeroDay = TQ_DailyUI::kHeroDay;
constexpr int kEquipPicture = 0, kHeroPicture = 1;
constexpr std::string_view kClaimSprite = "Btn_Gold";

// The same key labels the day's button and names the prize on the card, so the two cannot differ.
// Days from 2 on share one key, and their amounts come from kGemPrizes.
std::string_view DayPrizeKey(std::size_t day) {
    if (day == kChipDay) return "item_11031015";
    if (day == kHeroDay) return "HeroName1";
    return "item_11011001";
}

}  // namespace

void TQ_DailyUI::PoolAwake() {
    DailyPanel::PoolAwake();
    Lumo::ViewMgr::AddText(Lumo::CostType::Gem, *Gem);
    ui::BindText(*Title, "DailyTitle");
    ui::BindText(*DailyDes, "DailyDes");
    ui::BindText(*Daily, "Daily");
    ui::BindText(*YesText, "Yes");
    ui::BindText(*ReceiveAwardText, "ReceiveAward");
    // The loop also indexes kGemPrizes, so DailyBtns must hold no more than its seven entries. The
    // label counts from 1: day 0 is passed to the text as "1".
    for (std::size_t day = 0; day < DailyBtns.size(); ++day) {
        if (auto* label = DayChild(static_cast<int>(day), "Day"); label && label->Get<engine::Text>()) {
            ui::BindText(*label->Get<engine::Text>(), "Day", {std::to_string(day + 1)});
        }
        if (auto* label = DayChild(static_cast<int>(day), "Des"); label && label->Get<engine::Text>()) {
            ui::BindText(*label->Get<engine::Text>(), DayPrizeKey(day));
        }
        if (auto* amount = DayChild(static_cast<int>(day), "Amount"); amount && amount->Get<engine::Text>()) {
            // Days without gems get an empty amount: days 0 and 1 show nothing, day 2 shows 2000.
            amount->Get<engine::Text>()->SetText(kGemPrizes[day] > 0 ? std::to_string(kGemPrizes[day]) : "");
        }
    }
    // The prize card goes with a tap anywhere on it.
    if (auto* card = Completion->Get<engine::Button>()) {
        card->onClick.AddListener([this] { Completion->SetActive(false); });
    }
}

engine::Node* TQ_DailyUI::DayChild(int i, std::string_view name) const {
    // An index out of range or an empty slot gives nullptr, and callers also test for a child that
    // was not found.
    if (i < 0 || i >= static_cast<int>(DailyBtns.size()) || !DailyBtns[static_cast<std::size_t>(i)])
        return nullptr;
    return DailyBtns[static_cast<std::size_t>(i)]->GetNode().FindDeep(name);
}

// The base goes first because ShowClaimLook reads the claim button's state as the base leaves it.
void TQ_DailyUI::Show() {
    DailyPanel::Show();
    ShowClaimLook();
}

void TQ_DailyUI::Show(std::any obj) {
    DailyPanel::Show(std::move(obj));
    ShowClaimLook();
}

void TQ_DailyUI::ShowClaimLook() {
    // Passes the button's present state back to it, so only the sprite changes to match.
    daily::SetUsable(*ClaimBtn, ClaimBtn->interactable, kClaimSprite);
}

// The mark for a day that can be signed is hidden whatever isDaily says, so CanSign must come
// after this for the same day or its mark is lost.
void TQ_DailyUI::InitDailyBtns(int i, bool isDaily) {
    if (auto* can = DayChild(i, "CanSign")) can->SetActive(false);
    if (auto* done = DayChild(i, "Signed")) done->SetActive(isDaily);
}

void TQ_DailyUI::CanSign(int i) {
    if (auto* can = DayChild(i, "CanSign")) can->SetActive(true);
}

// Pays by day: 0 gives the chip, 1 the hero, and 2 to 6 the gems in kGemPrizes, so i = 4 flies
// 4000. Another index grants nothing, though the sound and the redraw still happen.
void TQ_DailyUI::ReceiveAward(int i) {
    InitDailyBtns(i, true);
    ShowClaimLook();
    ui::PlayEffect(kSignSound);
    if (i == kChipDay) {
        ShowPrize(kEquipPicture, DayPrizeKey(kChipDay));
        ui::Mgr().SummonCtr().AddChip(SummonType::equip, kChipItem, 1);
    } else if (i == kHeroDay) {
        ShowPrize(kHeroPicture, DayPrizeKey(kHeroDay));
        TQ_HeroCtr::Instance().GetHero(kHeroPrize);
    } else if (i > kHeroDay && i < static_cast<int>(kGemPrizes.size())) {
        // Without a button for that day the gems start from the page's own node.
        const engine::Node* from = DailyBtns.size() > static_cast<std::size_t>(i) && DailyBtns[i]
                                       ? &DailyBtns[i]->GetNode()
                                       : &GetNode();
        daily::FlyGems(std::to_string(kGemPrizes[static_cast<std::size_t>(i)]), *from, GemPos.Get(),
                       GetNode());
    }
    // Comes last, so the panel is redrawn after the prize has been handed out.
    if (auto* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>()) panel->RefreshDailyUI();
}

void TQ_DailyUI::ShowPrize(int picture, std::string_view nameKey) {
    Completion->SetActive(true);
    // Shows the one picture whose position equals `picture` and hides the rest, which also clears
    // the picture of an earlier prize.
    for (std::size_t k = 0; k < Items.size(); ++k) {
        if (Items[k]) Items[k]->GetNode().SetActive(static_cast<int>(k) == picture);
    }
    ui::BindText(*Name, nameKey);
}
