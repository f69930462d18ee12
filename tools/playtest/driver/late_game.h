#pragma once
// Records of a player far into the game, for the benchmarks and the long runs: they are made through
// the game's own record and stored as the autosave stores it, so the game starts over them as it would
// on a phone that has played for months.
//
//     playtest::Driver game({.pictures = true});
//     std::string error;
//     if (!playtest::StartHeaviestFight(game, &error)) ...;  // booted, fighting, 61 numbers up
#include <string>

class TQ_SaveInfo;

namespace playtest {

class Driver;

// Every item owned and raised, long numbers in every part of the totals, every research finished,
// the capped attributes at their caps, an enhanced handbook, level 180 and past the tutorial.
void PlayFar(TQ_SaveInfo& info);

// On top of PlayFar: five pets out, six skills on auto-cast and every shot a triple, against a boss
// that lasts, so that the fight keeps the most objects and damage numbers on the screen.
void ArmForHeaviestFight(TQ_SaveInfo& info);

// Boots a new game, turns its record into the heaviest fight, stores it through the autosave, starts
// the game again over it and plays until the boss fight shows its full load of damage numbers. False
// with `error` set when the game does not boot or the fight never gets that busy.
bool StartHeaviestFight(Driver& game, std::string* error);

// The damage numbers on the screen now.
int LiveDamageNumbers();

}  // namespace playtest
