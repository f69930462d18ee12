/*
 * Checks the preferences store from both sides: through Prefs and the store as a game uses them,
 * and through a separate read-only SQLite connection that shows what reached the file. Tests work
 * in temporary folders of their own; some spoil the file between two openings, others put a
 * FaultyDisk under the store to make its writes fail. The last ones cover the lock against a
 * second running copy and the choice of the user's data folder.
 */
#include <sqlite3.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/console.h"
#include "engine/prefs/faulty_disk.h"
#include "engine/prefs/prefs.h"
#include "tools/temp_folder.h"

namespace {

using engine::PrefValue;
using Values = std::map<std::string, PrefValue, std::less<>>;

std::unique_ptr<engine::PrefsStore> Open(const std::filesystem::path& folder, std::string* notice = nullptr) {
    std::string error;
    auto store = engine::OpenSqlitePrefs(folder, notice, &error);
    EXPECT_TRUE(store) << error;
    return store;
}

// What the file holds, read through a connection of its own.
Values OnDisk(const std::filesystem::path& folder) {
    Values values;
    sqlite3* db = nullptr;
    std::string file = (folder / "preferences.db").string();
    // Read-only, so looking never creates the file. A missing file or table gives an empty map,
    // and a store that is still open shows only what it has committed.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            // SQLite keeps a type with each value, not just with the column, so the row itself
            // says which alternative of PrefValue to build.
            switch (sqlite3_column_type(rows, 1)) {
                case SQLITE_INTEGER: values.emplace(key, std::int64_t(sqlite3_column_int64(rows, 1))); break;
                case SQLITE_FLOAT: values.emplace(key, sqlite3_column_double(rows, 1)); break;
                default: values.emplace(key, reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)));
            }
        }
        sqlite3_finalize(rows);
    }
    // A failed open can still leave a handle, so closing happens outside the `if`.
    sqlite3_close(db);
    return values;
}

// The directory gives its entries in no set order, so callers check that there is just one before
// using the first.
std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("preferences.db.damaged-"))
            found.push_back(entry.path());
    }
    return found;
}

TEST(Prefs, ValuesKeepTheirTypeAcrossReopen) {
    TempFolder folder;
    {
        auto store = Open(folder.Path());
        engine::Prefs prefs(*store);
        prefs.SetInt("Level", 42);
        prefs.SetFloat("Volume", 0.25f);
        prefs.SetString("Drovantil_Info", R"({"$type":"Save","Gold":"12345678901234567890"})");
        prefs.SetString("Doomed", "x");
        prefs.SetInt("Big", -7);
        prefs.Save();
        // The second save deletes one stored key and overwrites another, so it tests more than
        // inserting new rows.
        prefs.DeleteKey("Doomed");
        prefs.SetInt("Big", 2'000'000'000);
        prefs.Save();
    }
    auto store = Open(folder.Path());
    engine::Prefs prefs(*store);
    EXPECT_EQ(prefs.GetInt("Level"), 42);
    // 0.25 is exact in binary, so it survives the way through a double and can be compared
    // exactly.
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("Drovantil_Info"), R"({"$type":"Save","Gold":"12345678901234567890"})");
    EXPECT_EQ(prefs.GetInt("Big"), 2'000'000'000);
    EXPECT_FALSE(prefs.HasKey("Doomed"));
    EXPECT_EQ(store->Values().size(), 4u);

    // The deletion and the new key go out in one save. The deletion has to take effect first, or
    // it would remove "After" as well.
    prefs.DeleteAll();
    prefs.SetString("After", "kept");
    prefs.Save();
    EXPECT_EQ(OnDisk(folder.Path()), (Values{{"After", std::string("kept")}}));
}

TEST(Prefs, ReadsOfAnotherTypeGiveTheFallback) {
    auto store = engine::MemoryPrefs();
    engine::Prefs prefs(*store);
    // Set on the store itself, since SetInt could not store a number as large as "huge".
    store->Set("text", std::string("12"));
    store->Set("integer", std::int64_t{12});
    store->Set("real", 1.5);
    store->Set("huge", std::int64_t{1} << 40);
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetInt("real", -1), -1);
    // 2^40 does not fit an int; the fallback comes back instead of a truncated number.
    EXPECT_EQ(prefs.GetInt("huge", -1), -1);
    EXPECT_EQ(prefs.GetInt("absent", -1), -1);
    // Numbers are not converted either: the stored 12 reads as -1 here, not as 12.0.
    EXPECT_EQ(prefs.GetFloat("integer", -1), -1);
    EXPECT_EQ(prefs.GetFloat("text", -1), -1);
    EXPECT_EQ(prefs.GetString("integer", "none"), "none");
    EXPECT_EQ(prefs.GetString("absent", "none"), "none");
    EXPECT_EQ(prefs.GetInt("integer"), 12);
    EXPECT_EQ(prefs.GetFloat("real"), 1.5f);
    EXPECT_TRUE(prefs.HasKey("text"));
}

