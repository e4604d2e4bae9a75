/*
 * Keeps one record per account in SQLite over a single connection, which a mutex hands to one
 * caller at a time. A failed open or setup leaves the handle null and the reason in the error
 * text; reads and writes then return false without touching the database.
 */
#include "SaveStore.h"

#include <sqlite3.h>

#include <ctime>

namespace cloud {

SaveStore::SaveStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually provides a handle even when opening fails. The message belongs to it, so
        // it is copied before the close.
        error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Waits up to five seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 5000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS saves(username TEXT PRIMARY KEY, data TEXT NOT NULL, updated INTEGER NOT NULL);";
    char* message = nullptr;
    if (sqlite3_exec(db_, setup, nullptr, nullptr, &message) != SQLITE_OK) {
        error_ = message ? message : "can't set up the database";
        sqlite3_free(message);
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

SaveStore::~SaveStore() { sqlite3_close(db_); }

// A single upsert, so there is no moment when an account's old record is gone and the new one
// isn't there.
bool SaveStore::put(const std::string& username, const std::string& data) {
    std::lock_guard lock(mutex_);
    if (!db_) return false;
    sqlite3_stmt* statement = nullptr;
    const char* sql =
        "INSERT INTO saves(username, data, updated) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(username) DO UPDATE SET data = excluded.data, updated = excluded.updated";
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    // Explicit lengths keep any zero bytes inside the text from cutting it short.
    sqlite3_bind_text(statement, 1, username.data(), static_cast<int>(username.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 3, static_cast<sqlite3_int64>(std::time(nullptr)));
    // Outside a transaction the statement commits on its own: done means on disk.
    bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
}

bool SaveStore::get(const std::string& username, std::optional<std::string>& data) {
    std::lock_guard lock(mutex_);
    // Cleared first, so a failed read can't leave the caller with an earlier value.
    data.reset();
    sqlite3_stmt* statement = nullptr;
    if (!db_ ||
        sqlite3_prepare_v2(db_, "SELECT data FROM saves WHERE username = ?1", -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_bind_text(statement, 1, username.data(), static_cast<int>(username.size()), SQLITE_TRANSIENT);
    int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Copied here because finalizing the statement frees the column's text.
        data.emplace(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    }
    sqlite3_finalize(statement);
    // Finishing without a row is a successful read of an account that has no record; any other
    // result is a failure.
    return step == SQLITE_ROW || step == SQLITE_DONE;
}

}  // namespace cloud
