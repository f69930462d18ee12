#pragma once
// The real game on the driver: the scene opens, the boot runs, and the battle screen is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>

#include "driver/driver.h"
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"
#include "framework/data/LoadDataMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/manager/GameMgrBase.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/load/TQ_LoadUI.h"

namespace screen_test {

inline constexpr double kBootLimit = 10;   // seconds of game time the boot may take
inline constexpr double kAdWaitReady = 1;  // seconds until the house advertisement's card is up

// A record that jumps ahead in the task chain has been through the tutorial too: its chains are
// done, and the main chain's step is past any task's lesson.
inline void PastTheTutorial(TQ_SaveInfo& save) {
    save.GuideIndex = TQ_ConstInfo::MaxGuideIndex;
    save.TerritoryGuideIndex = -1;
    save.StudyGuideIndex = -1;
}

template <class T>
T& Deref(T& object) {
    return object;
}
template <class T>
T& Deref(T* object) {
    return *object;
}

// Runs the boot of the current world: the manager's own boot when it has one, else its steps in the
// order the manager base runs them.
template <class Manager = TQ_Mgr>
void Boot(playtest::Driver& game) {
    if constexpr (std::is_base_of_v<Lumo::GameMgrBase, Manager>) {
        ASSERT_TRUE(game.RunUntil([] { return Deref(Manager::Instance()).BootFinished(); }, kBootLimit));
    } else {
        game.Step(0.02);
        Manager& manager = Deref(Manager::Instance());
        manager.SetLoadUI(true);
        manager.LoadInfo();
        ASSERT_TRUE(Lumo::LoadDataMgr::LoadData());
        ASSERT_TRUE(Lumo::PoolMgr::ReadPoolPre());
        ASSERT_TRUE(Lumo::LanguageMgr::SetLocalizeDatas());
        manager.LoadGame();
        manager.SetLoadUI(false);
    }
    game.Run(1);
}

// A game booted on a fresh install, or on a save prepared before it starts.
class ScreenTest : public ::testing::Test {
protected:
    explicit ScreenTest(playtest::DriverOptions options = {.seed = 7, .content = CONTENT_DIR})
        : game(options) {}

    void SetUp() override {
        ASSERT_TRUE(game.OpenError().empty()) << game.OpenError();
        Boot(game);
    }
    void Restart() {
        game.Restart();
        Boot(game);
    }
    // The autosave writes the record once a second; a stop after that loses nothing older.
    void SaveAndRestart() {
        game.Run(1.5);
        Restart();
    }
    // Opens a bottom tab's page and taps one of its buttons.
    void OpenFromTab(std::string_view tab, std::string_view button) {
        ASSERT_TRUE(game.Tap(tab));
        game.Run(0.6);
        ASSERT_TRUE(game.Tap(button));
        game.Run(0.6);
    }

    TQ_SaveInfo& Save() { return *Deref(TQ_Mgr::Instance()).Info; }
    template <class Page>
    Page& PageOf() {
        Page* page = Lumo::ViewMgr::GetViewPage<Page>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    bool Shown(std::string_view name) { return game.Find(name) != nullptr; }
    // How many visible labels read exactly `text`.
    int CountTexts(std::string_view text) {
        const auto texts = game.VisibleTexts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    engine::Vec2 ScreenCentre(const engine::Node& node) {
        engine::Vec3 corners[4];
        node.Rect()->WorldCorners(corners);
        return game.World().Single<engine::RenderSystem>().View().ToScreen((corners[0] + corners[2]) / 2.0);
    }
    // A finger that stays down on a node until Release.
    engine::Vec2 Press(std::string_view name) {
        engine::Node* node = game.Find(name);
        EXPECT_NE(node, nullptr) << name;
        const engine::Vec2 at = ScreenCentre(*node);
        game.World().GetInput().Down(0, at);
        return at;
    }
    // Taps the middle of a node that has no name of its own; false when something else takes the press.
    bool TapNode(const engine::Node& node) {
        const engine::Vec2 at = ScreenCentre(node);
        const engine::Graphic* hit = game.World().Single<engine::EventSystem>().Raycast(at);
        if (!hit || !(&hit->GetNode() == &node || hit->GetNode().IsDescendantOf(node))) return false;
        game.TapScreen(at);
        return true;
    }
    void Release(engine::Vec2 at) { game.World().GetInput().Up(0, at); }

    // Every chip the record holds, of equipment, skills and partners.
    int Chips() {
        int chips = 0;
        for (const auto& item : Save().EquipmentInfos) chips += item.Chip;
        for (const auto& item : Save().SkillInfos) chips += item.Chip;
        for (const auto& item : Save().PetInfos) chips += item.Chip;
        return chips;
    }
    // Watches the house advertisement for `seconds` and closes it, then gives the game `settle` seconds.
    void WatchAd(double seconds, double settle = 0.5) {
        game.Run(kAdWaitReady);
        ASSERT_TRUE(Shown("HouseAdCard"));
        game.Run(seconds);
        ASSERT_TRUE(game.Tap("HouseAdCard/CloseBtn"));
        game.Run(settle);
    }

    playtest::Driver game;
};

}  // namespace screen_test
