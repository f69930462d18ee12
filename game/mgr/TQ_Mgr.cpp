/*
 * Runs the game from boot to autosave: it loads the rule tables and the save record, starts the
 * controllers in a fixed order, and then saves on a repeating call that also carries out the daily
 * reset. LoadInfo has to succeed before LoadGame, because most of the code here uses the record
 * without checking for it. Currency changes go through the two ChangeCost overloads, one for
 * number strings and one for integers. Rewards still flying to their counters are held apart as
 * credits, and only Save counts them in before they land.
 */
#include "game/mgr/TQ_Mgr.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "battle/camera/TQ_BgCtr.h"
#include "battle/camera/TQ_CameraCtr.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/feedback/HarmCtr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/save/SaveInfo.h"
#include "framework/sound/MusicUtil.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/TipsPanel.h"
#include "framework/widgets/TweenTimerTool.h"
#include "game/guide/TQ_GuideCtr.h"
#include "game/hero/TQ_HeroCtr.h"
#include "game/mgr/TQ_GameHost.h"
#include "game/mgr/TQ_Seams.h"
#include "game/mine/TQ_BoxCtr.h"
#include "game/mine/TQ_MineCtr.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/summon/TQ_SummonCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"
#include "game/unlock/TQ_UnlockCtr.h"
#include "game/upgrade/TQ_UpgradeCtr.h"
#include "services/ad/Morvel.h"
#include "ui/daily/TQ_DailyUI.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/pet/TQ_PetUI.h"
#include "ui/skill/TQ_SkillUI.h"

ENGINE_COMPONENT(TQ_Mgr);

namespace {

// The covering count of the pages: a world single, so that a restart starts from none.
struct CoveringPages {
    int count = 0;
};

constexpr int kLanguageEnglish = 1;
// AddDay moves the sign-in's "today" past the next midnight as well.
constexpr int kSignInTestHour = 25;

// Hides a page's lock overlay by its place in the page's Locks.
template <class Page>
void HideLock(std::size_t lock) {
    // A page that has not been made, or that has no such lock, is left alone. Only the overlay
    // object is hidden; nothing is written to the save record.
    Page* page = Lumo::ViewMgr::GetViewPage<Page>();
    if (page && lock < page->Locks.size() && page->Locks[lock]) page->Locks[lock]->SetActive(false);
}
// The language chosen on a first start, by the device's country.
int LanguageOfCountry(std::string_view country) {
    if (country == "KR") return 3;
    if (country == "TW") return 2;
    if (country == "JP") return 4;
    if (country == "CN") return 0;
    return kLanguageEnglish;
}

constexpr int kAdVIPTopLevel = 10;
constexpr int kDailyKeyRefill = 2;
constexpr int kDailyDungeonAds = 2;
constexpr int kDailySummonAds = 3;
constexpr int kDailyStudySkips = 4;
constexpr int kSevenDayEventDays = 30;

TQ_Seams& Seams() {
    return engine::Single<TQ_Seams>();
}

}  // namespace

// The host receives a reference to a manager still under construction, which works because its
// constructor only stores it.
TQ_Mgr::TQ_Mgr() : host_(std::make_unique<TQ_GameHost>(*this)) {}
// Defined here, where TQ_GameHost is a complete type, as the unique pointer needs in order to
// delete it.
TQ_Mgr::~TQ_Mgr() = default;

TQ_Mgr& TQ_Mgr::Instance() {
    return *GameMgr<TQ_Mgr>::Instance();
}

void TQ_Mgr::OnCreate() {
    GameMgr::OnCreate();
    Lumo::SetHost(host_.get());
}

void TQ_Mgr::OnDestroy() {
    // The host is cleared only if it is still this manager's own, so one set by another manager in
    // the meantime stays in place.
    if (Lumo::IsHost(host_.get())) Lumo::SetHost(nullptr);
    GameMgr::OnDestroy();
}

int& TQ_Mgr::OccludedMainWindowCount() {
    return engine::Single<CoveringPages>().count;
}

