#pragma once
// The frame around the battle: the gold and gem counters (where reward chips land), the five bottom
// tabs that open the feature pages, the settings button, the tabs' red dots and the locks of the
// tabs that are not open yet.
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"
#include "ui/main/MenuType.h"

namespace engine {
class Button;
class Node;
class Text;
class Toggle;
}  // namespace engine

class TQ_MainUI : public Lumo::ViewPage {
public:
    // The lock of the first level, then the locks of these feature keys, in overlay order.
    static constexpr int kFirstLevelLock = 0;
    static constexpr int kTerritoryLock = 3;

    engine::Ref<engine::Node> GemPos, GoldPos;
    engine::Ref<engine::Text> Gem, Gold;
    engine::Ref<engine::Toggle> Hero, Pet, Summon, Other, Territory;
    engine::Ref<engine::Button> HeroClose, PetClose, SummonClose, OtherClose, TerritoryClose;
    engine::Ref<engine::Button> SettingBtn;
    // Set by the red-dot controller and the skill and pet pages.
    std::vector<engine::Ref<engine::Node>> HeroRedDots, PetRedDots;
    engine::Ref<engine::Node> TerritoryRedDots;
    std::vector<engine::Ref<engine::Node>> Locks;
    // The tabs' captions, in tab order.
    std::vector<engine::Ref<engine::Text>> TabTexts;
    // Where the fight's reward chips fly: over this frame and its counters, under every popup.
    engine::Ref<engine::Node> FightChips;

    // Opens a tab, running its handler even when it is already open.
    void SelectMenu(MenuType type);
    // Redraws the feature locks, then lets the territory tutorial check whether it may start.
    void SetLock();

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_MainUI, (Lumo::ViewPage),
                         (GemPos, GoldPos, Gem, Gold, Hero, Pet, Summon, Other, Territory, HeroClose,
                          PetClose, SummonClose, OtherClose, TerritoryClose, SettingBtn, HeroRedDots,
                          PetRedDots, TerritoryRedDots, Locks, TabTexts, FightChips),
                         (), ())

private:
    engine::Toggle* Tab(MenuType type) const;
    engine::Button* CloseButton(MenuType type) const;
    void BindTab(MenuType type);
    void ShowTabPage(MenuType type, bool shown);
    void BindLocks();
    void RefreshLocks();
};
