/*
 * Builds a temporary content folder in the constructor, then an Assets and a World over it at the
 * first call of world(). Tests therefore call Write for their files before anything that reaches
 * world(), which includes Frames and ErrorsContaining. The destructor takes the parts down in the
 * opposite order and deletes the folder.
 */
#pragma once
// A world over a small content folder of its own, written afresh for each test: one atlas of plain
// sprites, and whatever skeletons and effects the test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "engine/sdl/png.h"

namespace engine::testing {

class ContentTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    // Sprites are laid in a single row, so the page has room for eight of them.
    static constexpr int kAtlasSize = 64;

    // Sprites of 8 x 8 pixels, side by side in one atlas page.
    explicit ContentTest(std::vector<std::string> sprites)
        : root_(std::filesystem::temp_directory_path() /
                ("drovantil-anim-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          clock_(DateTime::FromParts(2024, 5, 1, 12)) {
        // Clears what an earlier run may have left under the same process id and test name.
        std::filesystem::remove_all(root_);
        std::string json = R"({"sprites": {)";
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            // The comma goes before every entry but the first, and x moves 8 pixels per sprite:
            // the third starts at 16.
            json += fmt::format(R"({}"{}": {{"x": {}, "y": 0, "w": 8, "h": 8}})", i ? ", " : "", sprites[i],
                                8 * i);
        }
        Write("Atlases/Test.json", json + "}}");
        const std::vector<std::uint8_t> grey(kAtlasSize * kAtlasSize * 4, 128);
        EXPECT_TRUE(SavePng(root_ / "Atlases/Test.png", grey.data(), kAtlasSize, kAtlasSize));
    }

    ~ContentTest() override {
        // The world holds a plain pointer to the assets, so it must go first; the folder is
        // removed once nothing uses it.
        world_.reset();
        assets_.reset();
        std::filesystem::remove_all(root_);
    }

    void Write(std::string_view path, std::string_view text) {
        const auto file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk when
        // Write returns.
        std::ofstream(file, std::ios::binary) << text;
    }

    // Made on first use, after the test has written its files.
    World& world() {
        if (!world_) {
            assets_ = std::make_unique<Assets>(root_);
            WorldConfig config;
            config.clock = &clock_;
            config.prefs = &prefs_;
            config.assets = assets_.get();
            world_ = std::make_unique<World>(config);
            world_->GetConsole().SetEcho(false);
        }
        return *world_;
    }

    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) world().Frame(seconds);
    }

    std::size_t ErrorsContaining(std::string_view text) {
        std::size_t count = 0;
        for (const ConsoleLine& line : world().GetConsole().Lines()) {
            // The condition adds 1 or 0, so the sum counts error lines containing the text and
            // ignores other levels.
            count += line.level == LogLevel::Error && line.text.find(text) != std::string::npos;
        }
        return count;
    }

private:
    std::filesystem::path root_;
    ManualClock clock_;
    CountingPrefs prefs_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<World> world_;
};

}  // namespace engine::testing
