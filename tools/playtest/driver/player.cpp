#include "driver/player.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "battle/level/TQ_LevelCtr.h"
#include "driver/driver.h"
#include "engine/core/console.h"
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "framework/view/ViewPage.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mine/MineRules.h"
#include "game/mine/TQ_MineCtr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_ItemInfos.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/ProgressRecords.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"
#include "game/unlock/TQ_UnlockCtr.h"
#include "game/upgrade/TQ_UpgradeCtr.h"
#include "platform/local/house_ad_card.h"
#include "ui/blessing/TQ_BlessingsUI.h"
#include "ui/daily/TQ_DailyTaskItem.h"
#include "ui/daily/TQ_DailyTaskUI.h"
#include "ui/daily/TQ_DailyUI.h"
#include "ui/dungeon/TQ_OtherUI.h"
#include "ui/equip/TQ_EquipItem.h"
#include "ui/equip/TQ_EquipUI.h"
#include "ui/guide/TQ_GuideUI.h"
#include "ui/handbook/TQ_CollectionItem.h"
#include "ui/handbook/TQ_CollectionUI.h"
#include "ui/hero/TQ_HeroInfoUI.h"
#include "ui/hero/TQ_InfoUI.h"
#include "ui/hud/TQ_LevelUI.h"
#include "ui/hud/TQ_TaskUI.h"
#include "ui/idle/TQ_Fly.h"
#include "ui/idle/TQ_FlyBoxUI.h"
#include "ui/idle/TQ_PlacementUI.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/pet/TQ_PetInfoUI.h"
#include "ui/pet/TQ_PetItem.h"
#include "ui/pet/TQ_PetUI.h"
#include "ui/sevenday/TQ_DailyTask_7.h"
#include "ui/sevenday/TQ_DailyTask_7_Item.h"
#include "ui/shop/TQ_BuyItem.h"
#include "ui/shop/TQ_ShopUI.h"
#include "ui/skill/TQ_SkillInfoUI.h"
#include "ui/skill/TQ_SkillItem.h"
#include "ui/skill/TQ_SkillUI.h"
#include "ui/slots/TQ_ItemSlots.h"
#include "ui/summon/TQ_SummonResultUI.h"
#include "ui/summon/TQ_SummonUI.h"
#include "ui/talent/TQ_TalentItem.h"
#include "ui/talent/TQ_TalentUI.h"
#include "ui/territory/TQ_MineUI.h"
#include "ui/territory/TQ_StudyItem.h"
#include "ui/territory/TQ_StudyUI.h"
#include "ui/territory/TQ_TerritoryUI.h"
#include "ui/upgrade/TQ_UpgradeItem.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace playtest {
namespace {

constexpr int kUpgradeRows = 8;
constexpr int kMostBuysAMove = 12;
constexpr double kTaskVisitEvery = 30;  // s between two visits for the same task
constexpr double kBuyEvery = 2;         // s between two looks at the upgrade rows
constexpr int kMostDigsARound = 40;
constexpr double kFarmBeforeRetry = 20;  // s of farming, and buying, before the boss is tried again
constexpr double kFarmForKills = 240;    // s of farming a kill task may take before the boss is tried
constexpr double kDungeonLimit = 120;    // s a dungeon run may take with its reward popup
constexpr double kAdLimit = 12;          // s an advertisement card may stay up
constexpr double kCrystalHold = 4;       // s the hero's level-up is held for
constexpr int kCrystalHoard = 300;       // crystals beyond what hero tasks are likely to ask
constexpr double kLookAtPage = 5;        // s a page that nothing asks for stays open
constexpr int kMostTalentsARound = 30;
constexpr int kMostTaskRuns = 4;  // runs of one dungeon in a row while a task asks for it
constexpr int kMostSetsARound = 30;
constexpr int kMostSlotChangesARound = 6;
constexpr int kMostBlastsARound = 6;
constexpr int kOreWorth = 8;         // rock cells that one visible ore is worth to a drill or a bomb
constexpr int kLeastBlastWorth = 8;  // a drill or a bomb is kept for a place worth at least this

// Talents by what they do for the fight first; any other talent comes after these.
constexpr std::array<std::string_view, 8> kTalentPreference{
    "BaseAttackProp",      "AttackProp",       "AttackSpeedProp",  "HpProp",
    "PartnerAtkSpeedProp", "CoinAdditionProp", "ExpendRewardProp", "SlimeExpAdditionProp"};

template <class Page>
Page* PageOf() {
    return Lumo::ViewMgr::GetViewPage<Page>();
}

template <class Ref>
const engine::Node* NodeOf(const Ref& ref) {
    return ref ? &ref->GetNode() : nullptr;
}

const engine::Node* FindActive(const engine::Node& root, std::string_view name) {
    if (!root.ActiveInHierarchy()) return nullptr;
    if (root.Name() == name) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (const engine::Node* found = FindActive(root.Child(i), name)) return found;
    return nullptr;
}

template <std::size_t N>
void CollectActive(const engine::Node& root, const std::array<std::string_view, N>& names,
                   std::vector<const engine::Node*>& found) {
    if (!root.ActiveInHierarchy()) return;
    if (std::find(names.begin(), names.end(), root.Name()) != names.end()) found.push_back(&root);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) CollectActive(root.Child(i), names, found);
}

bool Affords(const std::string& balance, const std::string& cost) {
    return !cost.empty() && cost != "0" && Lumo::GameTool::IsOrReduceStrings(balance, cost);
}

int TalentRank(std::string_view key) {
    const auto at = std::find(kTalentPreference.begin(), kTalentPreference.end(), key);
    return int(at - kTalentPreference.begin());
}

// The cell's frame shows the quality and its number the level: rarer first, then higher.
template <class Record>
std::pair<int, int> Worth(const Record& record) {
    return {TQ_ItemSlots::QualityOf(record.ID), record.Level};
}

