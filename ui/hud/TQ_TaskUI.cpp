/*
 * Draws the main-task bar from the saved task index and passes a tap on it to the task controller.
 * RefreshUI writes the texts and the reward, while SetTaskBtn separately switches the claim and
 * the colours, so a redraw leaves the button's state alone. _progress and _language remember the
 * last drawing, which lets Update repeat it after a change of language.
 */
#include "ui/hud/TQ_TaskUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "framework/view/CostType.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"
#include "ui/links/LaterWork.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_TaskUI);

namespace {

constexpr engine::Color kPlainColor{1, 1, 1, 1};
constexpr engine::Color kDoneColor{1, 0.92156863f, 0.015686275f, 1};
constexpr std::string_view kAllDoneKey = "AllTasksDone";

}  // namespace

void TQ_TaskUI::PoolAwake() {
    ViewPage::PoolAwake();
    TaskBtn->onClick.AddListener([this] { Claim(); });
}

// The button goes dead at once, so a second tap before the next task is drawn pays nothing.
void TQ_TaskUI::Claim() {
    // Disabling comes before ClaimRewards so that it cannot undo a SetTaskBtn(true) made during
    // that call.
    TaskBtn->SetInteractable(false);
    ui::Mgr().TaskCtr().ClaimRewards();
    ui::PlayEffect(kClaimSound);
}

void TQ_TaskUI::SetTaskBtn(bool b) {
    TaskBtn->SetInteractable(b);
    Light->SetActive(b);
    const engine::Color color = b ? kDoneColor : kPlainColor;
    TaskName->color = color;
    TaskDes->color = color;
    TaskReward->color = color;
    if (b && IsGuide) later::ChargeGuide(0);
}

void TQ_TaskUI::Update() {
    // The test for -1 keeps a change of language from drawing a task over the all-done text, or
    // before the first task has been drawn.
    if (_language >= 0 && _language != Lumo::LanguageMgr::Index()) RefreshUI(_progress);
}

void TQ_TaskUI::RefreshUI(const std::string& value) {
    // Update passes _progress itself as the value; assigning the string to itself leaves it whole,
    // so the lines below still read the same text.
    _progress = value;
    _language = Lumo::LanguageMgr::Index();
    const int index = ui::Save().TaskIndex;
    ui::BindText(*TaskName, "Task" + std::to_string(index));
    const std::string description = ui::Localised("TaskDesc" + std::to_string(index));
    // One space separates the two parts: "3/10" gets one added, " 3/10" brings its own, and an
    // empty value adds nothing.
    TaskDes->SetText(value.empty() || value.front() == ' ' ? description + value : description + " " + value);
    const auto& tasks = ui::Tables().taskConfigDatas;
    // Task 4 is looked up as row 51010004. In the rewards, entry 0 is the item and entry 1 its
    // amount; with fewer than two the reward stays as drawn.
    const auto task = tasks.find(kFirstMainTask + index);
    if (task == tasks.end() || task->second.rewards.size() < 2) return;
    TaskReward->SetText(std::to_string(task->second.rewards[1]));
    ShowRewardIcon(task->second.rewards[0]);
}

// The three key items map to icons 0 to 2, so 11021003 gives icon 2. For an item that is neither
// gem nor key the icon is left alone. The node is switched on because ShowAllDone hides it.
void TQ_TaskUI::ShowRewardIcon(int item) {
    const engine::Sprite* sprite = nullptr;
    if (item == kGemItem) sprite = TQ_SpriteCtr::CostTypeSprs(Lumo::CostType::Gem);
    if (item >= kFirstKeyItem && item < kFirstKeyItem + kKeyItems)
        sprite = TQ_SpriteCtr::KeyIcon(item - kFirstKeyItem);
    if (!sprite) return;
    TaskRewardIcon->GetNode().SetActive(true);
    ui::SetSpriteNative(*TaskRewardIcon, sprite);
}

void TQ_TaskUI::ShowAllDone() {
    _language = -1;
    SetTaskBtn(false);
    ui::BindText(*TaskName, kAllDoneKey);
    TaskDes->SetText("");
    TaskReward->SetText("");
    TaskRewardIcon->GetNode().SetActive(false);
}
