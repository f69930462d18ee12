#pragma once

// The detail popup of one skill: its frame, name, quality, chips, level, description, cool-down and
// owned bonus; equip or relieve it, and enhance it with its chips.

#include <any>

#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/view/ViewPage.h"
#include "ui/items/TQ_ItemCell.h"

struct TQ_SkillInfo;

class TQ_SkillInfoUI : public Lumo::ViewPage {
public:
    engine::Ref<engine::Text> Title;
    // The item card: frame, icon, name, quality, level and chips.
    engine::Ref<TQ_ItemCard> Card;
    engine::Ref<engine::Text> Desc, CdText, OwnedEffect, Attack, OwnAttribute, Equip, Enhance;
    engine::Ref<engine::Button> EquipBtn, EnhanceBtn;
    TQ_SkillInfo* Info = nullptr;

    // The argument is the TQ_SkillInfo* to show.
    using ViewPage::Show;
    void Show(std::any obj) override;
    void RefreshUI();
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_SkillInfoUI, (Lumo::ViewPage),
                         (Title, Card, Desc, CdText, OwnedEffect, Attack, OwnAttribute, Equip, Enhance,
                          EquipBtn, EnhanceBtn),
                         (), ())

private:
    void EquipOrRelieve();
    void EnhanceOne();
};
