// Scenes opened while the game runs: the engine's held loads and their events, the framework's
// scene manager and loading page, and the loader's sample scene.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/scene/scene_manager.h"
#include "framework/dormant/dormant_scenes.h"
#include "framework/dormant/scene_loader/LoadScene.h"
#include "framework/dormant/scene_loader/LoadSceneSample.h"
#include "framework/dormant/scene_loader/SceneMgr.h"
#include "framework/framework_fixture.h"
#include "framework/view/ViewMgr.h"

namespace {

// Writes the progress it is told and counts its calls.
class RecordingLoadScene : public Lumo::LoadScene {
public:
    std::vector<float> progress;
    void SetProgress(float value) override { progress.push_back(value); }
};

// Fixture for the engine and manager tests. SetUp writes the scene files before its own first
// world() call, so they are in place by the time the world is asked for and before a test opens a
// scene.
class SceneLoaderTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        // Three scenes of four plain children each (built a child a frame), and one whose root has a
        // component of its own (copied whole).
        for (const char* name : {"A", "B", "C"}) {
            std::string children;
            for (int i = 0; i < 4; ++i)
                children += "<Node name=\"" + std::string(name) + std::to_string(i) + "\"/>";
            Write(std::string("Scenes/") + name + ".xml",
                  "<Node name=\"" + std::string(name) + "\">" + children + "</Node>");
        }
        Write("Scenes/Whole.xml", "<Lumo::SceneMgr name=\"Whole\"><Node name=\"Inside\"/></Lumo::SceneMgr>");
        world();
    }
    engine::SceneManager& scenes() { return world().Single<engine::SceneManager>(); }
    std::vector<std::string> events;
    // Puts three kinds of event into one list, so that a test can compare their order with each
    // other and not just count them. A change of active scene is written "from>to" with an empty
    // name where there is no scene: ">A" is A becoming active from nothing, "A>" is A closing with
    // nothing active yet.
    void Listen() {
        scenes().sceneLoaded.AddListener(
            [this](const std::string& name, engine::LoadSceneMode) { events.push_back("loaded " + name); });
        scenes().sceneUnloaded.AddListener(
            [this](const std::string& name) { events.push_back("unloaded " + name); });
        scenes().activeSceneChanged.AddListener(
            [this](const std::string& from, const std::string& to) { events.push_back(from + ">" + to); });
    }
};

TEST_F(SceneLoaderTest, AHeldLoadWaitsAtNineTenthsUntilLetOpen) {
    Listen();
    ASSERT_NE(scenes().OpenScene("A"), nullptr);
    EXPECT_EQ(scenes().ActiveSceneName(), "A");
    engine::SceneLoad load = scenes().LoadSceneAsync("B", engine::LoadSceneMode::Single);
    // Set before any frame has run, because a load that reaches the hold point with activation
    // allowed would go on and open.
    load->allowSceneActivation = false;
    std::vector<float> seen;
    // The four children share the first 0.9 of the progress, 0.9 / 4 = 0.225 each. The first frame
    // still shows 0, the fifth reaches 0.9, and the last three frames show that it stays there.
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        seen.push_back(load->progress);
    }
    const std::vector<float> steps{0, 0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f, 0.9f};
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(seen[i], steps[i], 1e-6) << i;
    EXPECT_EQ(seen.back(), engine::SceneManager::kHeldProgress) << "held exactly at 0.9";
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(world().SceneRoot().Find("B"), nullptr) << "built, but not in the scene";
    EXPECT_NE(world().SceneRoot().Find("A"), nullptr);

    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1);
    // Done is reported first; the old scene's nodes are only looked for one frame later.
    Frames(1);
    EXPECT_EQ(world().SceneRoot().Find("A"), nullptr) << "a single load closes the others";
    ASSERT_NE(world().SceneRoot().Find("B/B3"), nullptr);
    EXPECT_EQ(scenes().OpenSceneNames(), std::vector<std::string>{"B"});
    // A single load closes the old scene before it opens the new one, so there is a moment with no
    // active scene. The active scene changes before "loaded" is raised, so a listener to
    // sceneLoaded can already ask for the active name.
    EXPECT_EQ(events, (std::vector<std::string>{">A", "loaded A", "unloaded A", "A>", ">B", "loaded B"}));

    // A scene that cannot be found still ends its load, with isDone set and a text in error, so
    // code that waits on isDone alone does not hang but has to read error too. Unloading a scene
    // that is not open is no error.
    engine::SceneLoad missing = scenes().LoadSceneAsync("Nowhere", engine::LoadSceneMode::Additive);
    Frames(1);
    EXPECT_TRUE(missing->isDone);
    EXPECT_NE(missing->error, "");
    EXPECT_EQ(scenes().UnloadSceneAsync("Nowhere")->error, "");
    Frames(1);
}