// Which owned record goes into which slot: an empty one, or the slot of the weakest record when the
// best one outside the slots is worth more. Slot -1 stands for the first empty slot.
struct SlotChange {
    const engine::Node* cell = nullptr;
    int slot = -1;
};

template <class Item>
std::optional<SlotChange> BetterForSlots(const std::vector<engine::Ref<Item>>& cells,
                                         const std::vector<int>& slots) {
    const Item* best = nullptr;
    for (const auto& cell : cells) {
        if (!cell || !cell->Info || !cell->IsOwned()) continue;
        if (TQ_ItemSlots::SlotOf(slots, cell->Info->Index) >= 0) continue;
        if (!best || Worth(*best->Info) < Worth(*cell->Info)) best = cell.Get();
    }
    if (!best) return std::nullopt;
    if (TQ_ItemSlots::AnyEmpty(slots)) return SlotChange{&best->GetNode(), -1};
    int weakest = -1;
    std::pair<int, int> weakestWorth;
    for (int slot = 0; slot < int(slots.size()); ++slot) {
        for (const auto& cell : cells) {
            if (!cell || !cell->Info || cell->Info->Index != slots[slot]) continue;
            if (weakest < 0 || Worth(*cell->Info) < weakestWorth) {
                weakest = slot;
                weakestWorth = Worth(*cell->Info);
            }
        }
    }
    if (weakest < 0 || !(weakestWorth < Worth(*best->Info))) return std::nullopt;
    return SlotChange{&best->GetNode(), weakest};
}

// A rock cell whose ore icon shows through no fog.
bool ShowsOre(const TQ_MineGrid& grid, int x, int y) {
    const TQ_ReadJsonMgr& tables = engine::Single<TQ_ReadJsonMgr>();
    const auto cell = tables.mineMoldItemConfigDatas.find(mine::At(grid, x, y));
    return cell != tables.mineMoldItemConfigDatas.end() &&
           tables.mineOreConfigDatas.count(cell->second.oreType) && !mine::HasFog(grid, x, y);
}

// What breaking these cells is worth: each rock counts, each ore in sight counts much more.
int BlastWorth(const TQ_MineGrid& grid, const std::vector<mine::Cell>& cells) {
    int worth = 0;
    for (const mine::Cell& cell : cells) {
        if (!mine::IsSolid(mine::At(grid, cell.x, cell.y))) continue;
        worth += 1 + (ShowsOre(grid, cell.x, cell.y) ? kOreWorth : 0);
    }
    return worth;
}

}  // namespace

Player::Player(Driver& game) : game_(game) {}

TQ_SaveInfo& Player::Save() const {
    return *TQ_Mgr::Instance().Info;
}

bool Player::Open(std::string_view key) const {
    return TQ_Mgr::Instance().UnlockCtr().GetIsUnlock(key);
}

void Player::Rejoin() {
    nextRound_ = played_;
    farmSince_ = -1;
    coveredSince_ = played_;
}

void Player::Wait(double seconds) {
    game_.Run(seconds);
    played_ += seconds;
    if (watch_) watch_();
}

void Player::Play(double seconds) {
    const double end = played_ + seconds;
    while (played_ < end && !failure_) {
        const double before = played_;
        Think();
        CheckConsole();
        CheckStuck();
        // Taps run frames of their own; count them as played time too.
        if (played_ == before) Wait(kThink);
    }
}

void Player::CheckConsole() {
    const engine::Console& console = game_.World().GetConsole();
    if (console.ErrorCount() == 0) return;
    for (const engine::ConsoleLine& line : console.Lines())
        if (line.level == engine::LogLevel::Error) {
            failure_ = "console error: " + line.text;
            return;
        }
    failure_ = "console error";
}

// A screen stays covered only while the player is busy with it; a cover that outlasts every move is a
// screen with no way out.
void Player::CheckStuck() {
    if (TQ_Mgr::OccludedMainWindowCount() == 0 || adOnScreen_) {
        coveredSince_ = played_;
        return;
    }
    if (played_ - coveredSince_ <= kStuckLimit) return;
    std::string covers;
    for (const Lumo::ViewPage* page : game_.World().SceneRoot().GetAllInChildren<Lumo::ViewPage>())
        if (page->IsShown() && page->OpenOccludedMainWindow) covers += " " + page->GetNode().Name();
    std::string finger;
    if (TQ_GuideUI* guide = PageOf<TQ_GuideUI>(); guide && guide->PointedControl()) {
        std::string why;
        game_.IsTappable(*guide->PointedControl(), &why);
        finger =
            "; the finger points at " + guide->PointedControl()->Name() + (why.empty() ? "" : ", but " + why);
    }
    failure_ = fmt::format("stuck: the battle is covered for {:.0f} s at task {} by{}{}",
                           played_ - coveredSince_, Save().TaskIndex, covers, finger);
}

bool Player::Tap(const engine::Node* node, double think) {
    if (!node || !game_.TapNode(*node)) return false;
    played_ += 2.0 / 30;  // the tap's own two frames
    if (think > 0) Wait(think);
    WatchAdvertisement();
    return true;
}

// "Page>Button" names a button anywhere inside a page; any other name goes to the driver's search.
bool Player::Hold(const engine::Node* node, double seconds) {
    if (!node || !game_.IsTappable(*node)) return false;
    const engine::Vec2 at = *game_.ScreenCentre(*node);
    game_.World().GetInput().Down(0, at);
    game_.Run(seconds);
    game_.World().GetInput().Up(0, at);
    game_.Step(1.0 / 30);
    played_ += seconds + 1.0 / 30;
    Wait(kThink);
    return true;
}

