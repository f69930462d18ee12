/*
 * Tests sound from the file format up to real playback. The WAV reader is fed bytes made by
 * WavBytes. AudioSource runs in a small world with a NullAudioDevice, whose time moves only
 * through Advance, so clip ends are exact and need no waiting. The mixer tests open the real
 * device on SDL's dummy driver and so run in real time. Voice handles are the common thread: a
 * handle stays ended once its voice has stopped, whatever plays later.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/null_audio.h"
#include "engine/audio/wav_file.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/sdl/audio_device.h"
#include "tools/temp_folder.h"

namespace {

// A view, not a copy: the text must outlive it. A temporary string passed within one full
// expression lives long enough.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(WavFormat, ReadsTheLengthAndRefusesWhatIsNotAWav) {
    auto plain = engine::ReadWavFormat(Bytes(WavBytes(0.5, 22050, 1)));
    ASSERT_TRUE(plain);
    EXPECT_EQ((std::array{plain->channels, plain->sampleRate, plain->bitsPerSample}),
              (std::array{1, 22050, 16}));
    // 0.5 s at 22050 Hz is 11025 frames of 2 bytes, so 22050 bytes at 44100 bytes a second.
    EXPECT_DOUBLE_EQ(plain->seconds, 0.5);

    // An odd-sized chunk before the data is padded to an even size.
    auto listed =
        engine::ReadWavFormat(Bytes(WavBytes(0.25, 44100, 2, std::string("LIST\x03\0\0\0abc\0", 12))));
    // The extra chunk states size 3, holds "abc" and has one pad byte. A reader that moved on by 3
    // instead of 4 would miss the start of the data chunk.
    ASSERT_TRUE(listed);
    EXPECT_DOUBLE_EQ(listed->seconds, 0.25);

    std::string cut = WavBytes(1.0);
    // The header still promises 176400 bytes of sound. Half of the 176444-byte file is 88222,
    // which less the 44 bytes of headers leaves 88178, or just under 0.5 s.
    cut.resize(cut.size() / 2);
    auto truncated = engine::ReadWavFormat(Bytes(cut));
    ASSERT_TRUE(truncated);
    EXPECT_NEAR(truncated->seconds, 0.5, 0.01) << "the file's end bounds the data";

    // The first text is a RIFF header with no chunks after it; its length is given because a plain
    // literal would stop at the first zero byte.
    for (std::string bad :
         {std::string("RIFF\0\0\0\0WAVE", 12), std::string("not a sound at all"), std::string()}) {
        EXPECT_FALSE(engine::ReadWavFormat(Bytes(bad)));
    }
}

// The world gets plain pointers to the clock, prefs, assets and device. Members are destroyed in
// reverse order, so world_ must stay declared after all of them. source_ belongs to its node in
// the world.
class AudioSourceTest : public testing::Test {
protected:
    // assets_ is built from folder_, so folder_ must be declared before it.
    AudioSourceTest() : assets_(folder_.Path()), clock_(engine::DateTime::FromParts(2024, 5, 1)) {
        WriteFile(folder_ / "Audio/gold.wav", WavBytes(0.5));
        WriteFile(folder_ / "Audio/bgm.wav", WavBytes(0.1));
        store_ = engine::MemoryPrefs();
        engine::WorldConfig config;
        config.clock = &clock_;
        config.prefs = store_.get();
        config.assets = &assets_;
        config.audio = &device_;
        world_ = std::make_unique<engine::World>(config);
        world_->GetConsole().SetEcho(false);
        source_ = &world_->CreateNode("Music").Add<engine::AudioSource>();
        source_->clip = assets_.Get<engine::AudioClip>("Audio/gold.wav");
        // One frame goes by so that the new component has been started before a test uses it.
        world_->Frame(0.016);
    }
    // Needs exactly one playing voice: a failed EXPECT does not return, and the first entry is
    // read whatever the count.
    const engine::NullAudioDevice::Voice& Only() {
        EXPECT_EQ(device_.Playing().size(), 1u);
        return device_.Playing().begin()->second;
    }

    TempFolder folder_;
    engine::Assets assets_;
    engine::ManualClock clock_;
    std::unique_ptr<engine::PrefsStore> store_;
    engine::NullAudioDevice device_;
    std::unique_ptr<engine::World> world_;
    engine::AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, ClipsLoadOnceWithTheirNameAndLength) {
    const engine::AudioClip* clip = assets_.Get<engine::AudioClip>("Audio/gold.wav");
    ASSERT_EQ(clip, source_->clip);
    EXPECT_EQ(clip->name, "gold");
    EXPECT_DOUBLE_EQ(clip->length, 0.5);
    // A file that exists but can't be read as a WAV gives null, just as a missing one does.
    WriteFile(folder_ / "Audio/noise.wav", "not a wav");
    EXPECT_EQ(assets_.Get<engine::AudioClip>("Audio/noise.wav"), nullptr);
    EXPECT_EQ(assets_.Get<engine::AudioClip>("Audio/missing.wav"), nullptr);
}

TEST_F(AudioSourceTest, PlaysUntilTheClipEndsOrIsStopped) {
    source_->Play();
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_EQ(device_.ClipFile(Only().clip), (folder_ / "Audio/gold.wav").string());
    device_.Advance(0.4);
    EXPECT_TRUE(source_->IsPlaying());
    // 0.4 + 0.2 = 0.6 s is past the clip's 0.5 s, so the voice has ended without a Stop.
    device_.Advance(0.2);
    EXPECT_FALSE(source_->IsPlaying());

    // Set before Play, so the new voice starts as a looping one; 10 s is twenty lengths of the
    // clip.
    source_->loop = true;
    source_->Play();
    device_.Advance(10);
    EXPECT_TRUE(source_->IsPlaying());
    source_->Play();
    EXPECT_EQ(device_.Playing().size(), 1u) << "playing again replaces the voice";
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_TRUE(device_.Playing().empty());
}

TEST_F(AudioSourceTest, MutingKeepsThePlaceAndVolumeComesBack) {
    source_->loop = true;
    // Muted before playing: the voice is still created, at volume 0, so its place in the clip
    // moves on.
    source_->SetMute(true);
    source_->Play();
    EXPECT_EQ(Only().volume, 0.0f);
    EXPECT_TRUE(source_->IsPlaying());
    // A volume set while muted is kept by the source and reaches the voice only when the mute is
    // lifted.
    source_->SetVolume(0.6f);
    EXPECT_EQ(Only().volume, 0.0f);
    source_->SetMute(false);
    EXPECT_EQ(Only().volume, 0.6f);
    // Volumes above 1 are cut to 1.
    source_->SetVolume(3);
    EXPECT_EQ(Only().volume, 1.0f);
}

TEST_F(AudioSourceTest, AnInactiveOrClipLessSourceStaysSilent) {
    source_->loop = true;
    source_->Play();
    source_->GetNode().SetActive(false);
    EXPECT_TRUE(device_.Playing().empty()) << "disabling stops the voice";
    source_->Play();
    EXPECT_TRUE(device_.Playing().empty());
    // Active again, so only the missing clip can explain the silence that follows.
    source_->GetNode().SetActive(true);
    source_->clip = nullptr;
    source_->Play();
    EXPECT_FALSE(source_->IsPlaying());
    // Of the three Play calls only the first reached the device.
    EXPECT_EQ(device_.PlayCount(), 1);
}

TEST(AudioSource, WithNoDeviceTheGameIsSilent) {
    TempFolder folder;
    WriteFile(folder / "Audio/gold.wav", WavBytes(0.1));
    engine::Assets assets(folder.Path());
    engine::ManualClock clock(engine::DateTime::FromParts(2024, 5, 1));
    auto store = engine::MemoryPrefs();
    // The audio field is not given and stays null, so the calls below run with no device behind
    // them.
    engine::WorldConfig config{&clock, store.get(), &assets};
    engine::World world(config);
    auto& source = world.CreateNode("Music").Add<engine::AudioSource>();
    world.Frame(0.016);
    source.clip = assets.Get<engine::AudioClip>("Audio/gold.wav");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetVolume(0.5f);
    source.Stop();
}

class MixerTest : public testing::Test {
protected:
    // The last argument 0 keeps a driver already chosen in the environment. The dummy driver needs
    // no sound hardware, and the choice must be made before a device is opened.
    static void SetUpTestSuite() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 0); }
    // A fatal failure in SetUp keeps the test body from running, so the tests can use device_
    // without checking it.
    void SetUp() override {
        std::string error;
        device_ = engine::OpenAudioDevice(&error);
        ASSERT_TRUE(device_) << error;
        WriteFile(folder_ / "long.wav", WavBytes(2.0));
        WriteFile(folder_ / "short.wav", WavBytes(0.05));
    }
    std::uint32_t Clip(const char* name) { return device_->LoadClip((folder_ / name).string()); }

    TempFolder folder_;
    std::unique_ptr<engine::AudioDevice> device_;
};

TEST_F(MixerTest, AsManyVoicesAsAreWantedPlayAtOnce) {
    std::uint32_t clip = Clip("long.wav");
    ASSERT_NE(clip, 0u);
    EXPECT_EQ(Clip("long.wav"), clip) << "decoded once";
    constexpr int kVoices = 40;
    std::vector<engine::VoiceId> voices;
    // Looping, so none of the forty can end by itself while they are being checked.
    for (int i = 0; i < kVoices; ++i) voices.push_back(device_->Play(clip, 0.5f, true));
    for (engine::VoiceId voice : voices) EXPECT_TRUE(device_->IsPlaying(voice)) << voice;

    device_->Stop(voices[3]);
    EXPECT_FALSE(device_->IsPlaying(voices[3]));
    EXPECT_TRUE(device_->IsPlaying(voices[4]));
    engine::VoiceId next = device_->Play(clip, 1, false);
    EXPECT_TRUE(device_->IsPlaying(next));
    // The new voice may have taken the place that voices[3] left. Stopping the old handle a second
    // time must not reach it.
    device_->Stop(voices[3]);
    EXPECT_TRUE(device_->IsPlaying(next)) << "a stopped voice is not the one that took its channel";
    EXPECT_FALSE(device_->IsPlaying(voices[3]));
}

TEST_F(MixerTest, AShortClipEndsByItself) {
    engine::VoiceId voice = device_->Play(Clip("short.wav"), 1, false);
    EXPECT_TRUE(device_->IsPlaying(voice));
    // Playback runs in real time here, so the test polls, and the deadline keeps it from hanging
    // if the 0.05 s clip never ends.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device_->IsPlaying(voice) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(device_->IsPlaying(voice));
}

// The music is streamed from its file; played again while it plays, it still plays twice, and its
// voices end and stay ended as an effect's do.
TEST_F(MixerTest, AMusicLongEnoughToStreamPlaysAsAnyClipDoes) {
    // 15 s of 44100 Hz stereo at 16 bits is 2,646,000 bytes.
    WriteFile(folder_ / "music.wav", WavBytes(15.0));
    std::uint32_t music = Clip("music.wav");
    ASSERT_NE(music, 0u);
    EXPECT_EQ(Clip("music.wav"), music);

    engine::VoiceId first = device_->Play(music, 0.5f, true);
    engine::VoiceId second = device_->Play(music, 0.5f, true);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // Two plays of one clip are two voices, each with its own handle, so each can be stopped
    // alone.
    EXPECT_NE(first, second);
    EXPECT_TRUE(device_->IsPlaying(first));
    EXPECT_TRUE(device_->IsPlaying(second));
    device_->SetVolume(first, 0);
    EXPECT_TRUE(device_->IsPlaying(first)) << "at volume 0 it goes on";

    device_->Stop(first);
    EXPECT_FALSE(device_->IsPlaying(first));
    EXPECT_TRUE(device_->IsPlaying(second));
    engine::VoiceId third = device_->Play(music, 1, false);
    EXPECT_TRUE(device_->IsPlaying(third));
    EXPECT_FALSE(device_->IsPlaying(first)) << "a stopped voice stays ended";
    // Stopping the ended voice again leaves the third one playing, even if it took the first one's
    // place.
    device_->Stop(first);
    EXPECT_TRUE(device_->IsPlaying(third));
}

TEST_F(MixerTest, UnreadableClipsAndUnknownHandlesPlayNothing) {
    WriteFile(folder_ / "noise.wav", "not a sound");
    EXPECT_EQ(Clip("noise.wav"), 0u);
    // 2,097,152 bytes of noise: a big file has to be refused when it is loaded, not when it is
    // first played.
    WriteFile(folder_ / "long-noise.wav", std::string(2 << 20, 'x'));
    EXPECT_EQ(Clip("long-noise.wav"), 0u);
    EXPECT_EQ(Clip("missing.wav"), 0u);
    // 0 is what a failed load returns and 99 was never handed out. Both give -1, which IsPlaying
    // and Stop must accept as a voice that isn't there.
    EXPECT_EQ(device_->Play(0, 1, false), -1);
    EXPECT_EQ(device_->Play(99, 1, false), -1);
    EXPECT_FALSE(device_->IsPlaying(-1));
    device_->Stop(-1);
}

TEST(Mixer, NoSoundOutputGivesNoDevice) {
    const char* saved = SDL_getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from SDL_getenv need not survive the SDL_setenv below. The
    // environment belongs to the whole process, so the driver is put back for later tests, or set
    // to the dummy if there was none.
    std::string restore = saved ? saved : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-output", 1);
    std::string error;
    EXPECT_EQ(engine::OpenAudioDevice(&error), nullptr);
    EXPECT_NE(error, "");
    SDL_setenv("SDL_AUDIODRIVER", restore.empty() ? "dummy" : restore.c_str(), 1);
}

}  // namespace
