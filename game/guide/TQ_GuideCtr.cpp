/*
 * Shows the guide step that the save record says comes next. The record holds three separate
 * positions: GuideIndex inside the current task, TerritoryGuideIndex and StudyGuideIndex. The Next
 * methods raise a position and, unless told otherwise, show the new step through ChargeGuide,
 * SetTerritoryGuide or SetStudyGuide, which pick the matching call on the guide page. Init has to
 * run first, as it supplies the record and the page. The chains share one finger, so much of the
 * order here settles which of them holds it.
 */
#include "game/guide/TQ_GuideCtr.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/task/TQ_TaskCtr.h"
#include "ui/guide/TQ_GuideUI.h"

ENGINE_COMPONENT(TQ_GuideCtr);

namespace {

// Marks a side chain as over for good, since it is stored in the record.
constexpr int kChainDone = -1;
constexpr int kFeudalLord = static_cast<int>(DungeonType::FeudalLord);
constexpr int kGoldMine = static_cast<int>(DungeonType::GoldMine);

bool IsOneOf(int task, std::initializer_list<int> tasks) {
    for (int one : tasks) {
        if (one == task) return true;
    }
    return false;
}

}  // namespace

TQ_GuideCtr& TQ_GuideCtr::Instance() {
    return TQ_Mgr::Instance().GuideCtr();
}

// The step count matters only while the upgrade task is the current one: ChargeGuide sets it back
// to 0 when the task changes, so later tasks have to pass on their number alone.
bool TQ_GuideCtr::LiftedFirstStageLock(const TQ_SaveInfo& info) {
    return info.TaskIndex > kUpgradeTask ||
           (info.TaskIndex == kUpgradeTask && info.GuideIndex >= kHeldUpgradeTaps);
}

bool TQ_GuideCtr::TaskFinished() {
    return TQ_Mgr::Instance().TaskCtr().GetIsTaskFinish();
}

void TQ_GuideCtr::Init() {
    _info = TQ_Mgr::Instance().Info.get();
    _guideUI = Lumo::ViewMgr::ShowViewPage<TQ_GuideUI>();
    if (_guideUI) _guideUI->Init();
    // Matches no real step, so the ChargeGuide below draws the saved step even if that is step 0.
    _guideIndex = -1;
    // Must be set before ChargeGuide. Otherwise the loaded task would look like a task change, and
    // the saved GuideIndex would be reset to 0.
    _index = _info->TaskIndex;
    ChargeGuide(true);
    SetTerritoryGuide(true);
    SetStudyGuide(true);
}

void TQ_GuideCtr::ChargeGuide(bool isStart) {
    if (!_info || !_guideUI) return;
    if (_index != _info->TaskIndex) {
        _guideIndex = -1;
        _info->GuideIndex = 0;
        // Set once the first task is finished, to undo the constraint put on the task bar. It runs
        // before the new task's step is drawn, and is tested because calling an empty
        // std::function throws.
        if (_finishGuide) _finishGuide();
    }
    const bool finished = TaskFinished();
    // A step on screen is shown again only once its task is finished, for the claim pointer.
    if (!finished && _guideIndex == _info->GuideIndex) return;
    // Both positions are noted before drawing because ShowTaskStep can lead back here through the
    // end of a side chain; for an unfinished task the inner call then stops at the test above.
    _guideIndex = _info->GuideIndex;
    _index = _info->TaskIndex;
    // Guided bar and no mask are the starting state, which ShowTaskStep changes for some tasks, so
    // these calls have to come first.
    _guideUI->SetTaskBarGuided(true);
    _guideUI->HideMask();
    ShowTaskStep(isStart, finished);
}

// With no step of its own on screen the main chain gives the territory chain's pending step back its
// place: they share the dim and the finger.
void TQ_GuideCtr::ShowNoMainStep() {
    // Clearing comes first, or it would wipe the territory step that the next line puts back.
    _guideUI->ShowNothing();
    SetTerritoryGuide(false);
}

// A territory or research step on its way keeps its control and the finger: the claim pointer would
// let go of them and leave the player in that step with nothing to tap. The task bar can be claimed
// meanwhile, and the pointer comes back when that chain ends.
void TQ_GuideCtr::ShowClaimPointer() {
    if (SideStepPending()) {
        // Both are called without asking which one is pending, as each returns at once when its
        // own chain is over or not yet available.
        SetTerritoryGuide(false);
        SetStudyGuide(false);
        return;
    }
    _guideUI->FinishGuideTask();
}

