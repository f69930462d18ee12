/*
 * Answers the framework's requests from the manager and its save record, and passes rewarded
 * advertisements on to the services layer. The record can still be absent when a question comes,
 * so the balance and the language each have an answer for that time.
 */
#include "game/mgr/TQ_GameHost.h"

#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "services/ad/Morvel.h"

int TQ_GameHost::OccludedMainWindowCount() const {
    return TQ_Mgr::OccludedMainWindowCount();
}

void TQ_GameHost::ChangeOccludedMainWindowCount(int delta) {
    TQ_Mgr::OccludedMainWindowCount() += delta;
}

std::optional<std::string> TQ_GameHost::Balance(Lumo::CostType type) const {
    const TQ_SaveInfo* info = mgr_.Info.get();
    if (!info) return std::nullopt;
    // Gold and gems are already kept as number strings and go out unchanged; the other currencies
    // are integers and are turned into text here.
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

int TQ_GameHost::LanguageIndex() const {
    return mgr_.Info ? mgr_.Info->LanguageIndex : languageBeforeRecord_;
}

void TQ_GameHost::SetLanguageIndex(int index) {
    // Written even while a record exists; LanguageIndex prefers the record, so this copy counts
    // only when there is none.
    languageBeforeRecord_ = index;
    if (mgr_.Info) mgr_.Info->LanguageIndex = index;
}

void TQ_GameHost::ShowRewardAd(const std::string& scenes, const std::string& position,
                               std::function<void()> success, std::function<void()> error,
                               std::function<void()> skip) {
    Ruvo::Ad::Morvel::Instance().ad->ShowRewardAd(scenes, position, std::move(success), std::move(error),
                                                  std::move(skip));
}
