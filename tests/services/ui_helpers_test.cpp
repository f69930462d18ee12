// The services layer's message bus, delayed actions, network watch and toasts.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/template/template_library.h"
#include "services/profile/PlayMan.h"
#include "services/scripted_providers.h"
#include "services/services_fixture.h"
#include "services/ui/CheckNetworkCtr.h"
#include "services/ui/MessageCenter.h"
#include "services/ui/PointOutView.h"
#include "services/ui/WaitToDoSomething.h"

namespace {

using Ruvo::UI::MessageCenter;

class UiHelpersTest : public services_testing::ServicesTest {
protected:
    // The first call puts a switchable network into the providers; later calls return the same
    // object, so a test can change `reach` while frames run. Call it before OpenServices, so that
    // the views start with this network in place.
    services_testing::SwitchedNetwork& Network() {
        if (!network_) {
            auto network = std::make_unique<services_testing::SwitchedNetwork>();
            network_ = network.get();
            providers().Set(std::move(network));
        }
        return *network_;
    }
    // Builds the services view from its template and runs one frame, so its components have
    // started before a test looks at them.
    engine::Node& OpenServices() {
        engine::Node* root =
            world().Single<engine::TemplateLibrary>().Instantiate("Prefabs/Services/Services.xml");
        EXPECT_NE(root, nullptr);
        Frames();
        return *root;
    }
    // Borrowed: the providers own the object. Null means that none has been installed in the
    // current world, so it has to be cleared by hand after a Restart.
    services_testing::SwitchedNetwork* network_ = nullptr;
};

TEST_F(UiHelpersTest, HandlersRunInOrderAndRemovingOneLeavesTheRest) {
    std::vector<std::string> seen;
    const auto first = MessageCenter::AddMsgListener(
        "Key", [&](const Ruvo::UI::MessageEntity*) { seen.push_back("first"); });
    MessageCenter::AddMsgListener("Key", [&](const Ruvo::UI::MessageEntity* entity) {
        // A dispatch without an entity hands the handler null, which is recorded as "second"; with
        // one, its Key is recorded instead.
        seen.push_back(entity ? entity->Key : "second");
    });
    const auto other = MessageCenter::AddMsgListener(
        "Other", [&](const Ruvo::UI::MessageEntity*) { seen.push_back("other"); });
    // The handle belongs to "Other", so removing it under "Key" has to change nothing: both
    // handlers still run, in the order they were added.
    MessageCenter::RemoveMsgListener("Key", other);  // not one of this key's
    MessageCenter::DispatchMessage("Key");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    // With the first handler gone, the next dispatch reaches one handler and adds one entry,
    // "payload", which makes three.
    MessageCenter::RemoveMsgListener("Key", first);
    const Ruvo::UI::MessageEntity entity("payload");
    MessageCenter::DispatchMessage("Key", &entity);
    // An empty key and a key that nobody listens to are both accepted and add nothing to `seen`.
    MessageCenter::DispatchMessage("");
    MessageCenter::DispatchMessage("Nobody");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "payload"}));
    MessageCenter::ClearMsgListener();
    MessageCenter::DispatchMessage("Key");
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(UiHelpersTest, ADelayedActionRunsAfterItsGameTime) {
    int ran = 0;
    Ruvo::UI::WaitToDoSomething::Instance().WaitForTimeToDo(2, [&] { ++ran; });
    // An empty action falls due at one second, inside the first run, and must pass without
    // upsetting the one due at two.
    Ruvo::UI::WaitToDoSomething::Instance().WaitForTimeToDo(1, {});
    // The runs end at 1.9 and 2.1 seconds, on either side of the two-second delay.
    Run(1.9);
    EXPECT_EQ(ran, 0);
    Run(0.2);
    EXPECT_EQ(ran, 1);
}

