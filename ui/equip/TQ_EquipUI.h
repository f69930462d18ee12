#pragma once

// The equipment page: the 31 weapons or the 31 armours as cells, the selected one in the detail card,
// and the buttons to equip it, enhance it with its chips, enhance every item of the kind at once, or
// go to the Summon tab. The hero page opens it from its weapon and armour slots.

#include <any>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine
class TQ_EquipItem;
class TQ_ItemCard;

class TQ_EquipUI : public Lumo::ViewPage {
public:
    engine::Ref<engine::Node> RedDot, Content;
    engine::Ref<TQ_ItemCard> Card;
    engine::Ref<engine::Text> OwnAttribute, TakeAttribute, Equip, Title, OwnedEffect, TakeEffect,
        OwnedEffect2, Enhance, ToSummon, EnhanceAll, TotalOwnAttribute;
    std::vector<engine::Ref<engine::Text>> Attack;
    engine::Ref<engine::Button> EquipBtn, EnhanceBtn, ToSummonBtn, EnhanceAllBtn;

    // The kind the page shows (or last showed): weapons, or armour. False until the page is first
    // shown. The enhance-all of equipment levels this kind.
    static bool IsWeapon();

    using ViewPage::Show;
    // `obj` is a bool: true for weapons, false for armour.
    void Show(std::any obj) override;
    // Redraws every cell, the enhance-all button and its dot, and the kind's owned bonus.
    void RefreshUI();
    // Selects a cell and shows it in the detail card.
    void OnClick(TQ_EquipItem& item);

    TQ_EquipItem* Selected() const;
    const std::vector<engine::Ref<TQ_EquipItem>>& Items() const { return _items; }

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_EquipUI, (Lumo::ViewPage),
                         (RedDot, Content, Card, OwnAttribute, TakeAttribute, Equip, Title, OwnedEffect,
                          TakeEffect, OwnedEffect2, Enhance, ToSummon, EnhanceAll, TotalOwnAttribute, Attack,
                          EquipBtn, EnhanceBtn, ToSummonBtn, EnhanceAllBtn),
                         (), ())

private:
    void EquipSelected();
    void EnhanceSelected();
    void EnhanceAllOfKind();
    void GoToSummon();
    int FirstIndex() const;

    engine::Ref<TQ_EquipItem> _item;
    std::vector<engine::Ref<TQ_EquipItem>> _items;
    // The cell selected when nothing of the kind is equipped: the last owned cell of the kind, or
    // the first cell when it has none.
    engine::Ref<TQ_EquipItem> _itemValue;
};
