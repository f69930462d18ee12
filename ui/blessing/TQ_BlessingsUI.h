#pragma once
// The blessings page: three timed blessings (attack, gold, skill cooldown). Each starts once for free
// and afterwards for a watched advertisement; while it runs it counts down once a second and adds its
// bonus to the hero's totals, and each finished blessing brings it nearer its next level. The page
// also shows the advertisement level, whose details open in a popup of their own.
#include <boost/describe.hpp>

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
struct TQ_BlessingType;

class TQ_BlessingsUI : public Lumo::ViewPage {
public:
    static constexpr int kBlessings = 3;
    static constexpr std::string_view kCountDownCall = "CountDown";

    engine::Ref<engine::Text> Title;
    std::vector<engine::Ref<engine::Text>> BlessingsText;
    engine::Ref<engine::Text> SkillCDProp, AttackProp, CoinAdditionProp;
    std::vector<engine::Ref<engine::Text>> Values, Times, Level, TimeRemaining;
    std::vector<engine::Ref<engine::Image>> Progress;
    std::vector<engine::Ref<engine::Text>> ProgressText;
    engine::Ref<engine::Text> BaseAttack, Attack, BaseHp, Hp, VIPLevel;
    engine::Ref<engine::Button> VIPBtn;
    std::vector<engine::Ref<engine::Button>> Claim, AdBtn;
    std::vector<engine::Ref<engine::Text>> Gets;

    void PoolAwake() override;
    // Each blessing's bonus, duration, level and progress to the next.
    void RefreshUI();
    // The free start while it is unused, the advertisement start after.
    void RefreshBtnUI();
    void RefreshAdVIPInfoUI();
    // Starts blessing `index` for its level's duration.
    void StartBlessings(int index);
    // Redraws and (re)starts the countdown while a blessing runs; also at start-up.
    void CheckBlessings();
    // Feeds the running blessings into the totals; whether any runs.
    bool ChangeUI();

    BOOST_DESCRIBE_CLASS(TQ_BlessingsUI, (Lumo::ViewPage),
                         (Title, BlessingsText, SkillCDProp, AttackProp, CoinAdditionProp, Values, Times,
                          Level, TimeRemaining, Progress, ProgressText, BaseAttack, Attack, BaseHp, Hp,
                          VIPLevel, VIPBtn, Claim, AdBtn, Gets),
                         (), ())

private:
    void CountDown();
    void StartFree(int index);
    void StartByAd(int index);
    void ShowRemaining(int index);
    // The blessing's record and its current level's row; nullptr when the record lacks them.
    static const TQ_BlessingType* CurrentRow(int index);
    static std::string* BlessingPart(const TQ_BlessingType& row);

    bool _isCountDownEnd = false;
    engine::TimeSpan _seconds = engine::TimeSpan::FromSeconds(1);
};
