#pragma once
// What the returning player's pages and the tutorial share about features reached from them: the
// summon kinds, and a once-per-world word that something is not in the game yet.
#include <string_view>

// Summon kinds, in the save record's order (SummonType).
inline constexpr int kEquipKind = 0, kSkillKind = 1, kPartnerKind = 2;

namespace daily {

// Says once per world that a feature is not in the game yet.
void SayMissing(std::string_view what);

}  // namespace daily
