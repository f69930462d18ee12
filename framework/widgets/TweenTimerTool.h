#pragma once
// Delayed and repeating callbacks on tween sequences, and a float tween. The returned handle cancels
// with Kill.
//
//     auto countdown = Lumo::TweenTimerTool::TweenTimer(1, [this] { Tick(); }, true, -1);  // every real
//     second
#include <functional>

#include "engine/tween/tween.h"

namespace Lumo {

class TweenTimerTool {
public:
    // `count` times the callback, each followed by `delayedTimer` s, then `finish`; in real time, and
    // kept when it completes so that it can be played again.
    static engine::Tween TweenTimer(float delayedTimer, std::function<void()> callback, int count,
                                    std::function<void()> finish);
    // The callback after `delayedTimer` s: once for loopTimes 0 or 1, n times for n, for ever for -1 (or
    // any negative); real time with isUpdate. A delay of 0 runs the callback at once and returns an empty
    // handle.
    static engine::Tween TweenTimer(float delayedTimer, std::function<void()> callback, bool isUpdate,
                                    int loopTimes);
    // A float from start to end over `time` s, handed to `del` on every step.
    static engine::Tween TweenTimer(float start, float end, float time, std::function<void(float)> del,
                                    bool isUpdate);
};

}  // namespace Lumo
