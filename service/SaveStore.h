#pragma once
// The service's records: one SQLite file, table saves(username TEXT PRIMARY KEY, data TEXT, updated),
// in WAL mode with full syncing, so a record is on disk when `put` returns. Safe from any thread.

#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace cloud {

class SaveStore {
public:
    /// Opens or creates the file; `ok()` tells whether that worked, `error()` why not.
    explicit SaveStore(const std::string& path);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    bool ok() const { return db_ != nullptr; }
    const std::string& error() const { return error_; }

    /// Stores the record under the account, replacing the one before; true once it is committed.
    bool put(const std::string& username, const std::string& data);
    /// Reads the account's record into `data` (nothing when there is none); false when it can't be read.
    bool get(const std::string& username, std::optional<std::string>& data);

private:
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::string error_;
};

}  // namespace cloud
