// The baked clips: every clip the game plays is there, in the packaged format, audible, unclipped,
// and free of clicks at its ends; the music loops without a seam.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kFullScale = 32767;

struct Clip {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
    double PeakDb() const {
        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return 20 * std::log10(peak / kFullScale);
    }
    double RmsDb() const {
        double sum = 0;
        for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
        return 10 * std::log10(sum / static_cast<double>(samples.size()) / (kFullScale * kFullScale));
    }
};

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// A RIFF file of PCM samples: its format chunk and its data chunk, whatever else lies between.
std::optional<Clip> ReadClip(const std::string& name) {
    std::ifstream in(std::filesystem::path(CONTENT_DIR) / "Audio" / (name + ".wav"), std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Clip clip;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) return std::nullopt;
        if (id == "fmt ") {
            if (Little(bytes, body, 2) != 1) return std::nullopt;  // PCM only
            clip.channels = static_cast<int>(Little(bytes, body + 2, 2));
            clip.sampleRate = static_cast<int>(Little(bytes, body + 4, 4));
            clip.bits = static_cast<int>(Little(bytes, body + 14, 2));
        } else if (id == "data") {
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                clip.samples.push_back(static_cast<std::int16_t>(Little(bytes, body + i, 2)));
            }
        }
        at = body + size + size % 2;
    }
    return clip;
}

const std::vector<std::string> kClips = {
    "bgm",
    "gold",
    "Upgrade",
    "ChallengeBoss",
    "Soft Fail",
    "shoot",
    "shoot2",
    "shoot_mystic",
    "explosion_snow",
    "EnemyAttack",
    "Hoe",
    "Drill",
    "Bomb",
    "Hint",
    "EnhanceAllBtn",
    "TREASURE_ITEM_GET",
    "Zibbet_Equip",
    "Zibbet_Misile_Merge",
    "获取奖励",
    "属性升级按钮",
    "代币不足",
    "老虎机",
    "reward_gold_show",
    "DL_Btn",
};

// Above this a sample is taken to have been clipped; below the floor a clip is taken as silent.
constexpr double kClippedDb = -0.5;
constexpr double kSilentPeakDb = -30;
constexpr double kSilentRmsDb = -50;
// An end sample this far from zero would click.
constexpr int kClickSample = 100;

TEST(AudioTest, EveryClipIsAudiblePackagedPcmWithoutClippingOrClicks) {
    for (const std::string& name : kClips) {
        SCOPED_TRACE(name);
        const std::optional<Clip> clip = ReadClip(name);
        ASSERT_TRUE(clip.has_value()) << "missing or not a WAV file";
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->sampleRate, kSampleRate);
        EXPECT_EQ(clip->bits, 16);
        ASSERT_FALSE(clip->samples.empty());
        EXPECT_LT(clip->PeakDb(), kClippedDb);
        EXPECT_GT(clip->PeakDb(), kSilentPeakDb);
        EXPECT_GT(clip->RmsDb(), kSilentRmsDb);
        if (name == "bgm") continue;
        EXPECT_LT(std::abs(clip->samples.front()), kClickSample);
        EXPECT_LT(std::abs(clip->samples.back()), kClickSample);
    }
}

// Shots, coins and blows come many a second: they must not pile up into a roar.
TEST(AudioTest, RapidClipsAreShortAndSoft) {
    constexpr double kLongestRapid = 0.15;
    constexpr double kLoudestRapidDb = -12;
    for (const std::string name : {"shoot", "shoot2", "gold", "EnemyAttack"}) {
        SCOPED_TRACE(name);
        const std::optional<Clip> clip = ReadClip(name);
        ASSERT_TRUE(clip.has_value());
        EXPECT_LE(clip->Seconds(), kLongestRapid);
        EXPECT_LE(clip->PeakDb(), kLoudestRapidDb);
    }
}

// Going from the last sample back to the first must be as smooth as the music itself: each sample
// across the seam is as well foretold by the two before it as nine in ten samples inside are.
TEST(AudioTest, MusicLoopsForLongEnoughWithoutASeam) {
    constexpr double kShortestLoop = 45;
    const std::optional<Clip> music = ReadClip("bgm");
    ASSERT_TRUE(music.has_value());
    EXPECT_GE(music->Seconds(), kShortestLoop);
    const std::vector<std::int16_t>& s = music->samples;
    const std::size_t n = s.size();
    const auto surprise =
        [&](std::size_t i) {  // how far sample i strays from the line through the two before it
            return std::abs(s[i % n] - 2 * s[(i + n - 1) % n] + s[(i + n - 2) % n]);
        };
    std::vector<int> inside;
    inside.reserve(n);
    for (std::size_t i = 2; i < n; ++i) inside.push_back(surprise(i));
    const auto typical = inside.begin() + static_cast<std::ptrdiff_t>(inside.size() * 9 / 10);
    std::nth_element(inside.begin(), typical, inside.end());
    EXPECT_LE(surprise(n), *typical);
    EXPECT_LE(surprise(n + 1), *typical);
}

}  // namespace
