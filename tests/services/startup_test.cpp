// The services layer's start-up: remote pacing read back once fetched, the removal of
// advertisements granted from the store, and the app services' absence reported and survived.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "platform/local/packaged_remote_config.h"
#include "services/ad/Morvel.h"
#include "services/analytics/ReportManager.h"
#include "services/iap/MVIAPManager.h"
#include "services/profile/PlayMan.h"
#include "services/scripted_providers.h"
#include "services/services_fixture.h"
#include "services/startup/SDK.h"

namespace {

// Providers a test wants in play have to be set before StartSdk, since the start-up reads them
// during the frames it runs.
class StartupTest : public services_testing::ServicesTest {
protected:
    // Adds the SDK to a node called "SDK" and runs five frames, because the start-up finishes over
    // frames and not inside Add.
    Ruvo::SDK& StartSdk() {
        engine::Node& node = world().CreateNode("SDK");
        Ruvo::SDK& sdk = node.Add<Ruvo::SDK>();
        Frames(5);
        return sdk;
    }
    // The reference is taken before the store is moved into the providers, which then own it, so a
    // test can still script it. Don't use it past a Restart, which drops the world.
    services_testing::ScriptedStore& ScriptStore() {
        auto store = std::make_unique<services_testing::ScriptedStore>(world());
        auto& held = *store;
        providers().Set(std::move(store));
        return held;
    }
};

TEST_F(StartupTest, RemotePacingReplacesTheGapsOnceActivated) {
    // The two gaps differ from each other, and the first from the default of 60, so a swapped or
    // ignored key would show.
    providers().Set(
        std::make_unique<platform::PackagedRemoteConfig>(world(), "ads_gap = 30\nads_gap_reward = 20\n"));
    StartSdk();
    EXPECT_TRUE(Ruvo::Analytics::ReportManager::IsOK());
    const Ruvo::Ad::AdBase& ad = *Ruvo::Ad::Morvel::Instance().ad;
    EXPECT_EQ(ad.ads_gap, 30);
    EXPECT_EQ(ad.ads_gap_reward, 20);
    EXPECT_EQ(world().GetConsole().ErrorCount(), 0u);
}

TEST_F(StartupTest, WithoutTheAppServicesTheGameRunsOnTheDefaults) {
    providers().Set(std::make_unique<services_testing::ScriptedAppServices>(
        world(), platform::DependencyStatus::UnavailableMissing));
    StartSdk();
    EXPECT_FALSE(Ruvo::Analytics::ReportManager::IsOK());
    EXPECT_TRUE(ConsoleHas("UnavailableMissing"));
    EXPECT_EQ(Ruvo::Ad::Morvel::Instance().ad->ads_gap, 60);
}

TEST_F(StartupTest, OwningTheLargestToolsPackRemovesAdvertisements) {
    ScriptStore().owned = {"tools_pack_03"};
    StartSdk();
    EXPECT_TRUE(Ruvo::PlayMan::Instance().IsRemoveAd());
    // The new world gets no scripted store and no SDK, so the second answer can come only from the
    // preferences.
    Restart();
    EXPECT_TRUE(Ruvo::PlayMan::Instance().IsRemoveAd());
}

TEST_F(StartupTest, AStoreThatFailsLeavesTheProfileAlone) {
    services_testing::ScriptedStore& store = ScriptStore();
    // The store lists a purchase that would count, yet reports a failed start, so that list must
    // not be acted on.
    store.initOk = false;
    store.owned = {"remove_ads"};
    StartSdk();
    EXPECT_FALSE(Ruvo::PlayMan::Instance().IsRemoveAd());
}

TEST_F(StartupTest, OnlyTheFirstStartUpObjectRuns) {
    StartSdk();
    engine::Node& second = world().CreateNode("SecondSDK");
    second.Add<Ruvo::SDK>();
    Frames();
    EXPECT_EQ(world().SceneRoot().Find("SecondSDK"), nullptr);
    EXPECT_NE(world().SceneRoot().Find("SDK"), nullptr);
    // A count of one shows that the second object left before adding a handler of its own.
    EXPECT_EQ(Ruvo::IAP::MVIAPManager::Instance().OnInitEvent.Count(), 1u);
}

}  // namespace
