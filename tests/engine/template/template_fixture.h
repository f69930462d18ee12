#pragma once
// A world over a content folder of its own, into which a test writes the templates it loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/template/template_library.h"

namespace engine::testing {

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest()
        : root_(std::filesystem::temp_directory_path() /
                ("drovantil-templates-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          clock_(DateTime::FromParts(2024, 5, 1, 12)),
          prefs_(MemoryPrefs()) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        // Two sprites for the sprite checks. Nothing is drawn, so the page needs only the start of a
        // PNG, which gives its size (128 x 64).
        Write("Atlases/Ui.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x80\0\0\0\x40", 24));
        Write(
            "Atlases/Ui.json",
            R"({"sprites": {"Frame": {"x": 0, "y": 0, "w": 64, "h": 64, "pivot": [0.5, 0.5], "slice": [8, 8, 8, 8]},)"
            R"( "Coin": {"x": 64, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0.5], "slice": [0, 0, 0, 0]}}})");
    }
    ~TemplateTest() override {
        world_.reset();
        assets_.reset();
        std::filesystem::remove_all(root_);
    }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    World& world() {
        if (!world_) {
            assets_ = std::make_unique<Assets>(root_);
            WorldConfig config;
            config.clock = &clock_;
            config.prefs = prefs_.get();
            config.assets = assets_.get();
            world_ = std::make_unique<World>(config);
            world_->GetConsole().SetEcho(false);
        }
        return *world_;
    }
    TemplateLibrary& library() { return world().Single<TemplateLibrary>(); }

    // Writes a template, loads it and returns the root (nullptr when it failed).
    const Node* Load(const std::string& text, const std::string& path = "Prefabs/Test.xml") {
        Write(path, text);
        return library().Load(path);
    }
    // Writes a template that must fail, and returns why.
    std::string ErrorOf(const std::string& text, const std::string& path = "Prefabs/Test.xml") {
        Write(path, text);
        if (library().Load(path)) return "(it loaded)";
        return library().Error(path);
    }

    std::filesystem::path root_;
    ManualClock clock_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<World> world_;
};

}  // namespace engine::testing
