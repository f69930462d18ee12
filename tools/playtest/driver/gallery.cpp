#include "driver/gallery.h"

#include <any>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/enemies/TQ_EnemyBase.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/level/TQ_LevelPages.h"
#include "battle/skills/PlayerSkillCast.h"
#include "driver/driver.h"
#include "driver/screen_checks.h"
#include "engine/core/console.h"
#include "engine/core/node.h"
#include "framework/language/LanguageMgr.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/TipsPanel.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/summon/TQ_SummonCtr.h"
#include "ui/blessing/TQ_AdVIPInfoUI.h"
#include "ui/blessing/TQ_BlessingsUI.h"
#include "ui/daily/TQ_DailyTaskUI.h"
#include "ui/daily/TQ_DailyUI.h"
#include "ui/dungeon/TQ_DungeonTipsUI.h"
#include "ui/equip/TQ_EquipInfoUI.h"
#include "ui/equip/TQ_EquipUI.h"
#include "ui/handbook/TQ_CollectionUI.h"
#include "ui/hero/TQ_HeroInfoUI.h"
#include "ui/idle/TQ_ExtraAwardUI.h"
#include "ui/idle/TQ_FlyBoxUI.h"
#include "ui/idle/TQ_PlacementUI.h"
#include "ui/pet/TQ_PetInfoUI.h"
#include "ui/reward/TQ_EnhanceAllUI.h"
#include "ui/settings/TQ_SettingUI.h"
#include "ui/sevenday/TQ_DailyTask_7.h"
#include "ui/shop/TQ_ShopUI.h"
#include "ui/skill/TQ_SkillInfoUI.h"
#include "ui/skillbar/TQ_SkillBar.h"
#include "ui/summon/TQ_DrawCardTipsUI.h"
#include "ui/summon/TQ_SummonUI.h"
#include "ui/territory/TQ_MineUI.h"
#include "ui/territory/TQ_StudyUI.h"

namespace playtest {
namespace {

constexpr double kBootLimit = 10;  // seconds of game time the boot may take
constexpr double kSettle = 0.7;    // seconds for a page's opening tween and its first refresh
constexpr int kTaskPastTerritory = 60;
constexpr int kSkills = 20;
constexpr int kHeroes = 4;
constexpr int kDungeons = 4;
constexpr int kEquipmentSummons = 40;
// The bosses whose first wins open the features behind a boss: skill and pet slots, the dungeons.
constexpr const char* kBeatenBosses[] = {"1000085", "1000125", "1000145", "1000155", "1000205",
                                         "1000225", "1000255", "1000285", "1000305", "1000365",
                                         "1000385", "1000405", "1000455", "1000485"};
constexpr const char* kLanguageNames[] = {"zh", "en", "zhtw", "ko", "ja"};
// What the standing wave has while a skill is cast: it outlasts every skill and does no harm.
constexpr const char* kToughHp = "1000000000000";
constexpr double kWaveAhead = 4, kWaveApart = 1.2;
// Seconds after a cast when a skill shows best: a piece in flight or an effect at its height.
constexpr double kMidCast[kSkills] = {0.62, 1.0, 0.95, 0.3, 0.4,  0.1,  1.74, 0.9,  0.05, 0.9,
                                      0.9,  0.9, 0.2,  0.6, 0.55, 0.75, 0.65, 0.65, 0.7,  0.7};
constexpr double kHeroMidCast[kHeroes] = {0.25, 0.1, 1.45, 0.15};

TQ_SaveInfo& Save() {
    return *TQ_Mgr::Instance().Info;
}

// A player some hours in: past the tutorial and the territory task, every boss-gated feature open,
// money in the counters, and items of every kind owned at several levels.
void MakeLaterSave(TQ_SaveInfo& save) {
    save.TaskIndex = kTaskPastTerritory;
    save.GuideIndex = TQ_ConstInfo::MaxGuideIndex;
    save.TerritoryGuideIndex = -1;
    save.StudyGuideIndex = -1;
    save.Level = 13;
    save.Wave = 2;
    save.BossFinish.assign(std::begin(kBeatenBosses), std::end(kBeatenBosses));
    save.Gold = "12345678";
    save.Gem = "150000";
    save.OreCount = 40;
    save.ExpCrystal = 25;
    save.HeroSp = 4;
    save.DrillCount = 3;
    save.BombCount = 2;
    for (std::size_t i = 0; i < save.SkillInfos.size(); ++i) {
        save.SkillInfos[i].Level = int(i % 6) + 1;
        save.SkillInfos[i].Chip = int(i % 5);
    }
    for (std::size_t i = 0; i < save.PetInfos.size(); ++i) {
        save.PetInfos[i].Level = int(i % 5) + 1;
        save.PetInfos[i].Chip = int(i % 4) + 1;
    }
    save.SkillIndex = {0, 1, 2, 3, 4, 5};
    save.PetIndex = {0, 1, 2, 3, 4};
    save.HeroInfos[0].Level = 6;
    save.HeroInfos[0].IsSkill = true;
    for (std::size_t i = 1; i < save.HeroInfos.size(); i += 2) save.HeroInfos[i].IsHave = true;
    save.DailyTask["kill_enemy_count"] = 600;
    save.DailyTask_7["kill_enemy_count0"] = 120;
    save.FinishDailyTask_7_Count = 12;
}

class Gallery {
public:
    explicit Gallery(std::filesystem::path folder)
        : folder_(std::move(folder)), game_({.seed = 7, .screen = {720, 1280}, .pictures = true}) {}

