#pragma once
// The real game on the driver, for the summon, equipment and handbook pages: features opened by
// meeting their unlock steps, gems in the purse, and an advertisement service that answers as the
// test says.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/render/graphic.h"
#include "engine/render/render_system.h"
#include "engine/render/text.h"
#include "engine/ui/event_system.h"
#include "framework/manager/GameHost.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/screen_fixture.h"

namespace collect_test {

// Answers every rewarded advertisement at once, as `answer` says, and leaves the rest to the game's
// own host.
class AdHost final : public Lumo::GameHost {
public:
    enum class Answer { Paid, NotReady, Skipped };

    void Stand() {
        game_ = &Lumo::Host();
        Lumo::SetHost(this);
    }
    void Leave() {
        if (Lumo::IsHost(this)) Lumo::SetHost(game_);
    }

    int OccludedMainWindowCount() const override { return game_->OccludedMainWindowCount(); }
    void ChangeOccludedMainWindowCount(int delta) override { game_->ChangeOccludedMainWindowCount(delta); }
    std::optional<std::string> Balance(Lumo::CostType type) const override { return game_->Balance(type); }
    int LanguageIndex() const override { return game_->LanguageIndex(); }
    void SetLanguageIndex(int index) override { game_->SetLanguageIndex(index); }
    void ShowRewardAd(const std::string& scenes, const std::string& position, std::function<void()> success,
                      std::function<void()> error, std::function<void()> skip) override {
        requests.push_back(scenes + "/" + position);
        if (answer == Answer::Paid) success();
        if (answer == Answer::NotReady) error();
        if (answer == Answer::Skipped) skip();
    }

    Answer answer = Answer::Paid;
    std::vector<std::string> requests;

private:
    Lumo::GameHost* game_ = nullptr;
};

// Meets the first unlock step of a feature key.
inline void OpenFeature(TQ_SaveInfo& save, std::string_view key) {
    const UnlockType& step = save.UnlockInfos.at(std::string(key)).Unlock.at(0);
    if (step.UnlockId == "MainFieldState") save.BossFinish.push_back(step.UnlockValue);
    if (step.UnlockId == "MainTaskId") {
        save.TaskIndex = std::stoi(step.UnlockValue) - 51010000 + 1;
        screen_test::PastTheTutorial(save);
    }
}

class CollectTest : public screen_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ads.Stand();
    }
    void TearDown() override { ads.Leave(); }
    void Restart() {
        ads.Leave();
        ScreenTest::Restart();
        ads.Stand();
    }

    void Open(std::string_view key) { OpenFeature(Save(), key); }
    void SetGems(std::string gems) { Save().Gem = std::move(gems); }

    // The text of the first active label of that name (or path), or empty.
    std::string TextOf(std::string_view name) {
        engine::Node* node = game.Find(name);
        const engine::Text* label = node ? node->Get<engine::Text>() : nullptr;
        return label ? label->GetText() : std::string();
    }

    // Presses and releases at the middle of a node, as Driver::Tap does for a node found by name;
    // false when something else would take the press.
    bool TapNode(const engine::Node& node) {
        const engine::RectTransform* rect = node.Rect();
        if (!rect || !node.ActiveInHierarchy()) return false;
        engine::Vec3 corners[4];
        rect->WorldCorners(corners);
        const engine::Vec2 screen =
            game.World().Single<engine::RenderSystem>().View().ToScreen((corners[0] + corners[2]) / 2.0);
        const engine::Graphic* hit = game.World().Single<engine::EventSystem>().Raycast(screen);
        if (!hit || !(&hit->GetNode() == &node || hit->GetNode().IsDescendantOf(node))) return false;
        game.TapScreen(screen);
        game.Step(1.0 / 30);
        return true;
    }

    AdHost ads;
};

}  // namespace collect_test
