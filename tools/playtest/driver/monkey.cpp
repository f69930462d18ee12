/*
 * Plays the game with random input under a seeded driver and stops at the first broken rule.
 * RunMonkey gives a third of the time to each kind of save. Play boots the game, grows the record
 * if needed, then repeats Move, which performs one action and ends in a check of the console,
 * balances, covering pages, fight and pressable controls. A failed step goes through Fault, which
 * fills the shared result and returns false, and that false travels back up to RunMonkey. Each
 * action is noted before it is carried out, because the crash handlers print the last note from a
 * global buffer.
 */
#include "driver/monkey.h"

#include <unistd.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <random>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "battle/enemies/TQ_EnemyBase.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/TQ_LevelCtr.h"
#include "driver/driver.h"
#include "driver/flaky_providers.h"
#include "engine/core/console.h"
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "framework/view/ViewPage.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "platform/local/house_banner.h"
#include "ui/guide/TQ_GuideUI.h"

// Weak, so that the program also links without a sanitizer runtime; the symbol's address is then
// null, which is why each call tests it first.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace playtest {
namespace {

constexpr double kThinkSeconds = 0.3;  // between two moves
// Limits count the driver's game time, not wall time, so a slow machine does not turn a passing
// run into a fault.
constexpr double kBootLimit = 10;      // s of game time a start may take
constexpr double kFightLimit = 120;    // s of play in which the fight must move on
constexpr double kStuckLimit = 20;     // s of play with nothing on screen to press
constexpr int kEscapeMoves = 30;       // presses and waits that must lead back to the battle
// Moves 39, 79, 119 and so on are escapes whatever the dice say, so a run cannot spend all its
// time deep inside pages.
constexpr int kMovesPerEscape = 40;
constexpr std::size_t kMovesKept = 12;
// Counted from zero, so a level needs at least five rows to have a boss.
constexpr std::size_t kBossRow = 4;  // of a level's rows in the level table
constexpr const char* kRecordKey = "Drovantil_Info";

// What a crash report says: the seed and the move under way. Written before each move, read by the
// signal handler, which may only copy it out.
char crashNote[1024] = "the monkey had not started";

// Uses write on a fixed buffer instead of stdio or strings: the crash may have struck inside the
// allocator or with a stream locked, and either would then hang or crash again.
void WriteCrashNote() {
    // The length passed below is one less than the array's size, which leaves out the closing null
    // character.
    const char head[] = "\nmonkey: crashed during ";
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, head, sizeof head - 1);
    written = write(STDERR_FILENO, crashNote, strnlen(crashNote, sizeof crashNote));
    written = write(STDERR_FILENO, "\n", 1);
}