    int Run() {
        if (!game_.OpenError().empty()) {
            std::fprintf(stderr, "playtest gallery: %s\n", game_.OpenError().c_str());
            return 1;
        }
        std::error_code error;
        std::filesystem::create_directories(folder_, error);
        const auto started = std::chrono::steady_clock::now();
        NewGame();
        if (!Boot()) return 1;
        MakeLaterSave(Save());
        TQ_Mgr::Instance().Save();
        game_.Run(1);
        Restart();
        OwnEquipment();
        Pages();
        Fights();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("pictures written: %d\nproblems found: %d\nwall time: %.1f s\n", pictures_, problems_,
                    seconds);
        return problems_ == 0 && failedSteps_ == 0 ? 0 : 1;
    }

private:
    bool Boot() {
        if (!game_.RunUntil([] { return TQ_Mgr::Instance().BootFinished(); }, kBootLimit)) {
            Problem("boot", "the game did not finish booting");
            return false;
        }
        game_.Run(1);
        return true;
    }
    void Restart() {
        game_.Restart();
        Boot();
        engine::GetConsole().SetEcho(false);
    }

    void Problem(const std::string& file, const std::string& what) {
        ++problems_;
        std::fprintf(stderr, "%s: %s\n", file.c_str(), what.c_str());
    }
    // A step of the way to a picture that could not be taken, as a tap on a covered control.
    void Failed(const std::string& what) {
        ++failedSteps_;
        ++problems_;
        std::fprintf(stderr, "gallery: %s\n", what.c_str());
    }
    bool Tap(std::string_view name) {
        std::string why;
        if (!game_.IsTappable(name, &why)) {
            Failed("cannot tap " + std::string(name) + ": " + why);
            return false;
        }
        game_.Tap(name);
        return true;
    }

    // Writes <name>.png and checks what it shows.
    void Shot(const std::string& name) {
        const std::string file = name + ".png";
        std::string error;
        if (!game_.SavePng(folder_ / file, &error)) {
            Problem(file, error);
            return;
        }
        ++pictures_;
        for (const ScreenProblem& problem : LabelProblems(game_.World()))
            Problem(file, problem.node + ": " + problem.what);
        for (const ScreenProblem& problem : ConsoleProblems())
            Problem(file, problem.node + ": " + problem.what);
    }
    void Settle(const std::string& name, double seconds = kSettle) {
        game_.Run(seconds);
        Shot(name);
    }
    // A page's picture with the fight behind it going on: the hero is healed first, so that no defeat
    // notice of the fight stands over the page.
    void SettlePage(const std::string& name, double seconds = kSettle) {
        RunHealed(seconds);
        Shot(name);
    }
    void RunHealed(double seconds) {
        constexpr double kHealEvery = 0.1;
        for (double run = 0; run < seconds; run += kHealEvery) {
            if (TQ_PlayerBase* hero = battle::Level().Player()) hero->AddHp(hero->MaxHp());
            game_.Run(std::min(kHealEvery, seconds - run));
        }
    }

    // The first minute of a new game: the loading screen, the tutorial's first steps.
    void NewGame() {
        engine::GetConsole().SetEcho(false);
        game_.Run(0.5);
        Shot("new_loading");
        Boot();
        Shot("new_start");
        game_.Run(30);
        Shot("new_half_minute");
    }

    void OwnEquipment() {
        TQ_SummonCtr& summon = TQ_Mgr::Instance().SummonCtr();
        for (int i = 0; i < kEquipmentSummons; i += 3) summon.AddChip(SummonType::equip, i, 1 + i % 7);
        game_.Run(0.5);
    }

    // Each page and popup in each language.
    void Pages() {
        RunHealed(3);  // until any notice of a defeat before has gone
        for (int language = 0; language < Lumo::LanguageMgr::kLanguageCount; ++language) {
            const std::string tail = std::string("_") + kLanguageNames[language];
            ChooseLanguage(language, tail);
            SettlePage("battle" + tail, 1);
            HeroPages(tail);
            CollectPages(tail);
            PlacesPages(tail);
            DailyPages(tail);
        }
        ChooseLanguage(Lumo::LanguageMgr::kEnglish, "");
    }

