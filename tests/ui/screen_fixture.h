#pragma once
// The real game on the driver: the scene opens, the boot runs, and the battle screen is up.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "driver/driver.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "framework/data/LoadDataMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/manager/GameMgrBase.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/load/TQ_LoadUI.h"

namespace screen_test {

inline constexpr double kBootLimit = 10;  // seconds of game time the boot may take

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

    TQ_SaveInfo& Save() { return *Deref(TQ_Mgr::Instance()).Info; }
    template <class Page>
    Page& PageOf() {
        Page* page = Lumo::ViewMgr::GetViewPage<Page>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    bool Shown(std::string_view name) { return game.Find(name) != nullptr; }

    playtest::Driver game;
};

}  // namespace screen_test
