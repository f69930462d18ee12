#pragma once

// The game's one manager, the framework's manager over itself: its boot steps load the rule tables
// and the save record and start the game; it owns the record, takes every controller from the pool
// on first use, writes the record every second with the daily reset, is the one place where
// currencies change, and counts every rewarded advertisement. It answers what the framework asks
// of the game (TQ_GameHost). A component of the scene, reached with TQ_Mgr::Instance().

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/datetime.h"
#include "engine/core/object.h"
#include "framework/manager/GameMgr.h"
#include "framework/view/CostType.h"

class TQ_BgCtr;
class TQ_CameraCtr;
class TQ_GameHost;
class TQ_GuideCtr;
class TQ_HeroCtr;
class TQ_BoxCtr;
class TQ_LevelCtr;
class TQ_MineCtr;
class TQ_RedDotCtr;
class TQ_SaveInfo;
class TQ_SpriteCtr;
class TQ_SummonCtr;
class TQ_TaskCtr;
class TQ_UnlockCtr;
class TQ_UpgradeCtr;
namespace Lumo {
class HarmCtr;
}

class TQ_Mgr : public Lumo::GameMgr<TQ_Mgr> {
public:
    static constexpr std::string_view kSaveCall = "Save";
    static constexpr double kSavePeriod = 1.0;  // seconds, also the delay of the first autosave
    static constexpr float kGuideDelay = 0.1f;  // seconds after the last boot step
    static constexpr std::string_view kSpendSound = "属性升级按钮";
    static constexpr std::string_view kShortageSound = "代币不足";
    static constexpr std::string_view kShortageTip = "NotProp";
    static constexpr std::string_view kMusic = "bgm";

    TQ_Mgr();
    ~TQ_Mgr() override;

    // The manager of the current world: the scene's, or a new one on a node of its own.
    static TQ_Mgr& Instance();
    // The number of shown pages that cover the main screen; the page base keeps it.
    static int& OccludedMainWindowCount();

    // The save record, made by LoadInfo.
    std::unique_ptr<TQ_SaveInfo> Info;
    // Days added to the clock by the autosave; only AddDay changes it.
    double TestDay = 0;

    // First boot step: the rule tables, the save record and, on the first start of a save, the
    // language from the device's country; then the saved language. Nothing when the record is
    // already made.
    void LoadInfo() override;
    // Last boot step: the background, level and camera controllers (the level makes the hero and the
    // first wave), the task chain, the mine and hero controllers, the pages, the tutorial a tenth of
    // a second later, the autosave, a research that ran meanwhile and the music.
    void LoadGame() override;
    void SetLoadUI(bool show) override;
    void SetProgres(float value) override;

    // The autosave tick with the daily reset.
    void Save();

    // Gold and gems: a gain, or a spend that the balance must cover. Other currencies change nothing.
    bool ChangeCost(Lumo::CostType costType, bool add, std::string_view value, bool isMusic);
    // Hero points, ore, hoes and crystals: value above 0 is a gain, 0 or below a spend of its size.
    // A balance stops at the 32-bit limit.
    bool ChangeCost(Lumo::CostType costType, int value, bool isMusic);

    // A claimed gold or gem reward still on its way to the counter. The stored record already counts
    // it, so a stop before it lands loses nothing; the shown balance takes it when it lands, once.
    using CreditId = std::uint64_t;
    CreditId BeginCredit(Lumo::CostType costType, std::string amount);
    // Credits a reward begun with BeginCredit; false when it has landed already or never began.
    bool LandCredit(CreditId credit, bool isMusic = true);
    // Gold or gem still in flight.
    std::string InFlight(Lumo::CostType costType) const;

    TQ_BgCtr& BgCtr();
    TQ_LevelCtr& LevelCtr();
    TQ_CameraCtr& CameraCtr();
    TQ_MineCtr& MineCtr();
    TQ_BoxCtr& BoxCtr();
    TQ_HeroCtr& HeroCtr();
    TQ_SpriteCtr& SpriteCtr();
    TQ_RedDotCtr& RedDotCtr();
    TQ_GuideCtr& GuideCtr();
    TQ_UpgradeCtr& UpgradeCtr();
    TQ_UnlockCtr& UnlockCtr();
    TQ_TaskCtr& TaskCtr();
    TQ_SummonCtr& SummonCtr();
    Lumo::HarmCtr& HarmCtr();

    // Test operations for a test panel; nothing in the game calls them.
    static std::string ChangeDataToD(std::string_view text);
    void AddGold();
    void AddGem();
    void AddExpCrystal();
    void AddDay();
    void LookAd();
    // One chip more for every skill or partner; the first lock of the hero bar or the second of the
    // main frame hidden; one more skill or partner slot.
    void GetAllSkill();
    void GetAllPet();
    void UnLockSkill();
    void UnLockPet();
    void AddSkillIndex();
    void AddPetIndex();

    BOOST_DESCRIBE_CLASS(TQ_Mgr, (Lumo::GameMgr<TQ_Mgr>), (TestDay), (), ())

protected:
    // After every rewarded advertisement that paid out: the daily and seven-day advertisement tasks
    // and the ad-VIP level.
    void LookVideoSucceed() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Credit {
        Lumo::CostType costType;
        std::string amount;
    };

    engine::DateTime Now() const;
    void DailyReset(int days);
    std::string* BigBalance(Lumo::CostType costType) const;
    int* CountedBalance(Lumo::CostType costType) const;
    void Shortage();
    void PlayEffect(std::string_view clip);
    template <class T>
    T& Controller(engine::Ref<T>& holder);

    std::unique_ptr<TQ_GameHost> host_;
    engine::Ref<TQ_BgCtr> bgCtr;
    engine::Ref<TQ_LevelCtr> levelCtr;
    engine::Ref<TQ_CameraCtr> cameraCtr;
    engine::Ref<TQ_MineCtr> mineCtr;
    engine::Ref<TQ_BoxCtr> boxCtr;
    engine::Ref<TQ_HeroCtr> heroCtr;
    engine::Ref<TQ_SpriteCtr> spriteCtr;
    engine::Ref<TQ_RedDotCtr> redDotCtr;
    engine::Ref<TQ_GuideCtr> guideCtr;
    engine::Ref<TQ_UpgradeCtr> upgradeCtr;
    engine::Ref<TQ_UnlockCtr> unlockCtr;
    engine::Ref<TQ_TaskCtr> taskCtr;
    engine::Ref<TQ_SummonCtr> summonCtr;
    engine::Ref<Lumo::HarmCtr> harmCtr;
    std::map<CreditId, Credit> _inFlight;
    CreditId _nextCredit = 1;
    std::string value = "10000";
    int value2 = 1000;
};
