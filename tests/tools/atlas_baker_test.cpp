/*
 * Runs the baker program on SVG drawings through the shell and judges it by its exit status and by
 * the atlas it leaves on disk. The fixture bakes two drawings into a temporary folder, opens the
 * result through engine::Assets with a recording device, and keeps the uploaded page so that the
 * sprite table can be checked against the pixels. The remaining tests feed it drawings it must
 * refuse, and enough large ones to need a second page. Art has to be on disk before the baker
 * runs, and the assets are opened only after it.
 */
#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/assets/recording_device.h"
#include "engine/render/sprite.h"
#include "tools/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

const fs::path kFixture = fs::path(SOURCE_DIR) / "tests/tools/atlas_fixture";

// The program is expected beside the content folder. Paths are put in single quotes, so they may
// hold spaces but not a single quote. Error output is dropped to keep expected refusals out of the
// test log. The result is the raw status from std::system, so compare it with 0 only and don't
// read it as an exit code.
int RunBaker(const fs::path& out, const std::vector<fs::path>& svgs, const std::string& name = "Fixture") {
    std::string command =
        fmt::format("'{}' --name {} --out '{}'",
                    (fs::path(CONTENT_DIR).parent_path() / "atlas_baker").string(), name, out.string());
    for (const auto& svg : svgs) command += fmt::format(" '{}'", svg.string());
    return std::system((command + " 2>/dev/null").c_str());
}

