#pragma once
// The tutorial overlay: a dim layer, the one control the player must tap lifted above it with a
// pointing finger, an explanation where a step needs one, and copies of the five bottom tabs that can
// be tapped through the dim. Each step display lifts its control and adds the step's handler after the
// control's own listeners; the handler puts the control back where it was and advances the chain.
// The page is shown once, by the tutorial's start, and never hidden.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Node;
class Text;
class Toggle;
}  // namespace engine
class TQ_SaveInfo;

class TQ_GuideUI : public Lumo::ViewPage {
public:
    static constexpr float kSlotDelay = 0.1f;  // s before an equipment slot is lifted
    static constexpr float kCellDelay = 0.5f;  // s before a cell or a popup's button is lifted
    // World units below the claim button's middle: the ring on its lower half, the hand under it.
    static constexpr double kClaimFingerDrop = 0.4;
    static constexpr double kClaimFingerAngle = 180;  // degrees: the claim pointer reaches down
    static constexpr double kAttackSpeedScroll = 800, kCritScroll = 470;  // px the list is scrolled
    static constexpr int kAttackRow = 0, kHpRow = 1, kCritRow = 3, kAttackSpeedRow = 5;
    static constexpr int kMineGuideCell = 31;

    engine::Ref<engine::Node> Mask;
    engine::Ref<engine::Text> Explainl;
    engine::Ref<engine::Node> Quest;
    std::vector<engine::Ref<engine::Node>> Guides;
    engine::Ref<engine::Button> Summon, Hero, Pet, Other, Territory;
    engine::Ref<engine::Node> Finger;

    void Init();

    // The main task bar's guided flag, the task-1 cover and the finger.
    void SetTaskBarGuided(bool guided);
    void ShowMask();
    void HideMask();
    void HideFinger();
    // No step: nothing held, nothing dimmed, no finger.
    void ShowNothing();

    // Upgrade tasks.
    void TipsConstraintUpgradeAttack();
    void TipsUpgradeAttack();
    void TipsUpgradeHp();
    void TipsUpgradeAttackSpeed();
    void TipsUpgradeCrit();
    // The claim pointer, the lifted task bar of the first task and its way back, and the end of the
    // upgrade task's hold.
    void FinishGuideTask();
    void ConstraintFinishGuideTask();
    void RecoverGuideTask();
    void RecoverUpgradeItem();

    // Tabs.
    void TipsOnClickSummon();
    void TipsOnClickHero();
    void TipsOnClickPet();
    void TipsOnClickOther();
    void TipsOnClickTerritory();

    // The summon, equipment, skill, partner and dungeon chains.
    void TipsOnClickSummonEquip(bool isStart);
    void TipsOnClickSummonSkill(bool isStart);
    void TipsOnClickSummonPet(bool isStart);
    void TipsOnClickWeapon(bool isStart);
    void TipsOnClickArmor(bool isStart);
    void TipsOnClickEquip(bool isStart, bool isWeapon);
    void TipsOnClickEquipClose(bool isStart);
    void TipsOnClickHeroClose(bool isStart);
    void TipsOnClickSkill(bool isStart);
    void TipsOnClickSkillItem(bool isStart);
    void TipsOnClickSkillEquip(bool isStart);
    void TipsOnClickPetItem(bool isStart);
    void TipsOnClickPetEquip(bool isStart);
    void TipsOnClickEntrances(int index, bool isStart);
    void TipsOnClickEntrance(int index, bool isStart);

    // The territory and research chains.
    void TipsOnClickMineBtn(bool isStart);
    void TipsMine(bool isStart);
    void ShowMineGuidePages(bool isStart);
    void TipsStudy();
    void OpenStudyGuide(bool isStart);
    void TipsStudyIntensifyBtn(bool isStart);
    bool TerritoryLocked() const;
    bool TerritoryRedDotShown() const;

    // What the player sees: the dim, the finger and where it points, the explanation.
    bool DimShown() const;
    bool FingerShown() const;
    engine::Vec3 FingerPosition() const;
    bool ExplanationShown() const;
    // The control the finger points at while it shows, or nullptr.
    engine::Node* PointedControl() const;
    // The control lifted above the dim now, or nullptr.
    engine::Node* LiftedControl() const;

    BOOST_DESCRIBE_CLASS(TQ_GuideUI, (Lumo::ViewPage),
                         (Mask, Explainl, Quest, Guides, Summon, Hero, Pet, Other, Territory, Finger), (), ())

protected:
    // Lifted controls and the finger follow what they stand for: a page that was opened with the step
    // is laid out and moved into place after it.
    void LateUpdate() override;

private:
    // Where a lifted control came from, so that it goes back exactly there. An empty stand-in keeps
    // its place (and its room in a layout) meanwhile, and the lifted control follows it on screen.
    struct Placement {
        engine::Ref<engine::Node> node, parent, place;
        int sibling = 0;
        engine::Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        engine::Vec3 localPosition;
        std::function<void()> detach;  // takes the step's handler off the control
    };
    enum class Chain { Main, Territory, Study };

    engine::Node* Dim() const;
    void ShowDim(bool shown);
    void ShowExplanation(std::string_view key);
    void HideExplanation();
    void PointAt(engine::Node& control, engine::Node* fingerParent);
    void HideTabCopies();
    void WireTabCopy(const engine::Ref<engine::Button>& copy, int menu, bool territory);
    void ShowTabCopy(const engine::Ref<engine::Button>& copy);

    // Lifts a button above the dim with its handler, once however often the step is shown. A control
    // that cannot be used moves the chain on; one whose page is missing shows nothing.
    bool LiftButton(engine::Button* button, Chain chain, std::function<void()> handler, Placement& slot);
    bool LiftToggle(engine::Toggle* toggle, Chain chain, std::function<void()> handler);
    void LiftNode(engine::Node& node, Placement& slot);
    void Release(Placement& slot);
    // Puts back whatever is lifted and takes off every pending handler.
    void ClearLifted();
    bool Usable(engine::Button* button) const;
    void MoveOn(Chain chain);
    // Runs `lift` after `delay` s unless another step was shown meanwhile.
    void Later(float delay, std::function<void()> lift);

    void ScrollUpgradeList(double y);
    void PointAtUpgradeRow(int row);
    void Unavailable(std::string_view what);

    void TipsOnClickSlot(bool isStart, bool weapon);
    void LiftAndAdvance(engine::Button* button, Chain chain);
    void LiftEquipButton(engine::Button* equip, bool alreadyEquipped);
    void LiftCellLater(const std::function<engine::Button*()>& cell, std::string_view page);

    void OnClickUpgrade();
    void SummonStep(int kind);
    void SummonResultUICloseBtn();
    void EquipClose();

    TQ_SaveInfo* _info = nullptr;
    engine::Ref<engine::Node> _questParent;
    Placement _valueParent, _valueParent2;
    int _entrancesIndex = 0;
    bool _isOnClick = false;
    engine::Ref<engine::Node> _pointed;
    engine::Vec3 _fingerOffset{};
    int _display = 0;  // counts step displays, so that a late lift of an earlier step does nothing
    std::vector<std::function<void()>> _closeHandlers;  // taken off close buttons when one is used
};
