// The engine's frame on a busy scene: 2,000 nodes, 400 visible sprites, 100 labels and 200 running
// tweens, updated and turned into a draw list. The figure to hold: 0.3 ms a frame, 20 draw calls.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/text/font_library.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// 100 fighters of four parts give the 400 visible sprites.
constexpr int kFighters = 100;  // four sprites each
constexpr int kPartsPerFighter = 4;
constexpr int kCells = 100;         // a frame and a label each
constexpr int kHiddenNodes = 1200;  // a closed page's tree
// The first kFighters tweens move fighters and the rest fade labels, so this must not exceed
// kFighters + kCells, or MakeTweens would index past labels_.
constexpr int kTweens = 200;

// Hands out texture ids and keeps nothing: the figure is the engine's, not the driver's.
class NoGraphics final : public GraphicsDevice {
public:
    TextureId CreateTexture(int, int, const std::uint8_t*) override { return next_++; }
    void UpdateTexture(TextureId, int, int, int, int, const std::uint8_t*) override {}
    void DestroyTexture(TextureId) override {}
    void Draw(const DrawList&, Color) override {}
    void Present() override {}
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    Vec2 OutputSize() const override { return {kCanvasWidth / 2, kCanvasHeight / 2}; }

private:
    // Starts well above 1 and 2, the ids the scene gives its own sprites by hand, so a texture
    // made by the engine never shares an id with them.
    TextureId next_ = 100;
};

class NoPrefs final : public PrefsStore {
public:
    void Commit() override {}
    void Flush() override {}
    std::string LastError() const override { return {}; }
};

// Prefers the fonts staged beside the executable and falls back to the system's font folders. The
// executable is found through /proc, so this works on Linux only. Only the first font is looked
// for, so a staged folder is taken to hold the whole set.
FontFiles BenchFonts() {
    std::filesystem::path staged =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/Fonts";
    if (std::filesystem::exists(staged / "Mplus2-ExtraBold.otf")) return FontFiles::In(staged);
    return {"/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
            "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
            "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"};
}

Sprite AtlasSprite(TextureId texture, int x, int y, int size) {
    Sprite sprite;
    sprite.texture = texture;
    sprite.textureWidth = sprite.textureHeight = 2048;
    sprite.x = x;
    sprite.y = y;
    sprite.width = sprite.height = size;
    return sprite;
}

// Builds the whole scene in its constructor and owns all that the world points to. The world gets
// plain addresses of the clock, the prefs and the graphics, so those members stand before world_
// and are destroyed after it.
class BusyScene {
public:
    BusyScene() : clock_(DateTime::FromParts(2024, 5, 1, 12)) {
        WorldConfig config;
        config.clock = &clock_;
        config.prefs = &prefs_;
        config.graphics = &graphics_;
        world_ = std::make_unique<World>(config);
        world_->GetConsole().SetEcho(false);
        fonts_ = std::make_unique<FontLibrary>(BenchFonts(), &graphics_);
        world_->Single<TextSettings>().SetFonts(fonts_.get());
        // All four parts come from texture 1, 130 pixels apart and 120 wide, which leaves 10
        // between them. The page's frames use texture 2.
        for (int i = 0; i < 4; ++i) parts_[i] = AtlasSprite(1, i * 130, 0, 120);
        frame_ = AtlasSprite(2, 0, 0, 96);
        // Borders of 24 on each side of a 96 pixel frame leave a middle of 48 by 48 to stretch.
        frame_.slice = {24, 24, 24, 24};

        // Made directly by the world and not through NewNode, so the camera is not in the node
        // count.
        Node& camera = world_->CreateNode("Camera");
        camera.Add<Camera>();
        camera.SetPosition({10000, 3, -10});
        MakeFighters();
        MakePage();
        // Must follow the other node makers, since it fills the count up to 2,000. The tweens come
        // last because they need the fighters and labels collected on the way.
        MakeHiddenPage();
        MakeTweens();
    }

    World& world() { return *world_; }
    int NodeCount() const { return nodes_; }

private:
    Node& NewNode(std::string name, Node* parent) {
        ++nodes_;
        return world_->CreateNode(std::move(name), parent);
    }

