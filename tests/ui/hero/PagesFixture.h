#pragma once
// The real game on the playtest driver, booted, so that the hero, talent, skill and pet pages are
// tried by taps as a player would, over the battle screen and the fight.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "game/guide/TQ_GuideCtr.h"
#include "game/hero/TQ_HeroCtr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/screen_fixture.h"
#include "ui/slots/PageCalls.h"

namespace pages_testing {

// The first main task after the tutorial's partner chain (its tasks count from 1).
inline constexpr int kPastPartnerChain = TQ_GuideCtr::kPetTask + 1;

class PagesTest : public screen_test::ScreenTest {
protected:
    explicit PagesTest(bool pictures = false)
        : ScreenTest({.seed = 7, .pictures = pictures, .content = CONTENT_DIR}) {}

    TQ_SaveInfo& save() { return Save(); }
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

    // The pages a test works in, front first: a name is looked for in them before the whole scene,
    // since the battle screen around them has nodes of the same names.
    std::vector<std::string> scopes;

    // The path of the first visible node of that name in the scopes; the name itself, looked for in
    // the whole scene, only while none of them is shown.
    std::string Path(std::string_view name) {
        std::string missing(name);
        for (const std::string& scope : scopes) {
            engine::Node* page = game_.Find(scope);
            if (!page) continue;
            int seen = 0;
            if (engine::Node* node = FindNth(*page, name, 0, seen)) return PathFrom(*page, *node);
            if (missing == name && name.find('/') == std::string_view::npos) missing = scope + "/" + missing;
        }
        return missing;
    }
    engine::Node* Find(std::string_view name) { return game_.Find(Path(name)); }
    bool Shown(std::string_view name) { return Find(name) != nullptr; }
    bool Tap(std::string_view name) { return game_.Tap(Path(name)); }
    bool Hold(std::string_view name, double seconds) { return game_.Hold(Path(name), seconds); }
    // The text of a label, empty when there is none.
    std::string TextOf(std::string_view name) {
        engine::Node* node = Find(name);
        auto* text = node ? node->Get<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }
    bool Interactable(std::string_view name) {
        engine::Node* node = Find(name);
        auto* button = node ? node->Get<engine::Button>() : nullptr;
        return button && button->IsInteractable();
    }
    // The n-th visible node of that name in the first scope that has it, depth first.
    engine::Node* Nth(std::string_view name, int n) {
        bool anyShown = false;
        for (const std::string& scope : scopes) {
            engine::Node* page = game_.Find(scope);
            if (!page) continue;
            anyShown = true;
            int seen = 0;
            if (engine::Node* found = FindNth(*page, name, n, seen)) return found;
        }
        int seen = 0;
        return anyShown ? nullptr : FindNth(game_.World().SceneRoot(), name, n, seen);
    }
    // Taps a node found some other way than by a unique name, through the real hit-testing.
    bool TapNode(engine::Node* node) {
        return node && node->ActiveInHierarchy() && ScreenTest::TapNode(*node);
    }
    // Taps the cell button of the n-th cell of that name.
    bool TapCell(std::string_view cell, int n) {
        engine::Node* found = Nth(cell, n);
        return TapNode(found ? found->FindDeep("Btn") : nullptr);
    }

    playtest::Driver& game_ = game;

private:
    static std::string PathFrom(const engine::Node& top, const engine::Node& node) {
        std::string path(node.Name());
        for (const engine::Node* up = node.Parent(); up && up != &top; up = up->Parent())
            path = std::string(up->Name()) + "/" + path;
        return std::string(top.Name()) + "/" + path;
    }
    static engine::Node* FindNth(engine::Node& node, std::string_view name, int n, int& seen) {
        if (!node.ActiveInHierarchy()) return nullptr;
        if (node.Name() == name && seen++ == n) return &node;
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            if (engine::Node* found = FindNth(node.Child(i), name, n, seen)) return found;
        return nullptr;
    }
};

}  // namespace pages_testing
