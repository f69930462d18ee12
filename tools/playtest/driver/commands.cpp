#include "driver/commands.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "driver/campaign.h"
#include "driver/driver.h"
#include "driver/gallery.h"
#include "driver/late_game.h"
#include "driver/monkey.h"
#include "driver/soak.h"
#include "engine/prefs/prefs.h"

namespace playtest {
namespace {

// "--name value" pairs after the command.
std::map<std::string, std::string, std::less<>> Options(int argc, char** argv) {
    std::map<std::string, std::string, std::less<>> options;
    for (int i = 0; i < argc; ++i) {
        std::string_view word = argv[i];
        if (word.starts_with("--") && i + 1 < argc)
            options[std::string(word.substr(2))] = argv[++i];
        else
            options[""] = std::string(word);
    }
    return options;
}

// Says why a command failed and gives its exit status.
int Failed(const std::string& why) {
    std::fprintf(stderr, "playtest: %s\n", why.c_str());
    return 1;
}

double Number(const std::map<std::string, std::string, std::less<>>& options, std::string_view name,
              double fallback) {
    const auto found = options.find(name);
    return found == options.end() ? fallback : std::atof(found->second.c_str());
}

// shot FILE [--seconds S] [--seed N]: plays from a new game for S seconds and writes the picture.
int Shot(int argc, char** argv) {
    const auto options = Options(argc, argv);
    const auto file = options.find("");
    if (file == options.end()) {
        std::fprintf(stderr, "usage: playtest shot FILE [--seconds S] [--seed N]\n");
        return 2;
    }
    Driver game({.seed = std::uint64_t(Number(options, "seed", 1)), .pictures = true});
    if (!game.OpenError().empty()) return Failed(game.OpenError());
    const double seconds = Number(options, "seconds", 3);
    game.Run(seconds);
    std::string error;
    if (!game.SavePng(file->second, &error)) return Failed(error);
    std::printf("wrote %s after %.1f s of play\n", file->second.c_str(), seconds);
    return 0;
}

// soak [--hours H] [--seed N] [--from HOUR]: from half past HOUR (23), the late game's busiest fight for H
// game hours; fails when a count or the heap stands higher in the second half of the run than in the first,
// or the picture strays.
int SoakCommand(int argc, char** argv) {
    const auto options = Options(argc, argv);
    const SoakOptions soak{.hours = Number(options, "hours", 24),
                           .seed = std::uint64_t(Number(options, "seed", 1))};
    if (soak.hours < 2) {
        std::fprintf(stderr, "usage: playtest soak [--hours H] [--seed N], with H at least 2\n");
        return 2;
    }
    // The day's turn makes a few pages once: starting just before midnight puts it in the first hour.
    const int startHour = static_cast<int>(Number(options, "from", 23));
    Driver game({.seed = soak.seed,
                 .start = engine::DateTime::FromParts(2027, 1, 4, startHour, 30, 0),
                 .pictures = true});
    std::string error;
    if (!StartHeaviestFight(game, &error)) return Failed(error);
    const std::vector<SoakHour> hours = Soak(game, soak);
    std::printf(
        "hour    nodes  timers  tweens  routines  listeners  heap MB  resident MB  camera px  "
        "background px  hero px  boss fights\n");
    for (const SoakHour& hour : hours) {
        std::printf("%4d  %7zu  %6zu  %6zu  %8zu  %9zu  %7.2f  %11.1f  %9.2g  %13.2g  %7.2g  %11d\n",
                    hour.hour, hour.nodes, hour.timers, hour.tweens, hour.routines, hour.listeners,
                    hour.heapMegabytes, hour.residentMegabytes, hour.cameraPixels, hour.backgroundPixels,
                    hour.heroPixels, hour.bossFights);
    }
    const std::vector<std::string> grew = SoakGrowth(hours, soak);
    for (const std::string& line : grew) std::printf("FAIL: %s\n", line.c_str());
    if (grew.empty()) std::printf("nothing grew from hour 1 to hour %d\n", hours.back().hour);
    return grew.empty() ? 0 : 1;
}

// late-save FOLDER: stores the late game's busiest fight as the preferences of a data folder, for the
// real game to start over (XDG_DATA_HOME set to the folder above FOLDER, which ends in Drovantil).
int LateSave(int argc, char** argv) {
    const auto options = Options(argc, argv);
    const auto folder = options.find("");
    if (folder == options.end()) {
        std::fprintf(stderr, "usage: playtest late-save FOLDER\n");
        return 2;
    }
    Driver game({.seed = 1});
    std::string error;
    if (!StartHeaviestFight(game, &error)) return Failed(error);
    std::string notice;
    const auto store = engine::OpenSqlitePrefs(folder->second, &notice, &error);
    if (!store) return Failed(error);
    store->EraseAll();
    for (const auto& [key, value] : game.Prefs().Values()) store->Set(key, value);
    store->Commit();
    store->Flush();
    if (!store->LastError().empty()) return Failed(store->LastError());
    std::printf("stored the late game's busiest fight in %s\n", folder->second.c_str());
    return 0;
}

// gallery DIR: every page, popup, dungeon, boss fight and skill, checked.
int Gallery(int argc, char** argv) {
    const auto options = Options(argc, argv);
    const auto folder = options.find("");
    if (folder == options.end()) {
        std::fprintf(stderr, "usage: playtest gallery DIR\n");
        return 2;
    }
    return RunGallery(folder->second);
}

// campaign [--days N] [--hours H] [--seed S]: a tapping player's days, checked against the pacing.
int Campaign(int argc, char** argv) {
    const auto options = Options(argc, argv);
    const CampaignPlan plan{.days = int(Number(options, "days", 1)),
                            .hours = Number(options, "hours", 1),
                            .seed = std::uint64_t(Number(options, "seed", 1))};
    if (plan.days < 1 || plan.hours <= 0) {
        std::fprintf(stderr, "usage: playtest campaign [--days N] [--hours H] [--seed S]\n");
        return 2;
    }
    return PlayCampaign(plan);
}

// monkey [--minutes M] [--seed S] [--verbose 1]: random presses from a new, a middle and a late save
// until M minutes of game time have passed or a fault shows.
int Monkey(int argc, char** argv) {
    const auto options = Options(argc, argv);
    const MonkeyOptions monkey{.seed = std::uint64_t(Number(options, "seed", 1)),
                               .minutes = Number(options, "minutes", 10),
                               .verbose = Number(options, "verbose", 0) != 0};
    const MonkeyResult result = RunMonkey(monkey);
    if (!result.ok) {
        std::printf("monkey: FAULT %s\nthe moves before it:\n", result.fault.c_str());
        for (const std::string& move : result.lastMoves) std::printf("  %s\n", move.c_str());
    }
    const MonkeyFigures& figures = result.figures;
    if (monkey.verbose) {
        std::printf("pages seen:");
        for (const std::string& page : figures.pagesSeen) std::printf(" %s", page.c_str());
        std::printf("\n");
    }
    std::printf(
        "monkey: seed %llu, %d moves (%d taps, %d holds, %d drags), %d restarts, %d calendar jumps, "
        "%d escapes, %d pages seen, %.1f game minutes\n",
        static_cast<unsigned long long>(monkey.seed), figures.moves, figures.taps, figures.holds,
        figures.drags, figures.restarts, figures.clockJumps, figures.escapes, int(figures.pagesSeen.size()),
        figures.gameSeconds / 60);
    return result.ok ? 0 : 1;
}

}  // namespace

std::string CommandHelp() {
    return "  shot FILE [--seconds S] [--seed N]   play from a new game and write a picture\n"
           "  gallery DIR                          a checked picture of every page, fight and skill\n"
           "  campaign [--days N] [--hours H] [--seed S]\n"
           "                                       a tapping player's days, checked against the pacing\n"
           "  monkey [--minutes M] [--seed S]      random presses from new, middle and late saves\n"
           "  soak [--hours H] [--seed N]          the late game's busiest fight for H game hours (24);\n"
           "                                       fails when anything piles up or the picture strays\n"
           "  late-save FOLDER                     store that fight as the preferences of a data folder\n";
}

int RunCommand(const std::string& name, int argc, char** argv) {
    if (name == "shot") return Shot(argc, argv);
    if (name == "gallery") return Gallery(argc, argv);
    if (name == "campaign") return Campaign(argc, argv);
    if (name == "monkey") return Monkey(argc, argv);
    if (name == "soak") return SoakCommand(argc, argv);
    if (name == "late-save") return LateSave(argc, argv);
    std::fprintf(stderr, "playtest: no command '%s'\n%s", name.c_str(), CommandHelp().c_str());
    return 2;
}

}  // namespace playtest
