#pragma once
// The dungeon page behind the Other tab: the four dungeons with their locks and entries (keys first,
// then advertisements), a detail popup per dungeon with its difficulty and the enter button, and the
// two popups that end a run: the reward of a won run, and the chests of a lamp trial.
//
// An entry is spent only by a run that pays. A won run spends it at the win and its reward then
// counts in the stored record at once, as chips in flight do; the counters take it at "Yes".
#include <boost/describe.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
struct Sprite;
}  // namespace engine
class TQ_RewardItem;

class TQ_OtherUI : public Lumo::ViewPage {
public:
    static constexpr int kDungeons = 4;
    // Keys and advertisement entries are shown against the daily two.
    static constexpr int kDailyEntries = 2;
    static constexpr double kPopupSeconds = 0.5;
    static constexpr std::string_view kPlainChest = "11080100";
    // A plain chest holds three or four hoes.
    static constexpr int kPlainChestLeast = 3, kPlainChestMost = 4;

    std::vector<engine::Ref<engine::Button>> Tips;
    std::vector<engine::Ref<engine::Node>> Locks;
    std::vector<engine::Ref<engine::Text>> LockText;
    engine::Ref<engine::Text> OtherDes, OtherTime;
    engine::Ref<engine::Text> FeudalLord, GoldMine, GoblinVillage, MagicLampTrial;
    std::vector<engine::Ref<engine::Text>> Entrances, KeyCount, AdCount;
    std::vector<engine::Ref<engine::Button>> EntrancesBtns;
    engine::Ref<engine::Button> EntrancesBtn;
    engine::Ref<engine::Node> OpenUI;
    engine::Ref<engine::Text> OpenUITitle;
    engine::Ref<engine::Node> DifficultyBg;
    engine::Ref<engine::Text> Difficulty, Level;
    engine::Ref<engine::Button> left, right;
    engine::Ref<engine::Text> reward, rewardCount;
    engine::Ref<engine::Image> rewardIcon;
    std::vector<engine::Ref<engine::Node>> DungeonUIs;
    std::vector<engine::Ref<engine::Text>> DungeonKeyCount;
    engine::Ref<engine::Text> DungeonAdCount;
    engine::Ref<engine::Text> chestCount, highestRecord, MagicLampTrialDes;
    engine::Ref<engine::Node> RewardUI;
    engine::Ref<engine::Text> RewardTitle, RewardDes;
    engine::Ref<engine::Image> RewardIcon;
    engine::Ref<engine::Text> RewardCount;
    engine::Ref<engine::Button> RewardYesBtn;
    engine::Ref<engine::Text> Yes;
    engine::Ref<engine::Node> Reward2UI;
    engine::Ref<engine::Text> Reward2Title, Reward2Des, Chest2Count, highestRecord2;
    engine::Ref<engine::Node> Content;
    engine::Ref<engine::Button> Reward2YesBtn;
    engine::Ref<engine::Text> Yes2;

    // The dungeon last opened in the detail popup (a DungeonType value); the HUD and the level read it.
    static int& Index();

    using ViewPage::Show;
    void Show() override;
    void PoolAwake() override;
    // "CloseOpenUI" and "CloseReward2UI" close those popups; "Hide" the page.
    bool OnAction(std::string_view action) override;

    // Lock overlay i shows while its dungeon's key is shut.
    void SetLock();
    // The entry counters: keys while there are any, else advertisement entries.
    void RefreshUI();
    void OpenDungeonUI(int index);
    void RefreshDungeonUI();
    // A won run of that dungeon, entered at that difficulty.
    void OpenRewardUI(DungeonType type, int difficulty);
    // The chests of a lamp trial, opened: plain chests pay hoes, the others an item of their
    // quality each.
    void OpenReward2UI(const std::vector<std::string>& chests);
    void CreateRewardItem(int index, const engine::Sprite* quality, const engine::Sprite* icon,
                          const std::string& count, std::function<void(int)> call);
    // The entry itself: the run begins, the dungeon HUD shows and the task bar goes.
    void EntrancesListener();

    // The amount a won dungeon pays at a difficulty, whole (not its shortened label); empty for the
    // lamp trial, which pays in chests.
    static std::string RewardAmount(DungeonType type, int difficulty);
    // The text of the time to the coming midnight.
    static std::string TimeToReset(engine::DateTime now);

    BOOST_DESCRIBE_CLASS(TQ_OtherUI, (Lumo::ViewPage),
                         (Tips, Locks, LockText, OtherDes, OtherTime, FeudalLord, GoldMine, GoblinVillage,
                          MagicLampTrial, Entrances, KeyCount, AdCount, EntrancesBtns, EntrancesBtn, OpenUI,
                          OpenUITitle, DifficultyBg, Difficulty, Level, left, right, reward, rewardCount,
                          rewardIcon, DungeonUIs, DungeonKeyCount, DungeonAdCount, chestCount, highestRecord,
                          MagicLampTrialDes, RewardUI, RewardTitle, RewardDes, RewardIcon, RewardCount,
                          RewardYesBtn, Yes, Reward2UI, Reward2Title, Reward2Des, Chest2Count, highestRecord2,
                          Content, Reward2YesBtn, Yes2),
                         (), ())

private:
    void BindTexts();
    void BindButtons();
    void OpenPopup(engine::Node& popup);
    void ChangeDifficulty(int step);
    void Enter();
    void SpendEntry(DungeonType type);
    void ClaimReward();
    void ClearRewardItems();
    // A run can begin: none is on and no loss is fading out.
    static bool CanEnter();

    std::vector<engine::Ref<TQ_RewardItem>> _rewardItems;
    // The won run's gold or gems, counted in the stored record until "Yes" lands them.
    std::optional<TQ_Mgr::CreditId> _reward;
};