bool Player::TapName(const char* name, double think) {
    const std::string_view whole = name;
    const auto inside = whole.find('>');
    if (inside == std::string_view::npos) return Tap(game_.Find(whole), think);
    const engine::Node* page = game_.Find(whole.substr(0, inside));
    return page && Tap(FindActive(*page, whole.substr(inside + 1)), think);
}

bool Player::Reveal(const engine::Node& node) {
    if (game_.IsTappable(node)) return true;
    const engine::Node* list = &node;
    while (list && !list->Get<engine::ScrollRect>()) list = list->Parent();
    if (!list || !list->ActiveInHierarchy()) return false;
    for (int turn = 0; turn < 40; ++turn) {
        const auto at = game_.ScreenCentre(node);
        const auto middle = game_.ScreenCentre(*list);
        if (!at || !middle) return false;
        // Screen y runs down: a node below the middle needs the list turned towards its bottom.
        game_.Wheel(*list, at->y > middle->y ? -2 : 2);
        played_ += 1.0 / 30;
        if (game_.IsTappable(node)) return true;
    }
    return false;
}

// The house card pays once its countdown has run; its close button shows from the start, and a viewer
// who wants the reward waits for the countdown.
bool Player::WatchAdvertisement() {
    const engine::Node* card = game_.Find("HouseAdCard");
    if (!card) {
        adOnScreen_ = false;
        return false;
    }
    adOnScreen_ = true;
    double waited = 0;
    const auto* countdown = card->Get<platform::HouseAdCard>();
    while ((!game_.IsTappable("HouseAdCard/CloseBtn") || (countdown && countdown->Remaining() > 0)) &&
           waited < kAdLimit) {
        game_.Run(0.5);
        played_ += 0.5;
        waited += 0.5;
    }
    if (!game_.Tap("HouseAdCard/CloseBtn")) {
        failure_ = "an advertisement card that cannot be closed";
        return false;
    }
    played_ += 2.0 / 30;
    ++adsWatched_;
    adOnScreen_ = false;
    Wait(kThink);
    return true;
}

// The finger's control, or what was lifted above the dim with it (the mine's press area).
bool Player::FollowFinger() {
    TQ_GuideUI* guide = PageOf<TQ_GuideUI>();
    if (!guide) return false;
    engine::Node* pointed = guide->PointedControl();
    // An explanation over the dim with no finger goes on at a press anywhere.
    if (!pointed && guide->DimShown() && guide->ExplanationShown() && !guide->FingerShown()) {
        const auto middle = game_.ScreenCentre(guide->GetNode());
        if (!middle) return false;
        game_.TapScreen(*middle);
        played_ += 2.0 / 30;
        Wait(kThink);
        return true;
    }
    if (!pointed) return false;
    if (Tap(pointed)) return true;
    const auto at = game_.ScreenCentre(*pointed);
    if (!at || guide->Guides.empty() || !guide->Guides.front()) return false;
    const engine::Graphic* hit = game_.World().Single<engine::EventSystem>().Raycast(*at);
    if (!hit || !hit->GetNode().IsDescendantOf(*guide->Guides.front())) return false;
    game_.TapScreen(*at);
    played_ += 2.0 / 30;
    Wait(kThink);
    return true;
}

// Closes the popups that end a reward: summon reveals, dungeon rewards, research and mine notes.
bool Player::DismissPopup() {
    for (const char* name :
         {"TQ_SummonResultUI>Close", "RewardYesBtn", "Reward2YesBtn", "StudyCompletionOKBtn",
          "TQ_MineGuide1UI>NextBtn", "TQ_MineGuide2UI>NextBtn", "TQ_EnhanceAllUI>ConfirmBtn",
          "TQ_PlacementUI>YesBtn", "TQ_FlyBoxUI>AdBtn", "TQ_FlyBoxUI>NoBtn", "TQ_ExtraAwardUI>AdBtn"}) {
        if (TapName(name)) return true;
    }
    if (auto* result = PageOf<TQ_SummonResultUI>(); result && result->IsRevealing() && TapName("SkipCatcher"))
        return true;
    return false;
}

bool Player::ClaimMainTask() {
    TQ_TaskUI* bar = PageOf<TQ_TaskUI>();
    return bar && bar->TaskBtn && bar->TaskBtn->IsInteractable() && Tap(NodeOf(bar->TaskBtn));
}

// The gold goes where the task points while it lasts there, and otherwise to the cheapest open row.
bool Player::BuyUpgrades() {
    TQ_UpgradeUI* panel = PageOf<TQ_UpgradeUI>();
    if (!panel || TQ_Mgr::OccludedMainWindowCount() > 0 || played_ < nextBuy_) return false;
    nextBuy_ = played_ + kBuyEvery;
    int wanted = -1;
    if (const TaskConfigData* task = TQ_TaskCtr::CurrentTask();
        task && task->typeId == TQ_TaskCtr::strengthen_base_attr_level) {
        static constexpr std::array<std::string_view, kUpgradeRows> kKeys{
            "AttackProp",  "HpProp",          "RecoverProp",     "CritProp",
            "CritDmgProp", "AttackSpeedProp", "DoubleShotsProp", "TripleShotsProp"};
        for (int row = 0; row < kUpgradeRows; ++row)
            if (kKeys[row] == task->argument_6) wanted = row;
    }
    bool bought = false;
    for (int buy = 0; buy < kMostBuysAMove; ++buy) {
        int best = wanted;
        if (best < 0 || Save().UpgradeInfos[best].IsMax ||
            !Affords(Save().Gold, TQ_UpgradeCtr::GetCurrentCost(best))) {
            best = -1;
            std::string cheapest;
            for (int row = 0; row < kUpgradeRows; ++row) {
                TQ_UpgradeItem* item = panel->GetUpgradeItem(row);
                if (!item || !item->UpgradeBtn || Save().UpgradeInfos[row].IsMax) continue;
                if (item->Lock && item->Lock->ActiveInHierarchy()) continue;
                const std::string cost = TQ_UpgradeCtr::GetCurrentCost(row);
                if (!Affords(Save().Gold, cost)) continue;
                if (best < 0 || Lumo::GameTool::IsOrReduceStrings(cheapest, cost)) {
                    best = row;
                    cheapest = cost;
                }
            }
        }
        if (best < 0) break;
        TQ_UpgradeItem* item = panel->GetUpgradeItem(best);
        if (!item || !Reveal(item->UpgradeBtn->GetNode()) || !Tap(NodeOf(item->UpgradeBtn), 0)) break;
        bought = true;
    }
    return bought;
}

