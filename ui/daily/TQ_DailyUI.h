#pragma once
// The seven-day sign-in page: one prize a calendar day, seven in all. The framework's sign-in page
// keeps the clock and enables the one day that can be signed; this page draws the days and grants
// their prizes: an equipment chip, the second hero, then gems.
#include <boost/describe.hpp>

#include <array>
#include <vector>

#include "engine/core/object.h"
#include "framework/daily/DailyPanel.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class TQ_DailyUI : public Lumo::DailyPanel {
public:
    static constexpr int kChipItem = 14;  // equipment index of the first day's chip
    static constexpr int kHeroDay = 1;    // the day, from 0, whose prize is a hero
    static constexpr int kHeroPrize = 1;  // the second day's hero
    static constexpr std::array<int, 7> kGemPrizes{0, 0, 2000, 3000, 4000, 5000, 20000};
    static constexpr std::string_view kSignSound = "EnhanceAllBtn";

    std::vector<engine::Ref<engine::Button>> Close;
    engine::Ref<engine::Node> GemPos;
    engine::Ref<engine::Text> Gem, Title, DailyDes, Daily, YesText, ReceiveAwardText, Name;
    engine::Ref<engine::Node> Completion;
    // The prize pictures: the equipment, then the hero.
    std::vector<engine::Ref<engine::Image>> Items;

    void PoolAwake() override;
    using DailyPanel::Show;
    void Show() override;
    void Show(std::any obj) override;
    void InitDailyBtns(int i, bool isDaily) override;
    void CanSign(int i) override;
    void ReceiveAward(int i) override;

    BOOST_DESCRIBE_CLASS(TQ_DailyUI, (Lumo::DailyPanel),
                         (Close, GemPos, Gem, Title, DailyDes, Daily, YesText, ReceiveAwardText, Name,
                          Completion, Items),
                         (), ())

private:
    engine::Node* DayChild(int i, std::string_view name) const;
    void ShowPrize(int picture, std::string_view nameKey);
    void ShowClaimLook();
};