void TQ_Mgr::LoadInfo() {
    // One record a run: a record made before the boot step ran stays the game's.
    if (Info) return;
    engine::World& world = GetWorld();
    TQ_ReadJsonMgr& tables = world.Single<TQ_ReadJsonMgr>();
    engine::Assets& assets = world.GetAssets();
    // Faults are only logged here; whether the boot goes on depends on the check for missing
    // tables below.
    for (const std::string& fault : tables.ReadJson(
             [&](std::string_view path) { return assets.ReadText(std::string(path) + ".json"); })) {
        engine::LogError(fault);
    }
    // A record read over missing tables would be cut down to them, and the next autosave would
    // store the loss: the boot stops first, and nothing is saved from then on.
    std::vector<std::string_view> missing;
    for (std::string_view name : TQ_ReadJsonMgr::_jsonNames) {
        if (!tables.IsLoaded(name)) missing.push_back(name);
    }
    if (!missing.empty()) {
        StopBoot(fmt::format("the rule tables {} did not load", fmt::join(missing, ", ")));
        // Info stays null on this path, so LoadGame must not follow.
        return;
    }
    Info = Lumo::SaveInfo::Create<TQ_SaveInfo>();
    // The flag makes the choice by country happen once per record, so a language picked later by
    // the player survives the next start.
    if (!Info->IsFirsh) {
        Info->IsFirsh = true;
        Info->LanguageIndex = LanguageOfCountry(Ruvo::Ad::Morvel::Instance().getCountry().value_or(""));
    }
    Lumo::LanguageMgr::SetIndex(Info->LanguageIndex);
}

void TQ_Mgr::LoadGame() {
    BgCtr().Init();
    LevelCtr().Init();
    // The camera keeps the offset from the hero that it finds here, so it starts after the level.
    CameraCtr().Init();
    TaskCtr().Init();
    MineCtr().Init();
    HeroCtr().Init();
    // The pages come after the controllers above, so whatever they read from those is already set
    // up.
    CallSeam(Seams().showMainPages);
    Lumo::TweenTimerTool::TweenTimer(
        kGuideDelay, [this] { GuideCtr().Init(); }, false, 1);
    // Autosave begins only now, with the record loaded, because Save uses Info without a check.
    InvokeRepeating(std::string(kSaveCall), kSavePeriod, kSavePeriod, [this] { Save(); });
    UpgradeCtr().CheckStudy();
    Lumo::MusicUtil::Instance()->PlayBGMusic(kMusic);
}

void TQ_Mgr::SetLoadUI(bool show) {
    CallSeam(Seams().showLoading, show);
}

void TQ_Mgr::SetProgres(float value) {
    CallSeam(Seams().showLoadingProgress, value);
}

engine::DateTime TQ_Mgr::Now() const {
    // TestDay shifts the date for everything that asks the manager for the time, so raising it
    // also makes the next Save see a new day.
    return GetWorld().Now().AddDays(TestDay);
}

void TQ_Mgr::Save() {
    const engine::DateTime now = Now();
    // A clock set back is not a new day: the reset waits until the clock passes the last date seen,
    // so a day is never reset twice and the event never runs backwards.
    if (now.Date() > Info->OnlineTime.Date()) {
        // Dates are subtracted, not times: from 23:50 on the 3rd to 00:10 on the 5th is 2 days,
        // though little more than 24 hours have passed. The comparison above makes this at least
        // 1.
        DailyReset(static_cast<int>((now.Date() - Info->OnlineTime.Date()).Ticks() /
                                    engine::TimeSpan::kTicksPerDay));
    }
    // Moved only after the reset, which needs the old date to count the days.
    Info->OnlineTime = std::max(Info->OnlineTime, now);

    // The stored balances count what is still flying to the counters.
    const std::string shownGold = Info->Gold, shownGem = Info->Gem;
    // With 100 shown and 50 in flight, 150 is stored, so closing the game before the reward lands
    // loses nothing.
    Info->Gold = Lumo::GameTool::AdditionString(shownGold, InFlight(Lumo::CostType::Gold), 1);
    Info->Gem = Lumo::GameTool::AdditionString(shownGem, InFlight(Lumo::CostType::Gem), 1);
    Info->Save();
    // The shown balance has to come back after the write. If 150 stayed, the landing of the same
    // 50 would make it 200.
    Info->Gold = shownGold;
    Info->Gem = shownGem;
}