// After a loss the level farms; the player buys with what the farm pays and tries again.
bool Player::ChallengeBoss() {
    TQ_LevelUI* hud = PageOf<TQ_LevelUI>();
    if (!hud || !hud->BossBtn || !hud->BossBtn->GetNode().ActiveInHierarchy()) {
        farmSince_ = -1;
        return false;
    }
    if (farmSince_ < 0) farmSince_ = played_;
    if (played_ - farmSince_ < kFarmBeforeRetry) return false;
    // A kill task is done faster on the farm's waves than on a boss that still wins.
    const TaskConfigData* task = TQ_TaskCtr::CurrentTask();
    if (task && task->typeId == TQ_TaskCtr::kill_enemy_count && played_ - farmSince_ < kFarmForKills)
        return false;
    if (!Tap(NodeOf(hud->BossBtn))) return false;
    farmSince_ = -1;
    return true;
}

bool Player::CatchBonusBox() {
    TQ_UpgradeUI* panel = PageOf<TQ_UpgradeUI>();
    if (!panel || !panel->Fly || TQ_Mgr::OccludedMainWindowCount() > 0) return false;
    const auto* fly = panel->Fly->Get<TQ_Fly>();
    if (!fly || !fly->IsMoving() || !Tap(panel->Fly.Get())) return false;
    DismissPopup();
    return true;
}

// The richer offer is taken first, for an advertisement, while the idle offer still offers it; then
// the idle reward itself.
bool Player::ClaimIdleReward() {
    TQ_UpgradeUI* panel = PageOf<TQ_UpgradeUI>();
    if (!panel || !panel->PlacementBtn || TQ_Mgr::OccludedMainWindowCount() > 0) return false;
    if (!Tap(NodeOf(panel->PlacementBtn))) return false;
    TQ_PlacementUI* idle = PageOf<TQ_PlacementUI>();
    if (idle && idle->IsShown() && idle->AdBtn && idle->AdBtn->IsInteractable() &&
        TapName("TQ_PlacementUI>AdBtn", 0.6)) {
        const int ads = adsWatched_;
        if (TapName("TQ_ExtraAwardUI>AdBtn", 0.6) && adsWatched_ != ads) ++uses_.extraIdleOffers;
    }
    DismissPopup();
    return true;
}

void Player::Think() {
    if (WatchAdvertisement() || FollowFinger() || DismissPopup() || ClaimMainTask()) return;
    // A page left open by a lesson or a reward, or one that hides the finger's control, goes once the
    // player has looked at it a while.
    if (TQ_Mgr::OccludedMainWindowCount() > 0) {
        if (played_ - coveredSince_ > kLookAtPage) CloseTabs();
        return;
    }
    // The tutorial holds the player on its finger while its dim shows.
    if (TQ_GuideUI* guide = PageOf<TQ_GuideUI>(); guide && guide->DimShown()) return;
    if (TQ_Mgr::Instance().LevelCtr().IsDungeon()) return;
    // A kill task is watched out on the battle screen; the pages wait for the next task.
    const TaskConfigData* task = TQ_TaskCtr::CurrentTask();
    const bool killing = task && task->typeId == TQ_TaskCtr::kill_enemy_count;
    if (played_ >= nextRound_ && !killing && TQ_Mgr::OccludedMainWindowCount() == 0) {
        Round();
        nextRound_ = played_ + kRoundEvery;
        return;
    }
    if (WorkOnTask() || BuyUpgrades() || ChallengeBoss() || CatchBonusBox()) return;
}

// A task that a page answers sends the player to that page straight away, not at the next round.
bool Player::WorkOnTask() {
    const TaskConfigData* task = TQ_TaskCtr::CurrentTask();
    if (!task || played_ < nextTaskVisit_) return false;
    nextTaskVisit_ = played_ + kTaskVisitEvery;
    if (task->typeId == TQ_TaskCtr::strengthen_slm_level && Save().ExpCrystal > 0) {
        GrowHero();
    } else if (task->typeId == TQ_TaskCtr::all_summon) {
        Summon();
    } else if (task->typeId == TQ_TaskCtr::challenge_copy_chapter) {
        RunDungeons();
    } else {
        return false;
    }
    CloseTabs();
    return true;
}

// A look through every open page, in the order a player who has just come back would take.
void Player::Round() {
    const std::array<void (Player::*)(), 15> visits{
        &Player::Summon,    &Player::GrowHero,   &Player::GrowEquipment, &Player::GrowSkills,
        &Player::Talents,   &Player::GrowPets,   &Player::Handbook,      &Player::RunDungeons,
        &Player::Territory, &Player::DailyTasks, &Player::SevenDayTasks, &Player::SignIn,
        &Player::Blessings, &Player::Shop,       &Player::CloseTabs};
    for (auto visit : visits) {
        if (failure_) return;
        (this->*visit)();
        CloseTabs();
        DismissPopup();
        // A task done on the way is claimed at once, as the bar lights up, not after the round.
        ClaimMainTask();
        if (TQ_GuideUI* guide = PageOf<TQ_GuideUI>(); guide && guide->DimShown()) return;
    }
    ClaimIdleReward();
}

bool Player::TabOpen(const char* tab, const char* close) {
    if (game_.Find(close)) return true;
    if (!TapName(tab, 0.6)) return false;
    return game_.Find(close) != nullptr;
}

