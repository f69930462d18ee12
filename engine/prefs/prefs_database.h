#pragma once
// One SQLite connection to preferences.db, used by one thread at a time.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/pref_changes.h"
#include "engine/prefs/prefs.h"

struct sqlite3;

namespace engine {

class PrefsDatabase {
public:
    enum class OpenStatus { Opened, Damaged, Failed };
    struct Opening {
        OpenStatus status = OpenStatus::Failed;
        std::unique_ptr<PrefsDatabase> database;  // when opened
        std::map<std::string, PrefValue, std::less<>> values;
        std::string problem;  // when damaged or failed
    };

    // Opens or creates the file and reads every value. A file that is not a database, fails its
    // integrity check or has no readable table is reported damaged; a locked or unreadable one failed.
    static Opening Open(const std::filesystem::path& file);
    PrefsDatabase(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Writes the changes as one transaction; on failure nothing of them is stored and `error` says why.
    bool Write(const PrefChanges& changes, std::string& error);

private:
    std::string Describe(int code) const;

    sqlite3* db_;
    std::filesystem::path file_;
};

}  // namespace engine
