// The upgrade panel's side of the skill bar: the bar itself (TQ_SkillBar) is taken into the panel's
// SkillBar place once, and the panel's skill operations are the bar's.
#include "ui/skillbar/TQ_SkillBar.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/skillbar/TQ_SkillBarLinks.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace {

void OpenSkillPage() {
    if (auto* main = Lumo::ViewMgr::GetViewPage<TQ_MainUI>()) main->SelectMenu(MenuType::Hero);
    if (auto* hero = Lumo::ViewMgr::GetViewPage<TQ_HeroUI>()) hero->SelectMenu(HeroMenuType::Skill);
}

}  // namespace

void TQ_UpgradeUI::PlaceSkillBar() {
    engine::Single<TQ_SkillBarLinks>().OpenSkillPage = OpenSkillPage;
    Lumo::PoolMgr::GetPoolPre<TQ_SkillBar>(SkillBar.Get(), true);
}

void TQ_UpgradeUI::RefreshSkillUI() {
    if (TQ_SkillBar* bar = TQ_SkillBar::Find()) bar->RefreshSkillUI();
}

void TQ_UpgradeUI::RefreshAutoSkill() {
    if (TQ_SkillBar* bar = TQ_SkillBar::Find()) bar->RefreshAutoSkill();
}

void TQ_UpgradeUI::SkillListener(int index, float delay) {
    if (TQ_SkillBar* bar = TQ_SkillBar::Find()) bar->SkillListener(index, delay);
}

void TQ_UpgradeUI::RefreshSkill(float time) {
    if (TQ_SkillBar* bar = TQ_SkillBar::Find()) bar->RefreshSkill(time);
}
