#pragma once
// The lower half of the battle screen: the eight attribute rows where gold buys levels, the combat
// power, the skill bar, the shortcuts to the sign-in, tasks, seven-day event, blessings, shop, idle
// reward and handbook (each shown once its feature is open), and the full-screen fade of a lost
// fight.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/core/datetime.h"
#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class TQ_SaveInfo;
class TQ_UpgradeItem;

class TQ_UpgradeUI : public Lumo::ViewPage {
public:
    static constexpr int kRowCount = 8;
    static constexpr int kSkillSlots = 6;
    // The idle reward comes every five minutes; the shop opens after the fifth level.
    static constexpr int kIdleRewardSeconds = 5 * 60;
    static constexpr int kShopFromLevel = 5;
    static constexpr std::string_view kCountDownCall = "CountDown";

    engine::Ref<engine::Node> Fly;
    engine::Ref<engine::Button> Daily, DailyTask, DailyTask_7, BlessingsBtn, ShopBtn, PlacementBtn,
        Collection;
    engine::Ref<engine::Node> RedDotDaily, RedDotDailyTask, RedDotDailyTask_7, RedDotBlessingsBtn, RedShop,
        RedPlacement, RedCollection;
    engine::Ref<engine::Text> PlacementTime;
    std::vector<engine::Ref<engine::Image>> LockBlessings;
    engine::Ref<engine::Image> Mask;
    // Where the skill bar (TQ_SkillBar) sits.
    engine::Ref<engine::Node> SkillBar;
    engine::Ref<engine::Text> CombatText;
    engine::Ref<engine::Node> Content;

    // After anything that changes the hero's numbers: the combat power and every row.
    void RefreshUI();
    void RefreshCombatText();
    // The sign-in shortcut while days are left to sign, and its red dot while one can be signed.
    void RefreshDailyUI();
    // Shows the shortcuts whose features are open.
    void SetLock();
    TQ_UpgradeItem* GetUpgradeItem(int index) const;

    // The skill bar's: each slot's look (open, equipped or locked) and the auto-cast switch.
    void RefreshSkillUI();
    void RefreshAutoSkill();
    // Casts the skill of a slot after a delay.
    void SkillListener(int index, float delay);
    // Every skill taken back, every slot ready, and auto-cast re-armed after `time` seconds.
    void RefreshSkill(float time);

    // The idle reward's five-minute countdown.
    void SetPlacementTime();
    void SetIsPlacementTime() { _isSetPlacementTime = false; }
    // The highest current cost of the eight rows.
    std::string GetHighestGost() const;

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_UpgradeUI, (Lumo::ViewPage),
                         (Fly, Daily, DailyTask, DailyTask_7, BlessingsBtn, ShopBtn, PlacementBtn, Collection,
                          RedDotDaily, RedDotDailyTask, RedDotDailyTask_7, RedDotBlessingsBtn, RedShop,
                          RedPlacement, RedCollection, PlacementTime, LockBlessings, Mask, SkillBar,
                          CombatText, Content),
                         (), ())

private:
    void MakeRows();
    void PlaceSkillBar();
    void BindShortcuts();
    void OpenIdleReward();
    void CountDown();
    void ShowPlacementTime();

    std::vector<engine::Ref<TQ_UpgradeItem>> _items;
    engine::TimeSpan _second = engine::TimeSpan::FromSeconds(1);
    bool _isSetPlacementTime = false;
    TQ_SaveInfo* _info = nullptr;
};
