/*
 * Flies a chip through a chain of tweens: a random scatter, then a steady move in y beside two
 * swings in x. Move and LocalMove both run through Fly and differ only in space and range. Each
 * stage starts from the completion of the one before, and the last calls the caller's function,
 * then Finish.
 */
#include "framework/feedback/CoinChipAnim.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/tween/tween.h"

ENGINE_COMPONENT(Lumo::CoinChipAnim);

namespace Lumo {

namespace {

constexpr double kScatterShare = 0.4;
constexpr double kRiseShare = 0.6;
// Two swings of 0.3 last as long as the rise of 0.6, so x and y arrive together.
constexpr double kSwingShare = 0.3;

}  // namespace

void CoinChipAnim::Initialize() {
    _origin = {0, 0, 0};
}

// From (1, 0) to (0, 1) gives 1, so true; the reverse gives -1 and parallel vectors give 0, both
// false.
bool CoinChipAnim::Angle_360(engine::Vec3 from, engine::Vec3 to) {
    return from.x * to.y - from.y * to.x > 0;
}

void CoinChipAnim::Move(engine::Vec3 pos, std::function<void()> del, float time) {
    Fly(pos, std::move(del), time, false);
}

void CoinChipAnim::LocalMove(engine::Vec3 pos, std::function<void()> del, float time) {
    Fly(pos, std::move(del), time, true);
}

void CoinChipAnim::Fly(engine::Vec3 pos, std::function<void()> del, float time, bool local) {
    engine::Node& node = GetNode();
    engine::tween::KillTweensOf(node);
    const float range = local ? _randomRangeLocal : _randomRange;
    const double t = engine::RandomFloat(time / 2, time);
    const engine::Vec3 here = local ? node.LocalPosition() : node.Position();
    const engine::Vec3 scatter =
        here + engine::Vec3(engine::RandomFloat(-range, range), engine::RandomFloat(-range, range), 0);
    engine::Ref<CoinChipAnim> self(this);
    auto scattered = local ? engine::tween::LocalMove(node, scatter, kScatterShare * t)
                           : engine::tween::Move(node, scatter, kScatterShare * t);
    scattered.SetEase(engine::Ease::OutQuad).OnComplete([self, pos, del = std::move(del), t, range, local] {
        if (!self) return;
        engine::Node& chip = self->GetNode();
        // With t = 1 and a draw of 0.5, flight is 1.5: 0.4 of scatter, then 0.9 to arrive.
        const double flight = t + engine::RandomFloat(0, static_cast<float>(t));
        const double x = local ? chip.LocalPosition().x : chip.Position().x;
        // In local space with range 100, an x of 30 swings out to 130, and -30 to -130.
        const double swing = x + (chip.LocalPosition().x > 0 ? range : -range);
        auto moveY = local ? engine::tween::LocalMoveY : engine::tween::MoveY;
        auto moveX = local ? engine::tween::LocalMoveX : engine::tween::MoveX;
        moveY(chip, pos.y, kRiseShare * flight).SetEase(engine::Ease::Linear);
        moveX(chip, swing, kSwingShare * flight)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([self, pos, del, flight, moveX] {
                if (!self) return;
                moveX(self->GetNode(), pos.x, kSwingShare * flight)
                    .SetEase(engine::Ease::InQuad)
                    .OnComplete([self, del] {
                        if (del) del();
                        // The callback may have removed the chip, so it is checked again.
                        if (self) self->Finish();
                    });
            });
    });
}

}  // namespace Lumo
