#pragma once
// A game past the tutorial's first hour, with the returning player's features open: the sign-in,
// daily tasks, the seven-day event, blessings, the idle reward and the bonus box. The pages are
// reached by taps, and rewarded advertisements are the local house card, watched to its end.
#include <string>

#include "engine/core/node.h"
#include "framework/tool/GameTool.h"
#include "platform/local/house_ad_card.h"
#include "ui/screen_fixture.h"

namespace daily_test {

// The first defeats of the bosses that open the features.
inline constexpr const char* kUnlockBosses[] = {"1000085", "1000125", "1000155", "1000205", "1000255"};
inline constexpr int kPastTheTutorial = 60;  // a main task after the tutorial's chains
inline constexpr double kFlight = 2;         // s by which every reward chip has landed
// Past the shop's level and before the levels whose fights are followed by interstitials.
inline constexpr int kLevel = 6;

class DailyTest : public screen_test::ScreenTest {
protected:
    explicit DailyTest(playtest::DriverOptions options = {.seed = 7, .content = CONTENT_DIR})
        : ScreenTest(options) {}
    void SetUp() override {
        ScreenTest::SetUp();
        TQ_SaveInfo& info = Save();
        for (const char* boss : kUnlockBosses) info.BossFinish.emplace_back(boss);
        info.Level = kLevel;
        info.TaskIndex = kPastTheTutorial;
        info.TerritoryGuideIndex = -1;
        info.StudyGuideIndex = -1;
        Prepare(info);
        TQ_Mgr::Instance().Save();
        Restart();
    }
    // Further changes to the record before the game starts again on it.
    virtual void Prepare(TQ_SaveInfo&) {}

    std::string Gems() { return Save().Gem; }
    std::string GemsPlus(const std::string& before, const std::string& amount) {
        return Lumo::GameTool::AdditionString(before, amount, 1);
    }
    // Watches the house advertisement that a tap opened to its end and closes it.
    bool WatchAd() {
        game.Run(platform::HouseAdCard::kRewardSeconds + 0.3);
        const bool closed = game.Tap("HouseAdCard/CloseBtn");
        game.Run(0.5);
        return closed;
    }
    // Closes the house advertisement at once: no reward.
    bool SkipAd() {
        game.Run(0.3);
        const bool closed = game.Tap("HouseAdCard/CloseBtn");
        game.Run(0.5);
        return closed;
    }
    // Presses and releases at the middle of the node several times within one frame, as a quick
    // finger on a slow frame does.
    void QuickTaps(const engine::Node& node, int taps = 3) {
        const engine::Vec2 at = ScreenCentre(node);
        for (int tap = 0; tap < taps; ++tap) {
            game.World().GetInput().Down(0, at);
            game.World().GetInput().Up(0, at);
        }
        game.Step(1.0 / 30);
        game.Run(0.3);
    }
    // Opens the hero list by the menu, picks the hero and equips it, and goes back to the fight:
    // whether it is then the hero in use.
    bool UseHero(int index) {
        if (!game.Tap("Hero")) return false;
        game.Run(0.6);
        if (!TapIn("TQ_InfoUI", "HeroBtn")) return false;
        game.Run(0.6);
        engine::Node* page = game.Find("TQ_HeroInfoUI");
        engine::Node* list = page ? page->FindDeep("Content") : nullptr;
        if (!list || index >= static_cast<int>(list->ChildCount())) return false;
        engine::Node* cell = list->Child(static_cast<std::size_t>(index)).FindDeep("Btn");
        if (!cell || !TapNode(*cell)) return false;
        game.Run(0.3);
        if (!TapIn("TQ_HeroInfoUI", "EquipBtn")) return false;
        game.Run(0.3);
        if (!TapIn("TQ_HeroInfoUI", "CloseBtn") || !game.Tap("HeroClose")) return false;
        game.Run(0.6);
        return Save().HeroIndex == index;
    }
    bool TapIn(std::string_view page, std::string_view name) {
        engine::Node* root = game.Find(page);
        engine::Node* node = root ? root->FindDeep(name) : nullptr;
        return node && node->ActiveInHierarchy() && TapNode(*node);
    }
};

}  // namespace daily_test
