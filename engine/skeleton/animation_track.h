#pragma once
// One clip playing: its time, whether it loops, and the completions and events it raises as time
// passes. A looping clip completes at the end of every loop; a one-shot completes once and then holds
// its last pose. Events fire as playback passes them, once per loop, before that loop's completion.
// Listeners may play another clip (the rest of the old clip's events are then dropped), remove
// themselves or others, or add more.
#include <string>
#include <string_view>

#include "engine/skeleton/listeners.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class AnimationTrack {
public:
    // Starts `clip` from its beginning (nullptr empties the track).
    void Play(const Clip* clip, bool loop);
    void Clear() { Play(nullptr, false); }
    // Moves playback on by `seconds` of clip time, raising what it passes.
    void Advance(double seconds);

    const Clip* Current() const { return clip_; }
    bool Loops() const { return loop_; }
    // Seconds into the clip, for posing: within one loop, and held at the end of a one-shot.
    double PoseTime() const;
    // Clip time since Play, over the clip's length: its whole part counts the loops played, and a
    // one-shot that has played through reads 1 or more. 0 for an empty track.
    double NormalizedTime() const;
    bool IsComplete() const { return clip_ && !loop_ && completions_ > 0; }

    Listeners<> completed;
    Listeners<std::string_view> events;

private:
    // Raises the events of one loop between `from` and `to` (seconds into it); false once a listener
    // has played something else.
    bool RaiseEvents(double from, double to, bool toEnd);
    bool StillPlaying(unsigned play) const { return play == plays_; }

    const Clip* clip_ = nullptr;
    bool loop_ = false;
    double elapsed_ = 0;    // clip time since Play
    double loopTime_ = 0;   // clip time into the current loop
    long completions_ = 0;  // loop ends passed since Play
    unsigned plays_ = 0;    // counts Play calls, so a listener's Play stops the old clip's turn
};

}  // namespace engine