    void MakeFighters() {
        Node& field = NewNode("Field", nullptr);
        for (int f = 0; f < kFighters; ++f) {
            Node& fighter = NewNode("Fighter", &field);
            // Ten columns 1.3 apart and ten rows 1.6 apart, around the camera's position. Fighter
            // 37 is in column 7 and row 3, at x 10003.1 and y -1.2. The division is between
            // integers on purpose, to give the row.
            fighter.SetPosition({10000 - 6 + (f % 10) * 1.3, -6 + (f / 10) * 1.6, 0});
            fighters_.push_back(&fighter);
            for (int p = 0; p < kPartsPerFighter; ++p) {
                Node& part = NewNode("Part", &fighter);
                part.SetLocalPosition({0, p * 0.3, 0});
                auto& sprite = part.Add<SpriteRenderer>();
                // Points into parts_, so that array must stay in place as long as the scene lives.
                sprite.sprite = &parts_[p];
                // The first part is ordered below the other three, which share one order.
                sprite.sortingOrder = p == 0 ? 0 : 1;
            }
        }
    }

    void MakePage() {
        Node& canvas = NewNode("Canvas", nullptr);
        canvas.Add<Canvas>();
        for (int c = 0; c < kCells; ++c) {
            Node& cell = NewNode("Cell", &canvas);
            RectTransform& rect = cell.MakeRect();
            rect.SetSizeDelta({100, 100});
            // Cells of 100 at steps of 110 leave gaps of 10, and the columns run from -495 to 495,
            // centred on 0. Cell 25 is in column 5 and row 2, at 55 and -680.
            rect.SetAnchoredPosition({-495 + (c % 10) * 110.0, -900 + (c / 10) * 110.0});
            Image& image = cell.Add<Image>();
            image.sprite = &frame_;
            image.type = ImageType::Sliced;
            Node& label = NewNode("Label", &cell);
            label.MakeRect().Stretch(6, 6, 6, 6);
            Text& text = label.Add<Text>();
            // Every label reads differently, from Lv.1 to Lv.100.
            text.text = "Lv." + std::to_string(c + 1);
            text.fontSize = 28;
            text.outlineWidth = 3;
            labels_.push_back(&text);
        }
    }

    // Adds 1,201 nodes under a closed root to the 702 of the field and the page. With the Holders
    // node that makes 1,904, so the loop at the end adds 96 holders.
    void MakeHiddenPage() {
        Node& page = NewNode("ClosedPage", nullptr);
        page.SetActive(false);
        Node* parent = &page;
        for (int i = 0; i < kHiddenNodes; ++i) {
            // Every tenth node hangs from the page and the others from the node before, which
            // makes 120 chains ten deep instead of one flat list.
            Node& node = NewNode("Hidden", i % 10 == 0 ? &page : parent);
            if (i % 3 == 0) node.Add<SpriteRenderer>().sprite = &parts_[0];
            parent = &node;
        }
        // Active nodes without graphics, as holders and anchors are, up to the count.
        Node& holders = NewNode("Holders", nullptr);
        while (nodes_ < 2000) NewNode("Holder", &holders);
    }

    void MakeTweens() {
        for (int i = 0; i < kTweens; ++i) {
            if (i < kFighters) {
                // The length grows by 0.01 s a fighter, from 0.4 to 1.39 s, so the fighters drift
                // out of step instead of all turning on the same frame.
                tween::LocalMoveY(*fighters_[i], fighters_[i]->LocalPosition().y + 0.1, 0.4 + i * 0.01)
                    .SetLoops(-1, LoopType::Yoyo);
            } else {
                Text& label = *labels_[i - kFighters];
                Ref<Text> target(label);
                // Tweens 100 to 199 fade labels 0 to 99, back and forth without end. A tween of a
                // bare number knows no object, so the label's id is given as its target.
                tween::Virtual(1, 0.6, 0.5, [target](double alpha) { target->color.a = float(alpha); })
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetTarget(label.Id());
            }
        }
    }

    ManualClock clock_;
    NoPrefs prefs_;
    NoGraphics graphics_;
    std::unique_ptr<World> world_;
    std::unique_ptr<FontLibrary> fonts_;
    Sprite parts_[4];
    Sprite frame_;
    std::vector<Node*> fighters_;
    std::vector<Text*> labels_;
    int nodes_ = 0;
};

void BM_BusySceneFrame(benchmark::State& state) {
    BusyScene scene;
    World& world = scene.world();
    // Shape the labels and fill the glyph atlas before timing.
    world.Frame(1.0 / 60);
    world.Draw();
    std::size_t drawCalls = 0, quads = 0;
    for (auto _ : state) {
        world.Frame(1.0 / 60);
        // The list belongs to the world, so it is held by reference and its figures are read
        // before the next frame.
        const DrawList& list = world.Draw();
        drawCalls = list.Batches().size();
        // A quad is two triangles, so six indices. Both figures are those of the last frame timed.
        quads = list.Indices().size() / 6;
        benchmark::DoNotOptimize(&list);
    }
    state.counters["draw_calls"] = double(drawCalls);
    state.counters["quads"] = double(quads);
    state.counters["nodes"] = scene.NodeCount();
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
