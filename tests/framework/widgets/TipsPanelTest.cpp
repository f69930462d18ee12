/*
 * Tests the toast page and the loading overlay against the packaged templates, tables and language
 * texts, so it also shows that these fit together. Both pages get their text through ShowViewPage
 * as a key that is looked up in the language data. Toasts are pooled objects under a page that
 * stays active, while the overlay is a page that hides and returns.
 */
#include <gtest/gtest.h>

#include "engine/render/text.h"
#include "framework/data/LoadDataMgr.h"
#include "framework/framework_fixture.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/LoadPanel.h"
#include "framework/widgets/Tips.h"
#include "framework/widgets/TipsPanel.h"

namespace frameworktest {
namespace {

using Lumo::ViewMgr;

class TipsPanelTest : public FrameworkTest {
protected:
    // The templates, tables and texts must all be loaded before a page is shown, and a failed load
    // ends the test here.
    void SetUp() override {
        UsePackagedContent();
        world();
        ASSERT_TRUE(Lumo::PoolMgr::ReadPoolPre());
        ASSERT_TRUE(Lumo::LoadDataMgr::LoadData());
        ASSERT_TRUE(Lumo::LanguageMgr::SetLocalizeDatas());
        PageManager();
    }
};

TEST_F(TipsPanelTest, ToastsStartedTogetherShowAtOnePlaceAndGoBackAfterTwoSeconds) {
    ViewMgr::ShowViewPage<Lumo::TipsPanel>(std::string("NotProp"));
    ViewMgr::ShowViewPage<Lumo::TipsPanel>(std::string("No such text"));
    auto* panel = ViewMgr::GetViewPage<Lumo::TipsPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(host_.count, 0) << "the toast host never covers";
    auto toasts = panel->GetNode().GetAllInChildren<Lumo::Tips>();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1]->GetNode().GetInChildren<engine::Text>()->text, "No such text")
        << "an unknown key shows itself";
    Run(1);
    EXPECT_EQ(toasts[0]->GetNode().Position(), toasts[1]->GetNode().Position()) << "they overlap";
    // Brackets the lifetime: both toasts are still there at 1.9 s and gone at 2.1 s.
    Run(0.9);
    EXPECT_EQ(panel->GetNode().GetAllInChildren<Lumo::Tips>().size(), 2u);
    Run(0.2);
    EXPECT_TRUE(panel->GetNode().GetAllInChildren<Lumo::Tips>().empty());
    // The toasts are queued in the pool for reuse, not destroyed.
    EXPECT_EQ(Lumo::PoolMgr::QueuedCount("Lumo::Tips"), 2u);
    panel->Hide();
    EXPECT_TRUE(panel->GetNode().ActiveSelf()) << "the host stays for the whole run";
}

TEST_F(TipsPanelTest, TheLoadingOverlayShowsItsTextAndItsIconKeepsTurning) {
    auto* overlay = ViewMgr::ShowViewPage<Lumo::LoadPanel>(std::string("Show Ad..."));
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay->LoadText->text, "Show Ad...") << "the key's text, not the key";
    ViewMgr::HideViewPage<Lumo::LoadPanel>();
    Run(3.5);
    EXPECT_FALSE(overlay->GetNode().ActiveSelf());
    // Half a turn in 3.5 s means a full turn takes 7 s. The absolute value is taken because the
    // angle may read as 180 or -180.
    EXPECT_NEAR(std::abs(overlay->Loading->LocalAngle()), 180, 3) << "half a turn in 3.5 s, hidden or not";
    // Showing without a text must clear the label, or the text of the previous use would still
    // stand there.
    ViewMgr::ShowViewPage<Lumo::LoadPanel>();
    EXPECT_EQ(overlay->LoadText->text, "");
}

}  // namespace
}  // namespace frameworktest
