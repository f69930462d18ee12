/*
 * Drives pages through show, hide and lookup by type, and checks what the player and the host see:
 * the count of covering pages, the fade, the order within a layer, presses, and the currency
 * labels. Small page classes are paired with templates written in SetUp, and the pool must read
 * these before a page is asked for. Time moves only when a test runs frames, so a check straight
 * after a call sees the state before the fade has advanced.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/framework_fixture.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"

namespace frameworktest {

// A covering popup with a claim button that pays on every click.
class CoverPage : public Lumo::ViewPage {
public:
    // Nothing here assigns it, yet PoolAwake dereferences it, so it has to be bound before the
    // page wakes. Its name matches the Button in the template.
    engine::Ref<engine::Button> Claim;
    int awakes = 0;
    int claims = 0;
    // The listener is added on each awake, so a page woken twice would count two claims for one
    // tap. The tests check that awakes stays at 1.
    void PoolAwake() override {
        ViewPage::PoolAwake();
        ++awakes;
        Claim->onClick.AddListener([this] { ++claims; });
    }
    // Only Claim is described; the two counters are plain test state.
    BOOST_DESCRIBE_CLASS(CoverPage, (Lumo::ViewPage), (Claim), (), ())
};

class SidePage : public Lumo::ViewPage {
public:
    BOOST_DESCRIBE_CLASS(SidePage, (Lumo::ViewPage), (), (), ())
};

// Registered like the others, but SetUp writes no template for it.
class MissingPage : public Lumo::ViewPage {
public:
    BOOST_DESCRIBE_CLASS(MissingPage, (Lumo::ViewPage), (), (), ())
};

}  // namespace frameworktest

// The page classes stand outside the unnamed namespace, so that they can be registered here under
// the same qualified names that the templates use as tags.
ENGINE_COMPONENT(frameworktest::CoverPage);
ENGINE_COMPONENT(frameworktest::SidePage);
ENGINE_COMPONENT(frameworktest::MissingPage);

namespace frameworktest {
namespace {

using Lumo::ViewMgr;

class ViewMgrTest : public FrameworkTest {
protected:
    // The templates are written before ReadPoolPre. Only CoverPage sets OpenOccludedMainWindow,
    // which makes it count as covering; both pages ask for Layout3, so they share a layer.
    void SetUp() override {
        Write("Prefabs/CoverPage.xml", R"(
<frameworktest::CoverPage name="CoverPage" stretch="" OpenOccludedMainWindow="true" Layout="Layout3">
  <Button name="Claim" add="Image" size="300 200"/>
</frameworktest::CoverPage>)");
        Write("Prefabs/SidePage.xml",
              R"(<frameworktest::SidePage name="SidePage" stretch="" Layout="Layout3"/>)");
        world();
        ASSERT_TRUE(Lumo::PoolMgr::ReadPoolPre());
        layers_ = &PageManager();
    }
    // The page's node must hold a CanvasGroup, as the result of Get is used without a check.
    float Alpha(const Lumo::ViewPage& page) { return page.GetNode().Get<engine::CanvasGroup>()->alpha; }

    // Its children are the layers, counted from 0, so Layout3 is Child(2).
    engine::Node* layers_ = nullptr;
};

// The count must follow changes of state, not calls: it goes 1, 1, 1 over the three shows and 0
// after both hides. Counting calls would give 2 after the second show and fall below zero on a
// repeated hide.
TEST_F(ViewMgrTest, TheCoveringCountIsTheNumberOfCoveringPagesOnScreen) {
    CoverPage* page = ViewMgr::ShowViewPage<CoverPage>();
    ASSERT_NE(page, nullptr);
    ViewMgr::ShowViewPage<CoverPage>();
    EXPECT_EQ(host_.count, 1) << "showing a shown page adds nothing";
    ViewMgr::ShowViewPage<SidePage>();
    EXPECT_EQ(host_.count, 1) << "a page that does not cover is not counted";
    ViewMgr::HideViewPage<CoverPage>();
    ViewMgr::HideViewPage<CoverPage>();
    EXPECT_EQ(host_.count, 0);
    EXPECT_EQ(page->GetNode().Parent(), &layers_->Child(2))
        << "a page lives under the layer its template names";
}

TEST_F(ViewMgrTest, ALookedUpPageIsMadeHiddenAndCountsOnlyOnceShown) {
    CoverPage* page = ViewMgr::GetViewPage<CoverPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->GetNode().ActiveSelf());
    EXPECT_EQ(page->awakes, 1);
    ViewMgr::HideViewPage<CoverPage>();
    EXPECT_EQ(host_.count, 0) << "hiding a page that was never shown takes nothing away";
    // Long enough for a fade to end, so a page wrongly set in motion by the hide would show up
    // here.
    Run(0.6);
    EXPECT_FALSE(page->GetNode().ActiveSelf());

    EXPECT_EQ(ViewMgr::ShowViewPage<CoverPage>(), page) << "every lookup of one type gives the same page";
    EXPECT_EQ(host_.count, 1);
    EXPECT_TRUE(page->GetNode().ActiveSelf());
    // No frame has run since the show, so the page is active but still transparent.
    EXPECT_EQ(Alpha(*page), 0);
    Run(0.6);
    EXPECT_EQ(Alpha(*page), 1);
    EXPECT_EQ(page->awakes, 1);
}

// A hide deactivates the page only when its fade ends, so a new show has to stop that pending step
// as well as the fade itself.
TEST_F(ViewMgrTest, AShowDuringAHideFadesInAgainAndAHideDuringAShowFadesOut) {
    CoverPage* page = ViewMgr::ShowViewPage<CoverPage>();
    Run(0.6);
    ViewMgr::HideViewPage<CoverPage>();
    Run(0.3);
    ViewMgr::ShowViewPage<CoverPage>();
    Frames(1);
    EXPECT_LT(Alpha(*page), 0.1f) << "the fade starts again from transparent";
    // By now 0.9 s have passed since the hide, well beyond the point where it would have switched
    // the page off.
    Run(0.6);
    EXPECT_TRUE(page->GetNode().ActiveSelf()) << "the stopped hide never deactivates the page";
    EXPECT_EQ(Alpha(*page), 1);

    // Three calls without a frame between them: the last one decides, and its fade runs its full
    // length. The page is still active after 0.4 s and gone by 0.6 s.
    ViewMgr::HideViewPage<CoverPage>();
    ViewMgr::ShowViewPage<CoverPage>();
    ViewMgr::HideViewPage<CoverPage>();
    Run(0.4);
    EXPECT_TRUE(page->GetNode().ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(page->GetNode().ActiveSelf());
    EXPECT_EQ(host_.count, 0);
}

TEST_F(ViewMgrTest, APageFadingOutTakesNoMorePresses) {
    CoverPage* page = ViewMgr::ShowViewPage<CoverPage>();
    Run(0.6);
    Tap(page->Claim->GetNode());
    EXPECT_EQ(page->claims, 1);
    // The claim closes the page; a second tap during the fade must not pay again.
    ViewMgr::HideViewPage<CoverPage>();
    Tap(page->Claim->GetNode());
    EXPECT_EQ(page->claims, 1);
    ViewMgr::ShowViewPage<CoverPage>();
    // Tapped without waiting for the fade-in, so presses must be accepted from the moment of the
    // show.
    Tap(page->Claim->GetNode());
    EXPECT_EQ(page->claims, 2) << "shown again, it takes presses again";
}

// Sibling indices can be compared here because both pages sit under the same layer.
TEST_F(ViewMgrTest, ShowingAPageBringsItToTheFrontOfItsLayer) {
    CoverPage* cover = ViewMgr::ShowViewPage<CoverPage>();
    SidePage* side = ViewMgr::ShowViewPage<SidePage>();
    EXPECT_GT(side->GetNode().SiblingIndex(), cover->GetNode().SiblingIndex());
    ViewMgr::HideViewPage<CoverPage>();
    ViewMgr::ShowViewPage<CoverPage>();
    EXPECT_GT(cover->GetNode().SiblingIndex(), side->GetNode().SiblingIndex());
}

// Hiding is tried as well, since it must not create the page as a side effect; the pool still
// knows no such page afterwards.
TEST_F(ViewMgrTest, APageWithoutATemplateIsReportedAndNeverMade) {
    EXPECT_EQ(ViewMgr::ShowViewPage<MissingPage>(), nullptr);
    EXPECT_TRUE(ConsoleHas("frameworktest::MissingPage has no template"));
    ViewMgr::HideViewPage<MissingPage>();
    EXPECT_EQ(Lumo::PoolMgr::Find("frameworktest::MissingPage"), nullptr);
}

// Adding a label fills it at once from the balance, and several labels can follow one currency.
// Large balances are shortened, 12345.67 to 12.3k, and 999.9 loses its fraction without rounding
// up to 1000. A negative balance keeps its sign.
TEST_F(ViewMgrTest, CurrencyLabelsFollowTheBalances) {
    engine::Text& gold = world().CreateNode("Gold", &layers_->Child(0)).Add<engine::Text>();
    engine::Text& hoes = world().CreateNode("Hoes", &layers_->Child(0)).Add<engine::Text>();
    engine::Text& moreHoes = world().CreateNode("MoreHoes", &layers_->Child(0)).Add<engine::Text>();
    Lumo::ViewMgr::RefreshText(Lumo::CostType::Hoe);  // nothing registered yet: nothing to do

    host_.balances[Lumo::CostType::Gold] = "12345.67";
    host_.balances[Lumo::CostType::Hoe] = "7";
    ViewMgr::AddText(Lumo::CostType::Gold, gold);
    ViewMgr::AddText(Lumo::CostType::Hoe, hoes);
    ViewMgr::AddText(Lumo::CostType::Hoe, moreHoes);
    EXPECT_EQ(gold.text, "12.3k");
    EXPECT_EQ(hoes.text, "7");

    host_.balances[Lumo::CostType::Hoe] = "-3";
    host_.balances[Lumo::CostType::Gold] = "999.9";
    ViewMgr::RefreshText(Lumo::CostType::Hoe);
    EXPECT_EQ(hoes.text, "-3");
    EXPECT_EQ(moreHoes.text, "-3");
    EXPECT_EQ(gold.text, "12.3k") << "only the currency asked for is refreshed";
    ViewMgr::RefreshText(Lumo::CostType::Gold);
    EXPECT_EQ(gold.text, "999");
}

}  // namespace
}  // namespace frameworktest
