#pragma once
// A particle effect as content describes it: emitters, each drawing one sprite. Sizes and speeds are
// in canvas pixels, angles in degrees counter-clockwise from +x, times in seconds.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class Assets;

// A random range, or a value that runs from birth (first) to death (second).
struct FloatPair {
    double first = 0, second = 0;
};

struct EmitterData {
    std::string sprite;
    double duration = 1;  // one cycle of emission
    bool loop = false;    // cycles again and again until stopped
    int burst = 0;        // particles at the start of each cycle
    double rate = 0;      // particles per second through the cycle
    FloatPair life{1, 1};
    FloatPair speed{0, 0};
    FloatPair angle{0, 360};  // direction of travel
    double gravity = 0;       // pixels per second squared along +y
    FloatPair scale{1, 1};    // over life
    FloatPair rotation{0, 0};
    FloatPair spin{0, 0};  // degrees per second
    Color startColor, endColor;
    BlendMode blend = BlendMode::Alpha;
    double circle = 0;  // radius of the disc that particles are born in; 0 is a point
};

class EffectData {
public:
    // "Effects/<Name>.json"; nullptr, with a console error naming the file, when it is missing or
    // malformed.
    static std::unique_ptr<EffectData> Load(Assets& assets, std::string_view path);
    static std::unique_ptr<EffectData> Parse(std::string_view json, std::string_view path);
    // The path of an effect named in a template: "spark" is "Effects/spark.json"; a path stays.
    static std::string PathOf(std::string_view nameOrPath);

    const std::vector<EmitterData>& Emitters() const { return emitters_; }

private:
    std::vector<EmitterData> emitters_;
};

}  // namespace engine