void TQ_Mgr::DailyReset(int days) {
    TQ_SaveInfo& info = *Info;
    info.IsFreeGem = true;
    // Until the event is unlocked, each reset puts its counters back to the start, so it opens at
    // day 1 with all 30 days left. Once unlocked they move by the days that passed: after 3 days
    // away, day 1 becomes 4 and 30 becomes 27.
    if (UnlockCtr().GetIsUnlock(TQ_ConstInfo::SevenTask)) {
        info.DayIndex += days;
        info.TimeRemaining -= days;
        CallSeam(Seams().showSevenDayButton, info.TimeRemaining > 0);
    } else {
        info.DayIndex = 1;
        info.TimeRemaining = kSevenDayEventDays;
    }
    info.IsHeroFreeAd = false;
    info.StudyAdCount = kDailyStudySkips;
    // Keys are topped up, not replaced: 0 becomes 2, while a saved stock of 5 stays 5. The
    // advertisement counts around this line are set outright, so unused ones do not carry over.
    for (int& keys : info.KeyCount) keys = std::max(keys, kDailyKeyRefill);
    info.AdCount.fill(kDailyDungeonAds);
    info.DailyTask.clear();
    info.FinishDailyTask.clear();
    info.LookAdCount.fill(kDailySummonAds);
    // Called last, so that what it refreshes can read the finished reset.
    CallSeam(Seams().refreshAfterDailyReset);
}

// Gold and gems can outgrow an integer and are kept as number strings. Null tells ChangeCost that
// the currency is not of this kind; CountedBalance does the same for the integer ones.
std::string* TQ_Mgr::BigBalance(Lumo::CostType costType) const {
    switch (costType) {
        case Lumo::CostType::Gold: return &Info->Gold;
        case Lumo::CostType::Gem: return &Info->Gem;
        default: return nullptr;
    }
}

int* TQ_Mgr::CountedBalance(Lumo::CostType costType) const {
    switch (costType) {
        case Lumo::CostType::HeroSp: return &Info->HeroSp;
        case Lumo::CostType::Ore: return &Info->OreCount;
        case Lumo::CostType::Hoe: return &Info->HoeCount;
        case Lumo::CostType::ExpCrystal: return &Info->ExpCrystal;
        default: return nullptr;
    }
}

void TQ_Mgr::Shortage() {
    Lumo::ViewMgr::ShowViewPage<Lumo::TipsPanel>(std::string(kShortageTip));
    PlayEffect(kShortageSound);
}

void TQ_Mgr::PlayEffect(std::string_view clip) {
    Lumo::MusicUtil::Instance()->PlayEffectMusic(clip, false, false);
}

bool TQ_Mgr::ChangeCost(Lumo::CostType costType, bool add, std::string_view value, bool isMusic) {
    std::string* balance = BigBalance(costType);
    // A currency not kept as a number string is left unchanged and still reported as true.
    if (!balance) return true;
    if (add) {
        *balance = Lumo::GameTool::AdditionString(*balance, value, 1);
    } else {
        // Checked before anything is subtracted, so a refused payment leaves the balance as it was
        // and only shows the tip.
        if (!Lumo::GameTool::IsOrReduceStrings(*balance, value)) {
            Shortage();
            return false;
        }
        *balance = Lumo::GameTool::AdditionString(*balance, value, 0);
        // The sound belongs to spending; isMusic has no effect when a balance is added to.
        if (isMusic) PlayEffect(kSpendSound);
    }
    Lumo::ViewMgr::RefreshText(costType);
    return true;
}

