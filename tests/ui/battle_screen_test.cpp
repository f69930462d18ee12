// The battle screen as a player finds it: booted, with the pages up and their texts in place.
#include <algorithm>

#include "ui/main/TQ_MainUI.h"
#include "ui/screen_fixture.h"

namespace screen_test {
namespace {

TEST_F(ScreenTest, BootsIntoTheBattleScreen) {
    for (const char* name : {"TQ_MainUI", "TQ_LevelUI", "TQ_UpgradeUI", "TQ_TaskUI", "UpgradeBtn", "Hero"}) {
        EXPECT_TRUE(Shown(name)) << name;
    }
    EXPECT_FALSE(Shown("TQ_LoadUI"));
}

}  // namespace
}  // namespace screen_test
