/*
 * Runs the dungeon page from choosing a dungeon to paying out its run. OpenDungeonUI stores the
 * choice in Index(), and the detail popup, the difficulty arrows and Enter all work on that value.
 * EntrancesListener starts the run and clears the page away; later OpenRewardUI or OpenReward2UI
 * is called to pay the run and spend the entry. Counters, difficulties and records live in the
 * save, so the page keeps only the listed reward cells and a credit that has yet to land.
 */
#include "ui/dungeon/TQ_OtherUI.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/assets/assets.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/TipsPanel.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/save/TableText.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/unlock/TQ_UnlockCtr.h"
#include "ui/dungeon/TQ_DungeonSeams.h"
#include "ui/dungeon/TQ_DungeonTipsUI.h"
#include "ui/dungeon/TQ_RewardItem.h"
#include "ui/hud/TQ_DungeonUI.h"
#include "ui/hud/TQ_TaskUI.h"

ENGINE_COMPONENT(TQ_OtherUI);

namespace {

// These tables are indexed by DungeonType value, so their order must follow the enum.
constexpr std::array<std::string_view, TQ_OtherUI::kDungeons> kNames{"FeudalLord", "GoldMine",
                                                                     "GoblinVillage", "MagicLampTrial"};
constexpr std::array<std::string_view, TQ_OtherUI::kDungeons> kLockKeys{"DungeonBoss", "DungeonCoin",
                                                                        "DungeonVillage", "DungeonLampCaseB"};
// Three entries only, since the lamp trial pays in chests; code that indexes this by dungeon must
// rule the trial out first.
constexpr std::array<std::string_view, 3> kRewardIcons{"Cost_Gem", "Cost_Gold", "Cost_ExpCrystal"};
constexpr std::string_view kPlainChestIcon = "MineReward_0";
constexpr std::string_view kPlace = "TQ_OtherUI", kEnterPlace = "EntrancesBtn";

// engine::Single finds its object by type, so the selection has a struct of its own. It lives
// outside the page, and Index() can be read without one.
struct SelectedDungeon {
    int index = 0;
};

TQ_SaveInfo& Save() {
    return *TQ_Mgr::Instance().Info;
}

const TQ_ReadJsonMgr& Tables() {
    return engine::Single<TQ_ReadJsonMgr>();
}

// Clamps first, so the result is a valid slot for the four-entry tables: 7 becomes 3 and -1
// becomes 0.
DungeonType TypeOf(int index) {
    return static_cast<DungeonType>(std::clamp(index, 0, TQ_OtherUI::kDungeons - 1));
}

std::size_t Slot(DungeonType type) {
    return static_cast<std::size_t>(type);
}

// The last row's index, or 0 for an empty table. The size is cast before the subtraction because
// an unsigned 0 - 1 would wrap to a huge number.
int LastDifficulty() {
    return std::max(static_cast<int>(Tables().zonesAttPowerConfigDatas.size()) - 1, 0);
}

// Null only when the table is empty. Otherwise a difficulty outside the table takes the nearest
// row.
const ZonesAttPowerConfigData* Zone(int difficulty) {
    const auto& zones = Tables().zonesAttPowerConfigDatas;
    if (zones.empty()) return nullptr;
    return &zones[static_cast<std::size_t>(std::clamp(difficulty, 0, LastDifficulty()))];
}

const engine::Sprite* SpriteNamed(std::string_view name) {
    return TQ_SpriteCtr::GetSpr(name);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void BindKey(const engine::Ref<engine::Text>& label, std::string_view key) {
    if (label) Lumo::LanguageMgr::SetLanguage(*label, key);
}

// Switches the label's parent, so whatever is grouped with the label there goes with it. A label
// without a parent is switched itself.
void ShowParent(const engine::Ref<engine::Text>& label, bool shown) {
    if (!label) return;
    engine::Node& node = label->GetNode();
    (node.Parent() ? *node.Parent() : node).SetActive(shown);
}

// One entry left reads "1/2".
std::string Entries(int count) {
    return fmt::format("{}/{}", count, TQ_OtherUI::kDailyEntries);
}

std::string HighestRecord() {
    return Lumo::LanguageMgr::GetLanguage("highestRecord",
                                          {Lumo::GameTool::NumFormat(Save().MagicLampTrial_HighestRecord)});
}

}  // namespace

int& TQ_OtherUI::Index() {
    return engine::Single<SelectedDungeon>().index;
}

// Listeners are added here and not in Show, which runs at each opening and would stack them up.
// The locks are set and all three popups closed, so the page starts from a known state.
void TQ_OtherUI::PoolAwake() {
    ViewPage::PoolAwake();
    BindTexts();
    BindButtons();
    for (std::size_t i = 0; i < Locks.size(); ++i) {
        if (!Locks[i]) continue;
        const std::string key(i < kLockKeys.size() ? kLockKeys[i] : std::string_view{});
        const std::string hint = TQ_Mgr::Instance().UnlockCtr().GetUnlockDesc(key, 0);
        if (i < LockText.size()) BindKey(LockText[i], hint);
        auto& trigger = Locks[i]->Add<engine::EventTrigger>();
        // The hint is captured by value because the listener outlives this loop.
        trigger.onPointerDown.AddListener(
            [hint](engine::PointerEvent&) { Lumo::ViewMgr::ShowViewPage<Lumo::TipsPanel>(hint); });
    }
    SetLock();
    if (OpenUI) OpenUI->SetActive(false);
    if (RewardUI) RewardUI->SetActive(false);
    if (Reward2UI) Reward2UI->SetActive(false);
}

void TQ_OtherUI::BindTexts() {
    BindKey(OtherDes, "OtherDes");
    BindKey(FeudalLord, kNames[0]);
    BindKey(GoldMine, kNames[1]);
    BindKey(GoblinVillage, kNames[2]);
    BindKey(MagicLampTrial, kNames[3]);
    BindKey(Difficulty, "Difficulty");
    BindKey(reward, "reward");
    BindKey(RewardTitle, "RewardTitle");
    BindKey(RewardDes, "RewardDes");
    BindKey(Yes, "Yes");
    BindKey(Yes2, "Yes");
    BindKey(MagicLampTrialDes, "MagicLampTrialDes");
    BindKey(Reward2Title, "Reward2Title");
    BindKey(Reward2Des, "Reward2Des");
    for (const auto& caption : Entrances) BindKey(caption, "Entrance");
}

void TQ_OtherUI::BindButtons() {
    for (int i = 0; i < static_cast<int>(EntrancesBtns.size()); ++i) {
        if (EntrancesBtns[i]) EntrancesBtns[i]->onClick.AddListener([this, i] { OpenDungeonUI(i); });
    }
    for (int i = 0; i < static_cast<int>(Tips.size()); ++i) {
        // The index must travel as an int, the one type the tips popup accepts.
        if (Tips[i]) Tips[i]->onClick.AddListener([i] { Lumo::ViewMgr::ShowViewPage<TQ_DungeonTipsUI>(i); });
    }
    left->onClick.AddListener([this] { ChangeDifficulty(-1); });
    right->onClick.AddListener([this] { ChangeDifficulty(1); });
    EntrancesBtn->onClick.AddListener([this] { Enter(); });
    RewardYesBtn->onClick.AddListener([this] { ClaimReward(); });
    Reward2YesBtn->onClick.AddListener([this] {
        if (Reward2UI) Reward2UI->SetActive(false);
    });
}

// Reports true only for an action it handled. Other names, and a close whose popup is not set,
// fall through to the base page.
bool TQ_OtherUI::OnAction(std::string_view action) {
    if (action == "CloseOpenUI" && OpenUI) {
        OpenUI->SetActive(false);
        return true;
    }
    if (action == "CloseReward2UI" && Reward2UI) {
        Reward2UI->SetActive(false);
        return true;
    }
    return ViewPage::OnAction(action);
}

void TQ_OtherUI::SetLock() {
    TQ_UnlockCtr& unlocks = TQ_Mgr::Instance().UnlockCtr();
    for (std::size_t i = 0; i < Locks.size(); ++i) {
        // An overlay beyond the four known dungeons is asked about with an empty key instead of
        // reading past the table.
        const std::string_view key = i < kLockKeys.size() ? kLockKeys[i] : std::string_view{};
        if (Locks[i]) Locks[i]->SetActive(!unlocks.GetIsUnlock(key));
    }
}

void TQ_OtherUI::Show() {
    ViewPage::Show();
    RefreshUI();
    // The time is worked out when the page is shown and does not tick while it stays open.
    if (OtherTime) Lumo::LanguageMgr::SetLanguage(*OtherTime, "OtherTime", {TimeToReset(GetWorld().Now())});
}

void TQ_OtherUI::RefreshUI() {
    const TQ_SaveInfo& save = Save();
    for (std::size_t i = 0; i < kDungeons; ++i) {
        // One counter of the pair is visible at a time. With no keys the advertisement counter
        // shows even at "0/2", so a used-up dungeon still displays a count.
        const bool keys = save.KeyCount[i] > 0;
        if (i < KeyCount.size()) {
            ShowParent(KeyCount[i], keys);
            if (keys) SetText(KeyCount[i], Entries(save.KeyCount[i]));
        }
        if (i < AdCount.size()) {
            ShowParent(AdCount[i], !keys);
            if (!keys) SetText(AdCount[i], Entries(save.AdCount[i]));
        }
    }
}

// Raised above its siblings, so a popup opened over another covers it.
void TQ_OtherUI::OpenPopup(engine::Node& popup) {
    popup.SetActive(true);
    popup.SetAsLastSibling();
    if (popup.ChildCount() == 0) return;
    // The body grows from nothing; the first child is the dimmed cover behind it.
    engine::Node& body = popup.Child(popup.ChildCount() - 1);
    // A growth still running from an earlier opening would go on changing the scale beside the new
    // one.
    engine::tween::KillTweensOf(body);
    body.SetLocalScale(0);
    engine::tween::Scale(body, 1, kPopupSeconds);
}

// Everything the detail popup shows follows from the index stored here, so it is set before the
// refresh at the end.
void TQ_OtherUI::OpenDungeonUI(int index) {
    Index() = std::clamp(index, 0, kDungeons - 1);
    if (OpenUI) OpenPopup(*OpenUI);
    for (int i = 0; i < static_cast<int>(DungeonUIs.size()); ++i) {
        if (DungeonUIs[i]) DungeonUIs[i]->SetActive(i == Index());
    }
    const TQ_SaveInfo& save = Save();
    const std::size_t slot = static_cast<std::size_t>(Index());
    const bool keys = save.KeyCount[slot] > 0;
    for (std::size_t i = 0; i < DungeonKeyCount.size(); ++i) {
        if (!DungeonKeyCount[i]) continue;
        // Key counters exist per dungeon and only the chosen one may show, while the advertisement
        // counter is shared by all of them.
        DungeonKeyCount[i]->GetNode().SetActive(keys && i == slot);
        if (i == slot) SetText(DungeonKeyCount[i], Entries(save.KeyCount[slot]));
    }
    ShowParent(DungeonAdCount, !keys);
    SetText(DungeonAdCount, Entries(save.AdCount[slot]));
    RefreshDungeonUI();
}

// The amount is the second element of the row's reward list. An empty table or a list with fewer
// than two elements gives "0".
std::string TQ_OtherUI::RewardAmount(DungeonType type, int difficulty) {
    const ZonesAttPowerConfigData* zone = Zone(difficulty);
    if (!zone) return "0";
    const std::vector<std::string>* rewards = type == DungeonType::FeudalLord      ? &zone->BossReward
                                              : type == DungeonType::GoldMine      ? &zone->GoldReward
                                              : type == DungeonType::GoblinVillage ? &zone->VillageReward
                                                                                   : nullptr;
    if (!rewards) return {};
    return rewards->size() > 1 ? (*rewards)[1] : std::string("0");
}

void TQ_OtherUI::RefreshDungeonUI() {
    const DungeonType type = TypeOf(Index());
    TQ_SaveInfo& save = Save();
    // A reference into the save: writing to it changes the stored difficulty, not a copy.
    int& difficulty = save.DungeonIndex[Slot(type)];
    BindKey(OpenUITitle, kNames[Slot(type)]);
    const bool lamp = type == DungeonType::MagicLampTrial;
    if (lamp) {
        // Every trial starts at the first stage.
        difficulty = 0;
        SetText(chestCount, fmt::format("{}", save.LampRewardCount));
        SetText(highestRecord, HighestRecord());
    } else {
        SetText(rewardCount, Lumo::GameTool::NumFormat(RewardAmount(type, difficulty)));
        if (rewardIcon) rewardIcon->SetSprite(SpriteNamed(kRewardIcons[Slot(type)]));
    }
    if (rewardCount) ShowParent(rewardCount, !lamp);
    // Difficulties are stored from 0 and shown from 1.
    SetText(Level, fmt::format("{}", difficulty + 1));
    // The highest choice is the unlocked level, held within the table. With level 3 unlocked and 3
    // chosen, the label reads 4, left works and right is off.
    const int highest = std::min(save.DungeonLevel[Slot(type)], LastDifficulty());
    if (left) left->SetInteractable(!lamp && difficulty > 0);
    if (right) right->SetInteractable(!lamp && difficulty < highest);
}

void TQ_OtherUI::ChangeDifficulty(int step) {
    const DungeonType type = TypeOf(Index());
    if (type == DungeonType::MagicLampTrial) return;
    TQ_SaveInfo& save = Save();
    int& difficulty = save.DungeonIndex[Slot(type)];
    const int highest = std::min(save.DungeonLevel[Slot(type)], LastDifficulty());
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow. At difficulty 3 with 3 as the highest, a step of 1 gives clamp(4, 0, 3) = 3 and
    // nothing changes.
    const int chosen = std::clamp(difficulty + step, 0, std::max(highest, 0));
    if (chosen == difficulty) return;
    difficulty = chosen;
    RefreshDungeonUI();
}

bool TQ_OtherUI::CanEnter() {
    const TQ_LevelCtr& level = battle::Level();
    return !level.IsDungeon() && !level.IsBossFail();
}

// A key starts the run at once; without keys, an advertisement entry needs a watched video first.
// With neither, the button does nothing. No entry is taken here.
void TQ_OtherUI::Enter() {
    if (!CanEnter()) return;
    const TQ_SaveInfo& save = Save();
    const std::size_t slot = static_cast<std::size_t>(Index());
    if (save.KeyCount[slot] > 0) {
        EntrancesListener();
    } else if (save.AdCount[slot] > 0) {
        // The video answers later, when the page may be gone, so the callback holds a Ref and
        // checks it instead of capturing this.
        engine::Ref<TQ_OtherUI> self = this;
        TQ_Mgr::Instance().LookSucceedVideo(std::string(kPlace), std::string(kEnterPlace), [self] {
            if (TQ_OtherUI* page = self.Get()) page->EntrancesListener();
        });
    }
}

// Common end of both ways in, by key and by video.
void TQ_OtherUI::EntrancesListener() {
    if (OpenUI) OpenUI->SetActive(false);
    const int index = Index();
    // The level has the final say. If it refuses, the popup is closed but the tab, the HUD and the
    // task bar stay as they are.
    if (!battle::Level().ChallengeDungeon(TypeOf(index))) return;
    CallDungeonSeam(DungeonSeams().closeDungeonTab);
    Lumo::ViewMgr::ShowViewPage<TQ_DungeonUI>(index);
    Lumo::ViewMgr::HideViewPage<TQ_TaskUI>();
}

// Keys go before advertisement entries, the same order Enter tests them in. With both at 0 nothing
// is taken, so the counts never go below zero here.
void TQ_OtherUI::SpendEntry(DungeonType type) {
    TQ_SaveInfo& save = Save();
    int& keys = save.KeyCount[Slot(type)];
    int& ads = save.AdCount[Slot(type)];
    if (keys > 0) {
        --keys;
    } else if (ads > 0) {
        --ads;
    }
}

// Pays a won run and prepares the next one. With 3 unlocked and a last row of 9, winning at 3
// unlocks 4 and selects 4; winning at 1 leaves 3 unlocked and selects 2.
void TQ_OtherUI::OpenRewardUI(DungeonType type, int difficulty) {
    TQ_SaveInfo& save = Save();
    int& chosen = save.DungeonIndex[Slot(type)];
    int& highest = save.DungeonLevel[Slot(type)];
    const int last = LastDifficulty();
    // The difficulty won counts, not one chosen in the popup during the run; difficulties stop at the
    // last row of the table.
    if (difficulty >= highest) highest = std::min(highest + 1, last);
    chosen = std::min(difficulty + 1, last);
    // Uses the difficulty that was won, since the stored choice has already moved on to the next
    // one.
    const std::string amount = RewardAmount(type, difficulty);
    if (RewardUI) OpenPopup(*RewardUI);
    SetText(RewardCount, Lumo::GameTool::NumFormat(amount));
    if (RewardIcon && Slot(type) < kRewardIcons.size())
        RewardIcon->SetSprite(SpriteNamed(kRewardIcons[Slot(type)]));
    SpendEntry(type);
    TQ_Mgr& mgr = TQ_Mgr::Instance();
    // A credit left from an earlier win is landed before its id is overwritten; otherwise nothing
    // would hold the id to land it with.
    if (_reward) mgr.LandCredit(*_reward);
    _reward.reset();
    if (type == DungeonType::FeudalLord) _reward = mgr.BeginCredit(Lumo::CostType::Gem, amount);
    if (type == DungeonType::GoldMine) _reward = mgr.BeginCredit(Lumo::CostType::Gold, amount);
    // Crystals have no counter on this screen: they count at once.
    if (type == DungeonType::GoblinVillage)
        mgr.ChangeCost(Lumo::CostType::ExpCrystal, table_text::ToInt(amount), false);
    // After SpendEntry, so the page behind the popup shows the reduced count.
    RefreshUI();
}

void TQ_OtherUI::ClaimReward() {
    if (RewardUI) RewardUI->SetActive(false);
    TQ_LevelCtr& level = battle::Level();
    // Only a run still in its won phase is wound up here, so the button does not disturb a level
    // in any other state.
    if (level.Run().phase == TQ_DungeonRun::Phase::Won) level.RecoverLevel();
    if (_reward) TQ_Mgr::Instance().LandCredit(*_reward);
    // Clearing the id keeps a second tap from landing the same credit twice.
    _reward.reset();
}

void TQ_OtherUI::ClearRewardItems() {
    // The list is emptied before the first cell returns to the pool, so no reference to a returned
    // cell stays behind. Cells that no longer exist are skipped.
    for (const auto& ref : std::exchange(_rewardItems, {})) {
        if (TQ_RewardItem* item = ref.Get()) item->EnqueueSelf();
    }
}

void TQ_OtherUI::CreateRewardItem(int index, const engine::Sprite* quality, const engine::Sprite* icon,
                                  const std::string& count, std::function<void(int)> call) {
    if (!Content) return;
    auto* item = Lumo::PoolMgr::GetPoolPre<TQ_RewardItem>(Content.Get(), true);
    if (!item) return;
    item->Index = index;
    if (item->Bg && quality) item->Bg->SetSprite(quality);
    if (item->Icon && icon) {
        item->Icon->SetSprite(icon);
        item->Icon->SetNativeSize();
    }
    SetText(item->Count, count);
    // Assigned even when empty, so a reused cell loses the callback of its former reward.
    item->Call = std::move(call);
    // Pooled cells may already sit anywhere under Content; moving each to the end keeps the list
    // in order of creation.
    item->GetNode().SetAsLastSibling();
    // Remembered so that the next trial's popup can send it back to the pool.
    _rewardItems.emplace_back(item);
}

// Opens each chest into a running total, then pays the totals: hoes as one sum and one cell, the
// rest grouped by quality. The old cells go first, or they would mix with the new ones.
void TQ_OtherUI::OpenReward2UI(const std::vector<std::string>& chests) {
    ClearRewardItems();
    if (Reward2UI) OpenPopup(*Reward2UI);
    SetText(Chest2Count, fmt::format("{}", chests.size()));
    SetText(highestRecord2, HighestRecord());
    const TQ_ReadJsonMgr& tables = Tables();
    int hoes = 0;
    std::map<int, int> qualities;
    for (const std::string& chest : chests) {
        if (chest == kPlainChest) {
            // The upper bound is exclusive, hence the + 1: the draw is from 3 up to but not
            // including 5. Two plain chests pay 6 to 8 hoes.
            hoes += engine::RandomInt(kPlainChestLeast, kPlainChestMost + 1);
            continue;
        }
        auto box = tables.boxConfigDatas.find(chest);
        // A chest unknown to the tables or without pools pays nothing, but it is still part of the
        // count shown above.
        if (box == tables.boxConfigDatas.end() || box->second.pools.empty()) continue;
        const auto& pools = box->second.pools;
        // One pool is drawn at random from the box, each index being a possible pick, and its
        // reward row names the item.
        auto reward =
            tables.boxRewardConfigDatas.find(pools[engine::RandomInt(0, static_cast<int>(pools.size()))]);
        if (reward == tables.boxRewardConfigDatas.end()) continue;
        auto item = tables.itemConfigDatas.find(reward->second.itemId);
        // Only the item's quality is kept. Items of quality 2, 2 and 4 end as the pairs (2, 2) and
        // (4, 1).
        if (item != tables.itemConfigDatas.end()) ++qualities[item->second.quality];
    }
    CreateRewardItem(0, nullptr, SpriteNamed(kPlainChestIcon), fmt::format("{}", hoes), nullptr);
    if (hoes > 0) TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Hoe, hoes, false);
    // The popup is already open and the hoe cell placed, so the chips listed through
    // CreateRewardItem follow after it.
    CallDungeonSeam(DungeonSeams().summonQuality,
                    std::vector<std::pair<int, int>>(qualities.begin(), qualities.end()));
    SpendEntry(DungeonType::MagicLampTrial);
    RefreshUI();
}

// Shows only the largest unit that is not zero, without rounding up: at 22:30 it gives 1 hour, at
// 23:15 it gives 45 minutes.
std::string TQ_OtherUI::TimeToReset(engine::DateTime now) {
    const engine::TimeSpan left = now.Date().AddDays(1) - now;
    if (left.Hours() > 0) return Lumo::LanguageMgr::GetLanguage("hour", {fmt::format("{}", left.Hours())});
    if (left.Minutes() > 0)
        return Lumo::LanguageMgr::GetLanguage("minute", {fmt::format("{}", left.Minutes())});
    return Lumo::LanguageMgr::GetLanguage("second", {fmt::format("{}", left.Seconds())});
}