// Every close button in sight, the topmost first: popups close before the tab pages under them.
void Player::CloseTabs() {
    static constexpr std::array<std::string_view, 14> kCloses{
        "Close",     "CloseBtn", "DimClose",    "OpenClose",  "Reward2Close",   "BoxCloseBtn", "DesCloseBtn",
        "HeroClose", "PetClose", "SummonClose", "OtherClose", "TerritoryClose", "NoBtn",       "Completion"};
    for (int tries = 0; tries < 8; ++tries) {
        std::vector<const engine::Node*> found;
        CollectActive(game_.World().SceneRoot(), kCloses, found);
        bool closed = false;
        for (auto close = found.rbegin(); close != found.rend() && !closed; ++close) {
            if ((*close)->Name() == "CloseBtn" && (*close)->Parent() &&
                (*close)->Parent()->Name() == "HouseAdCard")
                continue;
            closed = Tap(*close, 0.5);
        }
        if (!closed) return;
    }
}

// Gems go to the biggest summon they pay for, advertisement summons first, kind by kind.
void Player::Summon() {
    if (!Open(TQ_ConstInfo::ShopIcon) || !TabOpen("Summon", "SummonClose")) return;
    TQ_SummonUI* page = PageOf<TQ_SummonUI>();
    if (!page) return;
    const std::array<const std::vector<engine::Ref<engine::Button>>*, 3> kinds{
        &page->SummonEquipBtn, &page->SummonSkillBtn, &page->SummonPetBtn};
    for (int kind = 0; kind < 3; ++kind) {
        const auto& buttons = *kinds[kind];
        // Small, large and advertisement, in the page's order.
        if (buttons.size() > 2 && Tap(NodeOf(buttons[2]))) {
            if (page->YesBtn) Tap(NodeOf(page->YesBtn), 1);
            DismissPopup();
        }
        for (int tries = 0; tries < 6; ++tries) {
            bool summoned = false;
            for (int size : {1, 0}) {
                if (size >= int(buttons.size()) || !buttons[size]) continue;
                const std::string gems = Save().Gem;
                if (!Tap(NodeOf(buttons[size]), 1)) continue;
                summoned = std::string(Save().Gem) != gems;
                if (summoned) break;
            }
            DismissPopup();
            DismissPopup();
            if (!summoned) break;
        }
    }
}

// Crystals come in handfuls, from dungeons and boxes: they are kept for the tasks that ask for hero
// levels, unless there are plenty. Held, the button takes one at once, another after a second, and
// then twenty a second.
void Player::GrowHero() {
    if (!Open(TQ_ConstInfo::WeaponPos) || !TabOpen("Hero", "HeroClose")) return;
    TQ_HeroUI* hero = PageOf<TQ_HeroUI>();
    if (hero && hero->Info) Tap(NodeOf(hero->Info));
    TQ_InfoUI* info = PageOf<TQ_InfoUI>();
    if (!info || !info->HeroBtn || !Tap(NodeOf(info->HeroBtn), 0.6)) return;
    if (auto* heroes = PageOf<TQ_HeroInfoUI>()) {
        if (heroes->AdBtn) Tap(NodeOf(heroes->AdBtn));
        const TaskConfigData* task = TQ_TaskCtr::CurrentTask();
        const bool asked = task && task->typeId == TQ_TaskCtr::strengthen_slm_level;
        if (heroes->UpgradeBtn && Save().ExpCrystal > 0 && (asked || Save().ExpCrystal >= kCrystalHoard))
            Hold(NodeOf(heroes->UpgradeBtn), kCrystalHold);
    }
    TapName("TQ_HeroInfoUI>CloseBtn");
}

void Player::GrowEquipment() {
    if (!Open(TQ_ConstInfo::WeaponPos) || !TabOpen("Hero", "HeroClose")) return;
    TQ_HeroUI* hero = PageOf<TQ_HeroUI>();
    if (hero && hero->Info) Tap(NodeOf(hero->Info));
    TQ_InfoUI* info = PageOf<TQ_InfoUI>();
    if (!info) return;
    for (std::size_t slot = 0; slot < info->Items.size() && slot < 2; ++slot) {
        if (!Tap(NodeOf(info->Items[slot]), 0.6)) continue;
        TQ_EquipUI* page = PageOf<TQ_EquipUI>();
        if (!page) continue;
        Tap(NodeOf(page->EnhanceAllBtn));
        DismissPopup();
        // The owned item that gives the most when worn is put on, in place of what is worn now; of
        // equals the rarer, later cell.
        const TQ_EquipItem* best = nullptr;
        for (const auto& cell : page->Items()) {
            if (!cell || !cell->IsOwned()) continue;
            if (!best ||
                Lumo::GameTool::IsOrReduceStrings(cell->Info().TakeAttribute, best->Info().TakeAttribute))
                best = cell.Get();
        }
        if (best && Reveal(best->GetNode()) && Tap(&best->GetNode()) && page->EquipBtn &&
            page->EquipBtn->IsInteractable())
            Tap(NodeOf(page->EquipBtn));
        TapName("TQ_EquipUI>CloseBtn");
        CloseTabs();
        if (!TabOpen("Hero", "HeroClose")) return;
    }
}

// Fills the page's empty slots with the best items owned, then lets a better one take the weakest
// one's slot through the page's replace row; `reopen` brings the page back after each change.
template <class Detail, class Page, class Slots, class Replace, class Reopen>
void Player::FillSlots(Page& page, Slots slots, const Replace& replace, Reopen reopen) {
    for (int change = 0; change < kMostSlotChangesARound; ++change) {
        const std::vector<int> before = slots();
        const std::optional<SlotChange> better = BetterForSlots(page.Items(), before);
        if (!better || !Reveal(*better->cell) || !Tap(better->cell)) break;
        auto* detail = PageOf<Detail>();
        if (!detail || !Tap(NodeOf(detail->EquipBtn))) break;
        if (better->slot >= 0 && better->slot < int(replace.size())) Tap(NodeOf(replace[better->slot]));
        CloseTabs();
        if (slots() == before) break;
        if (better->slot >= 0) ++uses_.slotSwaps;
        if (!reopen()) return;
    }
}

