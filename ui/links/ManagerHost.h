#pragma once
// What the framework asks of the game (the covering count, the balances, the saved language, the
// rewarded advertisement), answered from the game manager and its save record for as long as the
// manager does not answer for itself. There is no advertisement service yet, so none is shown.
#include "framework/manager/GameHost.h"

namespace ui {

class ManagerHost final : public Lumo::GameHost {
public:
    int OccludedMainWindowCount() const override;
    void ChangeOccludedMainWindowCount(int delta) override;
    std::optional<std::string> Balance(Lumo::CostType type) const override;
    int LanguageIndex() const override;
    void SetLanguageIndex(int index) override;
    void ShowRewardAd(const std::string& scenes, const std::string& position, std::function<void()> success,
                      std::function<void()> error, std::function<void()> skip) override;

private:
    // The language chosen before the save record is loaded.
    int language_ = 1;
};

}  // namespace ui
