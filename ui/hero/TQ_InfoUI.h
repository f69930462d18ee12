#pragma once

// The hero tab's Info sub-page: the hero in use (model, name, level, quality frame), its weapon and
// armour slots with their levels, locks and red dots, its active skill and passive bonuses, and the
// way to the hero list.

#include <vector>

#include <boost/describe.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "ui/hero/TQ_HeroSkillPanel.h"

class TQ_InfoUI : public TQ_HeroSkillPanel {
public:
    std::vector<engine::Ref<engine::Node>> Heros;
    std::vector<engine::Ref<engine::Node>> Locks;
    std::vector<engine::Ref<engine::Node>> RedDots;
    engine::Ref<engine::Text> Title, Name, Level;
    engine::Ref<engine::Image> Quality, HeroIcon;
    engine::Ref<engine::Button> HeroBtn;
    engine::Ref<engine::Text> UpgradePlayer;
    std::vector<engine::Ref<engine::Button>> Items;
    engine::Ref<engine::Image> WeaponIcon, ArmorIcon;
    engine::Ref<engine::Text> WeaponLevel, ArmorLevel, OwnedEffect, InherentSkill;

    // The slots; with the flag, their red dots too.
    void RefreshUI(bool refreshRedDot);
    // The hero in use.
    void RefreshHeroUI();
    // A slot's dot shows while some weapon (or armour) has the chips for its next level.
    void RefreshRedDot();
    void SetLock();

    using ViewPage::Show;
    void Show() override;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_InfoUI, (TQ_HeroSkillPanel),
                         (Heros, Locks, RedDots, Title, Name, Level, Quality, HeroIcon, HeroBtn,
                          UpgradePlayer, Items, WeaponIcon, ArmorIcon, WeaponLevel, ArmorLevel, OwnedEffect,
                          InherentSkill),
                         (), ())

private:
    void DrawSlot(int equipped, engine::Image& icon, engine::Text& level);
};
