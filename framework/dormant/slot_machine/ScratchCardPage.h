#pragma once
// A page with a free button, a purchase button and a scratch-off card: the free button brings the
// card out, and scratching it off far enough puts it away. A subclass supplies the purchase and
// what the card gives.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Node;
class ScratchCard;
}  // namespace engine

namespace Lumo {

class ScratchCardPage : public ViewPage {
public:
    engine::Ref<engine::Node> PlayerCard;
    engine::Ref<engine::ScratchCard> EraseProgress;
    engine::Ref<engine::Node> Free;
    engine::Ref<engine::Node> Purchase;

    virtual void PurchaseListener() {}
    virtual void StartScrapingCard();
    // The card has been scratched off this far (0..1).
    virtual void OnCompleted(float progress);

    BOOST_DESCRIBE_CLASS(ScratchCardPage, (ViewPage), (PlayerCard, EraseProgress, Free, Purchase), (), ())

protected:
    void Start() override;
};

}  // namespace Lumo
