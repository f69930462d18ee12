/*
 * Tests engine::Assets on small content folders that each test writes to disk, so the files behind
 * an expectation are in the test itself. Text and byte reads come first, then the typed cache
 * behind Get, then atlases, where a JSON file of sprite rectangles and a PNG of the same name make
 * one page. Pages reach the graphics side through a RecordingDevice, which keeps the pixels for
 * comparison. Bad content shows up as error lines in the shared console, so the test that reads
 * them clears it before and after.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/recording_device.h"
#include "engine/core/console.h"
#include "engine/render/sprite.h"
#include "tools/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A width x height PNG whose pixel (x, y) is (x * 16, y * 16, 200, 255 - x).
void WriteTestPng(const fs::path& file, int width, int height) {
    // IMG_SavePNG makes no folders, so the parent must be there first.
    fs::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        // A surface row may be padded, so the row start is found by pitch and not by width * 4.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            // Red and green wrap past 255, so a pixel names its place only within 16 columns and
            // 16 rows: x = 15 gives 240, x = 16 would give 0 again.
            std::uint8_t pixel[4] = {std::uint8_t(x * 16), std::uint8_t(y * 16), 200, std::uint8_t(255 - x)};
            // RGBA32 means the bytes lie in memory as red, green, blue, alpha on every byte order,
            // so the four can be copied as they are.
            std::memcpy(row + x * 4, pixel, 4);
        }
    }
    // ASSERT_EQ returns from the function it stands in, which is why this helper must return void.
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

// Both texts must be in the same error line; lines of other levels don't count. An empty text is
// found in every line, so passing one leaves only the other to be matched.
bool ConsoleMentions(std::string_view a, std::string_view b) {
    for (const auto& line : engine::GetConsole().Lines()) {
        if (line.level == engine::LogLevel::Error && line.text.find(a) != std::string::npos &&
            line.text.find(b) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(Assets, ReadsAndListsInsideTheContentFolderOnly) {
    TempFolder folder;
    WriteFile(folder / "content/Info/LocalizeData.json", "[]");
    WriteFile(folder / "content/Info/Alpha.json", "{}");
    WriteFile(folder / "content/Info/notes.txt", "text");
    WriteFile(folder / "content/Info/deeper/Hidden.json", "{}");
    WriteFile(folder / "outside.txt", "secret");
    engine::Assets assets(folder / "content");

    // Alpha comes first although it was written second, so the list is sorted. Hidden.json is
    // missing because subfolders are not entered.
    EXPECT_EQ(assets.List("Info", ".json"),
              (std::vector<std::string>{"Info/Alpha.json", "Info/LocalizeData.json"}));
    // A slash after the folder and a missing dot before the extension make no difference.
    EXPECT_EQ(assets.List("Info/", "json"), assets.List("Info", ".json"));
    // The three files directly in Info; the folder "deeper" is not counted as an entry.
    EXPECT_EQ(assets.List("Info").size(), 3u);
    EXPECT_TRUE(assets.List("Nothing").empty());
    EXPECT_EQ(assets.ReadText("Info/notes.txt"), "text");
    EXPECT_EQ(assets.ReadBytes("Info/LocalizeData.json"), (std::vector<std::uint8_t>{'[', ']'}));
    EXPECT_TRUE(assets.Exists("Info/deeper/Hidden.json"));
    EXPECT_FALSE(assets.Exists("Info/Missing.json"));
    EXPECT_EQ(assets.ReadText("Info/Missing.json"), std::nullopt);
    EXPECT_EQ(assets.ReadText("Info"), std::nullopt) << "a folder is not a file";
    // The ways out are a leading "..", more ".." than folders entered, and an absolute path.
    // outside.txt does exist beside the content folder, so its nullopt means refused, not missing.
    for (const char* escape : {"../outside.txt", "Info/../../outside.txt", "/etc/passwd"}) {
        EXPECT_EQ(assets.ReadText(escape), std::nullopt) << escape;
        EXPECT_FALSE(assets.Exists(escape)) << escape;
    }
    EXPECT_TRUE(assets.List("..").empty());
}

struct Counted {
    static inline int loads = 0;
    std::string text;
    static std::unique_ptr<Counted> Load(engine::Assets& assets, std::string_view path) {
        // Counted before the read, so that a failed load is counted as well.
        ++loads;
        auto text = assets.ReadText(path);
        return text ? std::make_unique<Counted>(Counted{*text}) : nullptr;
    }
};

TEST(Assets, GetLoadsEachPathOnceAndRemembersFailures) {
    TempFolder folder;
    WriteFile(folder / "a.txt", "A");
    engine::Assets assets(folder.Path());
    // The counter is static and outlives a test, so it starts from zero here.
    Counted::loads = 0;
    const Counted* first = assets.Get<Counted>("a.txt");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "A");
    EXPECT_EQ(assets.Get<Counted>("a.txt"), first);
    EXPECT_EQ(assets.Get<Counted>("missing.txt"), nullptr);
    EXPECT_EQ(assets.Get<Counted>("missing.txt"), nullptr);
    // Four requests, two loads: one for a.txt and one for missing.txt, whose null result is
    // remembered too.
    EXPECT_EQ(Counted::loads, 2);
}

void WriteAtlas(const fs::path& root, const std::string& page, const std::string& json, int width,
                int height) {
    WriteFile(root / "Atlases" / (page + ".json"), json);
    WriteTestPng(root / "Atlases" / (page + ".png"), width, height);
}

TEST(Assets, AtlasSpritesHaveTheirPlaceSizePivotAndSlice) {
    TempFolder folder;
    WriteAtlas(
        folder.Path(), "Ui",
        R"({"sprites": {"Frame": {"x": 2, "y": 1, "w": 6, "h": 5, "pivot": [0, 1], "slice": [1, 2, 3, 1]},
                               "Add": {"x": 10, "y": 0, "w": 4, "h": 4}}})",
        16, 8);
    engine::Assets assets(folder.Path());
    const engine::Sprite* frame = assets.FindSprite("Frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->atlas, "Ui");
    EXPECT_EQ(frame->texture, 0u) << "no device, no texture";
    // The rectangle is in page pixels as the JSON gives it; the page's own 16 x 8 is kept beside
    // it.
    EXPECT_EQ((std::array{frame->x, frame->y, frame->width, frame->height}), (std::array{2, 1, 6, 5}));
    EXPECT_EQ((std::array{frame->textureWidth, frame->textureHeight}), (std::array{16, 8}));
    EXPECT_EQ(frame->pivot, engine::Vec2(0, 1));
    EXPECT_EQ(frame->slice, (std::array<double, 4>{1, 2, 3, 1}));
    const engine::Sprite* add = assets.FindSprite("Add");
    ASSERT_TRUE(add);
    // With no pivot in the JSON the sprite gets its centre, and with no slice it has none.
    EXPECT_EQ(add->pivot, engine::Vec2(0.5, 0.5));
    EXPECT_FALSE(add->HasSlice());
    EXPECT_EQ(assets.FindSprite("Missing"), nullptr);
    // Sorted by name, not in the order of the JSON, where Frame comes first.
    EXPECT_EQ(assets.AtlasSprites("Ui"), (std::vector<std::string>{"Add", "Frame"}));
    EXPECT_TRUE(assets.AtlasSprites("Nope").empty());
}

TEST(Assets, AtlasPagesBecomeTexturesOfTheDevice) {
    TempFolder folder;
    WriteAtlas(folder.Path(), "Battle", R"({"sprites": {"Coin": {"x": 0, "y": 0, "w": 3, "h": 2}}})", 5, 3);
    RecordingDevice device;
    {
        // The assets live in an inner scope so that they end before the device they point to, and
        // the textures left after them can be counted.
        engine::Assets assets(folder.Path(), &device);
        const engine::Sprite* coin = assets.FindSprite("Coin");
        ASSERT_TRUE(coin);
        ASSERT_EQ(device.textures.count(coin->texture), 1u);
        const auto& texture = device.textures[coin->texture];
        EXPECT_EQ(texture.width, 5);
        EXPECT_EQ(texture.height, 3);
        // The last pixel of the 5 x 3 page starts at byte (2 * 5 + 4) * 4 = 56 of 60. WriteTestPng
        // made it 4 * 16 = 64, 2 * 16 = 32, 200 and 255 - 4 = 251, so a wrong row length or
        // channel order would show.
        std::size_t x = 4, y = 2, at = (y * 5 + x) * 4;
        EXPECT_EQ((std::vector<int>(texture.rgba.begin() + at, texture.rgba.begin() + at + 4)),
                  (std::vector<int>{64, 32, 200, 251}));
    }
    EXPECT_TRUE(device.textures.empty()) << "the pages go with the assets";
}

TEST(Assets, BadAtlasesAreErrorsThatNameTheFileAndSprite) {
    TempFolder folder;
    // Outside begins at 3 and is 4 wide, so it would end at 7 on a page of 4 pixels.
    WriteAtlas(folder.Path(), "A", R"({"sprites": {"Good": {"x": 0, "y": 0, "w": 2, "h": 2},
                                                   "Outside": {"x": 3, "y": 3, "w": 4, "h": 4},
                                                   "Twice": {"x": 0, "y": 0, "w": 1, "h": 1}}})",
               4, 4);
    // Twice is already in page A, and Bent's pivot has one number where two are needed.
    WriteAtlas(folder.Path(), "B", R"({"sprites": {"Twice": {"x": 0, "y": 0, "w": 1, "h": 1},
                                                   "Bent": {"x": 0, "y": 0, "w": 1, "h": 1, "pivot": [1]}}})",
               4, 4);
    WriteAtlas(folder.Path(), "Broken", R"({"sprites": {"Half": )", 4, 4);
    WriteFile(folder / "Atlases/NoImage.json", R"({"sprites": {}})");
    // The console is shared by the whole process, so errors left by earlier tests must go before
    // these are looked for.
    engine::GetConsole().Clear();
    engine::Assets assets(folder.Path());

    EXPECT_TRUE(assets.FindSprite("Good"));
    EXPECT_EQ(assets.FindSprite("Outside"), nullptr);
    // The first page to name a sprite keeps it; the second is reported under its own file, B.json.
    EXPECT_EQ(assets.FindSprite("Twice")->atlas, "A");
    EXPECT_EQ(assets.FindSprite("Bent"), nullptr);
    EXPECT_TRUE(ConsoleMentions("Atlases/A.json", "Outside"));
    EXPECT_TRUE(ConsoleMentions("Atlases/B.json", "Twice"));
    EXPECT_TRUE(ConsoleMentions("Atlases/B.json", "Bent"));
    EXPECT_TRUE(ConsoleMentions("Atlases/Broken.json", ""));
    // The JSON was found without its picture, so the error names the PNG.
    EXPECT_TRUE(ConsoleMentions("Atlases/NoImage.png", "missing"));
    engine::GetConsole().Clear();
}

TEST(Assets, TheContentFolderIsBesideTheExecutable) {
    ASSERT_TRUE(fs::is_directory(CONTENT_DIR));
    EXPECT_EQ(engine::Assets::BesideExecutable(), fs::path(CONTENT_DIR));
}

}  // namespace
