/*
 * Plays tweens out of a pool of reused records. Update walks the standalone list and gives each
 * playing record a new absolute position. Advance splits that into a loop step and a fraction; a
 * leaf then writes its value through its setter, while a sequence drives its parts back through
 * Advance. User callbacks run in the middle of this and may kill or make tweens, which is why
 * alive is tested again so often. Kill only marks a record and queues it in the graveyard; Release
 * recycles it at the end of Update, so references held further up the call stack stay valid.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

#include "engine/tween/tween_record.h"

namespace engine {

namespace {

// The generation fills the upper half, so two objects that used the same index at different times
// are counted apart.
std::uint64_t TargetKey(ObjectId target) {
    return std::uint64_t{target.generation} << 32 | target.index;
}

// A frame that crosses more loop ends than this (a tiny loop and a long frame) reports only these.
constexpr int kMaxStepsPerAdvance = 1000;
// A handle holds the generation in its upper 32 bits and the index plus one in the lower 32, so a
// lower half of 0 names no record.
constexpr std::uint64_t kIndexBits = 32;
constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;

// Invoking an empty std::function throws, so hooks that were not set are skipped here.
void Call(const std::function<void()>& action) {
    if (action) action();
}

// An object counts as gone as soon as its destruction starts, before the lookup fails. A tween
// without a target is never gone.
bool TargetGone(const TweenRecord& record) {
    if (!record.hasTarget) return false;
    const Object* target = FindObject(record.target);
    return !target || target->IsDestroying();
}

// A damped swing: out to the punch, back past the start by the elasticity, and so on, settling at 0.
double PunchWave(double t, int vibrato, double elasticity) {
    // With vibrato 2 and elasticity 0.5, t = 0.25 gives 1 * 0.75 = 0.75 and t = 0.75 gives -1 *
    // 0.5 * 0.25 = -0.125.
    const double swing = std::sin(t * std::max(vibrato, 1) * std::numbers::pi);
    return (swing < 0 ? swing * elasticity : swing) * (1 - t);
}

// A direction in the cube [-1, 1]^3 for each knot of a shake, from the tween's seed.
Vec3 ShakeKnot(std::uint64_t seed, std::uint64_t knot) {
    auto mix = [](std::uint64_t x) {
        x += 0x9e3779b97f4a7c15ULL;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        return x ^ (x >> 31);
    };
    // Keeps the top 53 bits, which a double holds exactly, and maps them to -1 up to but not
    // including 1.
    auto unit = [](std::uint64_t bits) { return double(bits >> 11) / double(1ULL << 53) * 2 - 1; };
    // The same seed and knot always give the same direction, so nothing is stored between frames
    // and a shake can run backwards over its own path.
    const std::uint64_t base = mix(seed ^ mix(knot));
    return {unit(mix(base + 1)), unit(mix(base + 2)), unit(mix(base + 3))};
}

// Blends linearly between neighbouring knots and fades out with t. With vibrato 10, t = 0.25 lies
// at 2.5, halfway between knots 2 and 3, scaled by 0.75. The first and last knots are zero, so the
// shake leaves from and returns to the start value.
Vec3 ShakeOffset(const TweenRecord& record, double t) {
    const int knots = std::max(record.vibrato, 1);
    const double at = t * knots;
    const auto knot = static_cast<std::uint64_t>(std::floor(at));
    const double within = at - std::floor(at);
    const Vec3 from = knot == 0 ? Vec3(0) : ShakeKnot(record.seed, knot);
    const Vec3 to = knot + 1 >= std::uint64_t(knots) ? Vec3(0) : ShakeKnot(record.seed, knot + 1);
    return record.strength * (from + (to - from) * within) * (1 - t);
}

Color ToColor(TweenValue v) {
    return {static_cast<float>(v.r), static_cast<float>(v.g), static_cast<float>(v.b),
            static_cast<float>(v.a)};
}

}  // namespace

double TweenRecord::PlayLength() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return LoopDuration() * loops;
}

struct TweenRunner::Pool {
    // Each record has its own allocation, so a TweenRecord& survives the vector growing when a
    // callback makes a tween.
    std::vector<std::unique_ptr<TweenRecord>> records;
    std::vector<std::uint32_t> free;
    std::vector<std::uint32_t> standalone;  // tweens and sequences that play on their own
    std::vector<std::uint32_t> graveyard;   // killed; reused after the pass, once no callback can run
    // Live tweens by target, so that killing the tweens of an object that has none costs a lookup
    // rather than a walk through every tween.
    std::unordered_map<std::uint64_t, int> targeted;
    bool updating = false;

    TweenRecord& At(std::uint32_t index) { return *records[index]; }
    void Begin(TweenRecord& r);
    void Apply(TweenRecord& r, int step, double fraction);
    void Advance(TweenRecord& r, double position);
    void AdvanceLeaf(TweenRecord& r, int step, double fraction, bool finishing);
    void AdvanceSequence(TweenRecord& r, int step, double fraction, bool finishing);
    void DriveParts(TweenRecord& r, double time);
    void Rewind(TweenRecord& r);
    void Finish(TweenRecord& r);
    void Kill(TweenRecord& r, bool complete);
    void Release();
};

// Runs once per record, when the delay has passed, so the start value is the one the property has
// at that moment and not at creation.
void TweenRunner::Pool::Begin(TweenRecord& r) {
    r.begun = true;
    switch (r.kind) {
        case TweenKind::Number:
            if (r.getNumber) r.start = TweenValue(r.getNumber(), 0, 0, 0);
            break;
        case TweenKind::Vector:
        case TweenKind::Punch:
        case TweenKind::Shake:
            if (r.getVector) r.start = TweenValue(r.getVector(), 0);
            break;
        case TweenKind::Colour:
            if (r.getColour) {
                const Color c = r.getColour();
                r.start = TweenValue(c.r, c.g, c.b, c.a);
            }
            break;
        case TweenKind::Callback:
        case TweenKind::Sequence: break;
    }
    // A relative end is an offset until now: start 5 and end 3 become end 8. Doing this a second
    // time would add the start again; the begun flag prevents it.
    if (r.relative) r.end += r.start;
    Call(r.onStart);
}

// Odd yoyo loops mirror the fraction before easing, so they retrace the forward curve. Incremental
// loops add the whole distance per step: 0 to 10 in step 2 at a linear 0.5 gives 5 + 20 = 25.
// Punch and shake use only the eased fraction, as an offset from the start.
void TweenRunner::Pool::Apply(TweenRecord& r, int step, double fraction) {
    const bool backwards = r.loopType == LoopType::Yoyo && step % 2 == 1;
    const double eased = Evaluate(r.ease, backwards ? 1 - fraction : fraction);
    TweenValue value = r.start + (r.end - r.start) * eased;
    if (r.loopType == LoopType::Incremental) value += (r.end - r.start) * double(step);
    switch (r.kind) {
        case TweenKind::Number:
            if (r.setNumber) r.setNumber(value.x);
            break;
        case TweenKind::Vector:
            if (r.setVector) r.setVector(Vec3(value));
            break;
        case TweenKind::Colour:
            if (r.setColour) r.setColour(ToColor(value));
            break;
        case TweenKind::Punch:
            if (r.setVector)
                r.setVector(Vec3(r.start) + r.strength * PunchWave(eased, r.vibrato, r.elasticity));
            break;
        case TweenKind::Shake:
            if (r.setVector) r.setVector(Vec3(r.start) + ShakeOffset(r, eased));
            break;
        case TweenKind::Callback:
        case TweenKind::Sequence: break;
    }
}

// Takes an absolute position, delay included, so a sequence can also move a part backwards. With
// delay 1, duration 2 and 3 loops, position 4.5 is 3.5 into the play: step 1, fraction 0.75.
void TweenRunner::Pool::Advance(TweenRecord& r, double position) {
    r.position = std::max(position, 0.0);
    if (!r.begun) {
        if (r.position < r.delay) return;
        Begin(r);
        if (!r.alive) return;
    }
    const double loopLength = r.LoopDuration();
    const double total = r.PlayLength();
    double play = std::max(r.position - r.delay, 0.0);
    // A loop of no length ends at once, even one that loops for ever.
    const bool finishing = loopLength <= 0 || play >= total;
    int step = 0;
    double fraction = 1;
    if (finishing) {
        // The end is the last loop at fraction 1, not the next loop at fraction 0, which would
        // jump back to the start value.
        step = r.loops > 0 ? r.loops - 1 : r.stepsDone;
        play = total;
    } else {
        const double loopsIn = play / loopLength;
        // Casting a double beyond the range of int is undefined, so the step is capped first; half
        // the maximum also leaves room for step + 1.
        step = static_cast<int>(std::min(std::floor(loopsIn), double(std::numeric_limits<int>::max() / 2)));
        fraction = loopsIn - step;
    }
    if (r.kind == TweenKind::Sequence) {
        AdvanceSequence(r, step, fraction, finishing);
    } else {
        AdvanceLeaf(r, step, fraction, finishing);
    }
}

// The value is written before any callback, so callbacks see the property up to date. Then come
// onUpdate, one onStepComplete per loop end crossed, and the finish.
void TweenRunner::Pool::AdvanceLeaf(TweenRecord& r, int step, double fraction, bool finishing) {
    if (step < r.stepsDone) {
        r.stepsDone = step;  // a sequence took it back
        r.completed = false;
    }
    Apply(r, step, fraction);
    Call(r.onUpdate);
    const int target = finishing ? step + 1 : step;
    // Skips the excess by moving the counter: from 0 to a target of 5000 it jumps to 4000 and
    // reports the last 1000.
    if (target - r.stepsDone > kMaxStepsPerAdvance) r.stepsDone = target - kMaxStepsPerAdvance;
    while (r.alive && r.stepsDone < target) {
        ++r.stepsDone;
        Call(r.onStepComplete);
    }
    if (finishing && r.alive && !r.completed) Finish(r);
}

// A sequence plays its parts loop by loop, so that every part sees each loop's end.
void TweenRunner::Pool::AdvanceSequence(TweenRecord& r, int step, double fraction, bool finishing) {
    const double length = r.sequenceLength;
    // Turns a loop and a fraction into seconds inside the sequence. Odd yoyo loops run down: with
    // length 4 and a linear ease, 0.25 into loop 1 is second 3.
    auto timeIn = [&](int loop, double f) {
        const bool backwards = r.loopType == LoopType::Yoyo && loop % 2 == 1;
        const double eased = Evaluate(r.ease, f);
        return (backwards ? 1 - eased : eased) * length;
    };
    const int target = finishing ? step + 1 : step;
    if (target - r.stepsDone > kMaxStepsPerAdvance) r.stepsDone = target - kMaxStepsPerAdvance;
    while (r.alive && r.stepsDone < target) {
        // Parts reach this loop's end before the next loop starts, so a long frame does not leap
        // over a part near the end.
        DriveParts(r, timeIn(r.stepsDone, 1));
        if (!r.alive) return;
        ++r.stepsDone;
        Call(r.onStepComplete);
        if (!r.alive) return;
        // Prepares the parts for another loop. After the very last loop this is skipped, which
        // leaves them at their final values.
        if (r.stepsDone < target || !finishing) {
            if (r.loopType != LoopType::Yoyo) {
                // Backwards, so that when two parts drive one property the earlier one writes
                // last: with 0 to 5 followed by 5 to 9, the property gets 5 and then 0.
                for (auto item = r.items.rbegin(); item != r.items.rend(); ++item) Rewind(At(item->record));
            } else {
                // A yoyo turns round where it stands, so values stay. Clearing the mark lets
                // DriveParts, which skips completed parts past their end, drive them again.
                for (const SequenceItem& item : r.items) At(item.record).completed = false;
            }
        }
    }
    if (!r.alive) return;
    if (!finishing) DriveParts(r, timeIn(step, fraction));
    if (!r.alive) return;
    Call(r.onUpdate);
    if (finishing && r.alive && !r.completed) Finish(r);
}

void TweenRunner::Pool::DriveParts(TweenRecord& r, double time) {
    for (std::size_t i = 0; i < r.items.size() && r.alive; ++i) {
        // A copy, read by index, because a part's callbacks may add items and move the vector's
        // storage.
        const SequenceItem item = r.items[i];
        TweenRecord& part = At(item.record);
        if (!part.alive || TargetGone(part)) continue;
        const double local = time - item.at;
        const double partLength = part.delay + (part.loops < 0 ? part.LoopDuration() : part.PlayLength());
        if (local < 0) {
            // Time ran back past this part's beginning, so it returns to its start value. Its
            // position is then 0, which stops this from repeating every frame.
            if (part.begun && part.position > 0) Advance(part, 0);
            continue;
        }
        // Without this a finished part would finish again, callbacks included, on each later frame
        // of the sequence.
        if (part.completed && local >= partLength) continue;
        Advance(part, std::min(local, partLength));
    }
}

// Leaves begun set: the start value is not read again, a relative end is not added twice and
// onStart does not repeat. The delay does run again. A leaf that has not begun has no start value
// to write.
void TweenRunner::Pool::Rewind(TweenRecord& r) {
    r.position = 0;
    r.stepsDone = 0;
    r.completed = false;
    if (r.kind == TweenKind::Sequence) {
        for (auto item = r.items.rbegin(); item != r.items.rend(); ++item) Rewind(At(item->record));
    } else if (r.begun) {
        Apply(r, 0, 0);
    }
}

// The mark is set before the callbacks, so a Complete called from one of them returns at once. A
// part stays alive whatever its autoKill says, since its sequence may rewind it.
void TweenRunner::Pool::Finish(TweenRecord& r) {
    r.completed = true;
    Call(r.callback);
    if (!r.alive) return;
    Call(r.onComplete);
    if (!r.alive || r.inSequence) return;
    if (r.autoKill) {
        Kill(r, false);
    } else {
        r.playing = false;
    }
}

void TweenRunner::Pool::Kill(TweenRecord& r, bool complete) {
    if (!r.alive) return;
    if (complete && !r.completed) {
        // With autoKill left on, Finish would kill the record from inside this call.
        const bool autoKill = std::exchange(r.autoKill, false);
        // A tween that loops for ever has no final position to advance to, so a leaf goes to the
        // end of its current loop instead.
        if (r.loops < 0) {
            if (!r.begun) Begin(r);
            if (r.kind != TweenKind::Sequence) Apply(r, r.stepsDone, 1);
            Finish(r);
        } else {
            Advance(r, r.delay + r.PlayLength());
        }
        r.autoKill = autoKill;
        if (!r.alive) return;
    }
    // Cleared before onKill runs, so a callback that kills the same tween again returns at the
    // top.
    r.alive = false;
    if (r.hasTarget) {
        auto counted = targeted.find(TargetKey(r.target));
        if (counted != targeted.end() && --counted->second <= 0) targeted.erase(counted);
    }
    // Old handles stop matching from here on, although the record itself is reused only after
    // Release.
    ++r.generation;
    graveyard.push_back(r.index);
    Call(r.onKill);
    for (const SequenceItem& item : r.items) Kill(At(item.record), false);
}

void TweenRunner::Pool::Release() {
    for (std::uint32_t index : std::exchange(graveyard, {})) {
        TweenRecord& r = At(index);
        // The generation must outlive the rebuild: back at its default of 1, it could match
        // handles to earlier tweens again.
        const std::uint32_t generation = r.generation;
        // Made afresh in place: cheaper than assigning a new record with all its callbacks.
        std::destroy_at(&r);
        std::construct_at(&r);
        r.index = index;
        r.generation = generation;
        free.push_back(index);
    }
}

TweenRunner::TweenRunner() : pool_(std::make_unique<Pool>()) {}

TweenRunner::~TweenRunner() = default;

void TweenRunner::Update(double gameDelta, double realDelta) {
    Pool& pool = *pool_;
    pool.updating = true;
    // Tweens made during the pass begin in the next one.
    const std::size_t count = pool.standalone.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& r = pool.At(pool.standalone[i]);
        if (!r.alive || r.inSequence) continue;
        if (TargetGone(r)) {
            pool.Kill(r, false);
            continue;
        }
        if (!r.playing || r.completed) continue;
        pool.Advance(r, r.position + (r.realtime ? realDelta : gameDelta));
    }
    pool.updating = false;
    // Dead indexes leave the list before Release frees them, so a reused index is not listed
    // twice. Adopted parts leave it here too.
    std::erase_if(pool.standalone, [&](std::uint32_t index) {
        const TweenRecord& r = pool.At(index);
        return !r.alive || r.inSequence;
    });
    pool.Release();
}

// Paused tweens count; the parts of a sequence do not.
std::size_t TweenRunner::ActiveCount() const {
    return std::count_if(pool_->standalone.begin(), pool_->standalone.end(), [&](std::uint32_t index) {
        const TweenRecord& r = pool_->At(index);
        return r.alive && !r.inSequence;
    });
}

// Gives null for a handle that is empty, out of range, or whose tween was killed, even if its
// record now serves another tween.
TweenRecord* TweenRunner::Find(std::uint64_t handle) const {
    const std::uint64_t slot = handle & kIndexMask;
    if (slot == 0 || slot > pool_->records.size()) return nullptr;
    TweenRecord& r = pool_->At(static_cast<std::uint32_t>(slot - 1));
    return r.alive && r.generation == (handle >> kIndexBits) ? &r : nullptr;
}

// A new record starts out standalone, even one meant for a sequence; Adopt marks it later.
TweenRecord& TweenRunner::Make() {
    Pool& pool = *pool_;
    std::uint32_t index;
    if (!pool.free.empty()) {
        index = pool.free.back();
        pool.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(pool.records.size());
        pool.records.push_back(std::make_unique<TweenRecord>());
        pool.records.back()->index = index;
    }
    TweenRecord& r = pool.At(index);
    r.alive = true;
    pool.standalone.push_back(index);
    return r;
}

// Index 4 in generation 2 becomes 2 << 32 | 5.
Tween TweenRunner::HandleOf(const TweenRecord& record) const {
    return Tween((std::uint64_t{record.generation} << kIndexBits) | (std::uint64_t{record.index} + 1));
}

void TweenRunner::Kill(TweenRecord& record, bool complete) {
    pool_->Kill(record, complete);
}

void TweenRunner::Complete(TweenRecord& record) {
    if (!record.alive || record.completed) return;
    pool_->Kill(record, true);
}

void TweenRunner::Restart(TweenRecord& record) {
    pool_->Rewind(record);
    record.playing = true;
}

// A part that would loop for ever plays once: the sequence must know its length.
void TweenRunner::Adopt(TweenRecord& sequence, TweenRecord& part, double at) {
    if (part.loops < 0) part.loops = 1;
    // From here Update passes the part over, and it moves only when its sequence drives it.
    part.inSequence = true;
    part.playing = true;
    sequence.items.push_back({at, part.index});
    const double length = part.delay + (part.loops < 0 ? part.LoopDuration() : part.PlayLength());
    // Overlapping parts lengthen the sequence only when they end later: a part at 2 with delay 0.5
    // and two loops of 1 second ends at 4.5.
    sequence.sequenceLength = std::max(sequence.sequenceLength, at + length);
}

TweenRecord& TweenRunner::Part(std::uint32_t index) {
    return pool_->At(index);
}

// Moves the live count from the old target to the new one. A dead record is left out, because Kill
// has already taken it off.
void TweenRunner::SetTarget(TweenRecord& record, ObjectId target) {
    auto& targeted = pool_->targeted;
    if (record.alive && record.hasTarget) {
        auto counted = targeted.find(TargetKey(record.target));
        if (counted != targeted.end() && --counted->second <= 0) targeted.erase(counted);
    }
    record.target = target;
    record.hasTarget = target.index != 0;
    if (record.alive && record.hasTarget) ++targeted[TargetKey(target)];
}

// Parts of a sequence are counted in targeted but not killed here; DriveParts skips them once
// their target is gone.
int TweenRunner::KillTarget(ObjectId target, bool complete) {
    if (!pool_->targeted.contains(TargetKey(target))) return 0;
    int killed = 0;
    // Killing runs callbacks that may add tweens, so the list is read by index.
    for (std::size_t i = 0; i < pool_->standalone.size(); ++i) {
        TweenRecord& r = pool_->At(pool_->standalone[i]);
        if (r.alive && !r.inSequence && r.hasTarget && r.target == target) {
            pool_->Kill(r, complete);
            ++killed;
            // Once no live tween has this target, the rest of the list holds none to kill.
            if (!pool_->targeted.contains(TargetKey(target))) break;
        }
    }
    return killed;
}

}  // namespace engine
