#pragma once
// The shop: gem packs and bundles bought through the store, the removal of advertisements, and the
// daily free gems, whose button is the free bundle's own: it pays once a day, and the daily reset
// brings it back. The offers are cells laid out in the page's template.
#include <boost/describe.hpp>

#include <string>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

class TQ_ShopUI : public Lumo::ViewPage {
public:
    engine::Ref<engine::Text> Title, Gem;
    engine::Ref<engine::Button> FreeBtn;
    engine::Ref<engine::Node> RedDotFree;
    engine::Ref<engine::Button> RemoveBtn;
    engine::Ref<engine::Node> GemPos;

    void PoolAwake() override;
    // The free button, its red dot and the shop shortcut's dot while today's free gems wait.
    void RefreshUI();
    // Flies gems from the page to its gem counter.
    void Award(const std::string& gemCount);
    // Advertisements end for good, the banner with them.
    void RemoveAd();
    // Writes the save record now: a purchase is never lost to a stop before the next autosave.
    static void StoreNow();

    BOOST_DESCRIBE_CLASS(TQ_ShopUI, (Lumo::ViewPage), (Title, Gem, FreeBtn, RedDotFree, RemoveBtn, GemPos),
                         (), ())

private:
    void ClaimFreeGems();
};
