/*
 * Checks when a feature key counts as open. A key holds a list of steps in the save, and its Level
 * picks the step whose condition GetIsUnlock compares with the player's progress. The tests write
 * steps and progress straight into the save and then ask.
 */
#include "game/unlock/TQ_UnlockCtr.h"

#include <gtest/gtest.h>

#include "game/GameFixture.h"

namespace {

using game_testing::GameTest;

class UnlockCtrTest : public GameTest {
protected:
    UnlockCtrTest() { Boot(); }
    // A key of one step with the given condition.
    void OneStep(std::string key, std::string id, std::string value) {
        // Assigning replaces any earlier entry, so the cases can share one key without carrying
        // steps over.
        TQ_UnlockInfo unlock;
        unlock.Unlock.push_back(UnlockType{0, id + ":" + value, id, value});
        info().UnlockInfos[std::move(key)] = unlock;
    }
    bool IsOpen(std::string_view key) { return mgr().UnlockCtr().GetIsUnlock(key); }
};

TEST_F(UnlockCtrTest, EachConditionOpensAtItsThreshold) {
    struct Case {
        std::string id, value;
        std::function<void(TQ_SaveInfo&, bool)> reach;  // just short of the condition, or at it
    };
    // The thresholds differ by kind. A main task must be passed, so 51010005 opens at TaskIndex 6;
    // a mine depth of 3 opens at 3; an attribute value of 10 needs level 11.
    const std::vector<Case> cases{
        {"MainTaskId", "51010005", [](TQ_SaveInfo& s, bool at) { s.TaskIndex = at ? 6 : 5; }},
        {"MainFieldState", "1000145",
         [](TQ_SaveInfo& s, bool at) {
             // The short list still holds another boss, so having beaten just any boss is not
             // enough.
             s.BossFinish =
                 at ? std::vector<std::string>{"1000025", "1000145"} : std::vector<std::string>{"1000025"};
         }},
        {"MineDepth", "3", [](TQ_SaveInfo& s, bool at) { s.MineLevel = at ? 3 : 2; }},
        {"AttackSpeedProp", "10", [](TQ_SaveInfo& s, bool at) { s.UpgradeInfos[5].Level = at ? 11 : 10; }},
        {"DoubleShotsProp", "4", [](TQ_SaveInfo& s, bool at) { s.UpgradeInfos[6].Level = at ? 5 : 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        OneStep("Probe", c.id, c.value);
        c.reach(info(), false);
        EXPECT_FALSE(IsOpen("Probe"));
        c.reach(info(), true);
        EXPECT_TRUE(IsOpen("Probe"));
    }
    // Even a value of 0 doesn't open these ids.
    for (const char* never : {"GuildGrade", "SomethingElse"}) {
        OneStep("Probe", never, "0");
        EXPECT_FALSE(IsOpen("Probe")) << never;
    }
    // A value that isn't a number keeps the key closed, however far the tasks have come.
    OneStep("Probe", "MainTaskId", "soon");
    info().TaskIndex = 300;
    EXPECT_FALSE(IsOpen("Probe"));
    EXPECT_FALSE(IsOpen("NoSuchKey"));
}

TEST_F(UnlockCtrTest, SlotKeysAnswerStepByStepUntilEveryStepIsUsed) {
    TQ_UnlockInfo& slots = info().UnlockInfos.at("SkillPos");
    ASSERT_EQ(slots.Unlock.size(), 6u);
    EXPECT_EQ(mgr().UnlockCtr().GetUnlockDesc("SkillPos", 1), "MainFieldState:1000145");
    // Index 6 is one past the last of the six steps and gives an empty text.
    EXPECT_EQ(mgr().UnlockCtr().GetUnlockDesc("SkillPos", 6), "");
    // Meets every step at once, so that Level alone decides the answers below.
    for (const UnlockType& step : slots.Unlock) {
        if (step.UnlockId == "MainFieldState") info().BossFinish.push_back(step.UnlockValue);
    }
    info().TaskIndex = 100;
    for (int level = 0; level < 6; ++level) {
        slots.Level = level;
        EXPECT_TRUE(IsOpen("SkillPos")) << level;
    }
    // Level now equals the number of steps, so none is left to open.
    slots.Level = 6;
    EXPECT_FALSE(IsOpen("SkillPos"));
}

}  // namespace
