/*
 * Tests background music, effects and the settings page by looking at the voices a fake audio
 * device was asked to play. MusicUtil drives the device through the world, and the tests read
 * volume, loop and playing state from the recorded voices. Settings are kept as text in the prefs,
 * so a restart shows what was really stored. The fake has to be handed over before the world
 * starts and has to outlive it.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio.h"
#include "engine/audio/wav_writer.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "framework/data/LoadDataMgr.h"
#include "framework/framework_fixture.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/sound/MusicUtil.h"
#include "framework/sound/PausePanel.h"
#include "framework/view/ViewMgr.h"

namespace frameworktest {
namespace {

using Lumo::MusicUtil;

// Voices that play until stopped or told to finish; a voice's volume is what is heard.
class FakeAudio final : public engine::AudioDevice {
public:
    // Play fills only the volume and the loop flag, so a new voice starts out playing. Stopped
    // voices stay in the list: its size counts the plays so far, while Playing() counts those
    // still running.
    struct Voice {
        float volume;
        bool loop;
        bool playing = true;
    };
    // Clips all get the same number, so the tests tell voices apart by order, not by clip.
    std::uint32_t LoadClip(const std::string&) override { return 1; }
    // The returned id is the index of the new voice. It stays valid because voices are never
    // erased.
    engine::VoiceId Play(std::uint32_t, float volume, bool loop) override {
        voices.push_back({volume, loop});
        return static_cast<engine::VoiceId>(voices.size() - 1);
    }
    void Stop(engine::VoiceId voice) override { voices[voice].playing = false; }
    void SetVolume(engine::VoiceId voice, float volume) override { voices[voice].volume = volume; }
    bool IsPlaying(engine::VoiceId voice) const override { return voices[voice].playing; }
    // Ends the voices that do not loop, as if their clips had run out; looping ones go on.
    void FinishOneShots() {
        for (Voice& voice : voices) voice.playing = voice.playing && voice.loop;
    }
    int Playing() const {
        int count = 0;
        for (const Voice& voice : voices) count += voice.playing;
        return count;
    }
    std::vector<Voice> voices;
};

class MusicUtilTest : public FrameworkTest {
protected:
    // Compared with the stored text character by character, so member order and the form 1.0 count
    // too.
    static constexpr const char* kDefaults =
        R"({"BGValue":1.0,"EffectValue":1.0,"IsBgMusic":true,"IsEffectMusic":true,"IsShake":true})";

    void SetUp() override {
        // The clips are written before the world starts. Names used in the tests but missing here,
        // such as "none", stand for clips that do not exist.
        for (const char* clip : {"bgm", "gold", "Upgrade"})
            Write(std::string("Audio/") + clip + ".wav", WavBytes(0.1));
        audio_ = &audio;
        world();
    }
    // The world goes first: its sources still hold voices of the device.
    ~MusicUtilTest() override { world_.reset(); }
    std::string Stored() { return world().GetPrefs().GetString(MusicUtil::MusicKey); }

    // Members of this class are destroyed before those of the base fixture, which is why the
    // destructor above resets the world by hand.
    FakeAudio audio;
};

TEST_F(MusicUtilTest, TheFirstRunStoresTheDefaultsAndASwitchOutlivesARestart) {
    MusicUtil* music = MusicUtil::Instance();
    EXPECT_EQ(Stored(), kDefaults);
    EXPECT_EQ(music->GetNode().Name(), "Music");
    // Ten sources stand ready at the start; the test of growing sources needs an eleventh play to
    // go past them.
    EXPECT_EQ(music->EffectSourceCount(), 10u);
    EXPECT_TRUE(music->HasClip("gold"));

    music->SetEffectMusicSwitch(false);
    music->SetBgMusicValue(0.35f, true);
    Restart();
    // The instance is asked for again after the restart instead of using the earlier pointer, so
    // the values seen are those read back from the prefs.
    const auto& info = MusicUtil::Instance()->MusicInfo;
    EXPECT_FALSE(info.IsEffectMusic);
    EXPECT_TRUE(info.IsBgMusic);
    EXPECT_FLOAT_EQ(info.BGValue, 0.35f);
}

TEST_F(MusicUtilTest, UnreadableSettingsFallBackToTheDefaults) {
    // Three ways to fail: text that is no JSON, a member of the wrong kind, and valid JSON that is
    // an array instead of an object.
    for (const char* stored : {"{not json", R"({"BGValue":"loud"})", "[]"}) {
        SCOPED_TRACE(stored);
        world().GetPrefs().SetString(MusicUtil::MusicKey, stored);
        // The bad text is stored first, because the settings are read again only after a restart.
        // The defaults then replace it in the prefs.
        Restart();
        const auto& info = MusicUtil::Instance()->MusicInfo;
        EXPECT_TRUE(info.IsBgMusic && info.IsEffectMusic && info.IsShake);
        EXPECT_FLOAT_EQ(info.BGValue, 1);
        EXPECT_EQ(Stored(), kDefaults);
    }
}

TEST_F(MusicUtilTest, WithEffectsOffAPlayChangesNothing) {
    MusicUtil* music = MusicUtil::Instance();
    // The second argument is the cover flag. This voice starts while effects are on, so there is
    // something that the covering play below could stop.
    music->PlayEffectMusic("Upgrade", false, true);
    music->SetEffectMusicSwitch(false);
    music->PlayEffectMusic("gold", true, false);
    // Still one voice: the play of "gold" reached neither the device nor the voice already
    // running.
    EXPECT_EQ(audio.voices.size(), 1u);
    EXPECT_TRUE(audio.voices[0].playing) << "the cover stop does not happen either";
    EXPECT_EQ(audio.voices[0].volume, 0) << "but switched-off effects are muted";
    music->PlayEffectMusic("nothing", false, false);
    EXPECT_EQ(audio.voices.size(), 1u);
}

TEST_F(MusicUtilTest, EffectSourcesGrowWhenAllAreBusyAndFinishedOnesAreTakenAgain) {
    MusicUtil* music = MusicUtil::Instance();
    // Ten plays take the sources that stand ready, and the eleventh finds them all busy and adds
    // one.
    for (int i = 0; i < 11; ++i) music->PlayEffectMusic("gold", false, false);
    EXPECT_EQ(music->EffectSourceCount(), 11u);
    EXPECT_EQ(audio.Playing(), 11);

    // The voices end and a frame passes before the next play, which then finds a free source, so
    // the count stays at 11.
    audio.FinishOneShots();
    Frames(1);
    music->PlayEffectMusic("Upgrade", false, false);
    EXPECT_EQ(music->EffectSourceCount(), 11u) << "a finished source is taken again";

    // The "Upgrade" started just before is stopped, leaving only the new one.
    music->PlayEffectMusic("Upgrade", true, false);
    EXPECT_EQ(audio.Playing(), 1) << "a covering effect stops the others";
    music->PlayEffectMusic("gold", false, false);
    // Stops by clip name: of the two voices now playing, "gold" ends and the covering "Upgrade"
    // goes on.
    music->StopTargetEffectMusic("gold");
    EXPECT_EQ(audio.Playing(), 1);
}

TEST_F(MusicUtilTest, SwitchedOffBackgroundMusicPlaysMutedAndResumesWhereItIs) {
    MusicUtil* music = MusicUtil::Instance();
    // Switching off mutes the music but does not prevent it from starting: the looping voice is
    // made with volume 0, and switching on only raises its volume.
    music->SetBgMusicSwitch(false);
    music->PlayBGMusic("bgm");
    ASSERT_EQ(audio.voices.size(), 1u);
    EXPECT_TRUE(audio.voices[0].playing);
    EXPECT_TRUE(audio.voices[0].loop);
    EXPECT_EQ(audio.voices[0].volume, 0);
    music->SetBgMusicSwitch(true);
    EXPECT_EQ(audio.voices.size(), 1u) << "the same voice goes on";
    EXPECT_EQ(audio.voices[0].volume, 1);
    // Asking for a missing clip leaves the current music running.
    music->PlayBGMusic("none");
    EXPECT_TRUE(audio.voices[0].playing);
}

TEST_F(MusicUtilTest, TheSettingsPageShowsTheSwitchesAndOneTapTurnsEffectsOn) {
    Write("Info/LocalizeData.json",
          R"({"LevelDataInfo": [{"Info": ["Title", "标题", "Title", "標題", "제목", "タイトル"]}]})");
    // The nodes bear the names of the page members used below, and the members listed as optional
    // have no node here.
    Write("Prefabs/Settings.xml", R"(
<Lumo::PausePanel name="Settings" stretch="" optional="_bgMusicBtn;_shakeBtn;_bgMusicCheck;_shakeCheck;_bgMusicOff;_shakeOff">
  <Button name="_effectMusicBtn" add="Image" size="200 120">
    <Node name="_effectMusicCheck"/>
    <Node name="_effectMusicOff"/>
  </Button>
  <Dropdown name="LanguageBtn" add="Image" size="400 110">
    <Text name="captionText"/>
    <Node name="list" active="false">
      <Toggle name="item" add="Image" size="400 100" active="false"><Text name="Label"/></Toggle>
    </Node>
  </Dropdown>
</Lumo::PausePanel>)");
    // The files are written before the data and the prefabs are read, and both are read before the
    // page is shown.
    Lumo::LoadDataMgr::LoadData();
    Lumo::LanguageMgr::SetLocalizeDatas();
    Lumo::PoolMgr::ReadPoolPre();
    PageManager();
    MusicUtil* music = MusicUtil::Instance();
    // Switched off before the page opens, so the page has to take its first state from the
    // settings.
    music->SetEffectMusicSwitch(false);

    auto* page = Lumo::ViewMgr::ShowViewPage<Lumo::PausePanel>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->_effectMusicCheck->ActiveSelf());
    EXPECT_TRUE(page->_effectMusicOff->ActiveSelf());
    page->_effectMusicBtn->Click();
    EXPECT_TRUE(music->MusicInfo.IsEffectMusic);
    EXPECT_TRUE(page->_effectMusicCheck->ActiveSelf());
    EXPECT_FALSE(page->_effectMusicOff->ActiveSelf());
    // Effects were the only setting changed, so one tap brings back the complete default text.
    EXPECT_EQ(Stored(), kDefaults);
    music->PlayEffectMusic("gold", false, false);
    EXPECT_EQ(audio.voices.back().volume, 1);

    // The choices are fixed language names, not the titles written in the data above.
    EXPECT_EQ(page->LanguageBtn->options,
              (std::vector<std::string>{"中文", "English", "繁体", "한국의", "しろうと"}));
    // The index of the choice is passed on as the language: entry 3, the Korean one, makes the
    // host's language 3.
    page->LanguageBtn->SetValue(3);
    EXPECT_EQ(host_.language, 3);
}

}  // namespace
}  // namespace frameworktest
