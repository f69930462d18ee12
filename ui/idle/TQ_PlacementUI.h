#pragma once
// The idle reward: once the upgrade panel's five-minute countdown has run out, this popup offers gold
// (the highest upgrade cost times a multiple) and three chip prizes. It closes only by claiming, so
// that its offer cannot be drawn again; its advertisement button opens the richer extra offer.
#include <boost/describe.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Node;
class Text;
struct Sprite;
}  // namespace engine
class TQ_SummonItem;

class TQ_PlacementUI : public Lumo::ViewPage {
public:
    engine::Ref<engine::Text> Title, PlacementDes, Yes, Count;
    engine::Ref<engine::Button> YesBtn, AdBtn;
    engine::Ref<engine::Node> Content;

    void PoolAwake() override;
    // The page's prizes and captions.
    virtual void Init();
    // Gives the prize cells back.
    virtual void ClearInfo();

    using ViewPage::Show;
    // Draws a new offer unless one is standing.
    void Show() override;
    void Hide() override;
    // Lists one chip prize; the summon controller calls it while it draws.
    void CreateSummonItem(int index, int quality, const engine::Sprite* icon, std::function<void(int)> call);

    const std::string& Gold() const { return _value; }
    // Whether an offer stands: drawn and not yet taken.
    bool HasOffer() const { return _offered; }
    // The items of the chip prizes on offer, in the order drawn.
    std::vector<int> PrizeIndexes() const;

    BOOST_DESCRIBE_CLASS(TQ_PlacementUI, (Lumo::ViewPage),
                         (Title, PlacementDes, Yes, Count, YesBtn, AdBtn, Content), (), ())

protected:
    // Hides the page and grants the standing offer: its chips and its gold. False when none stands.
    bool TakeOffer();
    void DropOffer();

    std::string _value = "0";
    std::vector<engine::Ref<TQ_SummonItem>> _items;
    std::function<void()> _addChip;
    int _count = 3;
    std::string _multiple = "2";
    bool _offered = false;

private:
    void ClaimIdleReward();
};
