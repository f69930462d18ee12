#pragma once
// Which tutorial step is on screen. Three chains: the main chain follows the main task chain, one step
// index within each task; the territory chain (the tab, the mine, the first dig) and the research
// chain (research, and starting one) each keep a saved index that ends at -1. This controller only
// decides; the overlay page shows each step and advances the chain when the step's control is tapped.
#include <boost/describe.hpp>

#include <functional>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

class TQ_GuideUI;
class TQ_SaveInfo;

class TQ_GuideCtr : public Lumo::PoolBase {
public:
    // Main tasks whose steps are chains of their own.
    static constexpr int kFirstTask = 1, kUpgradeTask = 2, kEquipTask = 12, kSkillTask = 25, kPetTask = 36,
                         kFeudalLordTask = 43, kGoldMineTask = 44;
    // The attack button is held above the dim for this many taps of the upgrade task.
    static constexpr int kHeldUpgradeTaps = 2;

    // The controller of the current world, taken from the pool on first use.
    static TQ_GuideCtr& Instance();
    // Whether the tutorial has lifted the first level's lock for good.
    static bool LiftedFirstStageLock(const TQ_SaveInfo& info);

    // Once, after the game has loaded: shows the overlay and every chain's saved step.
    void Init();
    // Shows the main chain's step; at start-up (isStart) each step first opens what the steps before
    // it would have opened.
    void ChargeGuide(bool isStart);
    void SetTerritoryGuide(bool isStart);
    void SetStudyGuide(bool isStart);
    void NextGuide(bool isChargeGuide);
    void NextTerritoryGuide();
    void NextStudyGuide(bool isChargeGuide);

    bool IsStarted() const { return _info != nullptr; }

    BOOST_DESCRIBE_CLASS(TQ_GuideCtr, (Lumo::PoolBase), (), (), ())

private:
    void ShowTaskStep(bool isStart, bool finished);
    void ShowEquipChain(bool isStart);
    void ShowSkillChain(bool isStart);
    void ShowPetChain(bool isStart);
    void ShowDungeonChain(bool isStart, int dungeon);
    void ShowClaimPointer();
    void ShowNoMainStep();
    bool SideStepPending() const;
    static bool TaskFinished();

    TQ_SaveInfo* _info = nullptr;
    engine::Ref<TQ_GuideUI> _guideUI;
    int _index = 0;
    int _guideIndex = -1;
    std::function<void()> _finishGuide;
};
