#pragma once
// pro::LevelManager: a list of levels read from a JSON file ({"levels": [...]}, element i describing
// level i + 1), with a factory that makes the level objects; and pro::LevelManagerFactory, the managers
// by name.

#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <string>

namespace pro {

class Level {
public:
    virtual ~Level() = default;
    /// number is 1-based; data is the level's element of "levels", owned by the manager.
    virtual void init(int number, const rapidjson::Value& data) = 0;
    virtual void restart() = 0;
    virtual int getLevelNumber() const = 0;
};

class ILevelFactory {
public:
    virtual ~ILevelFactory() = default;
    /// A new level object for a 0-based index.
    virtual std::unique_ptr<Level> createLevel(int index) = 0;
};

class LevelManager {
public:
    explicit LevelManager(std::string name) : name_(std::move(name)) {}
    void init(std::unique_ptr<ILevelFactory> factory, const std::string& file);
    /// Reads the level file; no levels when it is missing, broken or has no "levels" array.
    void load(const std::string& file);

    const std::string& getName() const { return name_; }
    int getLevelCount() const { return count_; }
    /// A new level for 0 <= index < count, initialised; null otherwise.
    std::unique_ptr<Level> getLevel(int index);
    /// Restarts the current level when it has that number, else makes that level current.
    bool setCurrentLevel(int number);
    /// Makes the next level current; false at the last one or without a current level.
    bool gotoNextLevel();
    Level* getCurrentLevel() const { return current_.get(); }

private:
    std::string name_;
    int count_ = 0;
    std::unique_ptr<Level> current_;
    rapidjson::Document document_;
    std::unique_ptr<ILevelFactory> factory_;
};

class LevelManagerFactory {
public:
    static LevelManager* get(const std::string& name);
    /// The manager registered under the name (factory and file are then ignored), else a new one.
    static LevelManager* create(const std::string& name, std::unique_ptr<ILevelFactory> factory,
                                const std::string& file);
    static void release();

private:
    static inline std::map<std::string, std::unique_ptr<LevelManager>> _map;
};

}  // namespace pro
