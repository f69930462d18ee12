#pragma once
// One tween or sequence as the runner keeps it. Inside the tween library only.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {

enum class TweenKind : std::uint8_t { Number, Vector, Colour, Punch, Shake, Callback, Sequence };

using TweenValue = glm::dvec4;  // a number in x, a vector in xyz, a colour in rgba

struct SequenceItem {
    double at;
    std::uint32_t record;
};

struct TweenRecord {
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    bool alive = false;
    bool playing = true;
    bool begun = false;  // its start value is read
    bool completed = false;
    bool inSequence = false;
    bool autoKill = true;
    bool realtime = false;
    bool relative = false;
    TweenKind kind = TweenKind::Number;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1 for ever
    double delay = 0;
    double duration = 0;
    double position = 0;  // seconds since it was first played, its delay included
    int stepsDone = 0;    // loops completed so far
    ObjectId target;
    bool hasTarget = false;
    std::uint64_t id = 0;

    std::function<double()> getNumber;
    std::function<void(double)> setNumber;
    std::function<Vec3()> getVector;
    std::function<void(Vec3)> setVector;
    std::function<Color()> getColour;
    std::function<void(Color)> setColour;
    std::function<void()> callback;  // delayed calls and a sequence's callbacks
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    TweenValue start{0}, end{0};
    // Punch and shake: the strength, the vibrato, the elasticity and a seed for the shake's directions.
    Vec3 strength{0};
    int vibrato = 10;
    double elasticity = 1;
    std::uint64_t seed = 0;

    // Sequences: the parts in the order added, and where the next Append goes.
    std::vector<SequenceItem> items;
    double lastAppendAt = 0;
    double sequenceLength = 0;

    double LoopDuration() const { return kind == TweenKind::Sequence ? sequenceLength : duration; }
    // The whole run after the delay; infinite when it loops for ever.
    double PlayLength() const;
};

}  // namespace engine
