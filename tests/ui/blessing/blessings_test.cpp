// Blessings and the advertisement level by taps: a blessing starts once for free and then for a
// watched advertisement, feeds its bonus while it runs, counts down even across a restart, and a
// finished blessing brings its next level nearer; watched advertisements raise the advertisement level.
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "ui/blessing/TQ_AdVIPInfoUI.h"
#include "ui/blessing/TQ_BlessingsUI.h"
#include "ui/daily/daily_fixture.h"

namespace daily_test {
namespace {

// Positions in the page's and the save's lists; the BlessingInfos record of a blessing has its
// position plus one as key.
constexpr int kAttack = 0, kGold = 1;
constexpr double kMinute = 60;

class BlessingsTest : public DailyTest {
protected:
    TQ_BlessingsUI& Page() { return PageOf<TQ_BlessingsUI>(); }
    void Open() {
        ASSERT_TRUE(game.Tap("BlessingsBtn"));
        game.Run(0.6);
    }
    bool TapFree(int i) { return TapNode(Page().Claim[static_cast<std::size_t>(i)]->GetNode()); }
    bool TapAd(int i) { return TapNode(Page().AdBtn[static_cast<std::size_t>(i)]->GetNode()); }
    // Plays `seconds` in quarter-second frames, the longest a frame of the game may be.
    void Play(double seconds) {
        // A time that is no multiple of a quarter second is rounded up: 0.6 s plays three frames,
        // 0.75 s.
        for (double t = 0; t < seconds; t += 0.25) game.Step(0.25);
    }
    double Left(int i) { return Save().BlessingTime[static_cast<std::size_t>(i)].TotalSeconds(); }
    // In minutes, and of the first level only; a test at a higher level has to read the duration
    // of that level itself.
    int Duration(int i) { return Save().BlessingInfos.at(i + 1).BlessingTypes.at(0).Duration; }
};

TEST_F(BlessingsTest, TheFreeStartRunsOnceAndTheBlessingFeedsItsBonusUntilItEnds) {
    EXPECT_TRUE(Shown("RedDotBlessingsBtn")) << "no blessing runs";
    Open();
    ASSERT_TRUE(TapFree(kAttack));
    EXPECT_TRUE(Save().IsBlessing[kAttack]);
    EXPECT_TRUE(Save().BlessingFree[kAttack]);
    EXPECT_EQ(std::string(Save().TotalAttack.Blessings), "0.1");
    // A blessing of 30 minutes, for example, would show 1799 s right after the tap.
    EXPECT_EQ(Left(kAttack), Duration(kAttack) * kMinute - 1) << "the first second goes at once";
    EXPECT_FALSE(Shown("RedDotBlessingsBtn"));
    EXPECT_FALSE(Page().Claim[kAttack]->GetNode().ActiveInHierarchy()) << "the free start is used up";
    EXPECT_EQ(Save().DailyTask_7["receive_blessings0"], 1);

    // A second blessing started while one runs takes a second off the first at once.
    const double before = Left(kAttack);
    // Nothing is played between reading `before` and this tap apart from the tap's own frame, so
    // the second lost below comes from the start itself.
    ASSERT_TRUE(TapFree(kGold));
    EXPECT_EQ(Left(kAttack), before - 1);
    EXPECT_EQ(std::string(Save().TotalGoldAddition.Blessings), "0.2");

    // Half way a restart: the blessing goes on from where it was.
    Play(Duration(kAttack) * kMinute / 2);
    // The restart goes on from the stored record, so it is written here, and the time left is read
    // before any more play.
    TQ_Mgr::Instance().Save();
    const double kept = Left(kAttack);
    Restart();
    EXPECT_TRUE(Save().IsBlessing[kAttack]);
    // The first second after the boot also goes at once; the tolerance of one allows from kept - 2
    // to kept.
    EXPECT_NEAR(Left(kAttack), kept - 1, 1) << "a stopped game does not count";
    EXPECT_EQ(std::string(Save().TotalAttack.Blessings), "0.1");

    // Half the time is spent already, so a whole duration more outlasts what is left, and the gold
    // blessing started just after has to end as well.
    Play(Duration(kAttack) * kMinute);
    EXPECT_FALSE(Save().IsBlessing[kAttack]);
    EXPECT_FALSE(Save().IsBlessing[kGold]);
    EXPECT_EQ(std::string(Save().TotalAttack.Blessings), "0");
    EXPECT_EQ(Save().BlessingInfos.at(kAttack + 1).Progress, 1);
    EXPECT_TRUE(Shown("RedDotBlessingsBtn"));
}

TEST_F(BlessingsTest, LaterStartsAreForAWatchedAdvertisementAndFinishedOnesRaiseTheLevel) {
    // Held as a reference to the end, so this test must not restart the game in between.
    TQ_BlessingInfo& record = Save().BlessingInfos.at(kAttack + 1);
    // One short of the level: with a count of 5 it stands at 4, and the next finished blessing
    // makes 5, which raises the level and sets the progress back to 0.
    record.Progress = record.BlessingTypes.at(0).Count - 1;
    Save().BlessingFree[kAttack] = true;
    Open();
    // The record was changed behind the page's back, so its buttons are refreshed to offer the
    // advertisement in place of the free start.
    Page().RefreshBtnUI();
    ASSERT_TRUE(TapAd(kAttack));
    ASSERT_TRUE(SkipAd());
    EXPECT_FALSE(Save().IsBlessing[kAttack]) << "a skipped advertisement starts nothing";
    // The skipped advertisement is over, so a new one has to be asked for.
    ASSERT_TRUE(TapAd(kAttack));
    ASSERT_TRUE(WatchAd());
    EXPECT_TRUE(Save().IsBlessing[kAttack]);
    Play(Duration(kAttack) * kMinute + 1);
    EXPECT_EQ(record.Level, 1) << "the last blessing needed for the next level";
    EXPECT_EQ(record.Progress, 0);
    // Levels count from 0 in the save and from 1 on the label.
    EXPECT_EQ(Page().Level[kAttack]->text, "Lv.2");
}

TEST_F(BlessingsTest, TheLastLevelShowsMaxAndKeepsItsLevel) {
    TQ_BlessingInfo& record = Save().BlessingInfos.at(kAttack + 1);
    record.Level = static_cast<int>(record.BlessingTypes.size()) - 1;
    Open();
    Page().RefreshUI();
    EXPECT_EQ(Page().ProgressText[kAttack]->text, "Max");
    EXPECT_FLOAT_EQ(Page().Progress[kAttack]->fillAmount, 1);
    ASSERT_TRUE(TapFree(kAttack));
    // The last level has its own duration; the extra second makes sure that the end is reached.
    Play(record.BlessingTypes.back().Duration * kMinute + 1);
    // Finishing a blessing here must not step past the end of BlessingTypes.
    EXPECT_EQ(record.Level, static_cast<int>(record.BlessingTypes.size()) - 1);
}

TEST_F(BlessingsTest, WatchedAdvertisementsRaiseTheAdvertisementLevel) {
    Open();
    EXPECT_EQ(Page().VIPLevel->text, "VIP");
    // One advertisement short of the first level, so the single one watched below raises it.
    Save().AdVIPInfos.Progress = Save().AdVIPInfos.AdVIPTypes.at(0).Count - 1;
    // With the free start of the gold blessing used, its advertisement button is the one to tap.
    Save().BlessingFree[kGold] = true;
    Page().RefreshBtnUI();
    ASSERT_TRUE(TapAd(kGold));
    ASSERT_TRUE(WatchAd());
    EXPECT_EQ(Save().AdVIPInfos.Level, 1);
    // Unlike a blessing's level this one is shown as stored, and level 0 above has no number at
    // all.
    EXPECT_EQ(Page().VIPLevel->text, "VIP 1");
    EXPECT_EQ(Page().Attack->text, "5%");
    ASSERT_TRUE(TapNode(Page().VIPBtn->GetNode()));
    game.Run(0.6);
    TQ_AdVIPInfoUI& details = PageOf<TQ_AdVIPInfoUI>();
    EXPECT_EQ(details.VIPLevel->text, "VIP 1");
    // The goal is that of the level now reached, entry 1, and the progress is read from the save
    // and not taken to be 0.
    EXPECT_EQ(details.ProgressText->text, std::to_string(Save().AdVIPInfos.Progress) + "/" +
                                              std::to_string(Save().AdVIPInfos.AdVIPTypes.at(1).Count));
}

}  // namespace
}  // namespace daily_test
