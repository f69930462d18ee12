#pragma once
// An equipped skill in the fight. The skill bar takes the object of the skill's class ("TQ_Skill" +
// index + 1) from its pool under the hero and starts it; the object acts for its lifetime (the level
// row's MinCD), goes back to its pool and tells the bar, which then starts the skill's cooldown.
//
// The twenty skills are one family on this base: shooters that fire at the nearest enemy every attack
// interval, droppers and chains that strike chosen enemies on a tick series, area strikes on every
// enemy, and one attack-speed buff. Every hit deals the hero's damage times the level row's Damage,
// never as a critical hit. A target is used only below the fighters' reach (squared distance 80).
#include <boost/describe.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "battle/skills/TQ_SkillObject.h"
#include "game/save/TQ_ItemInfos.h"
#include "game/tables/ItemRecords.h"

class TQ_SkillBase : public TQ_SkillObject {
public:
    // The skill's saved record: Index picks the class, GroupID and Level the level row.
    TQ_SkillInfo Info;

    // Reads the level row of the record and sets the lifetime from it.
    void Init() override;
    // Then the skill bar forgets the object.
    void EnqueueSelf() override;

    // The level row of a skill: entry `level` of its group, the last row for a level beyond them;
    // nullptr for a group the tables do not have.
    static const SkillDataConfigData* LevelRow(std::string_view groupId, int level);
    // The pool key of a skill's class: "TQ_Skill" + (skill index + 1).
    static std::string PoolKey(int skillIndex);

    BOOST_DESCRIBE_CLASS(TQ_SkillBase, (TQ_SkillObject), (), (), ())

protected:
    // The level row of this cast.
    const SkillDataConfigData& Row() const { return _row; }
    bool HasRow() const { return _hasRow; }
    // One hit: the hero's damage times the row's Damage.
    void Strike(TQ_EnemyBase& enemy) const;
    void Strike(const TQ_EnemyTarget& target) const;
    // Strikes every enemy, walking the list by position.
    void StrikeAll() const;
    // One tick of an area skill: its effect plays, every enemy is struck, and the tick is counted.
    void AreaTick(engine::ParticleEffect* effect);
    // Starts the tick series of the row: `firstDelay`, then every `period`, DamageTimes ticks in all.
    void StartRowTicks(double firstDelay, double period, std::function<void()> tick);
    // Counts a tick against the row's DamageTimes; true when it was the last.
    bool CountRowTick() { return CountTick(_row.DamageTimes); }
    // Whether an enemy is close enough to be a target.
    bool InReach(const TQ_EnemyBase& enemy) const;
    // A shooter's frame: grows its shot timer, and once the timer has reached the row's AttackInterVal
    // and the nearest enemy is in reach, starts the timer again and gives that enemy.
    TQ_EnemyBase* ShotTarget(float& timer) const;

private:
    SkillDataConfigData _row;
    bool _hasRow = false;
};
