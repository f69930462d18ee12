#pragma once

// The Pet tab's page: every partner as a cell, the hero's partner slots and enhance-all. A tap on a
// cell or on a filled slot opens the partner's detail; a locked slot says what opens it. Every change
// of the slots sends the new partners into the fight at once.

#include <vector>

#include <boost/describe.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/view/ViewPage.h"
#include "ui/pet/TQ_PetItem.h"

class TQ_PetUI : public Lumo::ViewPage {
public:
    engine::Ref<TQ_PetItem> PetItem;
    engine::Ref<engine::Node> RedDot;
    std::vector<engine::Ref<engine::Node>> PetRedDots;
    engine::Ref<engine::Text> Title, EnhanceAll, Attack, OwnedEffect, TotalOwnAttribute;
    engine::Ref<engine::Button> EnhanceAllBtn;
    engine::Ref<engine::Node> Content;
    std::vector<engine::Ref<engine::Image>> CurPets, CurPetBgs;
    std::vector<engine::Ref<engine::Button>> ReplacePets;

    // Whether some partner can level.
    bool RefreshUI();
    // The cells, then the slots and the dot of an empty slot.
    void RefreshCurPetsUI();
    void OnClick(TQ_PetItem& item);
    // Opens the next slot when its step is met; at most one a call.
    void SetLock();
    void AddPetIndex();
    // The partner waits for the slot to replace.
    void SetReplacePets(int index);
    // The tutorial's cell: the last owned partner among the first fifteen.
    void SetGuidePetItem();
    // Redraws the slots when the page has been made.
    static void RefreshIfMade();

    const std::vector<engine::Ref<TQ_PetItem>>& Items() const { return _items; }
    bool ReplaceRowShown() const;

    using ViewPage::Show;
    void Show() override;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_PetUI, (Lumo::ViewPage),
                         (PetItem, RedDot, PetRedDots, Title, EnhanceAll, Attack, OwnedEffect,
                          TotalOwnAttribute, EnhanceAllBtn, Content, CurPets, CurPetBgs, ReplacePets),
                         (), ())

private:
    void PressSlot(int slot);
    void ReplaceSlot(int slot);
    engine::Node* ReplaceRow() const;

    std::vector<engine::Ref<TQ_PetItem>> _items;
    int _replacePet = -1;
};