TEST_F(SceneLoaderTest, TheManagerLivesAcrossLoadsAndPollsUntilTheSceneIsOpen) {
    Lumo::SceneMgr* manager = Lumo::SceneMgr::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(Lumo::SceneMgr::IsScene());
    manager->ActiveScene("A");  // nothing loaded yet: nothing to release
    EXPECT_FALSE(manager->IsInvoking(Lumo::SceneMgr::kPollName));
    Frames(1);

    scenes().OpenScene("A");
    manager->LoadScene("B");
    // Ten frames are more than the five a scene of four children needs to reach 0.9, so a load
    // still not done here is being held by the manager and is not merely slow.
    Frames(10);
    EXPECT_FALSE(manager->LastLoad()->isDone);
    // ActiveScene lets the held load open and starts the repeating poll that watches for its end.
    // In the earlier call there was no load to watch, so no poll was started.
    manager->ActiveScene("B");
    EXPECT_TRUE(manager->IsInvoking(Lumo::SceneMgr::kPollName));
    Run(0.25);
    EXPECT_TRUE(manager->LastLoad()->isDone);
    EXPECT_FALSE(manager->IsInvoking(Lumo::SceneMgr::kPollName)) << "the poll stops once the load is done";
    EXPECT_EQ(manager->CurAcitveSceneName(), "B");
    EXPECT_EQ(Lumo::SceneMgr::Instance(), manager) << "it outlived the load";
    // The messages say that a scene was loaded, that a scene was unloaded and that the active
    // scene changed. Together they show that the manager hears all three engine events during one
    // load.
    EXPECT_TRUE(ConsoleHas("场景被加载了"));
    EXPECT_TRUE(ConsoleHas("场景被卸载了"));
    EXPECT_TRUE(ConsoleHas("活动场景变更了"));

    // A scene that carries a manager of its own: the newcomer removes itself, the first stays.
    scenes().OpenScene("Whole", engine::LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(world().SceneRoot().Find("Whole"), nullptr);
    EXPECT_EQ(Lumo::SceneMgr::Instance(), manager);
    manager->RemoveScene("B");
    Frames(1);
    // An empty list says more than that B is gone: A was closed when B opened, and Whole no longer
    // counts as open once its root has removed itself.
    EXPECT_TRUE(scenes().OpenSceneNames().empty());
}

TEST_F(SceneLoaderTest, TheLoadingPageReportsOneLoadAndOpensABatchInOrder) {
    engine::Node& node = world().CreateNode("Loader");
    auto& page = node.Add<RecordingLoadScene>();
    page.LoadingScene("A", engine::LoadSceneMode::Additive);
    EXPECT_TRUE(page.progress.empty()) << "the run starts a frame later";
    // Eight frames cover the frame of delay, the building of the four children and the opening
    // that follows.
    Frames(8);
    ASSERT_GE(page.progress.size(), 4u);
    EXPECT_EQ(page.progress.front(), 0.0f);
    // The page shows the load's progress as a share of 0.9, so two children of four, 0.45, show as
    // 0.45 / 0.9 = 0.5. The list is searched because the test does not fix the frame in which that
    // value is told.
    EXPECT_NE(std::find_if(page.progress.begin(), page.progress.end(),
                           [](float shown) { return std::abs(shown - 0.5f) < 1e-6; }),
              page.progress.end())
        << "0.45 of the way shows as half";
    EXPECT_EQ(page.progress.back(), 1.0f) << "at 0.9 it shows full and lets the scene open";
    EXPECT_EQ(scenes().OpenSceneNames(), std::vector<std::string>{"A"});

    std::vector<std::string> order;
    scenes().sceneLoaded.AddListener(
        [&](const std::string& name, engine::LoadSceneMode) { order.push_back(name); });
    // The batch is given no mode, yet A stays open beside the new scenes, so a batch adds to what
    // is there. Whole has a different kind of root from B and C and must still keep its turn.
    page.LoadingScene(std::vector<std::string>{"B", "C", "Whole"});
    Frames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "Whole"}));
    EXPECT_EQ(scenes().OpenSceneNames(), (std::vector<std::string>{"A", "B", "C", "Whole"}));
    // An empty batch has no first scene to start with; the call and the frame after it just have
    // to pass.
    page.LoadingScene(std::vector<std::string>{});
    Frames(1);
}

TEST(LoaderScene, TheLoadingPageFillsItsBarAndAddsTheRooms) {
    playtest::Driver game(dormanttest::Sample("Loader"));
    ASSERT_EQ(game.OpenError(), "");
    auto* page = Lumo::ViewMgr::ShowViewPage<Lumo::LoadSceneSample>();
    ASSERT_NE(page, nullptr);
    game.Run(0.6);
    EXPECT_TRUE(game.SeesText("Load rooms"));
    EXPECT_TRUE(game.SeesText("0%"));
    // The same button adds one room for each tap. The next tap waits until the room is in the
    // tree, since the button has to be tappable again, and the bar has to be full after every
    // room, not just after the last.
    for (int room = 1; room <= 3; ++room) {
        ASSERT_TRUE(game.Tap("LoadBtn"));
        const std::string name = "LoaderRoom" + std::to_string(room);
        ASSERT_TRUE(game.RunUntil([&] { return game.Find(name) != nullptr; }, 2)) << name;
        EXPECT_FLOAT_EQ(page->Shown(), 1);
    }
    EXPECT_TRUE(game.SeesText("100%"));
    EXPECT_FALSE(game.IsTappable("LoadBtn")) << "every room is in";
    dormanttest::Shot(game, "loader_rooms");
    EXPECT_EQ(dormanttest::ConsoleErrors(game), 0u);
}

}  // namespace