// Steps 0 to 2 count as pending; step 3 only closes a chain. The conditions on the lock and the
// red dot repeat those in SetTerritoryGuide and SetStudyGuide and must stay in line with them, or
// the claim pointer would give way to a step that is never shown.
bool TQ_GuideCtr::SideStepPending() const {
    const bool territory =
        _info->TerritoryGuideIndex >= 0 && _info->TerritoryGuideIndex < 3 && !_guideUI->TerritoryLocked();
    const bool study =
        _info->StudyGuideIndex >= 0 && _info->StudyGuideIndex < 3 && _guideUI->TerritoryRedDotShown();
    return territory || study;
}

void TQ_GuideCtr::ShowTaskStep(bool isStart, bool finished) {
    TQ_GuideUI& ui = *_guideUI;
    const int task = _info->TaskIndex;
    const int step = _info->GuideIndex;
    if (task == kFirstTask) {
        if (finished) {
            ui.ConstraintFinishGuideTask();
            // The closure is kept until the task changes, so it holds a reference to the page that
            // it can test first.
            engine::Ref<TQ_GuideUI> page(&ui);
            _finishGuide = [page] {
                if (page) page->RecoverGuideTask();
            };
        } else {
            ui.ShowMask();
        }
        return;
    }
    if (task == kUpgradeTask) {
        if (finished) {
            ShowClaimPointer();
            ui.RecoverUpgradeItem();
        } else if (step > 1) {
            // Steps 0 and 1 use the constrained pointer below; from step 2 on the plain one is
            // enough.
            ui.TipsUpgradeAttack();
        } else {
            ui.TipsConstraintUpgradeAttack();
        }
        return;
    }
    if (task == kEquipTask || task == kSkillTask || task == kPetTask) {
        // These chains lead away from the task bar, so its guidance is switched off. The finished
        // flag isn't looked at here: remaining steps are shown even if the task is already done,
        // and the claim pointer follows after the last one.
        ui.SetTaskBarGuided(false);
        if (task == kEquipTask) ShowEquipChain(isStart);
        if (task == kSkillTask) ShowSkillChain(isStart);
        if (task == kPetTask) ShowPetChain(isStart);
        return;
    }
    if (task == kFeudalLordTask || task == kGoldMineTask) {
        ShowDungeonChain(isStart, task == kFeudalLordTask ? kFeudalLord : kGoldMine);
        return;
    }
    // Comes before the task lists, so a finished task points at its reward and no longer at an
    // upgrade.
    if (finished) {
        ShowClaimPointer();
    } else if (IsOneOf(task, {3, 6, 15, 20, 29, 34})) {
        ui.TipsUpgradeHp();
    } else if (IsOneOf(task, {5, 14, 18, 28, 33})) {
        ui.TipsUpgradeAttack();
    } else if (IsOneOf(task, {16, 30})) {
        ui.TipsUpgradeAttackSpeed();
    } else if (task == 21) {
        ui.TipsUpgradeCrit();
    } else {
        ShowNoMainStep();
    }
}

// After the last step of a chain the task shows what any other task shows.
void TQ_GuideCtr::ShowEquipChain(bool isStart) {
    TQ_GuideUI& ui = *_guideUI;
    // Steps 3 to 5 handle the weapon and 6 to 8 the armor, through the same equip and close calls;
    // the last argument, true at step 4 and false at step 7, tells the two rounds apart. From step
    // 10 on the switch falls through to the check below.
    switch (_info->GuideIndex) {
        case 0: ui.TipsOnClickSummon(); return;
        case 1: ui.TipsOnClickSummonEquip(isStart); return;
        case 2: ui.TipsOnClickHero(); return;
        case 3: ui.TipsOnClickWeapon(isStart); return;
        case 4: ui.TipsOnClickEquip(isStart, true); return;
        case 5: ui.TipsOnClickEquipClose(isStart); return;
        case 6: ui.TipsOnClickArmor(isStart); return;
        case 7: ui.TipsOnClickEquip(isStart, false); return;
        case 8: ui.TipsOnClickEquipClose(isStart); return;
        case 9: ui.TipsOnClickHeroClose(isStart); return;
        default: break;
    }
    if (TaskFinished()) {
        ShowClaimPointer();
    } else {
        ShowNoMainStep();
    }
}

