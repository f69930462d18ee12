/*
 * Checks the boot sequence of a game manager and what surrounds it: rewarded advertisements, the
 * host role, delayed actions and keyed listeners. BootMgr writes each hook into a log that the
 * tests compare with the expected steps. The page manager is built before the game manager, so
 * that the loading overlay has its page layers. Time moves only through Frames and Run, so a
 * waiting step is seen only after enough frames. The fake host keeps the advertisement callbacks
 * until a test answers them, or answers inside the request when told to.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/frame_settings.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "framework/framework_fixture.h"
#include "framework/language/LanguageMgr.h"
#include "framework/manager/GameMgr.h"
#include "framework/manager/WaitToDoSomething.h"
#include "framework/save/SaveInfo.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/LoadPanel.h"
#include "framework/widgets/Tips.h"
#include "framework/widgets/TipsPanel.h"

namespace frameworktest {

// Writes down what the boot asks of the game, with the game time of each.
class BootMgr : public Lumo::GameMgr<BootMgr> {
public:
    std::vector<std::string> log;
    std::vector<float> progress;
    std::vector<double> progressTimes;
    // Both stay at -1 until their hook runs, so a hook that never ran cannot pass for one that ran
    // at time 0.
    double loadShownAt = -1, loadHiddenAt = -1;
    // The reason LoadGame gives to StopBoot; while it is empty the boot goes on. It has to be set
    // before the first frame, which starts the boot.
    std::string stopGameWith;

    void SetLoadUI(bool isShow) override {
        log.push_back(fmt::format("SetLoadUI({})", isShow));
        (isShow ? loadShownAt : loadHiddenAt) = engine::GameTime();
    }
    void SetProgres(float value) override {
        // fmt writes the shortest form of a float, so 0.2f is logged as "0.2" and 1.0f as "1"; the
        // expected strings depend on this.
        log.push_back(fmt::format("SetProgres({})", value));
        progress.push_back(value);
        progressTimes.push_back(engine::GameTime());
    }
    void LoadInfo() override { log.push_back("LoadInfo"); }
    void LoadGame() override {
        log.push_back("LoadGame");
        if (!stopGameWith.empty()) StopBoot(stopGameWith);
    }
    void LookVideoSucceed() override { log.push_back("LookVideoSucceed"); }

    BOOST_DESCRIBE_CLASS(BootMgr, (Lumo::GameMgr<BootMgr>), (), (), ())
};

// A manager that is also the framework's host, as the game's is.
class HostMgr : public Lumo::GameMgr<HostMgr>, public Lumo::GameHost {
public:
    int covering = 0;
    int OccludedMainWindowCount() const override { return covering; }
    void ChangeOccludedMainWindowCount(int delta) override { covering += delta; }
    // Gives a balance for every cost type, so an empty answer after the manager has gone shows
    // that another host has taken over.
    std::optional<std::string> Balance(Lumo::CostType) const override { return "42"; }
    int LanguageIndex() const override { return 1; }
    void SetLanguageIndex(int) override {}
    void ShowRewardAd(const std::string&, const std::string&, std::function<void()>, std::function<void()>,
                      std::function<void()>) override {}
    void LoadInfo() override {}
    void LoadGame() override {}
    void LookVideoSucceed() override {}
    BOOST_DESCRIBE_CLASS(HostMgr, (Lumo::GameMgr<HostMgr>), (), (), ())
};

// A record for checking that a failed boot saves nothing.
class TinyRecord : public Lumo::SaveInfo {
public:
    int Gold = 0;
    void SetKey() override { SaveInfo_key = "Tiny"; }
    // Gold is the one described field, and it is the one that appears in the stored text
    // {"Gold":40}.
    BOOST_DESCRIBE_CLASS(TinyRecord, (Lumo::SaveInfo), (Gold), (), ())

protected:
    // The starting value differs from both the stored 40 and the 0 set later in the test, so the
    // three cannot be confused.
    void Init() override { Gold = 5; }
};

}  // namespace frameworktest

ENGINE_COMPONENT(frameworktest::BootMgr);
ENGINE_COMPONENT(frameworktest::HostMgr);

#include "framework/save/SaveFields.h"
LUMO_SAVE_RECORD(frameworktest::TinyRecord);

namespace frameworktest {
namespace {

using Lumo::ViewMgr;

class GameMgrTest : public FrameworkTest {
protected:
    // The content root is read when the assets are first made, inside world(), so the packaged
    // folder has to be chosen before that call.
    void SetUp() override {
        UsePackagedContent();
        world();
        PageManager();
    }
    BootMgr& StartManager() {
        BootMgr& manager = world().CreateNode("TQ_Mgr").Add<BootMgr>();
        // The manager starts within the next frame, whose game time is one kFrame ahead of now.
        // Step times are measured from there.
        start_ = engine::GameTime() + kFrame;
        Frames(1);
        return manager;
    }
    // The texts of the toasts on screen.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        // The panel does not exist until the boot has made it; until then there are no toasts to
        // list.
        auto* panel = Lumo::PoolMgr::Find(engine::TypeNameOf<Lumo::TipsPanel>());
        if (!panel) return texts;
        for (auto* tips : panel->GetNode().GetAllInChildren<Lumo::Tips>()) {
            texts.push_back(tips->GetNode().GetInChildren<engine::Text>()->text);
        }
        return texts;
    }
    bool OverlayShown() {
        auto* overlay = ViewMgr::GetViewPage<Lumo::LoadPanel>();
        return overlay && overlay->IsShown();
    }

    double start_ = 0;
};

TEST_F(GameMgrTest, TheFirstStartRunsFiveStepsTwoTenthsOfASecondApart) {
    BootMgr& manager = StartManager();
    EXPECT_EQ(manager.log.front(), "LoadInfo");
    ASSERT_GE(manager.log.size(), 3u);
    EXPECT_EQ(manager.log[1], "SetProgres(0.2)") << "the first step reports before the loading page shows";
    EXPECT_EQ(manager.log[2], "SetLoadUI(true)");
    // This runs 90 frames. The loading page is due to go after 1.2 seconds, or 72 frames, which
    // leaves room for the frame that each wait may add.
    Run(1.5);

    EXPECT_EQ(manager.progress, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    // The lateness adds up: step 5 is due 0.8 seconds after the start and may come up to five
    // frames later.
    for (std::size_t i = 0; i < manager.progressTimes.size(); ++i) {
        // Each wait ends on the first frame after it, so a step may come a frame later than the last.
        EXPECT_NEAR(manager.progressTimes[i] - start_, 0.2 * double(i), double(i + 1) * kFrame)
            << "step " << i + 1;
    }
    EXPECT_EQ(manager.log.back(), "SetLoadUI(false)");
    // The page goes 0.4 seconds after the last progress report is due, with up to seven frames of
    // accumulated lateness.
    EXPECT_NEAR(manager.loadHiddenAt - start_, 1.2, 7 * kFrame);
    EXPECT_TRUE(Lumo::PoolMgr::PoolIsCreate("Lumo::TipsPanel")) << "the toast host is made at the end";
    EXPECT_TRUE(Lumo::LanguageMgr::HasKey("NotProp")) << "the localisation table was built";
    EXPECT_TRUE(manager.BootFinished());

    const auto& frame = engine::Single<engine::FrameSettings>();
    EXPECT_EQ(frame.vSyncCount, 0);
    EXPECT_EQ(frame.targetFrameRate, 300);
    EXPECT_TRUE(frame.neverSleep);
}

TEST_F(GameMgrTest, ALaterStartInTheSameWorldRunsLoadGameAlone) {
    BootMgr& first = StartManager();
    Run(1.5);
    first.Destroy();
    // Back to the defaults, where vSyncCount is 1. If the second manager applied the boot settings
    // again, the check below would find 0.
    engine::Single<engine::FrameSettings>() = {};
    Frames(1);

    BootMgr& second = StartManager();
    Run(0.5);
    EXPECT_EQ(second.log,
              (std::vector<std::string>{"LoadGame", "SetProgres(1)", "SetLoadUI(true)", "SetLoadUI(false)"}));
    EXPECT_EQ(engine::Single<engine::FrameSettings>().vSyncCount, 1) << "the frame settings are made once";
    EXPECT_EQ(BootMgr::Instance(), &second);
}

TEST_F(GameMgrTest, AFailedStepStopsTheBootAndNothingIsSavedOverTheRecord) {
    // Stored before the record is created, so that there is an earlier save which a failed boot
    // could overwrite.
    world().GetPrefs().SetString("Tiny", R"({"Gold":40})");
    auto record = Lumo::SaveInfo::Create<TinyRecord>();
    // StartManager is not used here because it runs the first frame at once, and stopGameWith must
    // be set before that.
    BootMgr& manager = world().CreateNode("TQ_Mgr").Add<BootMgr>();
    manager.stopGameWith = "no level table";
    Frames(1);
    Run(1.5);

    // LoadGame runs after the report of 0.8, so stopping there means that 1.0 is never reported.
    EXPECT_EQ(manager.progress, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(manager.log.back(), "LoadGame") << "nothing runs after the step that failed";
    EXPECT_TRUE(manager.BootStopped());
    EXPECT_TRUE(ConsoleHas("The game could not start: LoadGame did not load (no level table)."));
    // The record in memory now differs from the stored one, and Save must still leave the stored
    // text alone.
    record->Gold = 0;
    record->Save();
    EXPECT_EQ(world().GetPrefs().GetString("Tiny"), R"({"Gold":40})");
    EXPECT_TRUE(OverlayShown()) << "the player is told";
}

TEST_F(GameMgrTest, ARewardedAdvertisementPaysOnlyOnSuccessAndTheOverlayAlwaysGoes) {
    BootMgr& manager = StartManager();
    Run(1.5);
    // Drops the boot's entries, so that the log holds only what the advertisements cause.
    manager.log.clear();
    std::vector<std::string> order;
    auto reward = [&] { order.push_back("reward"); };

    manager.LookSucceedVideo("Summon", "AdSummon", reward);
    EXPECT_EQ(host_.adRequests.back(), "Summon/AdSummon");
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(ViewMgr::GetViewPage<Lumo::LoadPanel>()->LoadText->text,
              Lumo::LanguageMgr::GetLanguage("Show Ad..."));
    // The fake host keeps its callbacks after an answer, so one request can be answered three
    // times. Only the first success may pay, and the late skip must change nothing.
    host_.Answer(FakeHost::AdAnswer::Success);
    host_.Answer(FakeHost::AdAnswer::Success);
    host_.Answer(FakeHost::AdAnswer::Skip);
    EXPECT_EQ(order, std::vector<std::string>{"reward"}) << "one answer per request";
    EXPECT_EQ(manager.log, std::vector<std::string>{"LookVideoSucceed"});
    EXPECT_FALSE(OverlayShown());

    // From here the callback runs inside the request, before LookSucceedVideo returns. The overlay
    // must not be left showing when the answer comes that early.
    host_.answerAtOnce = FakeHost::AdAnswer::Error;
    manager.LookSucceedVideo("Shop", "FreeGem", reward);
    EXPECT_EQ(order.size(), 1u);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Toasts(), std::vector<std::string>{
                            Lumo::LanguageMgr::GetLanguage("Ad is not ready yet, please try again later.")});

    host_.answerAtOnce = FakeHost::AdAnswer::Skip;
    std::vector<bool> results;
    // Unlike LookSucceedVideo, this callback also runs when nothing was earned, and is told so
    // with false. The log stays at one entry, as a skip does not reach LookVideoSucceed.
    manager.LookVideo("Dungeon", "Key", [&](bool paid) { results.push_back(paid); });
    EXPECT_EQ(results, std::vector<bool>{false});
    // No frame has passed since the failed request, so its toast may still be in the list; only
    // the last text is compared.
    EXPECT_EQ(Toasts().back(), Lumo::LanguageMgr::GetLanguage("Skip ads, lose rewards."));
    EXPECT_EQ(manager.log.size(), 1u);
}

TEST_F(GameMgrTest, AManagerThatIsTheHostServesTheFrameworkUntilItGoes) {
    HostMgr& manager = world().CreateNode("TQ_Mgr").Add<HostMgr>();
    // No frame has run yet: the manager replaces the fake host as soon as it is added.
    EXPECT_TRUE(Lumo::IsHost(&manager));
    Lumo::Host().ChangeOccludedMainWindowCount(1);
    EXPECT_EQ(manager.covering, 1);
    manager.GetNode().Destroy();
    Frames(1);
    EXPECT_FALSE(Lumo::Host().Balance(Lumo::CostType::Gold)) << "the stand-in keeps no balances";
}

TEST_F(GameMgrTest, TheInstanceIsTheScenesManagerEvenBeforeItStarts) {
    BootMgr& placed = world().CreateNode("TQ_Mgr").Add<BootMgr>();
    // No frame has started the manager, so Instance has to find the placed component rather than
    // make another; the second call must give the same one.
    EXPECT_EQ(BootMgr::Instance(), &placed);
    EXPECT_EQ(BootMgr::Instance(), &placed);
}

TEST_F(GameMgrTest, DelayedActionsRunAfterTheirOwnWaits) {
    std::vector<std::string> ran;
    // Two equal waits run side by side and keep their order, so the second does not replace the
    // first. The empty action comes due at 0.5 seconds and must simply do nothing.
    Lumo::WaitToDoSomething::Instance()->WaitForTimeToDo(1, [&] { ran.push_back("first"); });
    Lumo::WaitToDoSomething::Instance()->WaitForTimeToDo(1, [&] { ran.push_back("second"); });
    Lumo::WaitToDoSomething::Instance()->WaitForTimeToDo(0.5f, nullptr);
    // 54 frames stop short of the one second wait; the 12 frames of the next run carry it past.
    Run(0.9);
    EXPECT_TRUE(ran.empty());
    Run(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Lumo::WaitToDoSomething::Instance()->GetNode().Name(), "WaitToDoSomething");
}

TEST_F(GameMgrTest, KeyedListenersRunInOrderUntilRemoved) {
    BootMgr& manager = world().CreateNode("TQ_Mgr").Add<BootMgr>();
    float value = 1;
    // With no listener under the key the value stays 1. The next call passes it by reference
    // through both listeners in the order they were added: 1 * 2 + 1 = 3, where the reverse order
    // would give 4.
    manager.SetDelBase("Speed", value);
    auto doubled = manager.AddDelBese("Speed", [](float& v) { v *= 2; });
    manager.AddDelBese("Speed", [](float& v) { v += 1; });
    manager.SetDelBase("Speed", value);
    EXPECT_EQ(value, 3);
    // AddDelBese returned the handle needed here. With the doubling gone, only the addition is
    // left: 3 + 1 = 4.
    manager.RemoveDelBese("Speed", doubled);
    manager.SetDelBase("Speed", value);
    EXPECT_EQ(value, 4);
}

}  // namespace
}  // namespace frameworktest
