/*
 * Passes the picture through small temporary targets, each blur pass reading one and writing the
 * next. Start switches the component off unless the shader name matches and image targets are
 * supported. The material is shared through the world: Start makes it if there is none, and
 * switching a blur off drops it.
 */
#include "framework/dormant/widgets/Blur.h"

#include <array>
#include <memory>

#include "engine/core/registry.h"
#include "engine/core/world.h"

ENGINE_COMPONENT(Lumo::Blur);

namespace Lumo {

namespace {

// What every blur of the world samples with: made on first use, gone when a blur is switched off.
struct BlurMaterial {
    std::string shader;
};

struct SharedMaterial {
    std::unique_ptr<BlurMaterial> material;
};

BlurMaterial* Material(std::string_view shader) {
    SharedMaterial& shared = engine::Single<SharedMaterial>();
    // The first caller's shader name is kept; while the material lives, later calls get it
    // whatever name they pass.
    if (!shared.material) shared.material = std::make_unique<BlurMaterial>(BlurMaterial{std::string(shader)});
    return shared.material.get();
}

}  // namespace

std::array<engine::Vec2, 4> Blur::ConeOffsets(int iteration, double spread) {
    // With a spread of 0.6 the first three passes reach 0.5, 1.1 and 1.7.
    const double o = 0.5 + iteration * spread;
    return {engine::Vec2{-o, -o}, {-o, o}, {o, o}, {o, -o}};
}

void Blur::Start() {
    const bool supported =
        blurShader == kFourTapShader && GetWorld().Single<engine::ImageTargets>().Supported();
    if (!supported || !Material(blurShader)) SetEnabled(false);
}

void Blur::OnEnable() {
    GetWorld().Single<engine::ImageEffects>();
}

void Blur::OnDisable() {
    if (auto* shared = GetWorld().FindSingle<SharedMaterial>()) shared->material.reset();
}

void Blur::OnRenderImage(engine::ImageTargets& targets, engine::RenderImage source,
                         engine::RenderImage destination) {
    const int width = source.width / kDownsample, height = source.height / kDownsample;
    engine::RenderImage buffer = targets.GetTemporary(width, height);
    if (!buffer) {
        // Without a buffer, a single tap at no offset copies the picture unblurred, so the
        // destination is still filled.
        targets.Blit(source, destination, std::array{engine::Vec2{0, 0}});
        return;
    }
    const std::array<engine::Vec2, 4> downsample{engine::Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    targets.Blit(source, buffer, downsample);
    for (int i = 0; i < iterations; ++i) {
        engine::RenderImage next = targets.GetTemporary(width, height);
        targets.Blit(buffer, next, ConeOffsets(i, blurSpread));
        // Released only after the pass has read it; the one buffer left after the loop is released
        // at the end.
        targets.ReleaseTemporary(buffer);
        buffer = next;
    }
    targets.Blit(buffer, destination, std::array{engine::Vec2{0, 0}});
    targets.ReleaseTemporary(buffer);
}

}  // namespace Lumo