struct Damage {
    const char* what;
    // Spoils a good file in place.
    void (*spoil)(const std::filesystem::path& file);
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }
};

class DamagedFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsSetAsideWithItsContentAndAFreshStoreStarts) {
    TempFolder folder;
    {
        auto store = Open(folder.Path());
        // 300 values of 100 bytes make at least 30,000 bytes, so the file reaches well past the
        // first 4096, which SpoiltPages needs.
        for (int i = 0; i < 300; ++i) store->Set(fmt::format("key{}", i), std::string(100, 'v'));
        store->Commit();
    }
    std::filesystem::path file = folder / "preferences.db";
    GetParam().spoil(file);
    // Read before the store opens again, because opening puts a fresh file in this place.
    std::string damagedBytes = ReadFile(file);

    std::string notice;
    auto store = Open(folder.Path(), &notice);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->Values().empty());
    auto aside = SetAsideFiles(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damagedBytes);
    EXPECT_NE(notice.find(aside[0].filename().string()), std::string::npos) << notice;

    engine::Prefs(*store).SetInt("fresh", 1);
    engine::Prefs(*store).Save();
    store.reset();
    EXPECT_EQ(OnDisk(folder.Path()), (Values{{"fresh", std::int64_t{1}}}));
    // Saving to the fresh store and closing it set nothing more aside.
    EXPECT_EQ(SetAsideFiles(folder.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, DamagedFile,
    testing::Values(Damage{"NotADatabase",
                           [](const std::filesystem::path& file) {
                               WriteFile(file, "these are not the preferences you are looking for");
                           }},
                    Damage{"ForeignTable",
                           [](const std::filesystem::path& file) {
                               // Leaves a valid SQLite database whose `preferences` table lacks
                               // the `key` and `value` columns. The good file goes first, or the
                               // table would already exist.
                               std::filesystem::remove(file);
                               sqlite3* db = nullptr;
                               sqlite3_open(file.c_str(), &db);
                               sqlite3_exec(db, "CREATE TABLE preferences(name TEXT, setting)", nullptr,
                                            nullptr, nullptr);
                               sqlite3_close(db);
                           }},
                    Damage{"SpoiltPages",
                           [](const std::filesystem::path& file) {
                               std::string bytes = ReadFile(file);
                               // The first 4096 bytes, with SQLite's header, stay whole, so the
                               // file still looks like a database and the damage shows only
                               // further in.
                               for (std::size_t at = 4096; at < bytes.size(); at += 7) bytes[at] = '\xA5';
                               WriteFile(file, bytes);
                           }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Prefs, AnEmptyFileIsAFreshStoreNotDamage) {
    TempFolder folder;
    // SQLite takes a file of zero length for a new database, so there is nothing to set aside.
    WriteFile(folder / "preferences.db", "");
    std::string notice;
    auto store = Open(folder.Path(), &notice);
    EXPECT_TRUE(notice.empty()) << notice;
    EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
}

struct DiskFault {
    const char* what;
    int code;
    friend void PrintTo(const DiskFault& fault, std::ostream* out) { *out << fault.what; }
};

class FailingDisk : public testing::TestWithParam<DiskFault> {};

TEST_P(FailingDisk, IsReportedKeepsTheLastGoodStateAndRetries) {
    TempFolder folder;
    // Comes before the store, so that the store's connection opens through it and, as locals are
    // destroyed in reverse, closes before it goes.
    FaultyDisk disk;
    auto store = Open(folder.Path());
    engine::Prefs prefs(*store);
    prefs.SetInt("Gold", 100);
    prefs.SetString("Name", "imp");
    prefs.Save();
    ASSERT_EQ(store->LastError(), "");

    // No further writes are allowed, so the first one already fails.
    disk.FailWrites(GetParam().code);
    prefs.SetInt("Gold", 250);
    prefs.DeleteKey("Name");
    engine::GetConsole().Clear();
    prefs.Save();
    EXPECT_NE(store->LastError(), "");
    EXPECT_EQ(engine::GetConsole().ErrorCount(), 1u) << "the console hears of it once";
    prefs.SetInt("Gold", 260);
    prefs.Save();
    // Still one after a second failed save: the fault is reported when it begins, not at each
    // retry.
    EXPECT_EQ(engine::GetConsole().ErrorCount(), 1u);
    EXPECT_EQ(prefs.GetInt("Gold"), 260) << "reads still come from memory";
    // The file keeps the last good save whole: neither the new Gold nor the removal of Name got
    // through.
    EXPECT_EQ(OnDisk(folder.Path()), (Values{{"Gold", std::int64_t{100}}, {"Name", std::string("imp")}}));

    disk.FailWrites(SQLITE_OK);
    // Only Gems changes after the disk heals, yet this save must also bring the Gold of 260 and
    // the removal of Name left over from the failed ones.
    prefs.SetInt("Gems", 5);
    prefs.Save();
    EXPECT_EQ(store->LastError(), "");
    EXPECT_EQ(OnDisk(folder.Path()), (Values{{"Gold", std::int64_t{260}}, {"Gems", std::int64_t{5}}}));
    engine::GetConsole().Clear();
}

INSTANTIATE_TEST_SUITE_P(Prefs, FailingDisk,
                         testing::Values(DiskFault{"Full", SQLITE_FULL},
                                         DiskFault{"ReadOnly", SQLITE_READONLY},
                                         DiskFault{"WriteError", SQLITE_IOERR_WRITE}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Prefs, ACommitOfManyKeysIsOneTransaction) {
    TempFolder folder;
    FaultyDisk disk;
    auto store = Open(folder.Path());
    constexpr int kKeys = 2000;
    for (int i = 0; i < kKeys; ++i) store->Set(fmt::format("task{}", i), std::int64_t{i});
    // Taken after opening, so syncs made while the store is set up do not count.
    int syncsBefore = disk.LogSyncs();
    store->Commit();
    store->Flush();
    // One sync for 2000 keys; a transaction for each key would give 2000.
    EXPECT_EQ(disk.LogSyncs() - syncsBefore, 1);
    EXPECT_EQ(OnDisk(folder.Path()).size(), std::size_t(kKeys));

    // A disk that fills half way through the commit stores none of it.
    for (int i = 0; i < kKeys; ++i) store->Set(fmt::format("task{}", i), std::int64_t{-i});
    // Three writes pass before the disk is full, so the failure falls inside the commit and not at
    // its start.
    disk.FailWrites(SQLITE_FULL, 3);
    store->Commit();
    store->Flush();
    EXPECT_NE(store->LastError(), "");
    Values stored = OnDisk(folder.Path());
    EXPECT_EQ(stored.size(), std::size_t(kKeys));
    // The row count is the same with old or new values; the sign tells them apart, 7 from before
    // against -7 from the failed commit.
    EXPECT_EQ(std::get<std::int64_t>(stored["task7"]), 7);
}

TEST(Prefs, WhatWasSetButNotCommittedIsWrittenOnClose) {
    TempFolder folder;
    // The store is a temporary that dies at the end of this statement, so closing it is what must
    // write the value.
    Open(folder.Path())->Set("late", std::string("yes"));
    EXPECT_EQ(OnDisk(folder.Path()), (Values{{"late", std::string("yes")}}));
}

TEST(Prefs, AFolderThatCannotBeMadeIsAnError) {
    TempFolder folder;
    WriteFile(folder / "file", "in the way");
    // A regular file stands where a parent folder is needed, so the folder cannot be created
    // whatever the user's rights.
    std::string error;
    EXPECT_FALSE(engine::OpenSqlitePrefs(folder / "file" / "Drovantil", nullptr, &error));
    EXPECT_NE(error, "");
}

TEST(InstanceLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
    TempFolder folder;
    auto first = engine::InstanceLock::Acquire(folder.Path());
    ASSERT_TRUE(first);
    std::string error;
    // Refused within the same process too, so the lock belongs to the object returned and not to
    // the process.
    EXPECT_FALSE(engine::InstanceLock::Acquire(folder.Path(), &error));
    EXPECT_NE(error.find("Another copy"), std::string::npos) << error;
    first.reset();
    EXPECT_TRUE(engine::InstanceLock::Acquire(folder.Path()));
}

TEST(UserDataFolder, FollowsXdgDataHomeElseHome) {
    // Copied into strings at once, because setenv may invalidate what getenv returned.
    std::string savedData = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(engine::UserDataFolder(), std::filesystem::path("/data/home/Drovantil"));
    // The XDG rules accept only absolute paths, so a relative one counts as unset and HOME
    // decides.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(engine::UserDataFolder(), std::filesystem::path("/home/player/.local/share/Drovantil"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::UserDataFolder(), std::filesystem::path("/home/player/.local/share/Drovantil"));
    // An empty saved value stands for a variable that was not set, so it is removed again instead
    // of being left empty for later tests.
    savedData.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
