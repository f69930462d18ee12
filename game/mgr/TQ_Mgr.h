#pragma once

// The game's one manager: it loads the rule tables and the save record at boot, owns the record,
// makes every controller on first use, writes the record every second with the daily reset, is the
// one place where currencies change, and counts every rewarded advertisement. It is a component of
// the scene, reached with TQ_Mgr::Instance().
//
// The framework's manager base (boot queue, loading page, rewarded advertisements) is not in the tree
// yet: until it is, whoever boots the game calls LoadInfo and LoadGame in that order, and the
// advertisement entry calls LookVideoSucceed after each reward.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/datetime.h"
#include "engine/core/object.h"
#include "game/mgr/CostType.h"

class TQ_SaveInfo;
class TQ_ReadJsonMgr;
class TQ_TaskCtr;
class TQ_UnlockCtr;
class TQ_UpgradeCtr;

class TQ_Mgr : public engine::Component {
public:
    static constexpr std::string_view kSaveCall = "Save";
    static constexpr double kSavePeriod = 1.0;  // seconds, also the delay of the first autosave
    static constexpr std::string_view kSpendSound = "属性升级按钮";
    static constexpr std::string_view kShortageSound = "代币不足";
    static constexpr std::string_view kShortageTip = "NotProp";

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
    // language from the device's country.
    void LoadInfo();
    // Last boot step: the controllers and pages, the autosave and a research that ran meanwhile.
    void LoadGame();
    void SetLoadUI(bool show);
    void SetProgres(float value);

    // The autosave tick with the daily reset.
    void Save();

    // Gold and gems: a gain, or a spend that the balance must cover. Other currencies change nothing.
    bool ChangeCost(Lumo::CostType costType, bool add, std::string_view value, bool isMusic);
    // Hero points, ore, hoes and crystals: value above 0 is a gain, 0 or below a spend of its size.
    // A balance stops at the 32-bit limit.
    bool ChangeCost(Lumo::CostType costType, int value, bool isMusic);
    // After every rewarded advertisement that paid out.
    void LookVideoSucceed();

    // A claimed gold or gem reward still on its way to the counter. The stored record already counts
    // it, so a stop before it lands loses nothing; the shown balance takes it when it lands, once.
    using CreditId = std::uint64_t;
    CreditId BeginCredit(Lumo::CostType costType, std::string amount);
    // Credits a reward begun with BeginCredit; false when it has landed already or never began.
    bool LandCredit(CreditId credit, bool isMusic = true);
    // Gold or gem still in flight.
    std::string InFlight(Lumo::CostType costType) const;

    TQ_UpgradeCtr& UpgradeCtr();
    TQ_UnlockCtr& UnlockCtr();
    TQ_TaskCtr& TaskCtr();

    // Test operations for a test panel; nothing in the game calls them.
    static std::string ChangeDataToD(std::string_view text);
    void AddGold();
    void AddGem();
    void AddExpCrystal();
    void AddDay();

    BOOST_DESCRIBE_CLASS(TQ_Mgr, (), (TestDay), (), ())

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
    template <class T>
    T& Controller(engine::Ref<T>& holder);

    engine::Ref<TQ_UpgradeCtr> upgradeCtr;
    engine::Ref<TQ_UnlockCtr> unlockCtr;
    engine::Ref<TQ_TaskCtr> taskCtr;
    std::map<CreditId, Credit> _inFlight;
    CreditId _nextCredit = 1;
    std::string value = "10000";
    int value2 = 1000;
};
