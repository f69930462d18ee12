#pragma once
// Where the reward pages of the returning player (the sign-in and the shop) reach the hero feature,
// which is built beside them and fills the link in (TQ_HeroLinks). A call through a link that is not
// filled in does nothing but say once per world that the feature is missing, so a prize that cannot
// be granted is seen for what it is. One per world: engine::Single<RewardLinks>().
#include <functional>
#include <string_view>

// Summon kinds, in the save record's order (SummonType).
inline constexpr int kEquipKind = 0, kSkillKind = 1, kPartnerKind = 2;

struct RewardLinks {
    // TQ_HeroCtr::GetHero(id).
    std::function<void(int heroId)> getHero;
};

namespace daily {

RewardLinks& Links();
// Says once per world that a feature is not in the game yet.
void SayMissing(std::string_view what);

// Calls a link when it is filled in, else says it is missing.
template <class Signature, class... Args>
void CallLink(const std::function<Signature>& link, std::string_view what, Args&&... args) {
    if (link) {
        link(std::forward<Args>(args)...);
    } else {
        SayMissing(what);
    }
}

}  // namespace daily
