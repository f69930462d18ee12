/*
 * Builds timers out of tweens: two overloads chain intervals and callbacks into a sequence, the
 * third feeds a changing number to a function.
 */
#include "framework/widgets/TweenTimerTool.h"

#include <algorithm>

namespace Lumo {

engine::Tween TweenTimerTool::TweenTimer(float delayedTimer, std::function<void()> callback, int count,
                                         std::function<void()> finish) {
    engine::Tween sequence = engine::tween::NewSequence();
    // The callback comes before its interval, so the first call has no delay: with count 3 and 2
    // s, calls fall at 0, 2 and 4 s and finish at 6 s.
    for (int i = 0; i < count; ++i) {
        sequence.AppendCallback(callback);
        sequence.AppendInterval(delayedTimer);
    }
    if (finish) sequence.AppendCallback(std::move(finish));
    sequence.SetAutoKill(false).SetRealtime();
    return sequence;
}

engine::Tween TweenTimerTool::TweenTimer(float delayedTimer, std::function<void()> callback, bool isUpdate,
                                         int loopTimes) {
    // Tested before loopTimes is looked at, so a zero delay gives a single call even where an
    // endless loop was asked for.
    if (delayedTimer == 0) {
        if (callback) callback();
        return {};
    }
    engine::Tween sequence = engine::tween::NewSequence();
    sequence.AppendInterval(delayedTimer);
    sequence.AppendCallback(std::move(callback));
    const int loops = loopTimes < 0 ? -1 : std::max(loopTimes, 1);
    sequence.SetLoops(loops).SetRealtime(isUpdate);
    return sequence;
}

engine::Tween TweenTimerTool::TweenTimer(float start, float end, float time, std::function<void(float)> del,
                                         bool isUpdate) {
    return engine::tween::Virtual(start, end, time,
                                  [del = std::move(del)](double value) {
                                      // The tween counts in double; an empty function is allowed
                                      // and makes the steps do nothing.
                                      if (del) del(static_cast<float>(value));
                                  })
        .SetRealtime(isUpdate);
}

}  // namespace Lumo
