#pragma once

// The page of the Summon tab. For each kind (equipment, skills, partners): a summon of 11 for 500
// gems, of 35 for 1500, and one for an advertisement whose size grows by one with every watched
// advertisement up to 35, three times a day with five minutes between; the kind's summon level with
// its progress, and the probability table. A kind whose feature is not open is covered by its lock.

#include <any>
#include <array>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/datetime.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class TQ_SummonUI : public Lumo::ViewPage {
public:
    static constexpr int kKinds = 3;
    static constexpr int kDailyAdSummons = 3;
    static constexpr int kMostAdSummon = 35;
    static constexpr double kAdCooldownMinutes = 5;
    static constexpr double kPopSeconds = 0.5;
    static constexpr double kFillSeconds = 0.5;
    // The positions of each kind's buttons.
    static constexpr int kSmallBtn = 0, kLargeBtn = 1, kAdBtn = 2;
    static constexpr std::array<std::string_view, kKinds> kUnlockKeys{"ShopEquip", "ShopSkill",
                                                                      "ShopPartner"};
    static constexpr std::string_view kAdScene = "TQ_SummonUI";
    static constexpr std::array<std::string_view, kKinds> kAdPositions{"SummonEquip", "SummonSkill",
                                                                       "SummonPet"};
    // The template's action of the confirmation box's "No".
    static constexpr std::string_view kCloseAdTipsAction = "CloseLookAdTips";

    std::vector<engine::Ref<engine::Button>> SummonEquipBtn, SummonSkillBtn, SummonPetBtn, Tips;
    std::vector<engine::Ref<engine::Node>> Locks, AdLock, Type;
    std::vector<engine::Ref<engine::Text>> LockTexts, ADLockTime, AdSummon, AdCount, Summon11, Summon35;
    engine::Ref<engine::Image> EquipProgress, SkillProgress, PetProgress;
    engine::Ref<engine::Text> EquipProgressText, SkillProgressText, PetProgressText, EquipLevelText,
        SkillLevelText, PetLevelText, EquipText, SkillText, PetText;
    engine::Ref<engine::Node> LookAdTips;
    engine::Ref<engine::Text> LookAdTipsTitle, LookAdTipsDes1, LookAdTipsDes2, NextSummon, MaxSummon, Yes, No;
    engine::Ref<engine::Button> YesBtn;
    // What the confirmation's Yes does; set each time the box opens.
    std::function<void()> AdDel;

    // The summon levels and their progress.
    void RefreshUI();
    // The cooldown covers as the stored times say, then the advertisement counts.
    void CheckLookAdTips();
    // The locks of the kinds, and the upgrade panel's handbook shortcut.
    void SetLock();
    // The confirmation of an advertisement summon; a toast instead when none is left today.
    void OpenLookAdTips(int index);
    void RefreshAdCountUI();
    // A one-second countdown of a kind's cooldown, replacing the one it had.
    void CountDown(engine::TimeSpan value, int index);
    // After a paid-out advertisement summon: the cooldown, the next size and one fewer left today.
    void SetLookAdTips(int index);

    bool IsAdTipsOpen() const;
    bool IsCountingDown(int index) const;

    bool OnAction(std::string_view action) override;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_SummonUI, (Lumo::ViewPage),
                         (SummonEquipBtn, SummonSkillBtn, SummonPetBtn, Tips, Locks, AdLock, Type, LockTexts,
                          ADLockTime, AdSummon, AdCount, Summon11, Summon35, EquipProgress, SkillProgress,
                          PetProgress, EquipProgressText, SkillProgressText, PetProgressText, EquipLevelText,
                          SkillLevelText, PetLevelText, EquipText, SkillText, PetText, LookAdTips,
                          LookAdTipsTitle, LookAdTipsDes1, LookAdTipsDes2, NextSummon, MaxSummon, Yes, No,
                          YesBtn),
                         (), ())

private:
    void BindButtons(int kind, const std::vector<engine::Ref<engine::Button>>& buttons);
    void BuyWithGems(int kind, int count, std::string_view gems);
    void WatchAdToSummon(int kind);
    void CloseLookAdTips();
    void ShowRemaining(int index, engine::TimeSpan remaining);
    void EndCountDown(int index);
    void RefreshKind(int kind, engine::Image* fill, engine::Text* progress, engine::Text* level);

    std::map<int, engine::Tween> _countDown;
};
