/*
 * Answers the framework's questions from the game manager's save record, which Record() fetches
 * afresh on each call and which may still be null. Until a record exists there are no balances,
 * and the language comes from the member language_. The covering count goes straight to a static
 * counter of TQ_Mgr, so it works without a record.
 */
#include "ui/links/ManagerHost.h"

#include <string>

#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"

namespace ui {

namespace {

TQ_SaveInfo* Record() {
    return TQ_Mgr::Instance().Info.get();
}

}  // namespace

int ManagerHost::OccludedMainWindowCount() const {
    return TQ_Mgr::OccludedMainWindowCount();
}

void ManagerHost::ChangeOccludedMainWindowCount(int delta) {
    TQ_Mgr::OccludedMainWindowCount() += delta;
}

// An empty result means that no balance is known, which callers must tell apart from "0". Gold and
// gems pass through as the record holds them; the other four are turned into text here.
std::optional<std::string> ManagerHost::Balance(Lumo::CostType type) const {
    const TQ_SaveInfo* info = Record();
    if (!info) return std::nullopt;
    switch (type) {
        case Lumo::CostType::Gold: return info->Gold;
        case Lumo::CostType::Gem: return info->Gem;
        case Lumo::CostType::HeroSp: return std::to_string(info->HeroSp);
        case Lumo::CostType::Ore: return std::to_string(info->OreCount);
        case Lumo::CostType::Hoe: return std::to_string(info->HoeCount);
        case Lumo::CostType::ExpCrystal: return std::to_string(info->ExpCrystal);
    }
    return std::nullopt;
}

int ManagerHost::LanguageIndex() const {
    const TQ_SaveInfo* info = Record();
    return info ? info->LanguageIndex : language_;
}

// The member is written even when a record exists, while reading prefers the record.
void ManagerHost::SetLanguageIndex(int index) {
    language_ = index;
    if (TQ_SaveInfo* info = Record()) info->LanguageIndex = index;
}

// Reports failure at once, before returning; success and skip are not called, so no reward can be
// granted from here.
void ManagerHost::ShowRewardAd(const std::string&, const std::string&, std::function<void()>,
                               std::function<void()> error, std::function<void()>) {
    if (error) error();
}

}  // namespace ui