// The default action is put back before the signal is raised again, so the process still dies of
// the same signal, with its usual exit status and core dump. Without that step the raise would
// lead back into this handler.
void OnCrashSignal(int signal) {
    WriteCrashNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

constexpr std::array kCrashSignals{SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

// Reports crashes for as long as it lives, and then hands them back to whoever had them.
class CrashWatch {
public:
    CrashWatch() {
        for (std::size_t i = 0; i < kCrashSignals.size(); ++i)
            before_[i] = std::signal(kCrashSignals[i], OnCrashSignal);
        // A sanitizer can end the process after its own report without passing through the
        // handlers above, so the note is hooked in there as well.
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(WriteCrashNote);
    }
    ~CrashWatch() {
        for (std::size_t i = 0; i < kCrashSignals.size(); ++i) std::signal(kCrashSignals[i], before_[i]);
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(nullptr);
    }
    // A copy would put the earlier handlers back when it died, while the first watch was still
    // meant to be in force.
    CrashWatch(const CrashWatch&) = delete;
    CrashWatch& operator=(const CrashWatch&) = delete;

private:
    std::array<void (*)(int), kCrashSignals.size()> before_{};
};

// A big-number balance as the save keeps it: plain decimal digits, no sign, no exponent.
bool WellFormed(const std::string& number) {
    // Static, so the pattern is compiled once although balances are checked after almost every
    // move. The whole string must match: "0" and "12.5" pass, while "", "-5", "007" and "1e30"
    // fail.
    static const std::regex plain("(0|[1-9][0-9]*)(\\.[0-9]+)?");
    return std::regex_match(number, plain);
}

// Judges by the node's name first, then by what its button does. "No" and "NoBtn" are compared
// whole, since a search for "No" would also accept names such as "Notice"; all comparisons mind
// upper and lower case.
bool LooksLikeAWayOut(const engine::Node& node) {
    const std::string& name = node.Name();
    if (name.find("Close") != std::string::npos || name.find("Cancel") != std::string::npos || name == "No" ||
        name == "NoBtn")
        return true;
    if (const auto* button = node.Get<engine::Button>())
        return button->action == "Hide" || button->action.find("Close") != std::string::npos;
    return false;
}

// A popup without a close is left by taking what it offers.
bool LooksLikeAnAnswer(const engine::Node& node) {
    const std::string& name = node.Name();
    return name.find("Yes") != std::string::npos || name.find("Claim") != std::string::npos;
}

// Gives a middle or late save its progress: a new game edited as that player would have it, past the
// tutorial, and written before the next start.
void GrowSave(TQ_SaveInfo& save, SaveKind kind) {
    // Needs a booted game, since it edits the live record and reads the level table. The edits
    // reach the disk only through the save that the caller makes next.
    const bool late = kind == SaveKind::Late;
    save.GuideIndex = TQ_ConstInfo::MaxGuideIndex;
    save.TerritoryGuideIndex = -1;
    save.StudyGuideIndex = -1;
    save.TaskIndex = late ? 290 : 70;
    save.Level = late ? 160 : 30;
    save.Wave = 0;
    // The bosses of the levels behind it are beaten: the features that wait for them are open.
    const auto& levels = engine::Single<TQ_ReadJsonMgr>().levelConfigDatas;
    save.BossFinish.clear();
    // Bounded by the table as well as by the save's level, and a level with too few rows is passed
    // over. A middle save at level 30 gets the bosses of levels 0 to 29.
    for (int level = 0; level < save.Level && level < int(levels.size()); ++level)
        if (levels[level].size() > kBossRow) save.BossFinish.push_back(levels[level][kBossRow].ID);
    // Balances are decimal strings because late amounts go far past a 64-bit integer; they must
    // keep the form that WellFormed accepts.
    save.Gold = late ? "840000000000000000000000000000" : "3600000";
    save.Gem = late ? "2500000" : "12000";
    save.HeroSp = late ? 900 : 25;
    save.OreCount = late ? 90000 : 600;
    save.ExpCrystal = late ? 500000 : 4000;
    save.HoeCount = late ? 140 : 80;
    save.DrillCount = late ? 30 : 2;
    save.BombCount = late ? 30 : 2;
    save.KeyCount = late ? std::array{9, 9, 9, 9} : std::array{2, 2, 2, 2};
    save.SummonEquipCount = late ? 4000 : 120;
    save.SummonSkillCount = late ? 3000 : 60;
    save.SummonPetCount = late ? 2000 : 30;
    for (auto& equipment : save.EquipmentInfos) equipment.Chip = late ? 40 : 3;
    for (auto& skill : save.SkillInfos) skill.Chip = late ? 30 : 2;
    for (auto& pet : save.PetInfos) pet.Chip = late ? 30 : 2;
    for (auto& hero : save.HeroInfos) hero.Chip = late ? 60 : 5;
}

// Holds what lasts over all three saves: one random stream, the press counts and the recent moves.
// The options and the result are held by reference and must outlive it.
class Monkey {
public:
    Monkey(const MonkeyOptions& options, MonkeyResult& result)
        : options_(options), result_(result), random_(options.seed) {}

    // Plays one save for `seconds` of game time; false once a fault was found.
    bool Play(SaveKind kind, double seconds) {
        kind_ = kind;
        // Seed 7 gives 21 plus the kind's number, so the three saves of a run do not share a
        // driver seed, yet the same options give the same seeds again.
        const std::uint64_t seed = options_.seed * 3 + std::uint64_t(kind);
        // The driver lives on this function's stack while the other methods reach it through
        // game_. The guard clears that pointer on every return, and being declared before the
        // driver it does so after the driver is gone.
        struct Forget {
            Driver*& game;
            ~Forget() { game = nullptr; }
        } forget{game_};
        // Each start of the game gets its own provider seed: with seed 21 the count 2 gives 21002.
        // With the restart count left out, every start would repeat the same run of failures.
        Driver game({.seed = seed, .providers = [seed](engine::World& world, std::uint64_t restarts) {
                         InstallFlakyProviders(world, seed * 1000 + restarts);
                     }});
        game_ = &game;
        if (!game.OpenError().empty()) return Fault("the scene did not open: " + game.OpenError());
        if (!Boot()) return false;
        if (kind != SaveKind::New) {
            // The record is grown in memory, stored, and then loaded by a real restart, so the
            // game builds its pages and fight from it as it would for a returning player.
            GrowSave(Save(), kind);
            Mgr().Save();
            if (!Restart("to load the grown save")) return false;
        }
        // Taken after booting and growing, so loading does not use up the save's share of play.
        const double end = game.PlayedSeconds() + seconds;
        while (game.PlayedSeconds() < end) {
            if (!Move()) return false;
            // Counted only when the move has succeeded, so a fault or crash note carries the
            // number of moves completed before it. The number runs on from one save to the next.
            ++result_.figures.moves;
        }
        // A save that fails adds its time in Fault instead, so each save's time is counted once.
        result_.figures.gameSeconds += game.PlayedSeconds();
        return true;
    }

private:
    // Looked up on each call, so no reference to the game's objects is kept in this class across a
    // restart.
    TQ_Mgr& Mgr() { return TQ_Mgr::Instance(); }
    TQ_SaveInfo& Save() { return *Mgr().Info; }
    engine::World& World() { return game_->World(); }

    // Gives 0 to below - 1. `below` must be at least 1, so callers make sure a list has entries
    // before rolling an index into it.
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    double Between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    // Returns false every time, so a check can report and leave in one statement. The pointer test
    // covers a call made with no driver set.
    bool Fault(std::string what) {
        result_.ok = false;
        result_.fault =
            fmt::format("{} (seed {}, {} save, move {}, {:.1f} s of play)", what, options_.seed,
                        SaveKindName(kind_), result_.figures.moves, game_ ? game_->PlayedSeconds() : 0.0);
        result_.lastMoves.assign(moves_.begin(), moves_.end());
        if (game_) result_.figures.gameSeconds += game_->PlayedSeconds();
        return false;
    }

    // Must come before the action it describes, or a crash would be blamed on the move before.
    // snprintf cuts a long path to fit and still ends the buffer with a null character.
    void Note(std::string move) {
        std::snprintf(crashNote, sizeof crashNote, "seed %llu, %s save, move %d, %.1f s of play: %s",
                      static_cast<unsigned long long>(options_.seed), SaveKindName(kind_),
                      result_.figures.moves, game_->PlayedSeconds(), move.c_str());
        if (options_.verbose)
            std::printf("%6d %8.1f %s\n", result_.figures.moves, game_->PlayedSeconds(), move.c_str());
        moves_.push_back(std::move(move));
        if (moves_.size() > kMovesKept) moves_.pop_front();
    }

    bool Boot() {
        // The baseline stays at zero from here on, so a single error line in the console is enough
        // for a fault. The clocks below start anew, so time before a restart does not count
        // towards a stuck fight or screen.
        consoleErrors_ = 0;
        fightSince_ = stuckSince_ = game_->PlayedSeconds();
        fight_.clear();
        if (!game_->RunUntil([this] { return Mgr().BootFinished(); }, kBootLimit))
            return Fault("the game did not finish loading");
        game_->Run(1);
        return Check();
    }

    bool Restart(const std::string& why) {
        Note("restart " + why);
        // Read before the restart, because the new run may soon store a record of its own over
        // this one.
        const std::string stored = engine::Prefs(game_->Prefs()).GetString(kRecordKey);
        game_->Restart();
        ++result_.figures.restarts;
        return Boot() && CheckLoaded(stored);
    }

    // The record that a start loads is the one that the last autosave wrote; play since then can
    // only have added to it.
    bool CheckLoaded(const std::string& stored) {
        // The error code form reports broken text as a value instead of throwing, so a damaged
        // record becomes an ordinary fault with its moves listed.
        boost::system::error_code broken;
        const boost::json::value parsed = boost::json::parse(stored, broken);
        if (broken || !parsed.is_object())
            return Fault("the stored record does not read: " + broken.message());
        const boost::json::object& record = parsed.as_object();
        const TQ_SaveInfo& save = Save();
        // A missing field reads as -1 here and as empty text below, where at() alone would throw.
        const auto number = [&](const char* name) {
            return record.contains(name) ? record.at(name).as_int64() : -1;
        };
        const auto text = [&](const char* name) -> std::string {
            return record.contains(name) && record.at(name).is_string()
                       ? std::string(record.at(name).as_string())
                       : "";
        };
        // The game has already run a little since loading, so the level may have risen: stored 30
        // accepts 31 and refuses 29. The task has to be exactly the stored one.
        if (number("TaskIndex") != save.TaskIndex || number("Level") > save.Level ||
            !Lumo::GameTool::IsOrReduceStrings(save.Gold, text("Gold")) ||
            !Lumo::GameTool::IsOrReduceStrings(save.Gem, text("Gem")))
            return Fault(
                fmt::format("the start did not load the stored record: task {} level {} gold {} gems {} "
                            "became task {} level {} gold {} gems {}",
                            number("TaskIndex"), number("Level"), text("Gold"), text("Gem"), save.TaskIndex,
                            save.Level, save.Gold, save.Gem));
        return true;
    }

    // Every control that a press at its middle would reach now, in drawing order.
    std::vector<engine::Node*> Controls() {
        std::vector<engine::Node*> found;
        const auto& events = World().Single<engine::EventSystem>();
        const engine::Vec2 screen = World().ScreenSize();
        for (engine::Selectable* control : World().SceneRoot().GetAllInChildren<engine::Selectable>()) {
            if (!control->IsInteractable()) continue;
            engine::Node& node = control->GetNode();
            // A control may have no centre on the screen, and a point equal to the width or height
            // already lies outside: on a screen 720 wide, x runs up to just below 720.
            const auto centre = game_->ScreenCentre(node);
            if (!centre || centre->x < 0 || centre->y < 0 || centre->x >= screen.x || centre->y >= screen.y)
                continue;
            const engine::Graphic* hit = events.Raycast(*centre);
            // The thing hit may be a label or icon inside the control, which counts as the control
            // itself. When a popup lies over it, the hit belongs to something else and the control
            // is left out.
            if (hit && (&hit->GetNode() == &node || hit->GetNode().IsDescendantOf(node)))
                found.push_back(&node);
        }
        return found;
    }

    // A control to press, those pressed least so far most likely, so that the run reaches deep into
    // the pages instead of pressing the same shortcuts again and again.
    engine::Node& Pick(const std::vector<engine::Node*>& controls) {
        // The weight is 1 / (1 + presses). Of two controls pressed 0 and 3 times, the weights are
        // 1 and 0.25, so the fresh one is chosen four times in five. The list must not be empty.
        // Counting by path rather than by node keeps the counts valid when pages are built again.
        std::vector<double> weights;
        for (engine::Node* node : controls) weights.push_back(1.0 / (1 + pressed_[Driver::PathOf(*node)]));
        engine::Node& node =
            *controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
        ++pressed_[Driver::PathOf(node)];
        return node;
    }

    engine::Vec2 SomewhereOnScreen() {
        const engine::Vec2 screen = World().ScreenSize();
        return {Between(0, screen.x), Between(0, screen.y)};
    }

    void TapAt(engine::Vec2 at, const std::string& what) {
        Note(fmt::format("tap {} at {:.0f},{:.0f}", what, at.x, at.y));
        game_->TapScreen(at);
        ++result_.figures.taps;
    }

    // The roll splits moves as 50 taps on a control, 8 blind taps, 7 holds, 8 drags, 15 waits, 4
    // escapes, 3 restarts and 5 calendar jumps in a hundred. With no controls, the first band
    // falls through to a blind tap and the hold band to a drag.
    bool Move() {
        if (result_.figures.moves % kMovesPerEscape == kMovesPerEscape - 1) return Escape();
        const int roll = Roll(100);
        const auto controls = Controls();
        if (roll < 50 && !controls.empty()) {
            engine::Node& node = Pick(controls);
            TapAt(*game_->ScreenCentre(node), Driver::PathOf(node));
        } else if (roll < 58) {
            TapAt(SomewhereOnScreen(), "the screen");
        } else if (roll < 65 && !controls.empty()) {
            engine::Node& node = Pick(controls);
            const double seconds = Between(0.2, 4);
            Note(fmt::format("hold {} for {:.1f} s", Driver::PathOf(node), seconds));
            // Fixed before the press, since the node may move or disappear while the game runs;
            // the release uses the same point.
            const engine::Vec2 at = *game_->ScreenCentre(node);
            World().GetInput().Down(0, at);
            game_->Run(seconds);
            World().GetInput().Up(0, at);
            game_->Step(kThinkSeconds);
            ++result_.figures.holds;
        } else if (roll < 73) {
            // The empty test comes first, so no index is rolled into an empty list. Otherwise
            // about half of the drags begin on a control.
            const engine::Vec2 from = controls.empty() || Roll(2)
                                          ? SomewhereOnScreen()
                                          : *game_->ScreenCentre(*controls[Roll(int(controls.size()))]);
            const engine::Vec2 to = SomewhereOnScreen();
            Note(fmt::format("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
            World().GetInput().Down(0, from);
            // Gives 2 to 13 steps. With 4 steps the pointer stands at 0.25, 0.5, 0.75 and 1 of the
            // way, so it reaches the end point before it is lifted.
            const int steps = 2 + Roll(12);
            for (int i = 1; i <= steps; ++i) {
                World().GetInput().Move(0, from + (to - from) * (double(i) / steps));
                game_->Step(1.0 / 30);
            }
            World().GetInput().Up(0, to);
            game_->Step(1.0 / 30);
            ++result_.figures.drags;
        } else if (roll < 88) {
            const double seconds = Between(1, 20);
            Note(fmt::format("watch for {:.0f} s", seconds));
            // Watched in slices of one second, so a fault is caught near the moment it arises. A
            // wait of 7.4 s runs 8 slices.
            for (double watched = 0; watched < seconds; watched += 1) {
                game_->Run(1);
                if (!Check()) return false;
            }
        } else if (roll < 92) {
            return Escape();
        } else if (roll < 95) {
            // Half of the restarts come in the middle of things, right after a press.
            if (!controls.empty() && Roll(2)) {
                // Chosen evenly and not added to the press counts, unlike the picks above.
                engine::Node& node = *controls[Roll(int(controls.size()))];
                Note("press " + Driver::PathOf(node) + " and stop the game at once");
                game_->TapScreen(*game_->ScreenCentre(node));
            }
            return Restart("");
        } else {
            // Seconds, from three days back to forty days ahead; -7200 is noted as -120 min.
            static constexpr std::array kJumps{-3 * 86400.0, -7200.0, -600.0,      600.0,
                                               5 * 3600.0,   86400.0, 3 * 86400.0, 40 * 86400.0};
            const double jump = kJumps[Roll(int(kJumps.size()))];
            Note(fmt::format("move the calendar by {:+.0f} min", jump / 60));
            game_->JumpClock(engine::TimeSpan::FromSeconds(jump));
            ++result_.figures.clockJumps;
            // A third of the jumps happen while the game is closed.
            if (Roll(3) == 0) return Restart("over the jump");
        }
        // Only branches that have not returned come here; escapes and restarts make their own
        // checks.
        game_->Run(kThinkSeconds);
        return Check();
    }

    // Presses only what closes things, and follows the tutorial's finger, until nothing covers the
    // battle; a screen that keeps the player is a fault.
    bool Escape() {
        Note("find the way back to the battle");
        ++result_.figures.escapes;
        std::string seen;
        for (int move = 0; move < kEscapeMoves; ++move) {
            if (TQ_Mgr::OccludedMainWindowCount() == 0) return Check();
            auto* guide = Lumo::ViewMgr::GetViewPage<TQ_GuideUI>();
            // While the tutorial dims the screen, only the control it points at is pressed; if it
            // points at nothing yet, the game is given a second to go on.
            if (guide && guide->DimShown()) {
                if (engine::Node* pointed = guide->PointedControl()) {
                    TapAt(*game_->ScreenCentre(*pointed), "the finger's " + Driver::PathOf(*pointed));
                } else {
                    game_->Run(1);
                }
            } else {
                // What closes things first, then what answers a popup; else anything on a covering
                // page.
                std::vector<engine::Node*> exits, answers, onPages;
                const auto covering = ShownPages(true);
                for (engine::Node* node : Controls()) {
                    if (LooksLikeAWayOut(*node)) exits.push_back(node);
                    if (LooksLikeAnAnswer(*node)) answers.push_back(node);
                    for (const auto* page : covering)
                        if (node->IsDescendantOf(page->GetNode())) onPages.push_back(node);
                }
                // Each list is used only if the better one is empty, so a popup that can be closed
                // is closed rather than accepted.
                if (exits.empty()) exits = answers;
                if (exits.empty()) exits = onPages;
                if (exits.empty()) {
                    game_->Run(1);
                } else {
                    engine::Node& exit = *exits[Roll(int(exits.size()))];
                    TapAt(*game_->ScreenCentre(exit), Driver::PathOf(exit));
                }
            }
            // Waits out a page's fade and a little more, so the next look does not find a page
            // that is already closing.
            game_->Run(Lumo::ViewPage::kFadeSeconds + 0.1);
            if (!Check()) return false;
        }
        // The loop tests the count only at the start of a turn, so a way out found by the last
        // press would otherwise be reported as a fault.
        if (TQ_Mgr::OccludedMainWindowCount() == 0) return true;
        std::string pages;
        for (const auto* page : ShownPages(true)) pages += " " + page->GetNode().Name();
        std::string controls;
        for (engine::Node* node : Controls()) controls += " " + Driver::PathOf(*node);
        return Fault("no way back to the battle: covered by" + pages + "; pressable" + controls);
    }

    std::vector<Lumo::ViewPage*> ShownPages(bool onlyCovering = false) {
        std::vector<Lumo::ViewPage*> shown;
        for (auto* page : World().SceneRoot().GetAllInChildren<Lumo::ViewPage>(true))
            if (page->IsShown() && (!onlyCovering || page->OpenOccludedMainWindow)) shown.push_back(page);
        return shown;
    }

    bool Check() {
        // Runs before the checks, so whatever this hook changes is seen in the same pass.
        if (options_.plant) options_.plant();
        const engine::Console& console = World().GetConsole();
        if (console.ErrorCount() > consoleErrors_) {
            std::string text;
            // Each error line overwrites the one before, so the report carries the latest.
            for (const auto& line : console.Lines())
                if (line.level == engine::LogLevel::Error) text = line.text;
            return Fault("a console error: " + text);
        }
        // Stops at the first failure, so a second fault cannot overwrite the first one's report.
        if (!CheckBalances() || !CheckCovering() || !CheckFight() || !CheckStuck()) return false;
        return true;
    }

    bool CheckBalances() {
        const TQ_SaveInfo& save = Save();
        for (const auto& [name, value] : {std::pair{"gold", &save.Gold}, {"gems", &save.Gem}})
            if (!WellFormed(*value)) return Fault(fmt::format("a malformed {} balance \"{}\"", name, *value));
        const std::pair<const char*, int> counts[] = {
            {"hero points", save.HeroSp},  {"ore", save.OreCount},      {"hoes", save.HoeCount},
            {"crystals", save.ExpCrystal}, {"drills", save.DrillCount}, {"bombs", save.BombCount}};
        for (const auto& [name, value] : counts)
            if (value < 0) return Fault(fmt::format("a negative balance of {}: {}", name, value));
        // One index serves both lists, so AdCount must be at least as long as KeyCount. Zero is a
        // valid balance; only a negative one is a fault.
        for (std::size_t i = 0; i < save.KeyCount.size(); ++i)
            if (save.KeyCount[i] < 0 || save.AdCount[i] < 0)
                return Fault(fmt::format("dungeon {} has {} keys and {} advertisement entries", i,
                                         save.KeyCount[i], save.AdCount[i]));
        for (int left : save.LookAdCount)
            if (left < 0) return Fault(fmt::format("{} advertisement summons left", left));
        return true;
    }

    bool CheckCovering() {
        // Recounts the covering pages from the scene and compares them with the game's own
        // counter. Escape relies on that counter: one too high would make it search for a page
        // that is not there, and one too low would end it under an open page.
        int covering = 0;
        for (const auto* page : ShownPages()) {
            if (page->OpenOccludedMainWindow) ++covering;
            result_.figures.pagesSeen.insert(page->GetNode().Name());
        }
        if (covering == TQ_Mgr::OccludedMainWindowCount()) return true;
        std::string pages;
        for (const auto* page : ShownPages())
            if (page->OpenOccludedMainWindow) pages += " " + page->GetNode().Name();
        return Fault(fmt::format("the covering count is {} while {} covering pages show:{}",
                                 TQ_Mgr::OccludedMainWindowCount(), covering, pages));
    }

    // The fight's state in a line; it must change within kFightLimit.
    std::string FightNow() {
        // A change in any part counts as progress, including the hero's position to a tenth of a
        // unit, so a hero walking between waves does not look stuck.
        const TQ_SaveInfo& save = Save();
        TQ_LevelCtr& level = Mgr().LevelCtr();
        std::string line = fmt::format("level {} wave {}{}{} count {}", save.Level, save.Wave,
                                       level.IsDungeon() ? " dungeon" : "", level.IsFail() ? " farming" : "",
                                       level.EnemyCount());
        if (const TQ_PlayerBase* hero = level.Player())
            line += fmt::format(" hero {} at {:.1f}{}", hero->Hp(), hero->GetNode().Position().x,
                                hero->GetIsDie() ? " dead" : "");
        for (const auto& enemy : level.Enemys())
            if (enemy) line += fmt::format(" enemy {}{}", enemy->Hp(), enemy->GetIsDie() ? " dead" : "");
        return line;
    }

    bool CheckFight() {
        std::string now = FightNow();
        if (now != fight_) {
            fight_ = std::move(now);
            fightSince_ = game_->PlayedSeconds();
            return true;
        }
        // If the line last changed at 300 s, a check at 420 s still passes and one at 421 s is a
        // fault.
        if (game_->PlayedSeconds() - fightSince_ <= kFightLimit) return true;
        return Fault(fmt::format("a wave that does not end: {:.0f} s of {}",
                                 game_->PlayedSeconds() - fightSince_, fight_));
    }

    bool CheckStuck() {
        // The advertisement banner stays pressable over everything, and leads nowhere in the game.
        const auto controls = Controls();
        // One pressable control outside the banner restarts the clock, so short spells with
        // nothing to press, as during a fade, pass unless they add up unbroken to more than 20 s.
        if (std::any_of(controls.begin(), controls.end(), [](const engine::Node* node) {
                return !node->GetInParent<platform::HouseBanner>();
            })) {
            stuckSince_ = game_->PlayedSeconds();
            return true;
        }
        if (game_->PlayedSeconds() - stuckSince_ <= kStuckLimit) return true;
        std::string pages;
        for (const auto* page : ShownPages()) pages += " " + page->GetNode().Name();
        return Fault(fmt::format("nothing to press for {:.0f} s; shown:{}",
                                 game_->PlayedSeconds() - stuckSince_, pages));
    }

    const MonkeyOptions& options_;
    MonkeyResult& result_;
    std::mt19937_64 random_;
    // Null except while Play runs.
    Driver* game_ = nullptr;
    SaveKind kind_ = SaveKind::New;
    std::deque<std::string> moves_;
    std::map<std::string, int> pressed_;
    std::size_t consoleErrors_ = 0;
    std::string fight_;
    double fightSince_ = 0, stuckSince_ = 0;
};

}  // namespace

const char* SaveKindName(SaveKind kind) {
    switch (kind) {
        case SaveKind::New: return "new";
        case SaveKind::Middle: return "middle";
        case SaveKind::Late: return "late";
    }
    // Reached only by a value that is none of the enumerators. The names are literals, so the
    // pointers stay valid for the crash note and the reports.
    return "?";
}

MonkeyResult RunMonkey(const MonkeyOptions& options) {
    // Declared first and so destroyed last: crashes while the monkey is torn down are still
    // reported.
    const CrashWatch watch;
    MonkeyResult result;
    Monkey monkey(options, result);
    // Minutes become seconds split three ways: 30 minutes give each save 600 s. After a fault the
    // remaining saves are not played.
    const double share = options.minutes * 60 / 3;
    for (SaveKind kind : {SaveKind::New, SaveKind::Middle, SaveKind::Late})
        if (!monkey.Play(kind, share)) break;
    return result;
}

}  // namespace playtest
