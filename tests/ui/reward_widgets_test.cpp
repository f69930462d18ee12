// The reward widgets: chips that credit a reward when the last of them lands, the combat-power toast
// and the enhance-all list.
#include "engine/core/node.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "framework/tool/GameTool.h"
#include "framework/view/CostType.h"
#include "game/save/TQ_ItemInfos.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "ui/reward/TQ_ChipAnim.h"
#include "ui/reward/TQ_ChipAnimUI.h"
#include "ui/reward/TQ_CombatTextTips.h"
#include "ui/reward/TQ_EnhanceAllUI.h"
#include "ui/screen_fixture.h"

namespace screen_test {
namespace {

// Checks the reward widgets against the save: chips that fly before a balance changes, a toast
// that compares two readings of combat power, and a list of enhanced items. Chips are found by
// walking the scene and told apart by their sprite, because the fight sends gold chips of its own
// during a test. Balance checks use gems for the same reason, as gold earned by the fight would
// blur an exact sum.
constexpr int kGold = static_cast<int>(Lumo::CostType::Gold), kGem = static_cast<int>(Lumo::CostType::Gem);
constexpr double kFade = 0.6;  // seconds a page takes to fade in or out

TEST(ChipCountTest, UpToTenGoldOrThirtyGemChipsAndOneForAFraction) {
    struct Case {
        int type;
        const char* amount;
        int chips;
    };
    // One chip stands for one whole unit up to the cap, and a fraction is dropped, so 29.9 gems
    // give 29. An amount between zero and one still gets a chip, so that there is something to
    // land, while zero gets none.
    for (const Case& c :
         {Case{kGold, "7", 7}, Case{kGold, "10", 10}, Case{kGold, "25000", 10}, Case{kGem, "500", 30},
          Case{kGem, "29.9", 29}, Case{kGem, "0.5", 1}, Case{kGold, "0", 0}}) {
        EXPECT_EQ(TQ_ChipAnimUI::ChipCount(c.type, c.amount), c.chips) << c.amount;
    }
}

class RewardWidgetsTest : public ScreenTest {
protected:
    // Gem chips in the air; the fight's gold chips fly beside them.
    int FlyingChips() {
        int flying = 0;
        // The whole scene is searched, since chips may fly on different page layers.
        for (TQ_ChipAnim* chip : game.World().SceneRoot().GetAllInChildren<TQ_ChipAnim>())
            flying +=
                chip->Img->sprite == TQ_SpriteCtr::CostTypeSprs(static_cast<Lumo::CostType>(kGem)) ? 1 : 0;
        return flying;
    }
};

TEST_F(RewardWidgetsTest, TheBalanceChangesOnlyWhenTheLastChipLands) {
    game.Run(3);  // let the fight's own chips land
    const std::string gems = Save().Gem;
    int done = 0;
    // The callback counts its calls, so both a missing and a repeated one would show in the final
    // check.
    PageOf<TQ_ChipAnimUI>().ClaimCoinLocalPos(kGem, "7", {0, 0, 0}, {0, 0, 0}, 0.5f, nullptr,
                                              [&] { ++done; });
    EXPECT_EQ(FlyingChips(), 7);
    // Looks before each frame for as long as a chip flies: with six of the seven landed the
    // balance must still be the old one. No step follows the loop, so the credit and the callback
    // must come in the same frame that takes the last chip away.
    while (FlyingChips() > 0) {
        EXPECT_EQ(std::string(Save().Gem), gems);
        EXPECT_EQ(done, 0);
        game.Step(1.0 / 30);
    }
    EXPECT_EQ(std::string(Save().Gem), Lumo::GameTool::AdditionString(gems, "7", 1));
    EXPECT_EQ(done, 1);
}

TEST_F(RewardWidgetsTest, NothingFliesAndNothingIsPaidForZero) {
    game.Run(3);
    const std::string gems = Save().Gem;
    int done = 0;
    PageOf<TQ_ChipAnimUI>().ClaimCoinLocalPos(kGem, "0", {0, 0, 0}, {0, 0, 0}, 0.5f, nullptr,
                                              [&] { ++done; });
    EXPECT_EQ(FlyingChips(), 0);
    // Two more seconds give a late payment or callback time to show. For zero the callback isn't
    // called at all, so a caller can't count on it to carry on.
    game.Run(2);
    EXPECT_EQ(std::string(Save().Gem), gems);
    EXPECT_EQ(done, 0);
}

// The page layer a node is drawn on: layers are drawn in their number's order.
int LayerOf(const engine::Node& node) {
    // Climbs from the node itself through its parents to the nearest one named Layout plus a
    // number and reads what follows those six letters, so Layout12 gives 12. A Layout name without
    // a number makes std::stoi throw, and a node under no such parent gives 0.
    for (const engine::Node* at = &node; at; at = at->Parent()) {
        if (at->Name().starts_with("Layout")) return std::stoi(at->Name().substr(6));
    }
    return 0;
}

TEST_F(RewardWidgetsTest, TheFightsGoldFliesUnderAnOpenPopupAndAPopupsRewardOverIt) {
    // Gathers the gold chips that are active right now. The pointers belong to the scene, so the
    // list is made afresh for each use and not kept across steps.
    auto flyingGold = [&] {
        std::vector<const engine::Node*> chips;
        for (TQ_ChipAnim* chip : game.World().SceneRoot().GetAllInChildren<TQ_ChipAnim>()) {
            if (chip->GetNode().ActiveInHierarchy() &&
                chip->Img->sprite == TQ_SpriteCtr::CostTypeSprs(Lumo::CostType::Gold))
                chips.push_back(&chip->GetNode());
        }
        return chips;
    };
    ASSERT_TRUE(game.Tap("SettingBtn"));
    game.Run(kFade);
    ASSERT_TRUE(Shown("TQ_SettingUI"));
    const int popup = LayerOf(*game.Find("TQ_SettingUI"));
    // The test sends no gold itself and has to wait until the fight does; the limit ends the wait
    // if that never happens.
    ASSERT_TRUE(game.RunUntil([&] { return !flyingGold().empty(); }, 30)) << "the fight pays for a kill";
    for (const engine::Node* chip : flyingGold()) EXPECT_LT(LayerOf(*chip), popup);

    // This reward is claimed while the popup is open, so its chips must fly on a higher layer than
    // the popup.
    PageOf<TQ_ChipAnimUI>().ClaimCoinLocalPos(kGem, "3", {0, 0, 0}, {0, 0, 0}, 0.5f);
    int gemChips = 0;
    for (TQ_ChipAnim* chip : game.World().SceneRoot().GetAllInChildren<TQ_ChipAnim>()) {
        if (!chip->GetNode().ActiveInHierarchy() ||
            chip->Img->sprite != TQ_SpriteCtr::CostTypeSprs(Lumo::CostType::Gem))
            continue;
        ++gemChips;
        EXPECT_GT(LayerOf(chip->GetNode()), popup);
    }
    // Without this count the loop would also pass if no gem chip had been found.
    EXPECT_EQ(gemChips, 3);
}

TEST_F(RewardWidgetsTest, TheCombatToastShowsADropAndHidesForNoChange) {
    TQ_CombatTextTips& tips = PageOf<TQ_CombatTextTips>();
    // SetNum takes the reading before a change and Show compares it with the power at that moment,
    // so the two must be called in this order around the change.
    tips.SetNum();
    tips.Show();
    EXPECT_FALSE(tips.GetNode().ActiveSelf()) << "no change, no toast";

    TQ_UpgradeInfo& attack = Save().UpgradeInfos[0];
    const std::string value = attack.Value;
    // The attack is raised only for the first reading and then put back, which makes Show see a
    // drop of what 1000 attack is worth and leaves the save as it was.
    attack.Value = Lumo::GameTool::AdditionString(value, "1000", 1);
    tips.SetNum();
    attack.Value = value;
    tips.Show();
    EXPECT_TRUE(tips.GetNode().ActiveSelf());
    EXPECT_TRUE(tips.Subtract->ActiveSelf());
    EXPECT_FALSE(tips.Add->ActiveSelf());
    EXPECT_NE(tips.Num2[1]->text, "0");
    game.Run(3.5);
    EXPECT_FALSE(Shown("TQ_CombatTextTips")) << "the toast goes once it has risen";
}

TEST_F(RewardWidgetsTest, AnItemListedTwiceKeepsItsFirstRowAndOldLevel) {
    TQ_EnhanceAllUI& list = PageOf<TQ_EnhanceAllUI>();
    list.Show();
    // A copy, so the levels set below don't touch the save.
    TQ_EquipmentInfo sword = Save().EquipmentInfos.at(3);
    sword.Level = 2;
    list.CreateEnhanceItem(sword);
    sword.Level = 4;
    // The same item again, now at level 4: it must neither add a row nor replace the old level 2.
    // SetEnhanceItem then moves just the new level, to 6.
    list.CreateEnhanceItem(sword);
    sword.Level = 6;
    list.SetEnhanceItem(sword);
    EXPECT_EQ(list.RowCount(), 1u);
    const auto rows = list.Content2->GetAllInChildren<TQ_EnhanceItem>();
    ASSERT_EQ(rows.size(), 1u);
    // The labels show the level plus one, so the old level 2 reads 3 and the new level 6 reads 7.
    EXPECT_EQ(rows[0]->Num1->text, "3");
    EXPECT_EQ(rows[0]->Num2->text, "7");
    // Hiding empties the list, so the next showing starts without the old rows.
    list.Hide();
    EXPECT_EQ(list.RowCount(), 0u);
}

}  // namespace
}  // namespace screen_test
