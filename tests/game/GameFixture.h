#pragma once
// A game on a manual clock with preferences in memory and the packaged content, booted as the scene
// boots it: the page manager and the game manager, whose start runs the boot queue. Sounds are heard
// by a device that writes down each clip it plays; toasts are read off the toast page. A restart
// makes a new world over the same preferences.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/template/template_library.h"
#include "framework/pool/PoolMgr.h"
#include "framework/widgets/Tips.h"
#include "framework/widgets/TipsPanel.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "platform/providers.h"
#include "services/ad/Morvel.h"
#include "services/scripted_providers.h"

namespace game_testing {

// Plays nothing and remembers the name of every clip started, in order.
class HeardAudio final : public engine::AudioDevice {
public:
    std::uint32_t LoadClip(const std::string& file) override {
        files.push_back(file);
        return static_cast<std::uint32_t>(files.size());
    }
    engine::VoiceId Play(std::uint32_t clip, float, bool) override {
        const std::string& file = files.at(clip - 1);
        const std::size_t slash = file.find_last_of('/') + 1;
        heard.push_back(file.substr(slash, file.rfind('.') - slash));
        return static_cast<engine::VoiceId>(heard.size() - 1);
    }
    void Stop(engine::VoiceId) override {}
    void SetVolume(engine::VoiceId, float) override {}
    bool IsPlaying(engine::VoiceId) const override { return false; }

    std::vector<std::string> files, heard;
};

class GameTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.25;
    static constexpr const char* kPageManager = "Prefabs/Framework/ViewMgr.xml";

    GameTest() : clock_(engine::DateTime::FromParts(2024, 5, 1, 12)), prefs_(engine::MemoryPrefs()) {
        MakeWorld();
    }
    ~GameTest() override { world_.reset(); }

    // The scene's part: the page manager and the game manager, whose start runs the boot steps.
    // Returns on the frame of the last step, so that the autosave is due a second later.
    void Boot() {
        TQ_Mgr& manager = PlaceManagers();
        for (int frame = 0; frame < kMostBootFrames && !manager.IsInvoking(TQ_Mgr::kSaveCall); ++frame)
            Frame(kFrame);
        ASSERT_TRUE(manager.IsInvoking(TQ_Mgr::kSaveCall)) << "the boot did not reach its last step";
    }
    // The page manager and the game manager, as the scene holds them; the boot starts on the next frame.
    TQ_Mgr& PlaceManagers() {
        world_->Single<engine::TemplateLibrary>().Instantiate(kPageManager);
        return TQ_Mgr::Instance();
    }
    // A new world over the same preferences and content, not yet booted.
    void NewWorld() {
        world_.reset();
        MakeWorld();
    }
    // A new world over the same preferences, booted.
    void Restart() {
        world_.reset();
        MakeWorld();
        Boot();
    }
    // Game and wall-clock time pass together, in frames of at most a quarter second.
    void Run(double seconds) {
        while (seconds > 1e-9) {
            const double step = std::min(seconds, kFrame);
            Frame(step);
            seconds -= step;
        }
    }

    // The device's country, from now on and after restarts.
    void SetCountry(std::optional<std::string> country) {
        country_ = std::move(country);
        SetLocale();
    }
    // Advertisements through scripted mediation, ready to show; call after the boot.
    void StartAds() {
        auto scripted = std::make_unique<services_testing::ScriptedAds>(*world_);
        ads_ = scripted.get();
        world_->Single<platform::Providers>().Set(std::move(scripted));
        Ruvo::Ad::Morvel::Instance().Init();
        Run(1.0);
    }
    // One rewarded advertisement asked for as the pages ask, watched to the end or closed early;
    // whether the caller's reward ran.
    bool WatchAd(bool toTheEnd = true) {
        bool paid = false;
        mgr().LookSucceedVideo("Test", "AdBtn", [&paid] { paid = true; });
        if (toTheEnd) ads_->Reward();
        ads_->Close();
        Run(1.0);
        return paid;
    }

    // The texts of the toasts on screen.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        auto* panel = Lumo::PoolMgr::Find(engine::TypeNameOf<Lumo::TipsPanel>());
        if (!panel) return texts;
        for (auto* tips : panel->GetNode().GetAllInChildren<Lumo::Tips>())
            texts.push_back(tips->GetNode().GetInChildren<engine::Text>()->text);
        return texts;
    }

    engine::World& world() { return *world_; }
    TQ_Mgr& mgr() { return TQ_Mgr::Instance(); }
    TQ_SaveInfo& info() { return *mgr().Info; }
    TQ_Seams& seams() { return world_->Single<TQ_Seams>(); }
    const TQ_ReadJsonMgr& tables() { return world_->Single<TQ_ReadJsonMgr>(); }
    engine::Prefs& prefs() { return world_->GetPrefs(); }
    bool Stored() { return prefs().HasKey(TQ_SaveInfo::kKey); }

    // Opens a feature key by meeting its first step.
    void Open(std::string_view key) {
        const UnlockType& step = info().UnlockInfos.at(std::string(key)).Unlock.at(0);
        if (step.UnlockId == "MainFieldState") info().BossFinish.push_back(step.UnlockValue);
        if (step.UnlockId == "MainTaskId") info().TaskIndex = std::stoi(step.UnlockValue) - 51010000 + 1;
    }

    engine::ManualClock clock_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    engine::Assets* assets_ = &SharedAssets();
    HeardAudio audio_;
    std::optional<std::string> country_ = "CN";
    services_testing::ScriptedAds* ads_ = nullptr;
    std::unique_ptr<engine::World> world_;

    // The packaged content, read once for every test of the process: the music alone is megabytes.
    static engine::Assets& SharedAssets() {
        static engine::Assets assets(CONTENT_DIR);
        return assets;
    }

private:
    static constexpr int kMostBootFrames = 40;

    void Frame(double seconds) {
        clock_.Advance(engine::TimeSpan::FromSeconds(seconds));
        world_->Frame(seconds);
    }
    void MakeWorld() {
        engine::WorldConfig config;
        config.clock = &clock_;
        config.prefs = prefs_.get();
        config.assets = assets_;
        config.audio = &audio_;
        world_ = std::make_unique<engine::World>(config);
        world_->GetConsole().SetEcho(false);
        SetLocale();
    }
    void SetLocale() {
        world_->Single<platform::Providers>().Set(std::make_unique<services_testing::FixedLocale>(country_));
    }
};

}  // namespace game_testing
