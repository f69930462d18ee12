// The Tween handle: settings and control of a tween or sequence that may have gone already.
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/tween/tween_record.h"
#include "engine/tween/tween_runner.h"

namespace engine {

namespace {

// Called here only after Find has returned a record, which shows that there is a current world.
TweenRunner& Runner() {
    return CurrentWorld().Tweens();
}

// The record behind a handle; nothing once it has gone, or when no world is left to hold it.
TweenRecord* Find(std::uint64_t handle) {
    World* world = World::Current();
    return world ? world->Tweens().Find(handle) : nullptr;
}

}  // namespace

// Changes the record when the tween is still there; a gone tween takes settings and ignores them.
template <class Change>
Tween& Tween::Modify(Change change) {
    // The record is looked up afresh on every call and never kept in the handle, since records may
    // move when the pool grows.
    if (TweenRecord* r = Find(handle_)) change(*r);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Modify([&](TweenRecord& r) { r.ease = ease; });
}
Tween& Tween::SetDelay(double seconds) {
    // A negative delay counts as none.
    return Modify([&](TweenRecord& r) { r.delay = std::max(seconds, 0.0); });
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    return Modify([&](TweenRecord& r) {
        // Any negative count means for ever and zero means one play: -5 becomes -1, 0 becomes 1
        // and 3 stays 3.
        r.loops = loops < 0 ? -1 : std::max(loops, 1);
        r.loopType = type;
    });
}
Tween& Tween::SetRealtime(bool realtime) {
    return Modify([&](TweenRecord& r) { r.realtime = realtime; });
}
Tween& Tween::SetRelative(bool relative) {
    return Modify([&](TweenRecord& r) {
        // Taken only before the tween begins, as that is when its start value is read; later calls
        // leave the flag alone.
        if (!r.begun) r.relative = relative;
    });
}
Tween& Tween::SetAutoKill(bool autoKill) {
    return Modify([&](TweenRecord& r) { r.autoKill = autoKill; });
}
Tween& Tween::SetTarget(ObjectId target) {
    // Goes through the runner, where the other setters write the record directly.
    return Modify([&](TweenRecord& r) { Runner().SetTarget(r, target); });
}
Tween& Tween::SetId(std::uint64_t id) {
    return Modify([&](TweenRecord& r) { r.id = id; });
}
Tween& Tween::OnStart(std::function<void()> action) {
    return Modify([&](TweenRecord& r) { r.onStart = std::move(action); });
}
Tween& Tween::OnUpdate(std::function<void()> action) {
    return Modify([&](TweenRecord& r) { r.onUpdate = std::move(action); });
}
Tween& Tween::OnStepComplete(std::function<void()> action) {
    return Modify([&](TweenRecord& r) { r.onStepComplete = std::move(action); });
}
Tween& Tween::OnComplete(std::function<void()> action) {
    return Modify([&](TweenRecord& r) { r.onComplete = std::move(action); });
}
Tween& Tween::OnKill(std::function<void()> action) {
    return Modify([&](TweenRecord& r) { r.onKill = std::move(action); });
}

bool Tween::IsActive() const {
    return Find(handle_) != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenRecord* r = Find(handle_);
    // A tween kept after completion by SetAutoKill(false) is still active but no longer playing.
    return r && r->playing && !r->completed;
}

double Tween::Duration(bool includeLoops) const {
    const TweenRecord* r = Find(handle_);
    if (!r) return 0;
    return includeLoops ? r->PlayLength() : r->LoopDuration();
}

double Tween::Elapsed() const {
    const TweenRecord* r = Find(handle_);
    // The position counts the delay too. With a delay of 0.5, a position of 0.3 reads as 0 and one
    // of 0.8 as 0.3.
    return r ? std::max(r->position - r->delay, 0.0) : 0;
}

void Tween::Pause() {
    if (TweenRecord* r = Find(handle_)) r->playing = false;
}

void Tween::Play() {
    if (TweenRecord* r = Find(handle_)) r->playing = true;
}

void Tween::Restart() {
    // A part is driven by its sequence, so restarting it alone is ignored; Complete keeps the same
    // rule.
    if (TweenRecord* r = Find(handle_); r && !r->inSequence) Runner().Restart(*r);
}

void Tween::Kill(bool complete) {
    if (TweenRecord* r = Find(handle_)) Runner().Kill(*r, complete);
}

void Tween::Complete() {
    if (TweenRecord* r = Find(handle_); r && !r->inSequence) Runner().Complete(*r);
}

namespace {

// The sequence and the part, when both are still there and the part may join.
bool Joinable(TweenRecord* sequence, TweenRecord* part) {
    // A sequence can't hold itself, and a part belongs to one sequence at most. Neither may have
    // begun. When this fails, the callers change nothing, and the part stays as it was.
    return sequence && part && sequence != part && sequence->kind == TweenKind::Sequence &&
           !sequence->begun && !part->inSequence && !part->begun;
}

}  // namespace

Tween& Tween::Append(Tween tween) {
    TweenRecord* sequence = Find(handle_);
    TweenRecord* part = Find(tween.handle_);
    if (!Joinable(sequence, part)) return *this;
    // Marks where this part starts, so that later Joins start with it. In a sequence 0.5 long,
    // this part and the next joined one both go at 0.5. Set only after the check, so a refused
    // part doesn't move the mark.
    sequence->lastAppendAt = sequence->sequenceLength;
    Runner().Adopt(*sequence, *part, sequence->lastAppendAt);
    return *this;
}

Tween& Tween::Join(Tween tween) {
    TweenRecord* sequence = Find(handle_);
    TweenRecord* part = Find(tween.handle_);
    if (Joinable(sequence, part)) Runner().Adopt(*sequence, *part, sequence->lastAppendAt);
    return *this;
}

Tween& Tween::Insert(double at, Tween tween) {
    TweenRecord* sequence = Find(handle_);
    TweenRecord* part = Find(tween.handle_);
    // The mark of the last append stays put, so a Join after an Insert still goes beside the last
    // appended part.
    if (Joinable(sequence, part)) Runner().Adopt(*sequence, *part, std::max(at, 0.0));
    return *this;
}

Tween& Tween::AppendInterval(double seconds) {
    TweenRecord* sequence = Find(handle_);
    if (sequence && sequence->kind == TweenKind::Sequence && !sequence->begun) {
        // Only the length grows: in a sequence 0.5 long, an interval of 1 puts the next Append at
        // 1.5, while a Join still starts with the last appended part.
        sequence->sequenceLength += std::max(seconds, 0.0);
    }
    return *this;
}

Tween& Tween::PrependInterval(double seconds) {
    TweenRecord* sequence = Find(handle_);
    if (!sequence || sequence->kind != TweenKind::Sequence || sequence->begun) return *this;
    // Clamped before use, so that no item can be shifted to a time before 0.
    seconds = std::max(seconds, 0.0);
    // The items, the append mark and the length must all shift together, or later Joins and
    // Appends would land out of step with the parts already placed.
    for (SequenceItem& item : sequence->items) item.at += seconds;
    sequence->lastAppendAt += seconds;
    sequence->sequenceLength += seconds;
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> action) {
    TweenRecord* sequence = Find(handle_);
    // InsertCallback checks the kind and whether it has begun. The append mark doesn't move, so a
    // following Join goes beside the last appended tween, not the callback.
    return sequence ? InsertCallback(sequence->sequenceLength, std::move(action)) : *this;
}

Tween& Tween::InsertCallback(double at, std::function<void()> action) {
    TweenRecord* sequence = Find(handle_);
    // Checked before the part is made, so a refused call leaves no loose callback record to run by
    // itself.
    if (!sequence || sequence->kind != TweenKind::Sequence || sequence->begun) return *this;
    // Kept because the pointer above may dangle once Make has run; from there on the sequence is
    // reached by this index.
    const std::uint32_t sequenceIndex = sequence->index;
    TweenRecord& part = Runner().Make();
    part.kind = TweenKind::Callback;
    part.callback = std::move(action);
    // Making the part may have grown the pool; the sequence itself stays put.
    Runner().Adopt(Runner().Part(sequenceIndex), part, std::max(at, 0.0));
    return *this;
}

}  // namespace engine
