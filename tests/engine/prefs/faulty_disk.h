#pragma once
// Stands between SQLite and the disk while it lives, so that tests can make the disk full or
// read-only (root ignores file permissions) and count what reaches it.
#include <sqlite3.h>

#include <atomic>

class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // From now on, writes to any file fail with `code` (SQLITE_FULL, SQLITE_IOERR_WRITE...) once
    // `allowed` more writes have gone through; SQLITE_OK heals the disk.
    void FailWrites(int code, int allowed = 0) {
        allowedWrites_ = allowed;
        failure_ = code;
    }
    // How many times a transaction log was synced: once for each committed transaction.
    int LogSyncs() const { return logSyncs_; }

    static FaultyDisk* current;
    std::atomic<int> failure_{SQLITE_OK};
    std::atomic<int> allowedWrites_{0};
    std::atomic<int> logSyncs_{0};

private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
};
