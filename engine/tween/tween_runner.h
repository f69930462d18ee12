#pragma once
// The world's tweens: a pool of tween records reached by handle. Records are reused, so a running
// scene allocates nothing per tween per frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

struct TweenRecord;

class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Advances every playing tween by the game or real step.
    void Update(double gameDelta, double realDelta);
    std::size_t ActiveCount() const;

    // Used by the Tween handle and the tween functions.
    TweenRecord* Find(std::uint64_t handle) const;
    TweenRecord& Make();
    Tween HandleOf(const TweenRecord& record) const;
    void Kill(TweenRecord& record, bool complete);
    void Complete(TweenRecord& record);
    void Restart(TweenRecord& record);
    // Makes `part` play inside `sequence`, starting `at` seconds into it.
    void Adopt(TweenRecord& sequence, TweenRecord& part, double at);
    TweenRecord& Part(std::uint32_t index);
    int KillTarget(ObjectId target, bool complete);
    // Gives a tween its target (an empty id for none).
    void SetTarget(TweenRecord& record, ObjectId target);

private:
    struct Pool;
    std::unique_ptr<Pool> pool_;
};

}  // namespace engine
