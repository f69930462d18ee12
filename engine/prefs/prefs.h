#pragma once
// The preferences store: text, integer and float values under text keys, in SQLite
// (preferences.db in the user's data folder, one table preferences(key TEXT PRIMARY KEY, value)).
// Reads come from memory. What one frame changed is committed as one transaction off the frame's
// thread (WAL, synchronous=FULL); Flush waits for it. A failed write is reported, leaves the last
// good state on disk and is tried again with the next commit.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<std::int64_t, double, std::string>;

// The store itself; it outlives worlds, so a restart reads what the last world wrote.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    const std::map<std::string, PrefValue, std::less<>>& Values() const { return values_; }
    void Set(std::string_view key, PrefValue value);
    void Erase(std::string_view key);
    void EraseAll();
    // Hands this frame's changes to the writer; returns at once.
    virtual void Commit() = 0;
    // Waits until everything committed so far is on disk (or has failed).
    virtual void Flush() = 0;
    // The last write failure, empty once a write has succeeded again.
    virtual std::string LastError() const = 0;

protected:
    std::map<std::string, PrefValue, std::less<>> values_;
    std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;  // nullopt: erased
    bool eraseAll_ = false;
};

// $XDG_DATA_HOME/Drovantil, or ~/.local/share/Drovantil.
std::filesystem::path UserDataFolder();

// Opens (or creates) preferences.db in `folder`. A damaged file is moved aside under another name,
// never deleted, and a fresh store is started; `notice` then says so. Nullptr with `error` set
// when the folder cannot be used at all.
std::unique_ptr<PrefsStore> OpenSqlitePrefs(const std::filesystem::path& folder, std::string* notice,
                                            std::string* error);
// A store that keeps everything in memory (tests); Flush does nothing.
std::unique_ptr<PrefsStore> MemoryPrefs();

// Holds the data folder for one running copy of the game; a second copy gets nullptr, and `error`
// says whether another copy holds it or the folder cannot be used.
class InstanceLock {
public:
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& folder,
                                                 std::string* error = nullptr);
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    int fd_ = -1;
};

// The world's view of the store, with the usual defaults for absent keys or other types.
class Prefs {
public:
    explicit Prefs(PrefsStore& store) : store_(&store) {}
    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Commits now and waits for the disk.
    void Save();
    PrefsStore& Store() { return *store_; }

private:
    PrefsStore* store_;
};

}  // namespace engine