void Player::GrowSkills() {
    if (!Open(TQ_ConstInfo::SkillTab) || !TabOpen("Hero", "HeroClose")) return;
    TQ_HeroUI* hero = PageOf<TQ_HeroUI>();
    if (!hero || !Tap(NodeOf(hero->Skill))) return;
    TQ_SkillUI* page = PageOf<TQ_SkillUI>();
    if (!page) return;
    Tap(NodeOf(page->EnhanceAllBtn));
    DismissPopup();
    // Empty slots fill with the best skills owned; then a better one takes the weakest one's slot.
    FillSlots<TQ_SkillInfoUI>(
        *page, [this] { return Save().SkillIndex; }, page->ReplaceSkills,
        [this, hero] { return TabOpen("Hero", "HeroClose") && Tap(NodeOf(hero->Skill)); });
}

// Hero points go, one level at a time, to the open talent that helps the fight most; the tree's
// locks make the player finish a parent before its children.
void Player::Talents() {
    if (!Open(TQ_ConstInfo::WeaponPos) || Save().HeroSp <= 0 || !TabOpen("Hero", "HeroClose")) return;
    TQ_HeroUI* hero = PageOf<TQ_HeroUI>();
    if (!hero || !Tap(NodeOf(hero->Talent), 0.6)) return;
    TQ_TalentUI* page = PageOf<TQ_TalentUI>();
    if (!page || !page->IsShown()) return;
    for (int buy = 0; buy < kMostTalentsARound; ++buy) {
        const std::vector<TQ_TalentInfo>& talents = Save().TalentInfos;
        int pick = -1;
        for (int index = 0; index < int(talents.size()) && index < int(page->Items().size()); ++index) {
            const TQ_TalentInfo& talent = talents[index];
            if (page->IsLocked(talent) || TQ_TalentUI::IsMax(talent) || talent.Cost > Save().HeroSp) continue;
            if (pick < 0 || TalentRank(talent.AttrKey) < TalentRank(talents[pick].AttrKey)) pick = index;
        }
        if (pick < 0) break;
        const TQ_TalentItem* cell = page->Items()[pick].Get();
        if (!cell || !Reveal(*NodeOf(cell->Btn)) || !Tap(NodeOf(cell->Btn), 0.2)) break;
        const int points = Save().HeroSp;
        if (!Tap(NodeOf(page->IntensifyBtn), 0.2) || Save().HeroSp == points) break;
        ++uses_.talentLevels;
    }
}

void Player::GrowPets() {
    if (!Open(TQ_ConstInfo::PartnerIcon) || !TabOpen("Pet", "PetClose")) return;
    TQ_PetUI* page = PageOf<TQ_PetUI>();
    if (!page) return;
    Tap(NodeOf(page->EnhanceAllBtn));
    DismissPopup();
    FillSlots<TQ_PetInfoUI>(
        *page, [this] { return Save().PetIndex; }, page->ReplacePets,
        [this] { return TabOpen("Pet", "PetClose"); });
}

// The handbook's dot says a set can be enhanced: every such set of every tab is, for free.
void Player::Handbook() {
    TQ_UpgradeUI* panel = PageOf<TQ_UpgradeUI>();
    if (!panel || !panel->RedCollection || !panel->RedCollection->ActiveInHierarchy() ||
        !Tap(NodeOf(panel->Collection), 0.6))
        return;
    TQ_CollectionUI* page = PageOf<TQ_CollectionUI>();
    if (!page || !page->IsShown()) return;
    int enhanced = 0;
    for (std::size_t tab = 0; tab < page->Btns.size() && tab < TQ_CollectionUI::kGroups.size(); ++tab) {
        if (!Tap(NodeOf(page->Btns[tab]), 0.3)) continue;
        bool more = true;
        while (more && enhanced < kMostSetsARound) {
            more = false;
            for (const auto& row : page->Rows(TQ_CollectionUI::kGroups[tab])) {
                if (!row || !row->IntensifyBtn || !row->IntensifyBtn->GetNode().ActiveInHierarchy() ||
                    !row->IntensifyBtn->IsInteractable())
                    continue;
                if (Reveal(row->IntensifyBtn->GetNode()) && Tap(NodeOf(row->IntensifyBtn), 0.3)) {
                    ++enhanced;
                    ++uses_.setsEnhanced;
                    more = true;
                }
                break;
            }
        }
    }
}

// Today's free gems, and the free bundle once more for an advertisement.
void Player::Shop() {
    TQ_UpgradeUI* panel = PageOf<TQ_UpgradeUI>();
    if (!panel || !panel->ShopBtn || !Save().IsFreeGem || !Tap(NodeOf(panel->ShopBtn), 0.6)) return;
    TQ_ShopUI* page = PageOf<TQ_ShopUI>();
    if (!page || !page->IsShown() || !page->FreeBtn) return;
    const engine::Node& free = page->FreeBtn->GetNode();
    if (!Reveal(free) || !Tap(&free, 1)) return;
    if (!Save().IsFreeGem) ++uses_.freeGemDays;
    if (auto* bundle = free.GetInParent<TQ_BuyItem>();
        bundle && bundle->AdBtn && Reveal(bundle->AdBtn->GetNode()))
        Tap(NodeOf(bundle->AdBtn), 1);
}

