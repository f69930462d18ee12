#pragma once

// Hero growth: which heroes are owned, hero levels bought with experience crystals through chips,
// the passive bonuses that levels open, and the repeating active skill of the hero in use. The state
// is all in the save record; the controller keeps none.

#include <string_view>

#include <boost/describe.hpp>

#include "framework/pool/PoolBase.h"

struct TQ_HeroInfo;

class TQ_HeroCtr : public Lumo::PoolBase {
public:
    static constexpr std::string_view kSkillCall = "CreatePlayerSkill";
    static constexpr std::string_view kLevelTask = "strengthen_slm_level";

    // The controller of the current world, made on first use.
    static TQ_HeroCtr& Instance();

    // At start-up, after the mine: starts the skill of the hero in use.
    void Init();
    // Restarts the skill timer for the hero in use, with its cool-down as first delay and period;
    // no timer while that hero's skill is locked.
    void ChangePlayerSkill();
    // One cast: the skill object of the hero in use, under the hero, from the pool key
    // "TQ_Player" + (hero index + 1) + "Skill"; a hero with no such object casts nothing.
    void CreatePlayerSkill();
    // The hero becomes owned.
    void GetHero(int index);
    // Adds chips to a hero (0: one experience crystal's worth) and takes every level they pay for,
    // up to the hero's last level; each level gives a hero point and may open bonuses and the skill.
    void AddChip(int index, int count);

    // Chips of one experience crystal for that hero, with the crystal bonus.
    static int CrystalChips(int index);
    // The highest level the hero can reach: the last of its levels and of the growth rows.
    static int LastLevel(int index);

    BOOST_DESCRIBE_CLASS(TQ_HeroCtr, (Lumo::PoolBase), (), (), ())

private:
    void LevelUp(TQ_HeroInfo& hero);
    void UnlockBonuses(TQ_HeroInfo& hero);
};