void TQ_GuideCtr::ShowSkillChain(bool isStart) {
    TQ_GuideUI& ui = *_guideUI;
    // Seven steps, 0 to 6; adding one means that the numbers after it shift, also for positions
    // already saved.
    switch (_info->GuideIndex) {
        case 0: ui.TipsOnClickSummon(); return;
        case 1: ui.TipsOnClickSummonSkill(isStart); return;
        case 2: ui.TipsOnClickHero(); return;
        case 3: ui.TipsOnClickSkill(isStart); return;
        case 4: ui.TipsOnClickSkillItem(isStart); return;
        case 5: ui.TipsOnClickSkillEquip(isStart); return;
        case 6: ui.TipsOnClickHeroClose(isStart); return;
        default: break;
    }
    if (TaskFinished()) {
        ShowClaimPointer();
    } else {
        ShowNoMainStep();
    }
}

void TQ_GuideCtr::ShowPetChain(bool isStart) {
    TQ_GuideUI& ui = *_guideUI;
    switch (_info->GuideIndex) {
        case 0: ui.TipsOnClickSummon(); return;
        case 1: ui.TipsOnClickSummonPet(isStart); return;
        case 2: ui.TipsOnClickPet(); return;
        case 3: ui.TipsOnClickPetItem(isStart); return;
        case 4: ui.TipsOnClickPetEquip(isStart); return;
        default: break;
    }
    if (TaskFinished()) {
        ShowClaimPointer();
    } else {
        ShowNoMainStep();
    }
}

// Serves both dungeon tasks: the steps are the same and the dungeon number picks the entrance to
// point at.
void TQ_GuideCtr::ShowDungeonChain(bool isStart, int dungeon) {
    TQ_GuideUI& ui = *_guideUI;
    switch (_info->GuideIndex) {
        case 0: ui.TipsOnClickOther(); return;
        case 1: ui.TipsOnClickEntrances(dungeon, isStart); return;
        case 2: ui.TipsOnClickEntrance(dungeon, isStart); return;
        default: break;
    }
    if (TaskFinished()) {
        ShowClaimPointer();
    } else {
        ShowNoMainStep();
    }
}

void TQ_GuideCtr::SetTerritoryGuide(bool isStart) {
    if (!_info || !_guideUI || _info->TerritoryGuideIndex == kChainDone || _guideUI->TerritoryLocked())
        return;
    TQ_GuideUI& ui = *_guideUI;
    switch (_info->TerritoryGuideIndex) {
        case 0: ui.TipsOnClickTerritory(); return;
        case 1: ui.TipsOnClickMineBtn(isStart); return;
        case 2: ui.TipsMine(isStart); return;
        case 3:
            ui.ShowMineGuidePages(isStart);
            // Set before ChargeGuide, which can call this method again through ShowNoMainStep; the
            // test at the top then ends the recursion.
            _info->TerritoryGuideIndex = kChainDone;
            // The claim pointer it took the finger from comes back.
            if (!isStart) ChargeGuide(false);
            return;
        default: return;
    }
}

void TQ_GuideCtr::SetStudyGuide(bool isStart) {
    if (!_info || !_guideUI || _info->StudyGuideIndex == kChainDone || !_guideUI->TerritoryRedDotShown())
        return;
    TQ_GuideUI& ui = *_guideUI;
    switch (_info->StudyGuideIndex) {
        case 0: ui.TipsStudy(); return;
        case 1: ui.OpenStudyGuide(isStart); return;
        case 2: ui.TipsStudyIntensifyBtn(isStart); return;
        case 3:
            _info->StudyGuideIndex = kChainDone;
            // Not needed at the start: Init has already drawn the main chain, and step 3 didn't
            // hold it back.
            if (!isStart) ChargeGuide(false);
            return;
        default: return;
    }
}

void TQ_GuideCtr::NextGuide(bool isChargeGuide) {
    if (!_info) return;
    ++_info->GuideIndex;
    // Without the flag the new position is only stored, and appears at the next ChargeGuide.
    if (isChargeGuide) ChargeGuide(false);
}

void TQ_GuideCtr::NextTerritoryGuide() {
    // Raising the finished mark from -1 would give 0 and start the chain again.
    if (!_info || _info->TerritoryGuideIndex == kChainDone) return;
    ++_info->TerritoryGuideIndex;
    SetTerritoryGuide(false);
}

void TQ_GuideCtr::NextStudyGuide(bool isChargeGuide) {
    if (!_info || _info->StudyGuideIndex == kChainDone) return;
    ++_info->StudyGuideIndex;
    if (isChargeGuide) SetStudyGuide(false);
}
