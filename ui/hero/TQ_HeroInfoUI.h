#pragma once

// The hero list and detail page: one cell per hero; the selected hero's model, level, chip progress,
// active skill and passive bonuses; levelling with experience crystals (press and hold to repeat),
// equipping an owned hero, and once a day an advertisement for crystals.

#include <vector>

#include <boost/describe.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/widgets/ContinuousClick.h"
#include "ui/hero/TQ_HeroItem.h"
#include "ui/hero/TQ_HeroSkillPanel.h"

class TQ_HeroInfoUI : public TQ_HeroSkillPanel {
public:
    static constexpr int kAdCrystals = 10;

    std::vector<engine::Ref<engine::Node>> Heros;
    engine::Ref<engine::Text> Name, Level;
    engine::Ref<engine::Image> Quality, HeroIcon, Progress;
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::Node> Content;
    engine::Ref<engine::Text> Get, Equip, Enhance;
    engine::Ref<engine::Button> GetBtn, EquipBtn, UpgradeBtn;
    engine::Ref<engine::Text> ExpCrystal, OwnedEffect, InherentSkill;
    engine::Ref<engine::Button> AdBtn;
    engine::Ref<engine::Text> Attack, TotalOwnedEffect, TotalOwnAttribute;

    // Selects a hero and redraws the detail.
    void OnClick(TQ_HeroItem& cell);
    // One experience crystal into the selected hero; refused for a hero not owned.
    void UpgradeListener();

    TQ_HeroItem* Selected() const { return _item.Get(); }
    const std::vector<engine::Ref<TQ_HeroItem>>& HeroItems() const { return _items; }

    using ViewPage::Show;
    void Show() override;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_HeroInfoUI, (TQ_HeroSkillPanel),
                         (Heros, Name, Level, Quality, HeroIcon, Progress, ProgressText, Content, Get, Equip,
                          Enhance, GetBtn, EquipBtn, UpgradeBtn, ExpCrystal, OwnedEffect, InherentSkill,
                          AdBtn, Attack, TotalOwnedEffect, TotalOwnAttribute),
                         (), ())

private:
    void MakeCells();
    void EquipSelected();
    void TakeAdReward();
    void DrawProgress(const struct TQ_HeroInfo& hero);
    void DrawTotal();

    engine::Ref<Lumo::ContinuousClick> _continuousClick;
    engine::Ref<TQ_HeroItem> _item;
    std::vector<engine::Ref<TQ_HeroItem>> _items;
};
