#include "engine/skeleton/animation_track.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationTrack::Play(const Clip* clip, bool loop) {
    clip_ = clip;
    loop_ = loop;
    elapsed_ = 0;
    loopTime_ = 0;
    completions_ = 0;
    ++plays_;
}

double AnimationTrack::PoseTime() const {
    return clip_ ? loopTime_ : 0;
}

double AnimationTrack::NormalizedTime() const {
    if (!clip_) return 0;
    if (clip_->length <= 0) return completions_ > 0 ? 1 : 0;
    return elapsed_ / clip_->length;
}

void AnimationTrack::Advance(double seconds) {
    if (!clip_ || seconds <= 0) return;
    elapsed_ += seconds;
    const double length = clip_->length;
    // A one-shot that has played through holds its last pose; a clip of no length completes once,
    // looping or not, rather than at every instant.
    if (completions_ > 0 && (!loop_ || length <= 0)) return;
    const unsigned play = plays_;
    double remaining = seconds;
    while (StillPlaying(play)) {
        const double untilEnd = std::max(0.0, length - loopTime_);
        if (remaining < untilEnd) {
            const double from = loopTime_;
            loopTime_ += remaining;
            RaiseEvents(from, loopTime_, false);
            return;
        }
        // This step reaches the end of the loop (or of the one-shot).
        remaining -= untilEnd;
        const double from = loopTime_;
        loopTime_ = length;
        if (!RaiseEvents(from, length, true)) return;
        ++completions_;
        const bool goesOn = loop_ && length > 0;
        if (goesOn) loopTime_ = 0;
        completed.Invoke();
        if (!goesOn) return;
    }
}

bool AnimationTrack::RaiseEvents(double from, double to, bool toEnd) {
    if (clip_->events.empty()) return true;
    const unsigned play = plays_;
    // Events at the start of a loop belong to it; one at the very end belongs to the loop it ends.
    for (const ClipEvent& event : clip_->events) {
        const bool passed = event.t >= from && (event.t < to || (toEnd && event.t <= to));
        if (!passed) continue;
        events.Invoke(event.name);
        if (!StillPlaying(play)) return false;
    }
    return true;
}

}  // namespace engine