    template <class Page>
    void ShowAndShoot(const std::string& name) {
        Lumo::ViewMgr::ShowViewPage<Page>();
        SettlePage(name);
        Lumo::ViewMgr::HideViewPage<Page>();
    }
    template <class Page>
    void ShowAndShoot(const std::string& name, std::any argument) {
        Lumo::ViewMgr::ShowViewPage<Page>(std::move(argument));
        SettlePage(name);
        Lumo::ViewMgr::HideViewPage<Page>();
    }

    // The pages behind the bottom tabs and the hero's sub-tabs, opened by their tabs as a player does,
    // each with its popups; the tabs are shut again after.
    bool MainTab(std::string_view tab) { return Tap("TabBar/Tabs/" + std::string(tab)); }
    bool HeroTab(std::string_view tab) { return Tap("SubTabBar/SubTabs/" + std::string(tab)); }
    void ShutTabs() {
        for (const char* close : {"HeroClose", "PetClose", "SummonClose", "OtherClose", "TerritoryClose"})
            if (game_.Find(close)) Tap(close);
        RunHealed(kSettle);
    }

    void HeroPages(const std::string& tail) {
        if (!MainTab("Hero")) return;
        SettlePage("hero_info" + tail);
        ShowAndShoot<TQ_HeroInfoUI>("hero_list" + tail);
        if (HeroTab("Skill")) {
            SettlePage("skills" + tail);
            ShowAndShoot<TQ_SkillInfoUI>("skill_info" + tail, &Save().SkillInfos[1]);
        }
        if (HeroTab("Talent")) SettlePage("hero_talents" + tail);
        if (HeroTab("Remains")) SettlePage("hero_relics" + tail);
        if (HeroTab("Contract")) SettlePage("hero_pacts" + tail);
        HeroTab("Info");
        if (MainTab("Pet")) {
            SettlePage("pets" + tail);
            ShowAndShoot<TQ_PetInfoUI>("pet_info" + tail, &Save().PetInfos[0]);
        }
        ShutTabs();
    }

    // Enhance all on the skill page, and the popup of what it raised.
    void EnhanceAll() {
        if (!MainTab("Hero") || !HeroTab("Skill")) return;
        RunHealed(kSettle);
        if (Tap("TQ_SkillUI/Panel/EnhanceAllBtn")) SettlePage("enhance_all_en");
        Lumo::ViewMgr::HideViewPage<TQ_EnhanceAllUI>();
        HeroTab("Info");
        ShutTabs();
    }

    void CollectPages(const std::string& tail) {
        if (!MainTab("Summon")) return;
        SettlePage("summon" + tail);
        for (int kind = 0; kind < 3; ++kind)
            ShowAndShoot<TQ_DrawCardTipsUI>(fmt::format("summon_odds{}{}", kind, tail), kind);
        Lumo::ViewMgr::GetViewPage<TQ_SummonUI>()->OpenLookAdTips(1);
        SettlePage("summon_ad" + tail);
        Tap("LookAdTips/NoBtn");
        ShutTabs();
        if (tail == "_en") SummonResult();
        if (tail == "_en") EnhanceAll();
        ShowAndShoot<TQ_EquipUI>("weapons" + tail, true);
        ShowAndShoot<TQ_EquipUI>("armour" + tail, false);
        ShowAndShoot<TQ_EquipInfoUI>("equipment_info" + tail, 33);
        ShowAndShoot<TQ_CollectionUI>("handbook" + tail);
    }

    // A summon of ten as a player makes it: the cards turning, then the result.
    void SummonResult() {
        if (!MainTab("Summon")) return;
        RunHealed(kSettle);
        if (Tap("SummonEquipBtn")) {
            SettlePage("summon_reveal_en", 0.45);
            SettlePage("summon_result_en", 6);
            if (game_.Find("Close")) Tap("Close");
        }
        ShutTabs();
    }

    void PlacesPages(const std::string& tail) {
        if (MainTab("Other")) {
            SettlePage("dungeons" + tail);
            for (int dungeon = 0; dungeon < kDungeons; ++dungeon)
                ShowAndShoot<TQ_DungeonTipsUI>(fmt::format("dungeon_tips{}{}", dungeon, tail), dungeon);
        }
        if (MainTab("Territory")) {
            SettlePage("territory" + tail);
            ShowAndShoot<TQ_StudyUI>("research" + tail);
            ShowAndShoot<TQ_MineUI>("mine" + tail);
        }
        ShutTabs();
    }

