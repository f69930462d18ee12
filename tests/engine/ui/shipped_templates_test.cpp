/*
 * Loads the real packaged templates and fails if one has errors, then plays through the widget
 * sample as a user would. ContentTest builds a World over the content directory with a manual
 * clock and preferences held in memory, so results do not depend on the machine's time or saved
 * settings. The sample test instantiates the page under a canvas, runs a frame so that layout
 * settles, and then taps, scrolls and reads nodes found by their path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/text.h"
#include "engine/template/template_library.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace engine::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

// A world over the packaged content of this build.
class ContentTest : public ::testing::Test {
protected:
    // The config hands the world plain pointers to the assets, clock and preferences. They are
    // declared before world_, so they exist when it is built and are destroyed after it.
    ContentTest() : assets_(CONTENT_DIR), clock_(DateTime::FromParts(2024, 5, 1, 12)), prefs_(MemoryPrefs()) {
        WorldConfig config;
        config.clock = &clock_;
        config.prefs = prefs_.get();
        config.assets = &assets_;
        world_ = std::make_unique<World>(config);
        world_->GetConsole().SetEcho(false);
    }
    World& world() { return *world_; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_->Frame(kFrame);
    }
    // The node needs a RectTransform, since its rectangle gives the centre that is turned into
    // screen pixels.
    Vec2 Center(const Node& node) {
        Vec3 at = node.TransformPoint(Vec3(node.Rect()->LocalRect().Center(), 0));
        return world().Single<RenderSystem>().View().ToScreen(at);
    }

    Assets assets_;
    ManualClock clock_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<World> world_;
};

// Every template that ships, including those added after this test was written.
TEST_F(ContentTest, EveryShippedTemplateLoads) {
    TemplateLibrary& templates = world().Single<TemplateLibrary>();
    std::vector<std::string> errors = templates.CheckAll("Prefabs");
    // Errors from both folders are gathered first, so one failing run names them all.
    for (const std::string& error : templates.CheckAll("Scenes")) errors.push_back(error);
    EXPECT_THAT(errors, ::testing::IsEmpty());
    // An empty error list does not show that the sample itself was found; loading it by name does.
    EXPECT_NE(templates.Load("Prefabs/Engine/WidgetSample.xml"), nullptr);
}

TEST_F(ContentTest, TheWidgetSampleWorksAsWritten) {
    Node& canvas = world().CreateNode("Canvas");
    canvas.Add<Canvas>();
    world().Single<EventSystem>();
    Node* page = world().Single<TemplateLibrary>().Instantiate("Prefabs/Engine/WidgetSample.xml", &canvas);
    ASSERT_NE(page, nullptr) << world().Single<TemplateLibrary>().Error("Prefabs/Engine/WidgetSample.xml");
    Frames(1);

    Node* tabs = page->Find("Frame/Tabs");
    ASSERT_NE(tabs, nullptr);
    std::vector<Toggle*> toggles = tabs->Get<ToggleGroup>()->Toggles();
    // Stops the test here if the count is wrong, because toggles[1] is used below.
    ASSERT_EQ(toggles.size(), 3u);
    // The graphic was wired by the template, so this checks that the reference resolved to the
    // image on that tab's Mark.
    EXPECT_EQ(toggles[1]->graphic.Get(), tabs->Find("Tab1/Mark")->Get<Image>());
    world().GetInput().Down(0, Center(toggles[1]->GetNode()));
    world().GetInput().Up(0, Center(toggles[1]->GetNode()));
    Frames(1);
    EXPECT_EQ(tabs->Get<ToggleGroup>()->ActiveToggle(), toggles[1]);

    // Twelve rows of 130 px, 12 apart, inside 10 px of padding.
    Node* content = page->Find("Frame/List/Content");
    // That is 1560 + 132 + 20 = 1712 px.
    EXPECT_NEAR(content->Rect()->Size().y, 12 * 130 + 11 * 12 + 20, 1e-6);
    ScrollRect* list = page->Find("Frame/List")->Get<ScrollRect>();
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 1e-9);
    // 0 is the end of the list and 1 its top; the bar is read a frame later, once it has followed.
    list->SetVerticalNormalizedPosition(0);
    Frames(1);
    EXPECT_NEAR(page->Find("Frame/List/Bar")->Get<Scrollbar>()->value, 0, 1e-6);

    Slider* volume = page->Find("Frame/Volume")->Get<Slider>();
    EXPECT_FLOAT_EQ(volume->Value(), 0.5f);
    // The fill's right anchor follows the slider, so a value of 0.5 fills half of the area.
    EXPECT_NEAR(page->Find("Frame/Volume/Fill Area/Fill")->Rect()->AnchorMax().x, 0.5, 1e-6);
    EXPECT_EQ(page->Find("Frame/Title")->Get<Text>()->text, "Sample");
}

}  // namespace
}  // namespace engine::testing