// The sign of value chooses the direction: positive adds, negative spends, and 0 passes through
// the spending branch without changing the balance.
bool TQ_Mgr::ChangeCost(Lumo::CostType costType, int value, bool isMusic) {
    int* balance = CountedBalance(costType);
    if (!balance) return true;
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    // Worked out in 64 bits so that neither direction wraps. A balance of 10 with -10 ends at 0
    // and is allowed; with -15 it would be -5 and is refused. Gains stop at the largest int.
    const std::int64_t after = std::int64_t{*balance} + value;
    if (value > 0) {
        *balance = static_cast<int>(std::min(after, kMost));
        if (costType == Lumo::CostType::Ore) RedDotCtr().RefreshRedDot(costType);
    } else {
        if (after < 0) {
            Shortage();
            return false;
        }
        *balance = static_cast<int>(after);
        // Called after the new count is stored, so the mine's check sees what is left.
        if (costType == Lumo::CostType::Hoe) MineCtr().CheckHoeCount();
        if (isMusic) PlayEffect(kSpendSound);
    }
    Lumo::ViewMgr::RefreshText(costType);
    return true;
}

void TQ_Mgr::LookVideoSucceed() {
    TaskCtr().AddDailyTaskCount(DailyTaskType::ad_count, 1);
    TaskCtr().AddDailyTask_7_Count(TQ_TaskCtr::watch_ad_count, 1);
    TQ_AdVIPInfo& vip = Info->AdVIPInfos;
    // Progress is never lowered here, not even by a new level, so each row's Count is compared
    // with the running total of advertisements watched.
    if (vip.Progress < std::numeric_limits<int>::max()) ++vip.Progress;
    if (vip.AdVIPTypes.empty()) return;
    // A saved level outside the rows is read as the nearest one, which keeps the lookup in range
    // even if the list has become shorter.
    const int row = std::clamp(vip.Level, 0, static_cast<int>(vip.AdVIPTypes.size()) - 1);
    if (vip.Progress < vip.AdVIPTypes[row].Count) return;
    // The top is level 10 or the last row, whichever is lower: with 8 rows it is 7. One
    // advertisement raises the level by one at most.
    const int top = std::min(kAdVIPTopLevel, static_cast<int>(vip.AdVIPTypes.size()) - 1);
    vip.Level = std::min(vip.Level + 1, top);
    // Assigned, not added: the new row's values replace those of the level before. At the top
    // level a further advertisement just writes the same values again.
    Info->TotalAttack.AdVIPInfo = vip.AdVIPTypes[vip.Level].AttrValue;
    Info->TotalHp.AdVIPInfo = vip.AdVIPTypes[vip.Level].HpValue;
    CallSeam(Seams().refreshAdVIP);
    CallSeam(Seams().refreshUpgradePanel);
}

// Records a reward without touching the balance, so the label does not change until the reward
// arrives. The returned id is what LandCredit needs to pay it out.
TQ_Mgr::CreditId TQ_Mgr::BeginCredit(Lumo::CostType costType, std::string amount) {
    const CreditId credit = _nextCredit++;
    _inFlight.emplace(credit, Credit{costType, std::move(amount)});
    return credit;
}

bool TQ_Mgr::LandCredit(CreditId credit, bool isMusic) {
    auto found = _inFlight.find(credit);
    if (found == _inFlight.end()) return false;
    // Moved out before the erase, which destroys the entry, and erased before the payment. The
    // amount is therefore never both in the balance and in flight, and a second landing with the
    // same id finds nothing and returns false.
    const Credit landed = std::move(found->second);
    _inFlight.erase(found);
    ChangeCost(landed.costType, true, landed.amount, isMusic);
    return true;
}

std::string TQ_Mgr::InFlight(Lumo::CostType costType) const {
    // Starts from "0" so that Save can add the result even when nothing is in flight.
    std::string sum = "0";
    for (const auto& [id, credit] : _inFlight) {
        if (credit.costType == costType) sum = Lumo::GameTool::AdditionString(sum, credit.amount, 1);
    }
    return sum;
}

// Taken from the pool by type, with no parent, on first use or when its object has gone.
template <class T>
T& TQ_Mgr::Controller(engine::Ref<T>& holder) {
    if (!holder) holder = Lumo::PoolMgr::GetPoolPre<T>(nullptr, true);
    return *holder;
}

