/*
 * Keeps typed values under string keys in one SQLite table, behind a shared store that is opened
 * on first use. Setters and deletions start a transaction when none is open and leave it open;
 * flush, which the destructor also calls, commits it. Getters run on the same connection, so they
 * see values that are not committed yet. One mutex guards the creation and teardown of the shared
 * store, another the statements and the transaction.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {
std::unique_ptr<KeyValueStore>& instance() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

// The prepared statements, reused by every call. Finalizing a null statement is a no-op, so one
// that failed to prepare needs no special case here.
struct KeyValueStore::Statements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* remove = nullptr;
    ~Statements() {
        sqlite3_finalize(get);
        sqlite3_finalize(put);
        sqlite3_finalize(remove);
    }
};

// The writable path is read only when the store is opened, so FileUtils::setWritablePath has to
// come before the first call to take effect. The folder is created first because SQLite creates
// the file but not its directories.
KeyValueStore* KeyValueStore::getInstance() {
    std::lock_guard lock(instanceMutex());
    auto& store = instance();
    if (!store) {
        std::string dir = FileUtils::getInstance()->getWritablePath();
        FileUtils::createDirectories(dir);
        store = std::make_unique<KeyValueStore>(dir + "store.db");
    }
    return store.get();
}

// Takes the instance mutex and then, inside flush, the store's own; code that needs both must keep
// this order. It never opens a store just to flush it.
void KeyValueStore::flushIfOpen() {
    std::lock_guard lock(instanceMutex());
    if (auto& store = instance()) store->flush();
}

// The destructor commits what is pending. Pointers handed out by getInstance dangle afterwards,
// and the next getInstance opens the store again.
void KeyValueStore::destroyInstance() {
    std::lock_guard lock(instanceMutex());
    instance().reset();
}

// Tries up to three times: the file as it is, a fresh file once the old one is moved aside, and
// lastly a database in memory, whose content is gone when the store is destroyed. An empty path_
// marks that last case.
KeyValueStore::KeyValueStore(const std::string& path) {
    if (open(path)) return;
    // Keep the damaged file for a look later, and start afresh.
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    std::string aside = path + ".damaged-" + std::to_string(now());
    if (FileUtils::isRegularFile(path)) {
        FileUtils::renameFile(path, aside);
        // The write-ahead log and shared-memory files belong to the old database; left in place,
        // they would sit beside the new one under its name.
        FileUtils::removeFile(path + "-wal");
        FileUtils::removeFile(path + "-shm");
        log("the store {} was damaged; kept as {}", path, aside);
    }
    if (!open(path)) {
        log("can't open the store {}; running from memory", path);
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        open(":memory:");
        path_.clear();
    }
}

// The order matters: the commit needs the open connection, and sqlite3_close refuses to close
// while prepared statements remain.
KeyValueStore::~KeyValueStore() {
    flush();
    statements_.reset();
    if (db_) sqlite3_close(db_);
}

// On failure db_ may still hold a handle, since SQLite usually hands one back even when opening
// fails; the constructor closes it before trying again. The statements and path_ are set only once
// the checks have passed.
bool KeyValueStore::open(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        return false;
    }
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    auto exec = [this](const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    // A file that isn't a database fails here; one with damaged pages fails the quick check.
    bool ok = exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=NORMAL") &&
              exec("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
    // quick_check returns a single row reading "ok" for a sound database, and otherwise rows that
    // describe the problems.
    if (ok) {
        sqlite3_stmt* check = nullptr;
        ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
             sqlite3_step(check) == SQLITE_ROW &&
             std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
    }
    if (!ok) return false;
    statements_ = std::make_unique<Statements>();
    sqlite3_prepare_v2(db_, "SELECT value FROM entries WHERE key = ?", -1, &statements_->get, nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)", -1, &statements_->put, nullptr);
    sqlite3_prepare_v2(db_, "DELETE FROM entries WHERE key = ?", -1, &statements_->remove, nullptr);
    path_ = path;
    return true;
}

// Callers hold mutex_. Grouping writes into one transaction spares a commit for each of them; the
// calls after the first do nothing until flush ends it.
void KeyValueStore::begin() {
    if (inTransaction_) return;
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    inTransaction_ = true;
}

void KeyValueStore::flush() {
    std::lock_guard lock(mutex_);
    if (!inTransaction_ || !db_) return;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        log("the store could not commit: {}", sqlite3_errmsg(db_));
        // A failed commit can leave the transaction open, so it is rolled back, which drops the
        // changes made since the last flush. The next write then starts anew.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    inTransaction_ = false;
}

namespace {
// Callers hold mutex_, as the statement is shared. The value is copied out before the final reset,
// because the reset invalidates the column's memory. A missing row, a NULL value or a failed step
// gives the fallback.
template <class T, class Read>
T read(sqlite3_stmt* get, const std::string& key, T fallback, Read column) {
    sqlite3_reset(get);
    sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    T value = fallback;
    if (sqlite3_step(get) == SQLITE_ROW && sqlite3_column_type(get, 0) != SQLITE_NULL) value = column(get);
    sqlite3_reset(get);
    return value;
}
}  // namespace

bool KeyValueStore::hasKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    // The column is not looked at beyond the NULL test, so a key stored with NULL counts as
    // absent.
    return read<bool>(statements_->get, key, false, [](sqlite3_stmt*) { return true; });
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool fallback) {
    std::lock_guard lock(mutex_);
    return read<bool>(statements_->get, key, fallback, [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0) != 0; });
}

int KeyValueStore::getIntegerForKey(const std::string& key, int fallback) {
    std::lock_guard lock(mutex_);
    return read<int>(statements_->get, key, fallback, [](sqlite3_stmt* s) {
        // Out-of-range values saturate rather than wrap.
        sqlite3_int64 v = sqlite3_column_int64(s, 0);
        // A stored 3000000000 reads as 2147483647.
        return static_cast<int>(std::clamp<sqlite3_int64>(v, INT32_MIN, INT32_MAX));
    });
}

int64_t KeyValueStore::getInt64ForKey(const std::string& key, int64_t fallback) {
    std::lock_guard lock(mutex_);
    return read<int64_t>(statements_->get, key, fallback, [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
}

float KeyValueStore::getFloatForKey(const std::string& key, float fallback) {
    // No lock here: getDoubleForKey takes it.
    return static_cast<float>(getDoubleForKey(key, fallback));
}

double KeyValueStore::getDoubleForKey(const std::string& key, double fallback) {
    std::lock_guard lock(mutex_);
    return read<double>(statements_->get, key, fallback, [](sqlite3_stmt* s) { return sqlite3_column_double(s, 0); });
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& fallback) {
    std::lock_guard lock(mutex_);
    return read<std::string>(statements_->get, key, fallback, [](sqlite3_stmt* s) {
        // The text is fetched before its length, since sqlite3_column_text may convert the value
        // and change the byte count. Using the length keeps embedded zero bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    });
}

// Binds the key as parameter 1 and leaves parameter 2, the value, to `bind`. An existing key is
// replaced, whatever type it held. The change reaches the file for good only with the next flush.
template <class Bind>
void KeyValueStore::write(const std::string& key, Bind bind) {
    std::lock_guard lock(mutex_);
    begin();
    sqlite3_stmt* put = statements_->put;
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    sqlite3_reset(put);
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bind(put);
    if (sqlite3_step(put) != SQLITE_DONE) log("the store could not write {}: {}", key, sqlite3_errmsg(db_));
    sqlite3_reset(put);
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    // Stored as the integer 1 or 0; the getter takes any nonzero number as true.
    write(key, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value ? 1 : 0); });
}
void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    write(key, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}
void KeyValueStore::setInt64ForKey(const std::string& key, int64_t value) {
    write(key, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); });
}
// Widening a float to double is exact, so getFloatForKey narrows back to the same value.
void KeyValueStore::setFloatForKey(const std::string& key, float value) { setDoubleForKey(key, value); }
void KeyValueStore::setDoubleForKey(const std::string& key, double value) {
    write(key, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, value); });
}
void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    write(key, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

// Joins the same transaction as the writes, so a deletion and the writes around it are committed
// together. Deleting an unknown key changes no row.
void KeyValueStore::deleteValueForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    begin();
    sqlite3_reset(statements_->remove);
    sqlite3_bind_text(statements_->remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(statements_->remove);
    sqlite3_reset(statements_->remove);
}

}  // namespace engine
