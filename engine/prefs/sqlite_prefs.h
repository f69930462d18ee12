#pragma once
// The store on disk: a writer thread takes each commit and writes it as one transaction, so the
// frame never waits for the disk. What failed to be written stays queued and goes with the next
// commit (or, with nothing new, a retry a little later), so the last good state stays on disk.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/prefs/pref_changes.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_database.h"

namespace engine {

class SqlitePrefs final : public PrefsStore {
public:
    static constexpr std::chrono::milliseconds kRetryInterval{1000};

    SqlitePrefs(std::unique_ptr<PrefsDatabase> database,
                std::map<std::string, PrefValue, std::less<>> values);
    ~SqlitePrefs() override;

    void Commit() override;
    void Flush() override;
    std::string LastError() const override;

private:
    void WriteLoop();
    // Tells the console when writing starts failing and when it works again (main thread only).
    void ReportChange();

    std::unique_ptr<PrefsDatabase> database_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, written_;
    PrefChanges queued_;           // handed over and not yet on disk
    std::uint64_t requested_ = 0;  // writes asked for
    std::uint64_t attempted_ = 0;  // writes tried, whatever came of them
    bool stopping_ = false;
    std::string lastError_;
    std::chrono::steady_clock::time_point retryAt_{};
    std::string reportedError_;  // what the console was last told
    std::thread writer_;
};

}  // namespace engine