// Each dungeon with a key or an advertisement entry left is run once a round, at the difficulty its
// popup offers.
void Player::RunDungeons() {
    if (!Open(TQ_ConstInfo::DungeonIcon)) return;
    // A run counts no kills: a kill task is fought out on the level first.
    const TaskConfigData* task = TQ_TaskCtr::CurrentTask();
    if (task && task->typeId == TQ_TaskCtr::kill_enemy_count) return;
    static constexpr std::array<std::string_view, 3> kTaskNames{"boss", "gold", "village"};
    for (int dungeon = 0; dungeon < 4 && !failure_; ++dungeon) {
        // A task that asks for a deeper difficulty of this dungeon has it run again while entries last.
        for (int run = 0; run < kMostTaskRuns && RunDungeon(dungeon); ++run) {
            CloseTabs();
            ClaimMainTask();
            const TaskConfigData* asks = TQ_TaskCtr::CurrentTask();
            if (!asks || asks->typeId != TQ_TaskCtr::challenge_copy_chapter ||
                dungeon >= int(kTaskNames.size()) || asks->argument_6 != kTaskNames[dungeon])
                break;
        }
    }
}

bool Player::RunDungeon(int dungeon) {
    static constexpr std::array<std::string_view, 4> kDungeonKeys{
        TQ_ConstInfo::DungeonBoss, TQ_ConstInfo::DungeonCoin, TQ_ConstInfo::DungeonVillage,
        TQ_ConstInfo::DungeonLampCaseB};
    if (!TabOpen("Other", "OtherClose")) return false;
    TQ_OtherUI* page = PageOf<TQ_OtherUI>();
    if (!page || dungeon >= int(page->EntrancesBtns.size())) return false;
    if (!Open(kDungeonKeys[dungeon])) return false;
    if (Save().KeyCount[dungeon] <= 0 && Save().AdCount[dungeon] <= 0) return false;
    TapName("OpenClose");  // a popup left open shows the dungeon of its own
    if (!Tap(NodeOf(page->EntrancesBtns[dungeon]), 0.6)) return false;
    // The enter button is greyed out when neither a key nor an advertisement entry is left.
    if (!Tap(NodeOf(page->EntrancesBtn), 0.5)) {
        CloseTabs();
        return false;
    }
    double waited = 0;
    TQ_LevelCtr& level = TQ_Mgr::Instance().LevelCtr();
    while ((level.IsDungeon() || game_.Find("RewardYesBtn") || game_.Find("Reward2YesBtn")) &&
           waited < kDungeonLimit && !failure_) {
        if (!DismissPopup() && !WatchAdvertisement()) Wait(0.5);
        waited += 0.5;
    }
    if (level.IsDungeon()) {
        failure_ = fmt::format("dungeon {} did not end in {:.0f} s", dungeon, kDungeonLimit);
        return false;
    }
    return true;
}

void Player::Territory() {
    if (!Open(TQ_ConstInfo::TerritoryIcon)) return;
    Dig();
    CloseTabs();
    Research();
}

// Hoes go to rock that touches open ground, nearest the top first.
void Player::Dig() {
    if (!TabOpen("Territory", "TerritoryClose")) return;
    TQ_TerritoryUI* territory = PageOf<TQ_TerritoryUI>();
    if (!territory || !Tap(NodeOf(territory->mineBtn), 0.6)) return;
    TQ_MineUI* mine = PageOf<TQ_MineUI>();
    if (!mine) return;
    for (int blast = 0; blast < kMostBlastsARound && Blast(); ++blast) {
    }
    // The chosen tool's frame shows on the page; hoes dig only once the hoe is chosen again.
    if (TQ_MineCtr::Instance().mineType != MineType::Hoe && !Tap(NodeOf(mine->hoeBtn), 0.2)) return;
    for (int dig = 0; dig < kMostDigsARound && Save().HoeCount > 0; ++dig) {
        bool dug = false;
        for (int y = 0; y < mine::kBottomRow && !dug; ++y) {
            for (int x = 0; x < mine::kColumns && !dug; ++x) {
                if (!mine::IsSolid(mine::At(Save().MinePos, x, y))) continue;
                bool touches = false;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    touches = touches || (mine::InGrid(x + dx, y + dy) &&
                                          mine::IsOpen(mine::At(Save().MinePos, x + dx, y + dy)));
                if (!touches) continue;
                const std::size_t index = std::size_t(y * mine::kColumns + x);
                if (index >= mine->GridMine.size() || !mine->GridMine[index]) continue;
                const int hoes = Save().HoeCount;
                const auto at = game_.ScreenCentre(mine->GridMine[index]->GetNode());
                dug = at && DigCell(*at) && Save().HoeCount != hoes;
            }
        }
        if (!dug) break;
    }
}

bool Player::DigCell(engine::Vec2 screen) {
    game_.TapScreen(screen);
    played_ += 2.0 / 30;
    Wait(0.6);
    DismissPopup();
    return true;
}