TEST_F(UiHelpersTest, TheNoticeShowsWithinTenSecondsOfLosingTheNetworkAndGoesWithinOne) {
    Network();
    engine::Node& root = OpenServices();
    engine::Node* notice = root.FindDeep("NotNetworkView");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->ActiveSelf());
    Network().reach = platform::Reachability::None;
    // While the notice is hidden, a loss may take up to ten seconds to be noticed; the extra tenth
    // leaves room for frame rounding. Once it shows, a return is noticed within one second, hence
    // the 1.1 below.
    Run(10.1);
    ASSERT_TRUE(notice->ActiveSelf());
    EXPECT_EQ(notice->Get<Ruvo::UI::NoNetworkView>()->con->GetText(), "Please keep the network open");
    Run(5);
    EXPECT_TRUE(notice->ActiveSelf());
    Network().reach = platform::Reachability::CarrierData;
    Run(1.1);
    EXPECT_FALSE(notice->ActiveSelf());
}

TEST_F(UiHelpersTest, TheNoticeSpeaksTheLanguageOfTheFirstRunsCountry) {
    Network().reach = platform::Reachability::None;
    providers().Set(std::make_unique<services_testing::FixedLocale>("KR"));
    OpenServices();
    Run(10.1);
    engine::Node* notice = world().SceneRoot().FindDeep("NotNetworkView");
    ASSERT_TRUE(notice && notice->ActiveSelf());
    EXPECT_EQ(notice->Get<Ruvo::UI::NoNetworkView>()->con->GetText(), "네트워크 연결을 유지해 주세요");
    // The choice is kept: a later start on a device set to another country still speaks Korean.
    Restart();
    // The old network went with the old world, so the pointer is stale. Clearing it makes
    // Network() build and install another; otherwise the next line would write to a destroyed
    // object.
    network_ = nullptr;
    Network().reach = platform::Reachability::None;
    // This locale alone would not give Korean, so the text below has to come from the choice
    // stored by the first run.
    providers().Set(std::make_unique<services_testing::FixedLocale>("DE"));
    OpenServices();
    Run(10.1);
    notice = world().SceneRoot().FindDeep("NotNetworkView");
    ASSERT_TRUE(notice && notice->ActiveSelf());
    EXPECT_EQ(notice->Get<Ruvo::UI::NoNetworkView>()->con->GetText(), "네트워크 연결을 유지해 주세요");
}

TEST_F(UiHelpersTest, APlayerWithoutAdvertisementsNeverSeesTheNotice) {
    Network().reach = platform::Reachability::None;
    Ruvo::PlayMan::Instance().SetRemoveAd();
    engine::Node& root = OpenServices();
    // Twenty-one seconds is long enough for two of the ten-second waits to pass, so the notice is
    // not merely late.
    Run(21);
    EXPECT_FALSE(root.FindDeep("NotNetworkView")->ActiveSelf());
}

TEST_F(UiHelpersTest, ToastsLiveTwoSecondsAndTheOverlayOpensAndCloses) {
    OpenServices();
    Ruvo::UI::PointOutView* view = Ruvo::UI::PointOutView::Instance();
    ASSERT_NE(view, nullptr);
    // Toasts are added beside `_poUI`, under its parent. That layer has children of its own, so
    // the checks compare against the count taken before.
    engine::Node& layer = *view->_poUI->GetNode().Parent();
    const std::size_t before = layer.ChildCount();
    view->OpenTipsView("Saved");
    view->OpenTipsView("Saved again");
    EXPECT_EQ(layer.ChildCount(), before + 2);
    // Both toasts open in the same frame and have separate lives: two are still there at 1.9
    // seconds, and both are gone at 2.1.
    Run(1.9);
    EXPECT_EQ(layer.ChildCount(), before + 2);
    Run(0.2);
    EXPECT_EQ(layer.ChildCount(), before);
    view->OpenLoadUI();
    EXPECT_TRUE(view->LoadingShown());
    EXPECT_EQ(view->_loadTxt->GetText(), "Show Ad");
    Run(0.5);
    // A changed angle shows that the loading mark turns while the overlay is open.
    EXPECT_NE(view->_loading->LocalAngle(), 0);
    view->CloseLoadUI();
    EXPECT_FALSE(view->LoadingShown());
}

}  // namespace
