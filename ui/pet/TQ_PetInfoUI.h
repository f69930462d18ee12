#pragma once

// The detail popup of one partner: its frame, name, quality, chips, level, its shot damage (the
// hero's damage times its factor), attack speed and owned bonus; place it beside the hero or relieve
// it, and enhance it with its chips.

#include <any>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/view/ViewPage.h"
#include "ui/items/TQ_ItemCell.h"

struct TQ_PetInfo;

class TQ_PetInfoUI : public Lumo::ViewPage {
public:
    engine::Ref<engine::Text> Title;
    // The item card: frame, icon, name, quality, level and chips.
    engine::Ref<TQ_ItemCard> Card;
    std::vector<engine::Ref<engine::Text>> AttackText;
    engine::Ref<engine::Text> AttackSpeedText, Attack, AttackSpeed, OwnedEffect, OwnAttribute, Equip, Enhance;
    engine::Ref<engine::Button> EquipBtn, UpgradeBtn;
    TQ_PetInfo* Info = nullptr;

    // The argument is the TQ_PetInfo* to show.
    using ViewPage::Show;
    void Show(std::any obj) override;
    void RefreshUI();
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_PetInfoUI, (Lumo::ViewPage),
                         (Title, Card, AttackText, AttackSpeedText, Attack, AttackSpeed, OwnedEffect,
                          OwnAttribute, Equip, Enhance, EquipBtn, UpgradeBtn),
                         (), ())

private:
    void PlaceOrRelieve();
    void EnhanceOne();
};