// Equality and printing are there for EXPECT_EQ, which then shows both colours when they differ.
struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgba& c) {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

class BakedFixture : public testing::Test {
protected:
    void SetUp() override {
        // The output goes into "Atlases" because the assets are rooted one level above and look
        // for atlases there. A failed assertion here keeps the test body from running with null
        // sprites.
        ASSERT_EQ(RunBaker(folder_ / "Atlases", {kFixture / "Frame.svg", kFixture / "Coin.svg"}), 0);
        assets_ = std::make_unique<engine::Assets>(folder_.Path(), &device_);
        frame_ = assets_->FindSprite("Frame");
        coin_ = assets_->FindSprite("Coin");
        ASSERT_TRUE(frame_ && coin_);
        page_ = &device_.textures.at(frame_->texture);
    }
    // Pixels are four bytes each, row after row: on a page 64 wide, (3, 2) starts at byte (2 * 64
    // + 3) * 4 = 524. Coordinates are not checked, so they must lie on the page.
    Rgba At(int x, int y) const {
        const std::uint8_t* p = page_->rgba.data() + (std::size_t(y) * page_->width + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // The order matters: members are destroyed from the last to the first, so the assets go before
    // the device and folder they use. `page_` points into the device's textures and the sprites
    // into the assets.
    TempFolder folder_;
    RecordingDevice device_;
    std::unique_ptr<engine::Assets> assets_;
    const engine::Sprite* frame_ = nullptr;
    const engine::Sprite* coin_ = nullptr;
    const RecordingDevice::Texture* page_ = nullptr;
};

TEST_F(BakedFixture, TheTableGivesSizesPivotsAndSlices) {
    EXPECT_EQ(frame_->texture, coin_->texture) << "one page";
    EXPECT_EQ((std::array{frame_->width, frame_->height, coin_->width, coin_->height}),
              (std::array{24, 16, 10, 10}));
    // Four different numbers, so that a mixed-up order of the sides would fail.
    EXPECT_EQ(frame_->slice, (std::array<double, 4>{4, 3, 5, 2}));
    EXPECT_EQ(frame_->pivot, engine::Vec2(0.5, 0.5));
    EXPECT_EQ(coin_->pivot, engine::Vec2(0.5, 0));
    EXPECT_FALSE(coin_->HasSlice());
    // The names come back sorted, although Frame was given to the baker first.
    EXPECT_EQ(assets_->AtlasSprites("Fixture"), (std::vector<std::string>{"Coin", "Frame"}));

    // n & (n - 1) clears the lowest set bit, which leaves zero only for a power of two: 64 & 63 is
    // 0, but 96 & 95 is 64.
    auto powerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    EXPECT_TRUE(powerOfTwo(page_->width) && powerOfTwo(page_->height));
    // Padded rectangles stay apart and inside the page.
    auto padded = [](const engine::Sprite* s) {
        // Left, top, right and bottom, grown by the two-pixel border. A frame at x = 2 spans 0 to
        // 28, so a neighbour on its right can start no earlier than x = 30.
        return std::array{s->x - 2, s->y - 2, s->x + s->width + 2, s->y + s->height + 2};
    };
    auto f = padded(frame_), c = padded(coin_);
    // Two rectangles are apart if one ends before the other begins along either axis; touching is
    // allowed.
    EXPECT_TRUE(f[2] <= c[0] || c[2] <= f[0] || f[3] <= c[1] || c[3] <= f[1]);
    for (auto r : {f, c})
        EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[2] <= page_->width && r[3] <= page_->height);

    auto table = json::parse(*assets_->ReadText("Atlases/Fixture.json")).as_object();
    EXPECT_EQ(table.at("sprites").as_object().size(), 2u);
    EXPECT_FALSE(table.at("sprites").at("Coin").as_object().contains("slice"));
}

TEST_F(BakedFixture, PixelsArePlacedWithTheirEdgesExtruded) {
    const Rgba blue{0, 0, 255, 255}, green{0, 255, 0, 255}, red{255, 0, 0, 255};
    int fx = frame_->x, fy = frame_->y, cx = coin_->x, cy = coin_->y;
    EXPECT_EQ(At(fx, fy), blue);
    // The frame is 24 wide, blue in columns 0 to 11 and green in 12 to 23, so these points sit on
    // both sides of the change and in the far corners.
    EXPECT_EQ(At(fx + 11, fy + 15), blue);
    EXPECT_EQ(At(fx + 12, fy), green);
    EXPECT_EQ(At(fx + 23, fy + 15), green);
    EXPECT_EQ(At(cx + 5, cy + 5), red);
    // Two pixels of border repeat the edge, corners included.
    EXPECT_EQ(At(fx - 1, fy + 8), blue);
    EXPECT_EQ(At(fx - 2, fy - 2), blue);
    // The last pixel is (23, 15), so (25, 17) is the outermost corner of the border. The coin's
    // last is (9, 9), hence 11 below.
    EXPECT_EQ(At(fx + 25, fy + 17), green);
    EXPECT_EQ(At(cx + 4, cy - 2), red);
    EXPECT_EQ(At(cx + 11, cy + 11), red);
}

TEST(AtlasBaker, BadArtFailsTheBake) {
    TempFolder folder;
    // Valid by itself, but it shares the sprite name Coin with the fixture's drawing, and the two
    // are baked together.
    WriteFile(folder / "Wide/Coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="5" height="5"/>)");
    WriteFile(folder / "Mm.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="5"/>)");
    WriteFile(folder / "Slice.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5" data-slice="6 0 6 0"/>)");
    // The remaining faults: a pivot with one number instead of two, a width of 4095 that the
    // border takes to 4099, past the 4096 page, and a tag that never closes.
    WriteFile(folder / "Pivot.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5" data-pivot="1"/>)");
    WriteFile(folder / "Huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4095" height="5"/>)");
    WriteFile(folder / "Broken.svg", R"(<svg width="10")");
    const std::vector<std::vector<fs::path>> bad{
        {kFixture / "Coin.svg", folder / "Wide/Coin.svg"},
        {folder / "Mm.svg"},
        {folder / "Slice.svg"},
        {folder / "Pivot.svg"},
        {folder / "Huge.svg"},
        {folder / "Broken.svg"},
    };
    for (const auto& svgs : bad) {
        EXPECT_NE(RunBaker(folder / "out", svgs), 0) << svgs.back();
        // A refused bake must not leave a table behind. The cases share one output folder, and the
        // last path in each is the faulty drawing, so it names the case.
        EXPECT_FALSE(fs::exists(folder / "out/Fixture.json")) << svgs.back();
    }
}

TEST(AtlasBaker, TooMuchForOnePageSpillsOntoMore) {
    TempFolder folder;
    std::vector<fs::path> svgs;
    // With its border each drawing takes 2004 pixels, so two fit along a 4096 side and four on a
    // page; the fifth needs a second page, Maps_1.
    for (int i = 0; i < 5; ++i) {
        svgs.push_back(folder / fmt::format("Big{}.svg", i));
        WriteFile(svgs.back(), R"(<svg xmlns="http://www.w3.org/2000/svg" width="2000" height="2000"/>)");
    }
    ASSERT_EQ(RunBaker(folder / "Atlases", svgs, "Maps"), 0);
    engine::Assets assets(folder.Path());
    EXPECT_EQ(assets.AtlasSprites("Maps").size(), 5u);
    EXPECT_TRUE(assets.Exists("Atlases/Maps_1.png"));
    EXPECT_FALSE(assets.Exists("Atlases/Maps_2.png")) << "four to a 4096 page at most";

    svgs.resize(1);
    ASSERT_EQ(RunBaker(folder / "Atlases", svgs, "Maps"), 0);
    // Looked up on disk, because `assets` was opened on the earlier bake.
    EXPECT_FALSE(fs::exists(folder / "Atlases/Maps_1.png")) << "a page the atlas no longer needs goes";
}

}  // namespace
