#pragma once
// A player who only taps. It follows the tutorial's finger, claims what is due, spends gold on the
// upgrade rows, gems on summons and hero points on talents, grows what the summons give and swaps a
// better item into a filled slot, enhances the handbook's sets, runs dungeons with its keys, digs the
// mine with hoes and spends its drills and bombs where they break the most ore, researches, takes the
// shop's free gems each day, watches every advertisement it is offered and buys nothing. Each
// action is a tap, hold or wheel through the driver's hit-testing; the game's objects are read only
// to know what the screen shows and where a control is.
//
//     playtest::Player player(game);
//     player.Play(3600);             // an hour of game time, one move after another
//     if (player.Failure()) ...      // a console error, or a screen with no way out
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Node;
}
class TQ_SaveInfo;

namespace playtest {

class Driver;

class Player {
public:
    explicit Player(Driver& game);

    // Plays for `seconds` of game time.
    void Play(double seconds);
    // Seconds of game time played by this player, restarts and clock jumps not counted.
    double Played() const { return played_; }
    // Why the play cannot go on: a console error or a stuck screen; empty while all is well.
    const std::optional<std::string>& Failure() const { return failure_; }
    // Rewarded advertisements watched to their end.
    int AdsWatched() const { return adsWatched_; }
    // How often the player used what the game offers beyond the tutorial's road.
    struct Uses {
        int talentLevels = 0;
        int setsEnhanced = 0;
        int freeGemDays = 0;
        int extraIdleOffers = 0;
        int drills = 0;
        int bombs = 0;
        int slotSwaps = 0;  // a better item in place of a worn one
    };
    const Uses& Used() const { return uses_; }
    // Called whenever the player has let the game run, so that a watcher sees a task end, a level
    // pass or a feature open when it happens rather than after a long round of the pages.
    void OnPlayed(std::function<void()> watch) { watch_ = std::move(watch); }
    // A restart made new pages: forget the rounds' timing so that the new day starts with a round.
    void Rejoin();

private:
    TQ_SaveInfo& Save() const;
    void Think();
    void Wait(double seconds);

    // One move each; true when it did something.
    bool WatchAdvertisement();
    bool FollowFinger();
    bool DismissPopup();
    bool ClaimMainTask();
    bool BuyUpgrades();
    bool ChallengeBoss();
    bool CatchBonusBox();
    bool WorkOnTask();
    bool ClaimIdleReward();

    // Rounds through the feature pages, each leaving the main screen as it found it.
    void Round();
    void Summon();
    void GrowHero();
    void GrowEquipment();
    void GrowSkills();
    void GrowPets();
    template <class Detail, class Page, class Slots, class Replace, class Reopen>
    void FillSlots(Page& page, Slots slots, const Replace& replace, Reopen reopen);
    void Talents();
    void Handbook();
    void Shop();
    void RunDungeons();
    // One run of a dungeon, through its entrance; false when it could not be entered.
    bool RunDungeon(int dungeon);
    void Territory();
    void Dig();
    // A drill or a bomb where it breaks the most ore in sight; false when there is none or no place
    // worth it.
    bool Blast();
    bool DigCell(engine::Vec2 screen);
    void Research();
    void DailyTasks();
    void SevenDayTasks();
    void SignIn();
    void Blessings();
    void CloseTabs();

    bool Tap(const engine::Node* node, double think = kThink);
    bool TapName(const char* name, double think = kThink);
    bool Hold(const engine::Node* node, double seconds);
    // Turns the wheel of the list the node sits in until it can be tapped.
    bool Reveal(const engine::Node& node);
    bool TabOpen(const char* tab, const char* close);
    bool Open(std::string_view key) const;
    void CheckConsole();
    void CheckStuck();

    static constexpr double kThink = 0.4;       // s a player looks at what a tap did
    static constexpr double kRoundEvery = 90;   // s between rounds through the pages
    static constexpr double kStuckLimit = 300;  // s on one covered screen that make it stuck

    Driver& game_;
    double played_ = 0;
    double nextRound_ = 0;
    double coveredSince_ = 0;
    std::optional<std::string> failure_;
    int adsWatched_ = 0;
    Uses uses_;
    std::function<void()> watch_;
    double farmSince_ = -1;
    double nextBuy_ = 0;
    double nextTaskVisit_ = 0;
    bool adOnScreen_ = false;
};

}  // namespace playtest
