#pragma once
// What every skill object in the fight shares, the heroes' own and the equipped ones: it is taken from
// its pool under the hero when cast, counts its lifetime from the cast, deals its damage on a series
// of ticks or as its pieces land, and goes back to its pool when the lifetime is over.
//
// Giving a skill back ends all it has started: its tick series and any strike still waiting, and,
// when it goes back before its time, the flights of its pieces, so that nothing of a skill that was
// taken back lands afterwards and a fresh cast starts a series of its own.
#include <boost/describe.hpp>

#include <functional>
#include <string>
#include <vector>

#include "battle/enemies/TQ_EnemyBase.h"
#include "engine/core/math.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Node;
class ParticleEffect;
}  // namespace engine
class TQ_PlayerBase;

class TQ_SkillObject : public Lumo::PoolBase {
public:
    // The name of the tick series, a named repeating call.
    static constexpr std::string_view kTickCall = "Attack";

    // Every take: the lifetime starts again.
    void Initialize() override;
    void EnqueueSelf() override;

    // Starts the cast; the caster has set the skill's record first.
    virtual void Init() {}
    // Each frame before the lifetime is counted.
    virtual void SkillUpdate() {}

    // Seconds the object lives from the cast.
    float GetTargetTime() const { return _targetTime; }

    BOOST_DESCRIBE_CLASS(TQ_SkillObject, (Lumo::PoolBase), (), (), ())

protected:
    void Update() override;

    // Starts a fresh tick series, with no tick counted and nobody struck yet: the first tick after
    // `firstDelay` seconds (the next timer pass for 0), then one every `period`.
    void StartTicks(double firstDelay, double period, std::function<void()> tick);
    // Counts a tick; the series stops when `times` are done. True when this was the last.
    bool CountTick(int times);

    TQ_PlayerBase* Hero() const;
    // The hero's aim offset: zero while it stands and shoots, ahead while it shoots walking.
    engine::Vec3 AimOffset() const;
    // Where distances are measured from.
    engine::Vec3 Here() const;

    // Shows a piece (a thrown or dropped object, an effect) and lets its effects play from the start.
    static void ShowPiece(engine::Node& piece);
    static void HidePiece(engine::Node& piece);
    // Moves an effect to a point and plays it from the start.
    static void PlayAt(engine::ParticleEffect& effect, engine::Vec3 at);

    float _time = 0;
    float _targetTime = 0;
    int _count = 0;
    // The enemies struck in this cast, in order.
    std::vector<TQ_EnemyTarget> _enemy;

private:
    // Ends every tween of the object's own pieces.
    void StopFlights();
};
