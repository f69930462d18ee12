#pragma once

// What the framework asks of the game, answered from the game manager's save record: the covering
// count of the pages, the balances behind the currency labels, the saved language and the rewarded
// advertisement of the services layer. The manager makes one and keeps it the world's host for as
// long as it lives.

#include <functional>
#include <optional>
#include <string>

#include "framework/manager/GameHost.h"

class TQ_Mgr;

class TQ_GameHost final : public Lumo::GameHost {
public:
    explicit TQ_GameHost(TQ_Mgr& mgr) : mgr_(mgr) {}

    int OccludedMainWindowCount() const override;
    void ChangeOccludedMainWindowCount(int delta) override;
    // The shown balance: a reward still flying to its counter is not in it yet. Nothing before the
    // save record is loaded.
    std::optional<std::string> Balance(Lumo::CostType type) const override;
    // The record's language; before the record is loaded, the one last set.
    int LanguageIndex() const override;
    void SetLanguageIndex(int index) override;
    void ShowRewardAd(const std::string& scenes, const std::string& position, std::function<void()> success,
                      std::function<void()> error, std::function<void()> skip) override;

private:
    TQ_Mgr& mgr_;
    int languageBeforeRecord_ = 0;
};
