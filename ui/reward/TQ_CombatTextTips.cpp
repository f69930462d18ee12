/*
 * Works in two steps around a change: SetNum stores and draws the power before it, and Show
 * computes the power again and displays the difference. Show doesn't update the stored value, so
 * call SetNum before each change.
 */
#include "ui/reward/TQ_CombatTextTips.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"

ENGINE_COMPONENT(TQ_CombatTextTips);

namespace {

constexpr int kIncreaseRow = 0, kDecreaseRow = 1;
constexpr int kSubtract = 2;

std::string Shown(const std::string& power) {
    return Lumo::GameTool::ToString(power, "f0", true);
}

}  // namespace

void TQ_CombatTextTips::SetNum() {
    _old = TQ_CalculateInfo::CalculateCombat();
    for (const auto& text : Num1) {
        if (text) text->SetText(Shown(_old));
    }
}

void TQ_CombatTextTips::Show() {
    ViewPage::Show();
    const std::string now = TQ_CalculateInfo::CalculateCombat();
    // Equal powers count as a fall here, but their difference of 0 closes the page below.
    const bool fell = Lumo::GameTool::IsOrReduceStrings(_old, now);
    Add->SetActive(!fell);
    Subtract->SetActive(fell);
    // Subtracts the smaller from the larger: 1200 to 1500 writes 300 on row 0.
    const std::string difference = fell ? Lumo::GameTool::AdditionString(_old, now, kSubtract)
                                        : Lumo::GameTool::AdditionString(now, _old, kSubtract);
    const std::size_t row = fell ? kDecreaseRow : kIncreaseRow;
    if (row < Num2.size() && Num2[row]) Num2[row]->SetText(Shown(difference));
    if (Lumo::GameTool::IsOrReduceStrings("0", difference)) {
        Hide();
        GetNode().SetActive(false);
        return;
    }
    engine::Node& all = *All;
    // Stops a rise still running, so two tweens don't move the same node.
    engine::tween::KillTweensOf(all);
    all.SetLocalPosition({0, kStartY, 0});
    engine::tween::LocalMoveY(all, kEndY, kRiseSeconds).OnComplete([this] { Hide(); });
}
