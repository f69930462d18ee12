#include "skillbar_fixture.h"

#include "battle/enemies/TQ_EnemyBase.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/level/TQ_LevelPages.h"
#include "battle/skills/TQ_SkillBase.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/template/template_library.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/data/LoadDataMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/skillbar/TQ_SkillBar.h"
#include "ui/skillbar/TQ_SkillBarLinks.h"

namespace skillbar::testing {
namespace {

// The bar's place on the page: the upgrade panel's skill row, 787 px above the bottom of the canvas.
constexpr engine::Vec2 kBarPlace{0, -173};
constexpr int kStandingWave = 3;
// The wave stands in a row ahead of the hero, inside every skill's reach and outside the units' own.
constexpr double kFirstAhead = 4, kApart = 1.2, kRowDepth = 0.5;
constexpr float kNoReach = 0.1f;

void HoldTheWave() {
    const auto& enemys = battle::Level().Enemys();
    const engine::Vec3 hero = battle::Level().Player()->GetNode().Position();
    for (std::size_t i = 0; i < enemys.size(); ++i) {
        TQ_EnemyBase* enemy = enemys[i].Get();
        if (!enemy) continue;
        enemy->Init(kToughHp, "0", 1, kNoReach);
        enemy->Speed = 0;
        const double depth = i % 2 == 0 ? kRowDepth : -kRowDepth;
        enemy->GetNode().SetPosition(hero +
                                     engine::Vec3{kFirstAhead + kApart * static_cast<double>(i), depth, 0});
    }
}

}  // namespace

bool OpenSkillBarScene(engine::World& world, const std::function<void(TQ_SaveInfo&)>& prepare,
                       std::string* error) {
    world.Single<engine::EventSystem>();
    world.Single<engine::RenderSystem>();
    auto& templates = world.Single<engine::TemplateLibrary>();
    if (!templates.Instantiate("Prefabs/Framework/ViewMgr.xml")) {
        *error = templates.Error("Prefabs/Framework/ViewMgr.xml");
        return false;
    }
    TQ_Mgr& manager = TQ_Mgr::Instance();
    manager.LoadInfo();
    TQ_SaveInfo& save = *manager.Info;
    save.UpgradeInfos.at(5).Value = "0";  // attack speed: the hero never shoots
    save.Wave = kStandingWave;
    if (prepare) prepare(save);
    if (!Lumo::LoadDataMgr::LoadData() || !Lumo::PoolMgr::ReadPoolPre() ||
        !Lumo::LanguageMgr::SetLocalizeDatas()) {
        *error = "the content does not load";
        return false;
    }
    Lumo::LanguageMgr::SetIndex(save.LanguageIndex);
    battle::StartBattle();
    HoldTheWave();
    TQ_SkillBar* bar = Lumo::PoolMgr::GetPoolPre<TQ_SkillBar>(Lumo::ViewMgr::ViewLayout(0), true);
    if (!bar) {
        *error = "no skill bar";
        return false;
    }
    bar->GetNode().Rect()->SetAnchoredPosition(kBarPlace);
    return true;
}

void SkillBarTest::Open(Prepare prepare, bool pictures) {
    game_ = std::make_unique<playtest::Driver>(playtest::DriverOptions{
        .pictures = pictures,
        .content = CONTENT_DIR,
        .openScene = [prepare = std::move(prepare)](engine::World& world, std::string* error) {
            return OpenSkillBarScene(world, prepare, error);
        }});
    ASSERT_EQ(game_->OpenError(), "");
    engine::Single<TQ_SkillBarLinks>().OpenSkillPage = [this] { ++skillPageRequests; };
    game_->Run(0.1);
}

TQ_SkillBar& SkillBarTest::Bar() {
    return *TQ_SkillBar::Find();
}

TQ_SaveInfo& SkillBarTest::Save() {
    return *TQ_Mgr::Instance().Info;
}

engine::Button& SkillBarTest::Slot(int index) {
    return *Bar().Skills.at(static_cast<std::size_t>(index));
}

bool SkillBarTest::MaskShown(int index) {
    engine::Node* mask = Slot(index).GetNode().Find("mask");
    return mask && mask->ActiveSelf();
}

float SkillBarTest::CooldownFill(int index) {
    return Slot(index).GetNode().Find("cd")->Get<engine::Image>()->fillAmount;
}

std::vector<std::string> SkillBarTest::Live() {
    std::vector<std::string> names;
    for (const auto& skill : Bar().LiveSkills()) {
        if (skill) names.emplace_back(skill->TypeName());
    }
    return names;
}

std::vector<TQ_EnemyBase*> SkillBarTest::Enemies() {
    std::vector<TQ_EnemyBase*> enemies;
    for (const auto& ref : battle::Level().Enemys()) {
        if (ref) enemies.push_back(ref.Get());
    }
    return enemies;
}

void SkillBarTest::HealWave() {
    for (TQ_EnemyBase* enemy : Enemies()) enemy->Init(kToughHp, "0", 1, kNoReach);
}

void SkillBarTest::RefreshFromFight(float delay) {
    CallPage(battle::Pages().RefreshSkill, delay);
}

}  // namespace skillbar::testing