// Of the tools owned, the one whose best place is worth more: a drill breaks a column from the top
// down to row 6 and row 6 beside it, a bomb a diamond of 13 cells.
bool Player::Blast() {
    TQ_MineUI* mine = PageOf<TQ_MineUI>();
    if (!mine || (Save().DrillCount <= 0 && Save().BombCount <= 0)) return false;
    // A lesson digs with the hoe: the tools wait until it is over.
    if (TQ_GuideUI* guide = PageOf<TQ_GuideUI>(); guide && (guide->DimShown() || guide->PointedControl()))
        return false;
    const TQ_MineGrid& grid = Save().MinePos;
    int bestWorth = kLeastBlastWorth - 1;
    std::optional<mine::Cell> target;
    const engine::Ref<engine::Button>* tool = nullptr;
    if (Save().DrillCount > 0)
        for (int x = 0; x < mine::kColumns; ++x)
            if (const int worth = BlastWorth(grid, mine::DrillCells(x)); worth > bestWorth) {
                bestWorth = worth;
                target = mine::Cell{x, 0};
                tool = &mine->drillBtn;
            }
    if (Save().BombCount > 0)
        for (int y = 0; y < mine::kBottomRow; ++y)
            for (int x = 0; x < mine::kColumns; ++x)
                if (const int worth = BlastWorth(grid, mine::BombCells(x, y)); worth > bestWorth) {
                    bestWorth = worth;
                    target = mine::Cell{x, y};
                    tool = &mine->bombBtn;
                }
    if (!target || !Tap(NodeOf(*tool), 0.2)) return false;
    const std::size_t index = std::size_t(target->y * mine::kColumns + target->x);
    if (index >= mine->GridMine.size() || !mine->GridMine[index]) return false;
    const auto at = game_.ScreenCentre(mine->GridMine[index]->GetNode());
    const int tools = Save().DrillCount + Save().BombCount;
    const int drills = Save().DrillCount;
    if (!at || !DigCell(*at)) return false;
    // A row that comes up runs its slide before the next dig is taken; the hoe is taken up again, as
    // the next lesson may ask for it.
    Wait(1);
    Tap(NodeOf(mine->hoeBtn), 0.2);
    if (Save().DrillCount + Save().BombCount == tools) return false;
    ++(Save().DrillCount != drills ? uses_.drills : uses_.bombs);
    return true;
}

void Player::Research() {
    if (!TabOpen("Territory", "TerritoryClose")) return;
    TQ_TerritoryUI* territory = PageOf<TQ_TerritoryUI>();
    if (!territory || !Tap(NodeOf(territory->studyBtn), 0.6)) return;
    TQ_StudyUI* page = PageOf<TQ_StudyUI>();
    if (!page) return;
    if (Save().StudyIndex >= 0) {
        Tap(NodeOf(page->StudyingAdSkipBtn));
        return;
    }
    const auto& nodes = page->Items();
    for (int index = 0; index < int(nodes.size()); ++index) {
        if (!nodes[index] || TQ_UpgradeCtr::IsStudyLocked(index) || TQ_UpgradeCtr::IsStudyFinished(index))
            continue;
        if (!Reveal(nodes[index]->GetNode()) || !Tap(NodeOf(nodes[index]->Btn))) continue;
        const int ore = Save().OreCount;
        if (Tap(NodeOf(page->IntensifyBtn)) && Save().OreCount != ore) return;
    }
}

void Player::DailyTasks() {
    TQ_UpgradeUI* panel = PageOf<TQ_UpgradeUI>();
    if (!Open(TQ_ConstInfo::DailyTaskIcon) || !panel || !Tap(NodeOf(panel->DailyTask), 0.6)) return;
    TQ_DailyTaskUI* page = PageOf<TQ_DailyTaskUI>();
    if (!page) return;
    for (int pass = 0; pass < 12; ++pass) {
        bool claimed = false;
        for (const auto& row : page->Rows()) {
            if (!row) continue;
            for (const auto& button : {row->ClaimBtn, row->AdBtn}) {
                if (!button || !button->GetNode().ActiveInHierarchy() || !button->IsInteractable()) continue;
                if (Reveal(button->GetNode()) && Tap(NodeOf(button))) claimed = true;
            }
            if (claimed) break;
        }
        if (!claimed) break;
    }
}

void Player::SevenDayTasks() {
    TQ_UpgradeUI* panel = PageOf<TQ_UpgradeUI>();
    if (!Open(TQ_ConstInfo::SevenTask) || !panel || !Tap(NodeOf(panel->DailyTask_7), 0.6)) return;
    TQ_DailyTask_7* page = PageOf<TQ_DailyTask_7>();
    if (!page) return;
    for (const auto& day : page->DayBtns) {
        if (!Tap(NodeOf(day), 0.3)) continue;
        if (page->ClaimAll) Tap(NodeOf(page->ClaimAll));
        for (int pass = 0; pass < 10; ++pass) {
            bool claimed = false;
            for (const auto& row : page->DayRows(page->ShownDay())) {
                if (!row || !row->ClaimBtn || !row->ClaimBtn->GetNode().ActiveInHierarchy() ||
                    !row->ClaimBtn->IsInteractable())
                    continue;
                if (Reveal(row->ClaimBtn->GetNode()) && Tap(NodeOf(row->ClaimBtn))) {
                    claimed = true;
                    break;
                }
            }
            if (!claimed) break;
        }
    }
    for (const auto& award : page->AwardBtns) {
        if (award && award->IsInteractable() && Tap(NodeOf(award))) DismissPopup();
    }
}

void Player::SignIn() {
    TQ_UpgradeUI* panel = PageOf<TQ_UpgradeUI>();
    if (!Open(TQ_ConstInfo::SignIcon) || !panel || !Tap(NodeOf(panel->Daily), 0.6)) return;
    TQ_DailyUI* page = PageOf<TQ_DailyUI>();
    if (!page) return;
    if (page->ClaimBtn && page->ClaimBtn->IsInteractable()) Tap(NodeOf(page->ClaimBtn), 1);
    for (const auto& day : page->DailyBtns)
        if (day && day->IsInteractable() && Tap(NodeOf(day), 1)) break;
    DismissPopup();
}

void Player::Blessings() {
    TQ_UpgradeUI* panel = PageOf<TQ_UpgradeUI>();
    if (!Open(TQ_ConstInfo::BlessIcon) || !panel || !Tap(NodeOf(panel->BlessingsBtn), 0.6)) return;
    TQ_BlessingsUI* page = PageOf<TQ_BlessingsUI>();
    if (!page) return;
    for (const auto& buttons : {page->Claim, page->AdBtn})
        for (const auto& button : buttons)
            if (button && button->GetNode().ActiveInHierarchy() && button->IsInteractable())
                Tap(NodeOf(button));
}

}  // namespace playtest
