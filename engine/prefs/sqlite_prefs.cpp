/*
 * Hands changes from the calling thread to a writer thread through one queue guarded by a mutex.
 * Two counters tie the sides together: Commit raises `requested_`, and the writer raises
 * `attempted_` to the request number it covered. Values and pending changes stay with the calling
 * thread, and the database is used by the writer alone.
 */
#include "engine/prefs/sqlite_prefs.h"

#include <fmt/format.h>

#include "engine/core/console.h"

namespace engine {

SqlitePrefs::SqlitePrefs(std::unique_ptr<PrefsDatabase> database,
                         std::map<std::string, PrefValue, std::less<>> values)
    : database_(std::move(database)) {
    values_ = std::move(values);
    // Started last, when every member the loop uses is ready.
    writer_ = std::thread([this] { WriteLoop(); });
}

SqlitePrefs::~SqlitePrefs() {
    Commit();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // The loop leaves only after trying everything requested, and joining keeps the database alive
    // until then.
    writer_.join();
}

void SqlitePrefs::Commit() {
    bool handed = false;
    {
        std::lock_guard lock(mutex_);
        bool changed = eraseAll_ || !pending_.empty();
        if (changed) {
            queued_.Merge({std::exchange(eraseAll_, false), std::exchange(pending_, {})});
        }
        // With nothing new, failed changes are requested again only once the retry time has
        // passed, not every frame.
        bool retryDue = !queued_.Empty() && std::chrono::steady_clock::now() >= retryAt_;
        if (changed || retryDue) {
            ++requested_;
            handed = true;
        }
    }
    if (handed) wake_.notify_one();
    // Runs after the lock is released, because LastError locks the same mutex.
    ReportChange();
}

void SqlitePrefs::Flush() {
    {
        std::unique_lock lock(mutex_);
        // Fixed on entry: with 5 requested and 3 attempted it waits for 5, which a single write
        // may cover.
        std::uint64_t target = requested_;
        written_.wait(lock, [&] { return attempted_ >= target; });
    }
    ReportChange();
}

std::string SqlitePrefs::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

void SqlitePrefs::WriteLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || attempted_ < requested_; });
        if (attempted_ == requested_) return;  // stopping, with everything tried
        std::uint64_t target = requested_;
        PrefChanges changes = std::exchange(queued_, {});
        if (changes.Empty()) {
            attempted_ = target;
            written_.notify_all();
            continue;
        }
        // Commit must not wait for the disk, so the lock is open during the write.
        lock.unlock();
        std::string error;
        bool written = database_->Write(changes, error);
        lock.lock();
        if (written) {
            lastError_.clear();
        } else {
            // Newer changes go over the failed ones: if volume=3 failed and volume=5 was queued
            // meanwhile, 5 stays.
            changes.Merge(std::exchange(queued_, {}));
            queued_ = std::move(changes);
            lastError_ = std::move(error);
            retryAt_ = std::chrono::steady_clock::now() + kRetryInterval;
        }
        // Commits made during the write raised `requested_` beyond `target`, and the loop then
        // runs again.
        attempted_ = target;
        written_.notify_all();
    }
}

void SqlitePrefs::ReportChange() {
    std::string error = LastError();
    if (error == reportedError_) return;
    if (error.empty()) {
        Log("Preferences are being saved again.");
    } else {
        LogError(fmt::format("Preferences could not be saved, and will be tried again: {}", error));
    }
    reportedError_ = std::move(error);
}

}  // namespace engine
