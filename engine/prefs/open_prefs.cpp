/*
 * Finds the per-user data folder and opens the preference database there, recovering once from a
 * damaged file. Opening runs in a fixed order: make the folder, open the database, and if that
 * reports damage, rename the file with its companions and open again under the now vacant name.
 * The connection and the values read from disk then go together into the store that is returned.
 * Failures come back as a null pointer with a text, not as exceptions of this code's own.
 */
#include <array>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_database.h"
#include "engine/prefs/sqlite_prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "preferences.db";
// SQLite keeps a transaction log and an index beside the file; they belong with it.
constexpr std::array kCompanions{"", "-wal", "-shm"};

// The local time in a form that sorts by age and is valid in a file name. It takes 15 characters
// and a terminator, well within the buffer.
std::string LocalStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The _r form fills our own struct instead of the static one that localtime shares between
    // callers.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The first "<file>.damaged-<stamp>[-n]" that is free, for the file and its companions alike.
fs::path FreeDamagedName(const fs::path& file) {
    std::string base = file.string() + ".damaged-" + LocalStamp();
    for (int attempt = 1;; ++attempt) {
        // A second damaged file within the same second gets "-2" after the stamp, a third "-3".
        std::string name = attempt == 1 ? base : fmt::format("{}-{}", base, attempt);
        bool taken = false;
        for (const char* companion : kCompanions) {
            // A failed existence check counts as not there, so the search ends even in a folder
            // that cannot be examined.
            std::error_code ignored;
            taken = taken || fs::exists(name + companion, ignored);
        }
        if (!taken) return name;
    }
}

// Moves the damaged file and its companions aside, keeping every byte; false when it cannot.
bool SetAside(const fs::path& file, fs::path& movedTo, std::string& error) {
    movedTo = FreeDamagedName(file);
    for (const char* companion : kCompanions) {
        fs::path from = file.string() + companion;
        std::error_code code;
        // The log and the index are often absent, which is no failure.
        if (!fs::exists(from, code)) continue;
        fs::rename(from, movedTo.string() + companion, code);
        if (code) {
            error =
                fmt::format("{} is damaged and could not be moved aside: {}", from.string(), code.message());
            return false;
        }
    }
    return true;
}

}  // namespace

std::filesystem::path UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The convention ignores a relative XDG_DATA_HOME.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "Drovantil";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the path becomes relative to the working directory.
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "Drovantil";
}

std::unique_ptr<PrefsStore> OpenSqlitePrefs(const std::filesystem::path& folder, std::string* notice,
                                            std::string* error) {
    auto report = [](std::string* to, std::string text) {
        if (to) *to = std::move(text);
    };
    std::error_code code;
    // A folder that already exists sets no error here.
    fs::create_directories(folder, code);
    if (code) {
        report(error, fmt::format("The data folder {} cannot be made: {}", folder.string(), code.message()));
        return nullptr;
    }
    fs::path file = folder / kFileName;
    auto opening = PrefsDatabase::Open(file);
    if (opening.status == PrefsDatabase::OpenStatus::Damaged) {
        opening.database.reset();
        fs::path movedTo;
        std::string moveError;
        if (!SetAside(file, movedTo, moveError)) {
            report(error, moveError);
            return nullptr;
        }
        // Copied before `opening` is replaced, because the notice quotes what the first attempt
        // found.
        std::string problem = opening.problem;
        opening = PrefsDatabase::Open(file);
        report(notice, fmt::format("The preferences were damaged ({}); the file was kept as {} and the game "
                                   "starts afresh.",
                                   problem, movedTo.filename().string()));
    }
    // Catches a first attempt that failed without damage as well as a second attempt that did not
    // open. Setting aside happens once per call, so this cannot loop.
    if (opening.status != PrefsDatabase::OpenStatus::Opened) {
        report(error, fmt::format("The preferences cannot be opened: {}", opening.problem));
        return nullptr;
    }
    return std::make_unique<SqlitePrefs>(std::move(opening.database), std::move(opening.values));
}

}  // namespace engine