TQ_BgCtr& TQ_Mgr::BgCtr() {
    return Controller(bgCtr);
}
TQ_LevelCtr& TQ_Mgr::LevelCtr() {
    return Controller(levelCtr);
}
TQ_CameraCtr& TQ_Mgr::CameraCtr() {
    return Controller(cameraCtr);
}
TQ_MineCtr& TQ_Mgr::MineCtr() {
    return Controller(mineCtr);
}
TQ_BoxCtr& TQ_Mgr::BoxCtr() {
    return Controller(boxCtr);
}
TQ_HeroCtr& TQ_Mgr::HeroCtr() {
    return Controller(heroCtr);
}
TQ_SpriteCtr& TQ_Mgr::SpriteCtr() {
    return Controller(spriteCtr);
}
TQ_RedDotCtr& TQ_Mgr::RedDotCtr() {
    return Controller(redDotCtr);
}
TQ_GuideCtr& TQ_Mgr::GuideCtr() {
    return Controller(guideCtr);
}
TQ_UpgradeCtr& TQ_Mgr::UpgradeCtr() {
    return Controller(upgradeCtr);
}
TQ_UnlockCtr& TQ_Mgr::UnlockCtr() {
    return Controller(unlockCtr);
}
TQ_TaskCtr& TQ_Mgr::TaskCtr() {
    return Controller(taskCtr);
}
TQ_SummonCtr& TQ_Mgr::SummonCtr() {
    return Controller(summonCtr);
}
Lumo::HarmCtr& TQ_Mgr::HarmCtr() {
    return Controller(harmCtr);
}

std::string TQ_Mgr::ChangeDataToD(std::string_view text) {
    if (text.find('E') == std::string_view::npos) return "0.0";
    return TQ_ReadJsonMgr::ChangeDataToString(text);
}

void TQ_Mgr::AddGold() {
    ChangeCost(Lumo::CostType::Gold, true, value, true);
    // Each call makes the next gift ten times larger: after 100 comes 1000.
    value = Lumo::GameTool::ProductString(value, "10");
}

void TQ_Mgr::AddGem() {
    ChangeCost(Lumo::CostType::Gem, true, "10000", true);
}

void TQ_Mgr::AddExpCrystal() {
    ChangeCost(Lumo::CostType::ExpCrystal, value2, true);
    // Multiplied in 64 bits and stopped at the largest int: 1000000000 is followed by 2147483647,
    // not by a wrapped number.
    value2 =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{value2} * 10, std::numeric_limits<int>::max()));
}

void TQ_Mgr::AddDay() {
    TestDay += 1;
    if (auto* signIn = Lumo::ViewMgr::GetViewPage<TQ_DailyUI>()) signIn->TestHour = kSignInTestHour;
}

void TQ_Mgr::LookAd() {
    LookSucceedVideo("", "", [] {});
}

void TQ_Mgr::GetAllSkill() {
    // Goes through the summon controller instead of writing the records directly, with one chip
    // for each skill.
    for (std::size_t i = 0; i < Info->SkillInfos.size(); ++i)
        SummonCtr().AddChip(SummonType::skill, static_cast<int>(i), 1);
}

void TQ_Mgr::GetAllPet() {
    for (std::size_t i = 0; i < Info->PetInfos.size(); ++i)
        SummonCtr().AddChip(SummonType::partner, static_cast<int>(i), 1);
}

void TQ_Mgr::UnLockSkill() {
    HideLock<TQ_HeroUI>(0);
}

void TQ_Mgr::UnLockPet() {
    HideLock<TQ_MainUI>(1);
}

void TQ_Mgr::AddSkillIndex() {
    if (auto* skills = Lumo::ViewMgr::GetViewPage<TQ_SkillUI>()) skills->AddSkillIndex();
}

void TQ_Mgr::AddPetIndex() {
    if (auto* pets = Lumo::ViewMgr::GetViewPage<TQ_PetUI>()) pets->AddPetIndex();
}
