/*
 * Builds reward bursts out of template pieces and tweens, each piece with its own sequence. Pieces
 * of one burst share an Arrivals record, through which their completion callbacks decide when the
 * caller's `done` runs. Callbacks hold Refs and check them, since a page may close while pieces
 * are still in flight.
 */
#include "services/dormant/tools/RewardEffects.h"

#include <cmath>
#include <memory>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/template/template_library.h"
#include "engine/tween/tween.h"
#include "services/dormant/sound/MusicUtil.h"
#include "services/ui/WaitToDoSomething.h"

namespace Ruvo::UI {

namespace {

constexpr const char* kMaskTemplate = "Prefabs/Dormant/RewardMask.xml";
constexpr const char* kPieceTemplate = "Prefabs/Dormant/RewardPiece.xml";
// Callers give alpha from 0 to 255, while the image takes 0 to 1.
constexpr double kAlphaScale = 255;
// The ribbon burst's timings, in seconds.
constexpr double kRibbonOut = 0.5, kRibbonOutStep = 0.01, kRibbonPause = 0.2, kRibbonIn = 0.5,
                 kRibbonInStep = 0.02;
constexpr double kRibbonDrift = 1.5, kRibbonFade = 0.5, kRibbonShrinkAfter = 0.7;
constexpr float kRibbonScaleMin = 0.3f, kRibbonScaleMax = 0.8f, kRibbonShrinkMin = 0.3f,
                kRibbonShrinkMax = 0.7f;

// A burst coordinate: up to `reach` either way, whole canvas pixels away from the middle.
double BurstCoordinate(double reach) {
    const double distance = std::ceil(engine::RandomValue() * reach);
    // A second draw picks the side: with a reach of 540, a first draw of 0.25 gives 135; then 0.3
    // gives ceil(0.6) = 1 and so -135, while 0.8 gives 2 and so 135.
    return std::ceil(2 * engine::RandomValue()) == 1 ? -distance : distance;
}

engine::Node* Make(const char* path, engine::Node& parent) {
    engine::Node* made = engine::CurrentWorld().Single<engine::TemplateLibrary>().Instantiate(path, &parent);
    if (!made) engine::LogError(std::string("The reward burst cannot make ") + path);
    return made;
}

// Read once as the burst starts, so pieces head for where the target was then, even if it moves.
// The origin returned for a null target goes unused, as those branches never fly to it.
engine::Vec3 Destination(engine::Node* target) {
    return target ? target->Position() : engine::Vec3(0, 0, 0);
}

// Counts arrivals for one burst; shared by its pieces' callbacks.
struct Arrivals {
    int count = 0;
    std::function<void()> done;
    // Stays empty for ribbons, which have no blocker.
    engine::Ref<engine::Node> blocker;
};

}  // namespace

void RewardEffects::ChangeFade(engine::Image& image, float from, float to, double duration) {
    const engine::Ref<engine::Image> target = image;
    // Sets the starting alpha at once, so the image does not keep its old one until the tween's
    // first step.
    image.SetAlpha(from / float(kAlphaScale));
    engine::tween::Virtual(from, to, duration, [target](double alpha) {
        if (engine::Image* live = target.Get()) live->SetAlpha(float(alpha / kAlphaScale));
    }).SetTarget(image.GetNode().Id());
}

void RewardEffects::Coins(engine::Node& parent, const engine::Sprite* sprite, std::function<void()> done,
                          engine::Node* target, bool withSound) {
    if (withSound) MusicUtil::Instance()->PlayEffectMusic(kCoinSound, false);
    const engine::Vec3 destination = Destination(target);
    engine::Node* blocker = Make(kMaskTemplate, parent);
    if (!blocker) return;
    blocker->SetLocalPosition({0, 0, 0});
    // Each coin's callback holds a share, which keeps the count and `done` alive after this
    // function has returned.
    auto arrivals = std::make_shared<Arrivals>(Arrivals{0, std::move(done), blocker});
    auto land = [arrivals](engine::Ref<engine::Node> coin) {
        if (engine::Node* live = coin.Get()) live->Destroy();
        // Counts a coin even if its node is already gone, and compares for equality, so only the
        // fiftieth arrival goes on.
        if (++arrivals->count != kCoinCount) return;
        // Runs before the mask is destroyed, so taps stay blocked while the caller reacts.
        if (arrivals->done) arrivals->done();
        if (engine::Node* mask = arrivals->blocker.Get()) mask->Destroy();
    };
    const engine::Vec2 screen{engine::kCanvasWidth, engine::kCanvasHeight};
    for (int i = 0; i < kCoinCount; ++i) {
        engine::Node* coin = Make(kPieceTemplate, *blocker);
        if (!coin) return;
        // The piece template must carry an Image on the node that Make returns.
        engine::Image* image = coin->Get<engine::Image>();
        image->SetSprite(sprite);
        const engine::Vec3 burst{BurstCoordinate(screen.x * 0.5), BurstCoordinate(screen.y * 0.5), 0};
        const engine::Ref<engine::Node> piece = coin;
        engine::Tween flight = engine::tween::NewSequence();
        if (target) {
            // The index staggers the coins: the first takes 0.1 + 0.1 + 0.1 = 0.3 seconds, the
            // last (i = 49) 0.345 + 0.1 + 0.59 = 1.035, so they arrive as a stream and not all
            // together.
            flight
                .Append(engine::tween::LocalMove(*coin, burst, (0.2 + 0.01 * i) * EffectTime)
                            .SetEase(engine::Ease::OutBack))
                .Append(engine::tween::Scale(*coin, 1, 0.2 * EffectTime))
                .Append(engine::tween::Move(*coin, destination, (0.2 + 0.02 * i) * EffectTime)
                            .SetEase(engine::Ease::InBack));
        } else {
            flight.Append(engine::tween::LocalMove(*coin, burst, 0.2 * EffectTime).OnComplete([piece] {
                if (engine::Node* live = piece.Get())
                    ChangeFade(*live->Get<engine::Image>(), 255, 0, 0.2 * EffectTime);
            }));
            // Lasts 0.1 seconds, as long as the fade started when the move completes, and so keeps
            // the sequence open until the coin has faded; only then does `land` destroy it.
            flight.Append(engine::tween::Scale(*coin, 1, 0.2 * EffectTime));
        }
        flight.OnComplete([land, piece] { land(piece); }).SetTarget(coin->Id());
    }
}

void RewardEffects::Ribbons(engine::Node& parent, std::span<const engine::Sprite* const> sprites,
                            std::function<void()> done, engine::Node* target) {
    // The random pick below needs at least one sprite; with none, `done` is not called either.
    if (sprites.empty()) return;
    const engine::Vec3 destination = Destination(target);
    auto arrivals = std::make_shared<Arrivals>(Arrivals{0, std::move(done), {}});
    const engine::Vec2 screen{engine::kCanvasWidth, engine::kCanvasHeight};
    for (int i = 0; i < kRibbonCount; ++i) {
        engine::Node* piece = Make(kPieceTemplate, parent);
        if (!piece) return;
        engine::Image* image = piece->Get<engine::Image>();
        // The size is passed as the upper bound, so the index stays in range only because
        // RandomInt leaves that bound out.
        image->SetSprite(sprites[std::size_t(engine::RandomInt(0, int(sprites.size())))]);
        image->SetNativeSize();
        piece->SetLocalScale(engine::RandomFloat(kRibbonScaleMin, kRibbonScaleMax));
        piece->SetLocalPosition({0, 0, 0});
        // Reaches about 0.59 of the canvas width to either side, past the edge for a parent in the
        // middle, but only a third of its height up or down.
        const engine::Vec3 burst{BurstCoordinate(screen.x / 1.7), BurstCoordinate(screen.y / 3), 0};
        const engine::Ref<engine::Node> ribbon = piece;
        if (target) {
            // Piece i needs 1.2 + 0.03 * i seconds: the first lands at 1.2, the 22nd (i = 21) at
            // 1.83 and the last (i = 61) at 3.03.
            engine::tween::NewSequence()
                .Append(engine::tween::LocalMove(*piece, burst, kRibbonOut + kRibbonOutStep * i)
                            .SetEase(engine::Ease::OutBack))
                .Append(engine::tween::Scale(*piece, 1, kRibbonPause))
                .Append(engine::tween::Move(*piece, destination, kRibbonIn + kRibbonInStep * i)
                            .SetEase(engine::Ease::InBack))
                .OnComplete([arrivals, ribbon] {
                    if (engine::Node* live = ribbon.Get()) live->Destroy();
                    // Equality makes `done` run once; the 40 pieces that land later are only
                    // destroyed.
                    if (++arrivals->count == kRibbonArrivalsToFinish && arrivals->done) arrivals->done();
                })
                .SetTarget(piece->Id());
            continue;
        }
        // The drift of 1.5 seconds must outlast the other effects, as its end destroys the piece:
        // the shrink starts at 0.7 and takes at most 0.7, so it is over by 1.4.
        engine::tween::LocalMove(*piece, burst, kRibbonDrift)
            .SetEase(engine::Ease::OutQuint)
            .OnComplete([ribbon] {
                if (engine::Node* live = ribbon.Get()) live->Destroy();
            });
        ChangeFade(*image, 255, 0, kRibbonFade);
        const double shrink = engine::RandomFloat(kRibbonShrinkMin, kRibbonShrinkMax);
        WaitToDoSomething::Instance().WaitForTimeToDo(kRibbonShrinkAfter, [ribbon, shrink] {
            // The wait is not tied to the ribbon's node, which may be gone by now.
            if (engine::Node* live = ribbon.Get()) engine::tween::Scale(*live, 0, shrink);
        });
    }
}

}  // namespace Ruvo::UI
