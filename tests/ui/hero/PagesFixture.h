#pragma once
// The game booted in the playtest driver with the page manager, the fight and the hero controller,
// so that the hero, talent, skill and pet pages are tried by taps as a player would. The game
// manager's host (balances, covering count, language, advertisements) is played by SaveHost, which
// reads the save record as the manager will once it is the framework's host.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "driver/driver.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/render/render_system.h"
#include "engine/render/text.h"
#include "engine/template/template_library.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/data/LoadDataMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/manager/GameHost.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/TipsPanel.h"
#include "game/hero/TQ_HeroCtr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/slots/PageCalls.h"

namespace pages_testing {

class SaveHost final : public Lumo::GameHost {
public:
    int OccludedMainWindowCount() const override { return TQ_Mgr::OccludedMainWindowCount(); }
    void ChangeOccludedMainWindowCount(int delta) override { TQ_Mgr::OccludedMainWindowCount() += delta; }
    std::optional<std::string> Balance(Lumo::CostType type) const override {
        const TQ_SaveInfo& info = *TQ_Mgr::Instance().Info;
        switch (type) {
            case Lumo::CostType::Gold: return info.Gold;
            case Lumo::CostType::Gem: return info.Gem;
            case Lumo::CostType::HeroSp: return std::to_string(info.HeroSp);
            case Lumo::CostType::Ore: return std::to_string(info.OreCount);
            case Lumo::CostType::Hoe: return std::to_string(info.HoeCount);
            case Lumo::CostType::ExpCrystal: return std::to_string(info.ExpCrystal);
        }
        return std::nullopt;
    }
    int LanguageIndex() const override { return TQ_Mgr::Instance().Info->LanguageIndex; }
    void SetLanguageIndex(int index) override { TQ_Mgr::Instance().Info->LanguageIndex = index; }
    void ShowRewardAd(const std::string&, const std::string&, std::function<void()>, std::function<void()>,
                      std::function<void()>) override {}
};

class PagesTest : public ::testing::Test {
protected:
    // `prepare` edits the fresh save record before the fight starts.
    explicit PagesTest(bool pictures = false)
        : game_(playtest::DriverOptions{
              .screen = {540, 960},
              .pictures = pictures,
              .openScene = [this](engine::World& world, std::string* error) { return Open(world, error); }}) {
        EXPECT_EQ(game_.OpenError(), "");
    }
    ~PagesTest() override { Lumo::SetHost(nullptr); }

    TQ_SaveInfo& save() { return *TQ_Mgr::Instance().Info; }
    const TQ_ReadJsonMgr& tables() { return engine::Single<TQ_ReadJsonMgr>(); }
    TQ_PlayerBase& hero() { return *battle::Level().Player(); }

    // Opens a feature key by meeting its current step.
    void Open(std::string_view key) {
        TQ_SaveInfo& info = save();
        TQ_UnlockInfo& unlock = info.UnlockInfos.at(std::string(key));
        const UnlockType& step =
            unlock.Unlock.at(std::min<std::size_t>(unlock.Level, unlock.Unlock.size() - 1));
        if (step.UnlockId == "MainFieldState") info.BossFinish.push_back(step.UnlockValue);
        if (step.UnlockId == "MainTaskId")
            info.TaskIndex = std::max(info.TaskIndex, std::stoi(step.UnlockValue) - 51010000 + 1);
    }
    // Gives a skill or pet chips, which makes it owned.
    void Own(std::vector<TQ_SkillInfo>& records, int index, int chips = 1) { records.at(index).Chip = chips; }
    void Own(std::vector<TQ_PetInfo>& records, int index, int chips = 1) { records.at(index).Chip = chips; }

    bool Tap(std::string_view name) { return game_.Tap(name); }
    // The text of a label by node name, empty when there is none.
    std::string TextOf(std::string_view name) {
        engine::Node* node = game_.Find(name);
        auto* text = node ? node->Get<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }
    bool Shown(std::string_view name) { return game_.Find(name) != nullptr; }
    bool Interactable(std::string_view name) {
        engine::Node* node = game_.Find(name);
        auto* button = node ? node->Get<engine::Button>() : nullptr;
        return button && button->IsInteractable();
    }
    // The n-th active node of that name, depth first.
    engine::Node* Nth(std::string_view name, int n) {
        int seen = 0;
        return FindNth(game_.World().SceneRoot(), name, n, seen);
    }

    // The host before the driver: the driver's scene is opened while the test is made.
    SaveHost host_;
    playtest::Driver game_;

    // Taps a node found some other way than by a unique name (the n-th cell of a list), through the
    // same hit-testing as the driver's taps; false when something else takes the press.
    bool TapNode(engine::Node* node) {
        if (!node || !node->ActiveInHierarchy()) return false;
        const engine::RectTransform* rect = node->Rect();
        if (!rect) return false;
        engine::Vec3 corners[4];
        rect->WorldCorners(corners);
        const engine::Vec2 at =
            game_.World().Single<engine::RenderSystem>().View().ToScreen((corners[0] + corners[2]) / 2.0);
        engine::Graphic* hit = game_.World().Single<engine::EventSystem>().Raycast(at);
        if (!hit || !(&hit->GetNode() == node || hit->GetNode().IsDescendantOf(*node))) return false;
        game_.TapScreen(at);
        return true;
    }
    // Taps the cell button of the n-th cell of that name.
    bool TapCell(std::string_view cell, int n) {
        engine::Node* found = Nth(cell, n);
        return TapNode(found ? found->FindDeep("Btn") : nullptr);
    }

private:
    static engine::Node* FindNth(engine::Node& node, std::string_view name, int n, int& seen) {
        if (!node.ActiveInHierarchy()) return nullptr;
        if (node.Name() == name && seen++ == n) return &node;
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            if (engine::Node* found = FindNth(node.Child(i), name, n, seen)) return found;
        return nullptr;
    }

    bool Open(engine::World& world, std::string* error) {
        world.Single<engine::EventSystem>();
        world.Single<engine::RenderSystem>();
        auto& templates = world.Single<engine::TemplateLibrary>();
        for (const char* scene : {"Scenes/Main.xml", "Prefabs/Framework/ViewMgr.xml"}) {
            if (!templates.Instantiate(scene)) {
                if (error) *error = templates.Error(scene);
                return false;
            }
        }
        if (engine::Node* loading = world.SceneRoot().FindDeep("Loading")) loading->SetActive(false);
        Lumo::SetHost(&host_);
        TQ_Seams& seams = world.Single<TQ_Seams>();
        seams.refreshCurrencyLabels = [](Lumo::CostType type) { Lumo::ViewMgr::RefreshText(type); };
        seams.showTip = [](std::string_view key) { page::ShowTip(key); };
        seams.startPlay = [] {
            battle::StartBattle();
            TQ_HeroCtr::Instance().Init();
        };
        TQ_Mgr::Instance().LoadInfo();
        const bool loaded = Lumo::PoolMgr::ReadPoolPre() && Lumo::LoadDataMgr::LoadData() &&
                            Lumo::LanguageMgr::SetLocalizeDatas();
        Lumo::LanguageMgr::SetIndex(1);
        TQ_Mgr::Instance().LoadGame();
        if (!loaded && error) *error = "the templates or the data tables do not load";
        return loaded;
    }
};

}  // namespace pages_testing
