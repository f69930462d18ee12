/*
 * Follows damage numbers from the pool to a target and back. A hit hands the controller the
 * caller's last number, which the new one takes as its child and lifts. A number that has ended
 * goes inactive into the pool, and a later hit may get the same object again. A pointer kept by
 * the caller can therefore mean a number that is over or one that now belongs to another target,
 * and several tests turn on that.
 */
#include <gtest/gtest.h>

#include "engine/render/text.h"
#include "framework/feedback/HarmCtr.h"
#include "framework/feedback/HarmText.h"
#include "framework/framework_fixture.h"
#include "framework/pool/PoolMgr.h"

namespace frameworktest {
namespace {

using Lumo::HarmCtr;
using Lumo::HarmText;

class HarmCtrTest : public FrameworkTest {
protected:
    void SetUp() override {
        UsePackagedContent();
        world();
        ASSERT_TRUE(Lumo::PoolMgr::ReadPoolPre());
        ctr_ = Lumo::PoolMgr::GetPoolPre<HarmCtr>(nullptr, false);
        enemy_ = &world().CreateNode("Enemy");
        enemy_->SetPosition({10, 3, 0});
        other_ = &world().CreateNode("Other");
        other_->SetPosition({14, 3, 0});
    }
    HarmText* Hit(engine::Node& target, HarmText* last, bool crit = false) {
        return ctr_->CreateHarm(target, "1.28k", last, crit);
    }
    // Looks at the node's own flag, not at the hierarchy, so a number hidden only by an inactive
    // parent does not pass as given back.
    static bool Queued(const HarmText* harm) { return !harm->GetNode().ActiveSelf(); }

    HarmCtr* ctr_ = nullptr;
    engine::Node* enemy_ = nullptr;
    engine::Node* other_ = nullptr;
};

TEST_F(HarmCtrTest, AtMost61NumbersLiveAndTheOldestGoesFirst) {
    HarmText* first = Hit(*enemy_, nullptr);
    HarmText* last = first;
    // Adds 60 to the first number. No time passes, so none of them ends by age and the limit alone
    // decides.
    for (int i = 1; i < 61; ++i) last = Hit(*enemy_, last);
    EXPECT_EQ(ctr_->LiveCount(), 61u);
    EXPECT_FALSE(Queued(first));
    EXPECT_EQ(Hit(*enemy_, last), first) << "the 62nd hit kills the oldest at once, and reuses it";
    EXPECT_EQ(ctr_->LiveCount(), 61u);
}

TEST_F(HarmCtrTest, ANewerNumberLiftsTheLastOneAndCarriesIt) {
    HarmText* first = Hit(*enemy_, nullptr);
    // A number starts 0.7 above its target, 3 + 0.7. Lifting the older one uses the same distance,
    // so the two end up stacked 0.7 apart.
    EXPECT_NEAR(first->GetNode().Position().y, 3.7, 1e-9);
    Run(0.1);
    HarmText* second = Hit(*enemy_, first);
    EXPECT_EQ(first->GetNode().Parent(), &second->GetNode());
    Run(0.25);
    EXPECT_NEAR(first->GetNode().Position().y - second->GetNode().Position().y, 0.7, 1e-6);
}

TEST_F(HarmCtrTest, ACriticalHitIsRedAndEveryNumberGoesBackAfterASecondAndAHalf) {
    HarmText* crit = Hit(*enemy_, nullptr, true);
    HarmText* normal = Hit(*other_, nullptr, false);
    EXPECT_EQ(crit->HarmTexts[0]->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(normal->HarmTexts[0]->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(crit->HarmTexts[0]->text, "<shake>1.28k</shake>");
    Run(1.4);
    EXPECT_FALSE(Queued(crit));
    EXPECT_LT(crit->HarmTexts[0]->color.a, 1) << "fading";
    // Brings the total to 1.6 seconds, just past the life of 1.5.
    Run(0.2);
    EXPECT_TRUE(Queued(crit));
    EXPECT_TRUE(Queued(normal));
    EXPECT_EQ(ctr_->LiveCount(), 0u);
}

TEST_F(HarmCtrTest, ALastNumberThatWentBackIsNotPushedFromItsNewPlace) {
    // The caller's last number comes back as the new number itself.
    HarmText* last = Hit(*enemy_, nullptr);
    Run(1.6);
    ASSERT_TRUE(Queued(last));
    // The number passed as last is in the pool and is the one handed out again. Taken at its word,
    // it would become its own parent.
    HarmText* again = Hit(*enemy_, last);
    EXPECT_EQ(again, last);
    EXPECT_EQ(again->GetNode().Parent(), enemy_);
    Run(0.3);
    EXPECT_NEAR(again->GetNode().Position().y, 3.7, 1e-9) << "it is not lifted over itself";
    Run(1.6);

    // Or as another target's number.
    HarmText* onOther = Hit(*other_, nullptr);
    ASSERT_EQ(onOther, last) << "the pool hands the same number to the other target";
    // Here the last number is live, but on the other target. Being active is not enough for it to
    // be lifted; it has to belong to the target being hit.
    Hit(*enemy_, last);
    EXPECT_EQ(onOther->GetNode().Parent(), other_) << "the other target's number stays where it is";
    Run(0.3);
    EXPECT_NEAR(onOther->GetNode().Position().x, 14, 1e-9);
    EXPECT_NEAR(onOther->GetNode().Position().y, 3.7, 1e-9);
}

TEST_F(HarmCtrTest, GivingBackANumberOrItsTargetStrandsNoneOfTheNumbersOnIt) {
    HarmText* older = Hit(*enemy_, nullptr);
    HarmText* newer = Hit(*enemy_, older);
    ASSERT_EQ(older->GetNode().Parent(), &newer->GetNode());
    // The older number is a child of this one, so it has to be moved to the target before its
    // parent goes inactive, or it would vanish with it.
    newer->Kill();
    EXPECT_TRUE(Queued(newer));
    EXPECT_FALSE(Queued(older));
    EXPECT_TRUE(older->GetNode().ActiveInHierarchy()) << "the carried number goes on under the target";
    EXPECT_EQ(older->GetNode().Parent(), enemy_);
    Run(1.6);
    EXPECT_TRUE(Queued(older)) << "and ends its own life";

    HarmText* a = Hit(*enemy_, nullptr);
    HarmText* b = Hit(*enemy_, a);
    enemy_->SetActive(false);  // the enemy goes back to its pool
    EXPECT_TRUE(Queued(a));
    EXPECT_TRUE(Queued(b));
    EXPECT_EQ(ctr_->LiveCount(), 0u);
    // Both came back, the nested one included, and a count of exactly 2 shows that neither was
    // queued twice.
    EXPECT_EQ(Lumo::PoolMgr::QueuedCount("Lumo::HarmText"), 2u);
    enemy_->SetActive(true);
    EXPECT_FALSE(a->GetNode().ActiveInHierarchy()) << "a reused enemy shows none of its old numbers";
}

}  // namespace
}  // namespace frameworktest