    void DailyPages(const std::string& tail) {
        ShowAndShoot<TQ_DailyUI>("sign_in" + tail);
        ShowAndShoot<TQ_DailyTaskUI>("daily_tasks" + tail);
        ShowAndShoot<TQ_DailyTask_7>("seven_days" + tail);
        ShowAndShoot<TQ_BlessingsUI>("blessings" + tail);
        ShowAndShoot<TQ_AdVIPInfoUI>("ad_pass" + tail);
        ShowAndShoot<TQ_ShopUI>("shop" + tail);
        ShowAndShoot<TQ_PlacementUI>("idle_reward" + tail);
        ShowAndShoot<TQ_ExtraAwardUI>("idle_extra" + tail);
        ShowAndShoot<TQ_FlyBoxUI>("bonus_box_gems" + tail, TQ_FlyBoxUI::kGemLook);
        ShowAndShoot<Lumo::TipsPanel>("tip" + tail, std::string("NotProp"));
    }

    // As a player does it, in the settings: the list of languages open, then the settings in the one
    // chosen. An empty `tail` takes no pictures.
    void ChooseLanguage(int language, const std::string& tail) {
        if (!Tap("SettingBtn")) return;
        RunHealed(kSettle);
        if (Tap("LanguageBtn")) {
            if (!tail.empty()) SettlePage("languages" + tail, 0.3);
            Tap("item " + std::to_string(language));
            if (!tail.empty()) SettlePage("settings" + tail, 0.3);
        }
        Lumo::ViewMgr::HideViewPage<TQ_SettingUI>();
        RunHealed(kSettle);
    }

    // The fights: a boss, each dungeon, each skill and each hero's own skill.
    void Fights() {
        BossFight();
        for (int dungeon = 0; dungeon < kDungeons; ++dungeon) Dungeon(dungeon);
        Skills();
    }

    void BossFight() {
        Save().Wave = 4;
        TQ_Mgr::Instance().Save();
        game_.Run(0.5);
        Restart();
        Settle("boss_fight", 2);
        Settle("boss_fight_later", 4);
    }

    void Dungeon(int dungeon) {
        Restart();
        if (!Tap("Other")) return;
        game_.Run(kSettle);
        if (!Tap("EntrancesBtns" + std::to_string(dungeon))) return;
        game_.Run(kSettle);
        if (!Tap("EntrancesBtn")) return;
        Settle(fmt::format("dungeon{}_start", dungeon), 2);
        Settle(fmt::format("dungeon{}_fight", dungeon), 5);
        // The run won: every target down.
        for (const auto& ref : std::vector(battle::Level().Enemys())) {
            if (TQ_EnemyBase* enemy = ref.Get(); enemy && !enemy->GetIsDie()) enemy->Harm(enemy->Hp(), false);
        }
        Settle(fmt::format("dungeon{}_won", dungeon), 1.5);
    }

    // The wave stands ahead of the hero, in every skill's reach, tough and harmless.
    void HoldTheWave() {
        TQ_LevelCtr& level = battle::Level();
        const engine::Vec3 hero = level.Player()->GetNode().Position();
        for (std::size_t i = 0; i < level.Enemys().size(); ++i) {
            TQ_EnemyBase* enemy = level.Enemys()[i].Get();
            if (!enemy) continue;
            enemy->Init(kToughHp, "0", 1, 0.1f);
            enemy->Speed = 0;
            enemy->GetNode().SetPosition(hero + engine::Vec3{kWaveAhead + kWaveApart * double(i), 0, 0});
        }
    }

    void Skills() {
        Save().Wave = 1;
        TQ_Mgr::Instance().Save();
        Restart();
        TQ_SkillBar* bar = TQ_SkillBar::Find();
        if (!bar) {
            Failed("no skill bar");
            return;
        }
        for (int skill = 0; skill < kSkills; ++skill) {
            HoldTheWave();
            Save().SkillIndex = {skill, -1, -1, -1, -1, -1};
            bar->RefreshSkillUI();
            game_.Run(0.1);
            if (!Tap("Slot0")) continue;
            Settle(fmt::format("skill{:02d}", skill + 1), kMidCast[skill] - 1.0 / 30);
            CallPage(battle::Pages().RefreshSkill, 0.0f);  // every skill back, cooldowns cleared
            game_.Run(0.5);
        }
        for (int hero = 0; hero < kHeroes; ++hero) {
            HoldTheWave();
            Save().HeroIndex = hero;
            battle::Level().Player()->SetAnim();
            game_.Run(0.2);
            if (!battle::CreatePlayerSkill()) {
                Failed(fmt::format("hero {} has no skill", hero + 1));
                continue;
            }
            Settle(fmt::format("hero{}_skill", hero + 1), kHeroMidCast[hero]);
            game_.Run(2);
        }
    }

    std::filesystem::path folder_;
    Driver game_;
    int pictures_ = 0;
    int problems_ = 0;
    int failedSteps_ = 0;
};

}  // namespace

int RunGallery(const std::filesystem::path& folder) {
    return Gallery(folder).Run();
}

}  // namespace playtest
