// The services layer's pieces that nothing in the game calls: its own sound manager, its helpers,
// the reward bursts and the demo.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/node.h"
#include "engine/prefs/prefs.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/event_system.h"
#include "framework/sound/MusicUtil.h"
#include "platform/device/device.h"
#include "services/ad_fixture.h"
#include "services/dormant/demo/Demo.h"
#include "services/dormant/sound/MusicUtil.h"
#include "services/dormant/tools/ExtTool.h"
#include "services/dormant/tools/Tool.h"

namespace {

using Ruvo::UI::Tool;

// Counts the vibrations asked for instead of playing them. It counts even while switched off, so
// an unchanged count proves that no call reached the device.
class RecordingHaptics final : public platform::Haptics {
public:
    bool Supported() const override { return true; }
    void SetEnabled(bool enabled) override { on = enabled; }
    bool Enabled() const override { return on; }
    // The comma expression raises the count and then returns true, so the caller sees a vibration
    // that worked.
    bool Play(platform::HapticPreset) override { return ++plays, true; }
    bool Emphasis(float, float) override { return ++plays, true; }
    bool Constant(float, float, float) override { return ++plays, true; }
    bool on = true;
    int plays = 0;
};

// Builds on the advertisement fixture because the demo test needs its scripted mediation. The
// other tests never call StartAds and so leave ads_ null.
class ServicesDormantTest : public services_testing::AdServiceTest {
protected:
    // Makes the canvas that the bursts are created under, together with an event system. Call it
    // once in a test and keep the reference.
    engine::Node& Page() {
        engine::Node& canvas = world().CreateNode("Canvas");
        canvas.Add<engine::Canvas>();
        world().Single<engine::EventSystem>();
        return canvas;
    }
    // Counts direct children only, so the caller must pass the node that holds the pieces: the
    // mask for coins, the page for ribbons. Pieces already marked for destruction can still be in
    // the tree and are left out.
    std::size_t PiecesUnder(const engine::Node& node) {
        std::size_t count = 0;
        for (engine::Node* child : node.Children())
            if (child->Name() == "goldEffect" && !child->IsDestroying()) ++count;
        return count;
    }
};

TEST_F(ServicesDormantTest, TheSecondSoundManagerKeepsSettingsOfItsOwn) {
    Ruvo::UI::MusicUtil* music = Ruvo::UI::MusicUtil::Instance();
    ASSERT_NE(music, nullptr);
    // Asking for the manager is enough to store its default settings. The other key is checked
    // before the game's own manager is first requested, so it must still be absent.
    EXPECT_EQ(world().GetPrefs().GetString("Morvel-MusicInfo"),
              R"({"BGValue":1.0,"EffectValue":1.0,"IsBgMusic":true,"IsEffectMusic":true,"IsShake":true})");
    EXPECT_FALSE(world().GetPrefs().HasKey("Zuv-MusicInfo"));
    Lumo::MusicUtil* game = Lumo::MusicUtil::Instance();
    // The cast brings both pointers to one type so that the two managers can be compared as
    // objects.
    EXPECT_NE(static_cast<Lumo::MusicUtil*>(music), game);
    EXPECT_EQ(Ruvo::UI::MusicUtil::Instance(), music);

    music->SetBgMusicSwitch(false);
    EXPECT_TRUE(game->MusicInfo.IsBgMusic);
    music->PlayBGMusic("bgm");
    ASSERT_NE(music->BgSource()->clip, nullptr);
    // With music switched off the clip is still assigned, but the source is muted and its volume
    // is 0.
    EXPECT_EQ(music->BgSource()->volume, 0.f);
    EXPECT_TRUE(music->BgSource()->mute);
    music->SetBgMusicValue(0.4f, true);
    music->SetBgMusicSwitch(true);
    // The volume was set to 0.4 while music was off. Switching on and playing again brings it to
    // the source.
    music->PlayBGMusic("bgm");
    EXPECT_FLOAT_EQ(music->BgSource()->volume, 0.4f);
    EXPECT_FALSE(music->BgSource()->mute);

    const engine::AudioClip* before = music->BgSource()->clip;
    // An unknown name is ignored: the current clip stays, and the number of effect sources remains
    // 10.
    music->PlayBGMusic("no such clip");
    music->PlayEffectMusic("no such clip", true);
    EXPECT_EQ(music->BgSource()->clip, before);
    EXPECT_EQ(music->EffectSourceCount(), 10u);
}

TEST_F(ServicesDormantTest, OnlyAShortShakeVibratesAndOnlyWhenSwitchedOn) {
    auto haptics = std::make_unique<RecordingHaptics>();
    // Taken before the provider is given away. Moving the unique_ptr passes on ownership but
    // leaves the object where it is, so the reference stays good while the provider lives.
    RecordingHaptics& device = *haptics;
    providers().Set(std::move(haptics));
    Ruvo::UI::MusicUtil* music = Ruvo::UI::MusicUtil::Instance();
    music->PlayShake(Ruvo::UI::ShakeType::Long);
    EXPECT_EQ(device.plays, 0);
    music->PlayShake(Ruvo::UI::ShakeType::Short);
    EXPECT_EQ(device.plays, 1);
    music->SetShakeSwitch(false);
    music->PlayShake(Ruvo::UI::ShakeType::Short);
    EXPECT_EQ(device.plays, 1);
}

TEST_F(ServicesDormantTest, StampsAndCalendarConversionsFollowTheClock) {
    clock_ = engine::ManualClock(engine::DateTime::FromParts(2024, 5, 1, 12), engine::TimeSpan::FromHours(8));
    // 04:00 UTC on the first of May, 2024, and half a second: a half rounds to the even second.
    EXPECT_EQ(Tool::GetStamp(), 1714536000);
    clock_.Advance(engine::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(Tool::GetStamp(), 1714536000);
    clock_.Advance(engine::TimeSpan::FromSeconds(1));
    // The clock now stands 1.5 seconds past the start, so the stamp lies halfway between
    // 1714536001 and 1714536002 and goes to the even one.
    EXPECT_EQ(Tool::GetStamp(), 1714536002);
    // The two conversions move in opposite directions with the clock's offset of 8 hours. 60
    // seconds after the epoch becomes 08:01 on the first of January, while one second's worth of
    // ticks becomes 16:00:01 on the day before.
    EXPECT_EQ(Tool::ConverIntDataTime(60), engine::DateTime::FromParts(1970, 1, 1, 8, 1, 0));
    EXPECT_EQ(Tool::ConvertUtcToDateTime(engine::TimeSpan::kTicksPerSecond),
              engine::DateTime::FromParts(1969, 12, 31, 16, 0, 1));
    // The middle of the screen is where the camera looks; with none, the origin.
    const engine::Vec2 middle = world().ScreenSize() / 2.0;
    EXPECT_EQ(Ruvo::UI::QPTool::PointVec2ToVec3(middle.x, middle.y, 4), engine::Vec3(0, 0, 4));
}

TEST_F(ServicesDormantTest, RandomsShufflesTextAssetsAndStoredLists) {
    std::set<int> seen;
    // Both bounds are included. With even odds, the chance that 200 draws miss one of three values
    // is below 1e-34, so the test does not depend on luck.
    for (int i = 0; i < 200; ++i) seen.insert(Tool::GetRandom(1, 3));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(Tool::RandomTheNum(1), std::vector<int>{0});
    EXPECT_TRUE(Tool::RandomTheNum(0).empty());
    // The result is a permutation of 0 to 8. Sorting it checks that each number occurs once
    // without relying on the order drawn.
    std::vector<int> order = Tool::RandomTheNum(9);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    ASSERT_TRUE(Tool::JsonRead("zipconfig/SkillConfigData"));
    EXPECT_EQ(Tool::JsonRead("zipconfig/NoSuchTable"), std::nullopt);

    // An empty list is refused and writes no key, so it cannot be told apart from one never
    // stored.
    EXPECT_FALSE(Tool::SetStringArray("Names", {}));
    EXPECT_FALSE(world().GetPrefs().HasKey("Names"));
    // The empty string in the middle must survive the round trip and keep its position.
    ASSERT_TRUE(Tool::SetStringArray("Names", {"a", "", "b"}));
    EXPECT_EQ(Tool::GetStringArray("Names"), (std::vector<std::string>{"a", "", "b"}));
    ASSERT_TRUE(Tool::SetStringArray("Pairs", ',', {"x", "y"}));
    EXPECT_EQ(world().GetPrefs().GetString("Pairs"), "x,y");
    EXPECT_EQ(Tool::GetStringArray("Pairs", ','), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(Tool::GetStringArray("Absent").empty());
    // The fallback value and count apply only when the key is absent. The stored pair below comes
    // back as two items and is not filled up to three.
    EXPECT_EQ(Tool::GetStringArray("Absent", "-", 3), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(Tool::GetStringArray("Pairs", ',', "-", 3), (std::vector<std::string>{"x", "y"}));
}

// Boost.Describe knows only the members named in the macro, so a new field has to be added to the
// list as well.
struct Inner {
    int value = 0;
    BOOST_DESCRIBE_CLASS(Inner, (), (value), (), ())
};
// Gathers the cases a copy must handle: a plain value, a shared object, a list of shared objects
// and a private field, which is described in the macro's last list.
struct Outer {
    static inline int made = 0;  // a static field: DeepCopy leaves it alone
    std::string name;
    std::shared_ptr<Inner> inner;
    std::vector<std::shared_ptr<Inner>> list;
    int Hidden() const { return hidden; }
    void SetHidden(int value) { hidden = value; }
    BOOST_DESCRIBE_CLASS(Outer, (), (name, inner, list), (), (hidden))

private:
    int hidden = 0;
};

TEST_F(ServicesDormantTest, ADeepCopySharesNothingWithItsSource) {
    Outer source;
    source.name = "source";
    source.inner = std::make_shared<Inner>(Inner{4});
    // The null entry checks that the copy keeps the list's length and leaves a null where it was.
    source.list = {std::make_shared<Inner>(Inner{5}), nullptr};
    source.SetHidden(9);
    Outer::made = 3;
    Outer copy = Ruvo::UI::ExtTool::DeepCopy(source);
    EXPECT_EQ(copy.name, "source");
    ASSERT_TRUE(copy.inner);
    // The pointers must differ while the values agree. A copy that merely shared the object would
    // pass the value check alone.
    EXPECT_NE(copy.inner, source.inner);
    EXPECT_EQ(copy.inner->value, 4);
    ASSERT_EQ(copy.list.size(), 2u);
    EXPECT_NE(copy.list[0], source.list[0]);
    EXPECT_EQ(copy.list[0]->value, 5);
    EXPECT_EQ(copy.list[1], nullptr);
    EXPECT_EQ(copy.Hidden(), 9);
    EXPECT_EQ(Outer::made, 3);
    EXPECT_EQ(Tool::DeepCopy(std::string("text")), "text");
}

TEST_F(ServicesDormantTest, TheWaitForAnAnimationRunsOnceItHasPlayedThrough) {
    engine::Node& node = world().CreateNode("Hero");
    auto& skeleton = node.Add<engine::SkeletonAnimation>();
    skeleton.skeleton = "Hero1";
    ASSERT_TRUE(skeleton.Play("attack", false));
    int runs = 0;
    Tool::YieldAniFinish(skeleton, skeleton, 0, "attack", [&] { ++runs; });
    // This wait names an animation that is not playing and must never finish. Adding 100 makes a
    // wrong call show up: runs would read 101 instead of 1.
    Tool::YieldAniFinish(skeleton, skeleton, 0, "walk", [&] { runs += 100; });
    const double length = skeleton.ClipLength("attack");
    Run(length * 0.9);
    EXPECT_EQ(runs, 0);
    // Brings the time to 1.2 clip lengths, past the end, after the check at 0.9 found nothing. The
    // longer run below shows that the callback does not repeat.
    Run(length * 0.3);
    EXPECT_EQ(runs, 1);
    Run(length * 2);
    EXPECT_EQ(runs, 1);
}

TEST_F(ServicesDormantTest, TheCoinBurstCreditsOnceWhenTheLastCoinLands) {
    engine::Node& page = Page();
    engine::Node& counter = world().CreateNode("Counter", &page);
    counter.MakeRect();
    counter.SetLocalPosition({300, 800, 0});
    const engine::Sprite* gold = world().GetAssets().FindSprite("Cost_Gold");
    int credited = 0;
    Ruvo::UI::ExtTool::CreatorGoldEffect(
        page, gold, [&] { ++credited; }, &counter);
    engine::Node* mask = page.Find("mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(PiecesUnder(*mask), 50u);
    // The slowest coin flies (0.2 + 0.49) + 0.2 + (0.2 + 0.98) of half a second.
    Run(0.9);
    EXPECT_EQ(credited, 0);
    EXPECT_FALSE(mask->IsDestroying());
    // The slowest coin needs (0.69 + 0.2 + 1.18) / 2 = 1.035 seconds. The check at 0.9 falls
    // before that and this one at 1.1 after it, so the credit is tied to the last landing.
    Run(0.2);
    EXPECT_EQ(credited, 1);
    // The mask may still be in the tree, marked for destruction, when the credit arrives. One more
    // frame lets it be removed.
    Frames(1);
    EXPECT_EQ(page.Find("mask"), nullptr);

    Ruvo::UI::QPTool::CreatorGoldEffect(
        page, gold, [&] { ++credited; }, nullptr);
    Run(2);
    EXPECT_EQ(credited, 2) << "without a target it completes once too";
    EXPECT_EQ(page.Find("mask"), nullptr);
}

TEST_F(ServicesDormantTest, RibbonsReportTheTwentySecondArrivalOrFadeAway) {
    engine::Node& page = Page();
    engine::Node& target = world().CreateNode("Chest", &page);
    target.MakeRect();
    const std::vector<const engine::Sprite*> sprites{world().GetAssets().FindSprite("Star"),
                                                     world().GetAssets().FindSprite("Cost_Gem")};
    int arrived = 0;
    Ruvo::UI::ExtTool::CreateRibbonEffect(
        page, sprites, [&] { ++arrived; }, &target);
    // Ribbons hang directly under the page, with no mask between, so the page itself is counted.
    EXPECT_EQ(PiecesUnder(page), 62u);
    Run(4);
    // Many pieces reach the target but the callback runs once.
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(PiecesUnder(page), 0u);

    Ruvo::UI::QPTool::CreateRibbonEffect(
        page, sprites, [&] { ++arrived; }, nullptr);
    Run(0.4);
    engine::Node* piece = page.Find("goldEffect");
    ASSERT_NE(piece, nullptr);
    // Without a target the pieces fade where they are. At 0.4 seconds they are already partly
    // transparent, and by 1.7 they are gone.
    EXPECT_LT(piece->Get<engine::Image>()->color.a, 1.f);
    Run(1.3);
    EXPECT_EQ(PiecesUnder(page), 0u);
    // Still 1 from the first burst: ribbons without a target report nothing, whereas coins without
    // one still complete.
    EXPECT_EQ(arrived, 1);
}

TEST_F(ServicesDormantTest, TheDemoAsksForEveryFormatAndLeavesNoBanner) {
    // Must come before the rest, since ads_ is null until the scripted mediation is installed.
    StartAds();
    engine::Node& node = world().CreateNode("Demo");
    auto& demo = node.Add<Ruvo::Demo>();
    node.Add<Ruvo::TestHLXPay>();
    Frames(1);
    // The counter is read just before the demo runs, so the checks measure the change and do not
    // depend on its starting value.
    const int playsBefore = Ruvo::Ad::Morvel::Instance().playNum;
    demo.demoAll();
    Frames(2);
    EXPECT_FALSE(ads_->shownViews.contains(platform::AdKind::Banner));
    EXPECT_EQ(Ruvo::Ad::Morvel::Instance().playNum, playsBefore + 1);
    EXPECT_EQ(world().GetPrefs().GetInt("fix_game0001"), 1);
    demo.demoAll();
    // Each run of the demo adds one play, even though the level 1 milestone was already recorded
    // by the first.
    EXPECT_EQ(Ruvo::Ad::Morvel::Instance().playNum, playsBefore + 2);
}

}  // namespace
