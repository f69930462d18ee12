#pragma once
// A world on a manual clock with preferences in memory, over a content folder of its own into which a
// test writes what it loads, or over the packaged content. The game host is a fake that records what
// the framework asks of it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_system.h"
#include "framework/manager/GameHost.h"

namespace frameworktest {

class FakeHost final : public Lumo::GameHost {
public:
    enum class AdAnswer { None, Success, Error, Skip };

    int OccludedMainWindowCount() const override { return count; }
    void ChangeOccludedMainWindowCount(int delta) override { count += delta; }
    std::optional<std::string> Balance(Lumo::CostType type) const override {
        auto found = balances.find(type);
        return found == balances.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    int LanguageIndex() const override { return language; }
    void SetLanguageIndex(int index) override { language = index; }
    void ShowRewardAd(const std::string& scenes, const std::string& position, std::function<void()> success,
                      std::function<void()> error, std::function<void()> skip) override {
        adRequests.push_back(scenes + "/" + position);
        this->success = std::move(success);
        this->error = std::move(error);
        this->skip = std::move(skip);
        Answer(answerAtOnce);
    }
    void Answer(AdAnswer answer) {
        if (answer == AdAnswer::Success && success) success();
        if (answer == AdAnswer::Error && error) error();
        if (answer == AdAnswer::Skip && skip) skip();
    }

    int count = 0;
    int language = 0;
    std::map<Lumo::CostType, std::string> balances;
    std::vector<std::string> adRequests;
    AdAnswer answerAtOnce = AdAnswer::None;
    std::function<void()> success, error, skip;
};

class FrameworkTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    FrameworkTest()
        : root_(std::filesystem::temp_directory_path() /
                ("drovantil-framework-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          clock_(engine::DateTime::FromParts(2024, 5, 1, 12)),
          prefs_(engine::MemoryPrefs()) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~FrameworkTest() override {
        world_.reset();
        assets_.reset();
        std::filesystem::remove_all(root_);
    }

    // Reads the packaged content instead of the test's own folder; call before the world is made.
    void UsePackagedContent() { contentRoot_ = CONTENT_DIR; }

    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    engine::World& world() {
        if (!world_) MakeWorld();
        return *world_;
    }
    // A new world over the same preferences and content, as a restart of the game; the content is
    // read again only when asked, as it is shared by every world of the process.
    void Restart(bool rereadContent = false) {
        world_.reset();
        if (rereadContent) assets_.reset();
        MakeWorld();
    }

    // Frames of game and real time; the wall clock moves with them.
    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(engine::TimeSpan::FromSeconds(seconds));
            world().Frame(seconds);
        }
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // The page manager's object with its ten layers, as the scene has it.
    engine::Node& PageManager();

    bool ConsoleHas(std::string_view text) {
        for (const auto& line : world().GetConsole().Lines()) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Presses and releases the screen point over a page node, in one frame.
    void Tap(const engine::Node& node) {
        const engine::Vec2 screen = world().Single<engine::RenderSystem>().View().ToScreen(node.Position());
        world().GetInput().Down(0, screen);
        world().GetInput().Up(0, screen);
        Frames(1);
    }

    FakeHost host_;
    engine::AudioDevice* audio_ = nullptr;  // none: silence
    std::filesystem::path root_;
    std::optional<std::filesystem::path> contentRoot_;
    engine::ManualClock clock_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    std::unique_ptr<engine::Assets> assets_;
    std::unique_ptr<engine::World> world_;

private:
    void MakeWorld() {
        if (!assets_) assets_ = std::make_unique<engine::Assets>(contentRoot_.value_or(root_));
        engine::WorldConfig config;
        config.clock = &clock_;
        config.prefs = prefs_.get();
        config.assets = assets_.get();
        config.audio = audio_;
        world_ = std::make_unique<engine::World>(config);
        world_->GetConsole().SetEcho(std::getenv("FRAMEWORK_TEST_ECHO") != nullptr);
        Lumo::SetHost(&host_);
    }
};

}  // namespace frameworktest
