/*
 * Wraps one SQLite connection: opening checks the file and loads its rows into a map, and writing
 * applies a set of changes in a single transaction. Opening goes from reading to writing, with the
 * integrity and table checks first and the journal mode and table creation after them. Errors are
 * sorted by result code into damage, which lets the caller replace the file, and other failures,
 * which leave it alone. SQLite keeps the message of the latest call only, so error text is taken
 * before anything else runs on the connection.
 */
#include "engine/prefs/prefs_database.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// Codes that mean the file's content cannot be trusted, as opposed to a disk or lock problem.
bool IsDamage(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Owns a prepared statement and remembers the code of its last prepare or step, so a loop over
// rows can be asked afterwards why it ended. If preparing fails the pointer stays null, which
// sqlite3_finalize accepts.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Code() const { return code_; }
    sqlite3_stmt* operator*() const { return statement_; }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return code_ = sqlite3_step(statement_); }
    // Resetting alone keeps the old bindings, and binding to a statement that was stepped but not
    // reset is an error, so both calls come before reuse.
    void Rewind() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int code_;
};

// Goes by the type stored in the row, not by the column. NULL gives nullopt, and Open skips such a
// row.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return PrefValue(std::int64_t(sqlite3_column_int64(row, column)));
        case SQLITE_FLOAT: return PrefValue(sqlite3_column_double(row, column));
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            // Length and bytes are fetched separately so that text with embedded zero bytes
            // survives. A zero-length blob comes back as a null pointer, hence the check.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
            return PrefValue(std::string(bytes ? bytes : "", std::size_t(sqlite3_column_bytes(row, column))));
        }
        default: return std::nullopt;
    }
}

void BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, index, *real);
    } else {
        const auto& text = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the value need not outlive this
        // call.
        sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
}

// The first column of the first row, such as integrity_check's "ok".
int FirstText(sqlite3* db, const char* sql, std::string& answer) {
    // A query without rows also returns SQLITE_OK and leaves `answer` as it was.
    Statement statement(db, sql);
    if (statement.Code() != SQLITE_OK) return statement.Code();
    int code = statement.Step();
    if (code == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(*statement, 0);
        answer = text ? reinterpret_cast<const char*>(text) : "";
        return SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace

PrefsDatabase::Opening PrefsDatabase::Open(const std::filesystem::path& file) {
    Opening result;
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the code is checked, because sqlite3_open_v2 usually hands out a
    // connection even when it fails, and that one must be closed too.
    auto database = std::make_unique<PrefsDatabase>(raw, file);
    // Only what the file holds can be damage; failing to open it at all is a disk or folder problem,
    // and a table that cannot be read as ours belongs to some other program's file.
    auto fail = [&](int failed, bool readingTable) {
        int primary = failed & 0xff;
        bool damaged = IsDamage(failed) || (readingTable && primary == SQLITE_ERROR);
        result.status = damaged ? OpenStatus::Damaged : OpenStatus::Failed;
        result.problem = database->Describe(failed);
        return std::move(result);
    };
    if (code != SQLITE_OK) return fail(code, false);
    // Set before the first query, so that a lock held by another connection is waited for instead
    // of failing at once.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    sqlite3_extended_result_codes(raw, 1);

    std::string verdict;
    // SQLite reads the file lazily, so a file that is no database shows up here and not at
    // sqlite3_open_v2.
    if ((code = FirstText(raw, "PRAGMA integrity_check", verdict)) != SQLITE_OK) {
        return fail(code, false);
    }
    if (verdict != "ok") {
        result.status = OpenStatus::Damaged;
        result.problem = fmt::format("{} failed its integrity check: {}", file.string(), verdict);
        return result;
    }
    // The table's shape is checked before anything is written, so that a file set aside is as found.
    std::string tables;
    if ((code = FirstText(raw,
                          "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'preferences'",
                          tables)) != SQLITE_OK) {
        return fail(code, false);
    }
    if (tables != "0") {
        // Preparing is enough to find a missing column, so the statement is never stepped. The
        // plain SQLITE_ERROR this gives counts as damage only because of the `true` passed to
        // fail. A new file has no table and skips the check.
        Statement shape(raw, "SELECT key, value FROM preferences LIMIT 0");
        if (shape.Code() != SQLITE_OK) return fail(shape.Code(), true);
    }
    if ((code = FirstText(raw, "PRAGMA journal_mode=WAL", verdict)) != SQLITE_OK ||
        (code = sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK ||
        (code = sqlite3_exec(raw, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)",
                             nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return fail(code, false);
    }

    Statement rows(raw, "SELECT key, value FROM preferences");
    if (rows.Code() != SQLITE_OK) return fail(rows.Code(), false);
    while (rows.Step() == SQLITE_ROW) {
        const auto* key = sqlite3_column_text(*rows, 0);
        auto value = ReadValue(*rows, 1);
        if (key && value) result.values.emplace(reinterpret_cast<const char*>(key), std::move(*value));
    }
    // The loop ends on errors too; only SQLITE_DONE proves that every row was read.
    if (rows.Code() != SQLITE_DONE) return fail(rows.Code(), false);

    result.status = OpenStatus::Opened;
    result.database = std::move(database);
    return result;
}

PrefsDatabase::~PrefsDatabase() {
    sqlite3_close_v2(db_);
}

bool PrefsDatabase::Write(const PrefChanges& changes, std::string& error) {
    auto fail = [&](int code) {
        // The message is taken first, since ROLLBACK would replace it.
        error = Describe(code);
        // Autocommit is off only inside a transaction. It is on when BEGIN itself failed or SQLite
        // has already rolled back, and then there is nothing to undo.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // IMMEDIATE takes the write lock now, so a competing writer shows up before any change is
    // made.
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code);
    // Goes before the single keys, which were set or erased after the wipe: eraseAll with a=1
    // leaves a table holding just a.
    if (changes.eraseAll) {
        code = sqlite3_exec(db_, "DELETE FROM preferences", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return fail(code);
    }
    Statement upsert(db_,
                     "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Statement erase(db_, "DELETE FROM preferences WHERE key = ?1");
    if (upsert.Code() != SQLITE_OK) return fail(upsert.Code());
    if (erase.Code() != SQLITE_OK) return fail(erase.Code());
    for (const auto& [key, value] : changes.keys) {
        Statement& statement = value ? upsert : erase;
        statement.Rewind();
        // SQLITE_STATIC avoids a copy; the key lives in `changes`, which outlasts the step.
        sqlite3_bind_text(*statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (value) BindValue(*statement, 2, *value);
        if (statement.Step() != SQLITE_DONE) return fail(statement.Code());
    }
    if ((code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(code);
    return true;
}

std::string PrefsDatabase::Describe(int code) const {
    const char* detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return fmt::format("{}: {}", file_.string(), detail ? detail : sqlite3_errstr(code));
}

}  // namespace engine
