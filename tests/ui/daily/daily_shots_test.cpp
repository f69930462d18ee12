// Pictures of the returning player's pages for looking at beside the game's look, written to the
// folder named by DROVANTIL_SHOTS. Run on purpose: --gtest_also_run_disabled_tests
// --gtest_filter='*DailyShots*'.
#include <cstdlib>
#include <filesystem>

#include "ui/daily/daily_fixture.h"
#include "ui/idle/TQ_Fly.h"

namespace daily_test {
namespace {

class DailyShots : public DailyTest {
protected:
    // The fixture's usual options ask for no pictures; here they are on, at a fixed upright size
    // so that shots from different runs can be laid side by side.
    DailyShots() : DailyTest({.seed = 7, .screen = {1080, 1920}, .pictures = true, .content = CONTENT_DIR}) {}
    // SetUp calls this before it saves and restarts, so the pages find these figures in a loaded
    // record, as they would a player's own.
    void Prepare(TQ_SaveInfo& info) override {
        info.DailyTask["kill_enemy_count"] = 600;
        info.DailyTask_7["kill_enemy_count0"] = 120;
        info.FinishDailyTask_7_Count = 12;
        info.Gem = "1500";
    }
    void Write(const std::string& name) {
        const char* folder = std::getenv("DROVANTIL_SHOTS");
        // Without the variable the pictures go to the system's temporary folder.
        const std::filesystem::path path =
            std::filesystem::path(folder ? folder : std::filesystem::temp_directory_path().string()) /
            (name + ".png");
        std::string error;
        // An EXPECT, so that one picture that cannot be written does not cost the ones after it.
        EXPECT_TRUE(game.SavePng(path, &error)) << error;
    }
    // A failed ASSERT in here leaves only this helper; the calling test goes on with its next
    // line.
    void Open(std::string_view shortcut, const std::string& shot) {
        ASSERT_TRUE(game.Tap(shortcut)) << shortcut;
        // Lets the page finish opening, so that the picture does not show it half way.
        game.Run(1);
        Write(shot);
    }
};

// One game runs through all the pages, so each popup has to be closed before the next shortcut can
// take a tap, and the order of the steps matters.
TEST_F(DailyShots, DISABLED_EveryPageAndPopup) {
    Write("daily_screen");
    Open("Daily", "daily_signin");
    ASSERT_TRUE(game.Tap("TQ_DailyUI/Popup/ClaimBtn"));
    game.Run(1);
    Write("daily_signin_prize");
    // The prize lies over the sign-in page and is dismissed first; only then is the page's own
    // close button tapped.
    ASSERT_TRUE(game.Tap("TQ_DailyUI/Completion"));
    ASSERT_TRUE(game.Tap("TQ_DailyUI/Popup/Close"));
    game.Run(0.6);
    Open("DailyTask", "daily_tasks");
    ASSERT_TRUE(game.Tap("TQ_DailyTaskUI/Popup/CloseBtn"));
    game.Run(0.6);
    Open("DailyTask_7", "daily_sevenday");
    ASSERT_TRUE(game.Tap("TQ_DailyTask_7/Popup/CloseBtn"));
    game.Run(0.6);
    Open("BlessingsBtn", "daily_blessings");
    // Searched under its page, since a short name like this could be found elsewhere first.
    ASSERT_TRUE(TapIn("TQ_BlessingsUI", "Claim"));
    game.Run(1);
    Write("daily_blessings_running");
    ASSERT_TRUE(game.Tap("VIPBtn"));
    game.Run(1);
    Write("daily_advip");
    // The details were opened from the blessings page, so they close first and that page after
    // them.
    ASSERT_TRUE(game.Tap("TQ_AdVIPInfoUI/Popup/CloseBtn"));
    ASSERT_TRUE(game.Tap("TQ_BlessingsUI/Popup/CloseBtn"));
    game.Run(0.6);
    Open("ShopBtn", "daily_shop");
    game.Drag("TQ_ShopUI/Popup/List", {0, 900}, 0.3);
    game.Run(1);
    Write("daily_shop_lower");
    ASSERT_TRUE(game.Tap("TQ_ShopUI/Popup/CloseBtn"));
    game.Run(0.6);
    Save().PlacementTime = {};
    Open("PlacementBtn", "daily_idle");
    ASSERT_TRUE(game.Tap("TQ_PlacementUI/Popup/AdBtn"));
    game.Run(1);
    Write("daily_idle_extra");
}

// The pages once their prizes are taken: claimed rows, finished milestones, owned offers, the bonus box.
TEST_F(DailyShots, DISABLED_AfterTheClaims) {
    Open("DailyTask", "daily_tasks_before");
    ASSERT_TRUE(TapIn("TQ_DailyTaskUI", "ClaimBtn"));
    // Two seconds are kFlight, by which time every reward chip has landed and none hangs over the
    // picture.
    game.Run(2);
    Write("daily_tasks_claimed");
    ASSERT_TRUE(game.Tap("TQ_DailyTaskUI/Popup/CloseBtn"));
    game.Run(0.6);
    // Raised from the 12 of Prepare before the page opens, so that it is drawn with the higher
    // count.
    Save().FinishDailyTask_7_Count = 25;
    Open("DailyTask_7", "daily_sevenday_before");
    ASSERT_TRUE(game.Tap("TQ_DailyTask_7/Popup/ClaimAll"));
    game.Run(0.3);
    ASSERT_TRUE(TapIn("TQ_DailyTask_7", "AwardBtns"));
    game.Run(2);
    Write("daily_sevenday_claimed");
    ASSERT_TRUE(game.Tap("TQ_DailyTask_7/Popup/CloseBtn"));
    game.Run(0.6);
    Open("ShopBtn", "daily_shop_before");
    // Drags only as far as needed, at most 8 times 300, 2400 in all. If the offer is still out of
    // reach then, the ASSERT after the loop reports it.
    for (int drag = 0; drag < 8 && !game.IsTappable("tools_pack_03/BuyBtn"); ++drag) {
        game.Drag("TQ_ShopUI/Popup/List", {0, 300}, 0.3);
        game.Run(0.5);
    }
    ASSERT_TRUE(game.Tap("tools_pack_03/BuyBtn"));
    game.Run(0.5);
    Write("daily_store_sheet");
    ASSERT_TRUE(game.Tap("StoreSheet/Panel/BuyBtn"));
    // Short enough to catch the toast; the two seconds further on are for the picture of the owned
    // offer.
    game.Run(0.3);
    Write("daily_shop_toast");
    game.Run(2);
    Write("daily_shop_owned");
    ASSERT_TRUE(game.Tap("TQ_ShopUI/Popup/CloseBtn"));
    game.Run(0.6);
    // Plays through the whole wait for the box and two seconds more in quarter-second frames, four
    // to each second of play.
    for (double t = 0; t < TQ_Fly::kWaitSeconds + 2; t += 0.25) game.Step(0.25);
    Write("daily_flybox_drifting");
    ASSERT_TRUE(TapNode(*game.Find("Fly")));
    game.Run(1);
    Write("daily_flybox");
    ASSERT_TRUE(game.Tap("TQ_FlyBoxUI/Popup/NoBtn"));
    game.Run(0.6);
    ASSERT_TRUE(game.Tap("Daily"));
    game.Run(0.6);
    ASSERT_TRUE(game.Tap("TQ_DailyUI/Popup/ClaimBtn"));
    game.Run(0.3);
    ASSERT_TRUE(game.Tap("TQ_DailyUI/Completion"));
    ASSERT_TRUE(game.Tap("TQ_DailyUI/Popup/Close"));
    // The first day's prize was claimed just above, so a day has to pass before the button can be
    // used again and the second day's prize is shown.
    game.JumpClock(engine::TimeSpan::FromDays(1));
    game.Run(1.2);
    ASSERT_TRUE(game.Tap("Daily"));
    game.Run(0.6);
    ASSERT_TRUE(game.Tap("TQ_DailyUI/Popup/ClaimBtn"));
    game.Run(1);
    Write("daily_signin_hero");
    ASSERT_TRUE(game.Tap("TQ_DailyUI/Completion"));
    game.Run(0.6);
    Write("daily_signin_signed");
    ASSERT_TRUE(game.Tap("TQ_DailyUI/Popup/Close"));
    game.Run(0.6);
    ASSERT_TRUE(game.Tap("Hero"));
    game.Run(0.6);
    // The hero list is reached through the info page, so the button is looked for under that page.
    ASSERT_TRUE(TapIn("TQ_InfoUI", "HeroBtn"));
    game.Run(0.6);
    Write("daily_heroes_owned");
}

}  // namespace
}  // namespace daily_test
