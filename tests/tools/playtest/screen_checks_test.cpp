// The gallery's checks on the real battle screen: clean as the game boots, and each fault that a
// label can show is caught and named by its node.
#include <gtest/gtest.h>

#include "driver/screen_checks.h"
#include "engine/core/console.h"
#include "engine/render/text.h"
#include "ui/hud/TQ_TaskUI.h"
#include "ui/screen_fixture.h"

namespace screen_test {
namespace {

class ScreenChecksTest : public ScreenTest {
protected:
    // The live label on the page, not a copy: what a test sets here is what the next call of
    // Problems measures.
    engine::Text& TaskName() { return *PageOf<TQ_TaskUI>().TaskName; }
    // Covers the whole world and not the task bar alone, so a fault in another label would also
    // break the count in OnlyProblem.
    std::vector<playtest::ScreenProblem> Problems() { return playtest::LabelProblems(game.World()); }
    // The one problem found, with the task name's node; fails when there is not exactly one.
    std::string OnlyProblem() {
        const auto problems = Problems();
        EXPECT_EQ(problems.size(), 1u);
        // EXPECT_EQ does not stop the function, so this return guards the index below. The empty
        // text also fails the caller's search, as no part is found in it.
        if (problems.size() != 1) return {};
        EXPECT_TRUE(problems[0].node.ends_with("TaskBtn/TaskName")) << problems[0].node;
        return problems[0].what;
    }
};

TEST_F(ScreenChecksTest, TheBootedBattleScreenHasNoProblem) {
    EXPECT_TRUE(Problems().empty());
    // Messages logged during the boot are dropped first; the check below starts from an empty
    // console.
    engine::GetConsole().Clear();
    EXPECT_TRUE(playtest::ConsoleProblems().empty());
}

TEST_F(ScreenChecksTest, EachFaultOfALabelIsNamed) {
    // With no text under the key the label shows the key itself, which is the fault to be caught.
    Lumo::LanguageMgr::SetLanguage(TaskName(), "NoTextHasThisKey");
    EXPECT_NE(OnlyProblem().find("raw key \"NoTextHasThisKey\""), std::string::npos);
    Lumo::LanguageMgr::SetLanguage(TaskName(), "no text has this key");
    EXPECT_NE(OnlyProblem().find("raw key"), std::string::npos) << "a missed key with spaces is still a key";

    // A private-use code point, which has no standard character; the report gives its number since
    // it could not be read otherwise.
    TaskName().SetText("Task \U0010FFFD");
    EXPECT_NE(OnlyProblem().find("U+10FFFD"), std::string::npos);

    TaskName().SetText("A task whose name runs on far past the end of its bar");
    EXPECT_NE(OnlyProblem().find("in a box of"), std::string::npos);
    // With shrinking off and wrapping on, the same long text no longer runs out sideways but
    // downwards, and the height has to be measured too.
    TaskName().bestFit = false;
    TaskName().wrap = true;
    EXPECT_NE(OnlyProblem().find("in a box of"), std::string::npos)
        << "wrapped into lines taller than the box";

    // An empty label is no fault, even with the wrap and fit settings left over from the step
    // before.
    TaskName().SetText("");
    EXPECT_TRUE(Problems().empty());
}

TEST(ScreenChecks, KeysAreToldFromWords) {
    // AutoSkillOpen has neither digit nor underscore, so capitals inside a word must be enough to
    // tell a key, while x10 and DEVIL below show that digits or capitals alone are not.
    for (const char* key : {"SkillUnlock2", "item_1001", "AutoSkillOpen", "TaskDesc14"})
        EXPECT_TRUE(playtest::LooksLikeKey(key)) << key;
    for (const char* words : {"Equip", "HP", "Lv.30", "12.3k", "Auto: on", "x10", "DEVIL", "召唤"})
        EXPECT_FALSE(playtest::LooksLikeKey(words)) << words;
}

TEST_F(ScreenChecksTest, AConsoleErrorAndAMissingPictureAreProblems) {
    engine::GetConsole().Clear();
    // A warning counts only when it tells of a missing picture, as the one further down does; an
    // error counts whatever it says.
    engine::LogWarning("a warning that is not about a picture");
    EXPECT_TRUE(playtest::ConsoleProblems().empty());
    engine::LogError("No atlas has the sprite Nothing");
    engine::LogWarning("找不到Nothing这张图片");
    EXPECT_EQ(playtest::ConsoleProblems().size(), 2u);
    // Reading the problems uses them up, so a caller must keep the list from the first call.
    EXPECT_TRUE(playtest::ConsoleProblems().empty()) << "each is reported once";
}

}  // namespace
}  // namespace screen_test
