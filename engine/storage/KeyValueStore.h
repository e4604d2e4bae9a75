#pragma once
// The player's key-value store: one SQLite file, `store.db` in the writable directory, with the table
// entries(key TEXT PRIMARY KEY, value). Writes collect in a transaction; `flush` commits it. Booleans
// are stored as 0 and 1. Safe from any thread.
//
// A store that can't be opened or fails its integrity check is kept aside under another name and a
// fresh one is started, so the game always starts.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

class KeyValueStore {
public:
    /// The store of the writable directory, opened on first use.
    static KeyValueStore* getInstance();
    /// Closes the store (committing what is pending); the next getInstance opens it again.
    static void destroyInstance();
    /// Commits what is pending if the store is open (going to the background, exiting).
    static void flushIfOpen();

    bool getBoolForKey(const std::string& key, bool fallback = false);
    int getIntegerForKey(const std::string& key, int fallback = 0);
    int64_t getInt64ForKey(const std::string& key, int64_t fallback = 0);
    float getFloatForKey(const std::string& key, float fallback = 0);
    double getDoubleForKey(const std::string& key, double fallback = 0);
    std::string getStringForKey(const std::string& key, const std::string& fallback = {});
    bool hasKey(const std::string& key);

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setInt64ForKey(const std::string& key, int64_t value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    /// Commits what was written since the last flush.
    void flush();

    /// The file in use; empty when the store runs in memory because no file could be made.
    const std::string& path() const { return path_; }

    explicit KeyValueStore(const std::string& path);
    ~KeyValueStore();

private:
    bool open(const std::string& path);
    void begin();
    template <class Bind>
    void write(const std::string& key, Bind bind);
    struct Statements;

    std::recursive_mutex mutex_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    bool inTransaction_ = false;
    std::string path_;
};

}  // namespace engine
