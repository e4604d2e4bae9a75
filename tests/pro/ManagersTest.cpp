// The debug log, the level list and the theme index.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "pro/Debugger.h"
#include "pro/LevelManager.h"
#include "pro/ThemeManager.h"

namespace {

namespace fs = std::filesystem;

// Checks what three managers produce: lines of the debug log on disk, levels built from a JSON
// file, and the theme index in the key-value store. The fixture makes a fresh folder the writable
// path before any manager is created, because the log file is expected there as soon as the
// debugger exists. Failures are only counted, and teardown releases the managers so that the next
// test builds them anew.
class ManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hoofhaven-managers-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::FileUtils::getInstance()->setWritablePath(dir.string());
        engine::setFailureHandler([this](const std::string&) { ++failures; });
    }
    void TearDown() override {
        // The handler captures this fixture and must not outlive it.
        engine::setFailureHandler(nullptr);
        pro::Debugger::destroyInstance();
        pro::LevelManagerFactory::release();
        pro::ThemeManager::destroyInstance();
        engine::KeyValueStore::destroyInstance();
        fs::remove_all(dir);
    }
    static std::string read(const fs::path& path) {
        // Binary mode keeps the \r\n line ends as they are on platforms where text mode would
        // convert them.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
    int failures = 0;
};

TEST_F(ManagersTest, LogLinesAreCutToFitWithTheirEnd) {
    auto* log = pro::Debugger::getInstance();
    ASSERT_TRUE(log->isOpen());
    log->LogInfo("gold {}", 5);
    log->LogError("{}", std::string(5000, 'x'));
    // The log is still open while the file is read, so a line must have reached the file by the
    // time its call returns.
    std::string text = read(dir / "debugger.log");
    // The limit covers the whole line with prefix and line end: the 5000 characters are cut until
    // "ERROR: ", the text and \r\n together make exactly LINE_LIMIT.
    ASSERT_EQ(text.size(), std::string("INFO: gold 5\r\n").size() + pro::Debugger::LINE_LIMIT);
    // The first line takes 14 characters, 12 of text and 2 for \r\n, so the second starts at
    // offset 14.
    EXPECT_EQ(text.substr(0, 14), "INFO: gold 5\r\n");
    EXPECT_EQ(text.substr(14, 7), "ERROR: ");
    EXPECT_EQ(text.substr(text.size() - 3), "x\r\n");
    log->ClearLog();
    EXPECT_EQ(read(dir / "debugger.log"), "");

    log->setPath((dir / "no such folder" / "debugger.log").string());
    EXPECT_FALSE(log->OpenLog());
    log->LogWarning("still on the console");  // and harmless
}

struct NumberedLevel : pro::Level {
    // An entry arrives as a raw JSON value; one that is not a string gives an empty name.
    void init(int n, const rapidjson::Value& data) override {
        number = n;
        name = data.IsString() ? data.GetString() : "";
    }
    void restart() override { ++restarts; }
    int getLevelNumber() const override { return number; }
    int number = 0, restarts = 0;
    std::string name;
};

struct Factory : pro::ILevelFactory {
    std::unique_ptr<pro::Level> createLevel(int) override { return std::make_unique<NumberedLevel>(); }
};

TEST_F(ManagersTest, LevelsComeFromTheFileInOrder) {
    std::ofstream(dir / "levels.json") << R"({"levels": ["meadow", "beach", "snow"], "other": 1})";
    std::ofstream(dir / "none.json") << R"({"stages": []})";
    auto* levels =
        pro::LevelManagerFactory::create("main", std::make_unique<Factory>(), (dir / "levels.json").string());
    // A name already in use returns the existing manager, so the null factory and the other path
    // have no effect.
    EXPECT_EQ(pro::LevelManagerFactory::create("main", nullptr, "ignored"), levels);
    EXPECT_EQ(pro::LevelManagerFactory::get("main"), levels);
    EXPECT_EQ(levels->getLevelCount(), 3);
    // Level numbers start at 1, so 3 selects "snow", the last entry.
    ASSERT_TRUE(levels->setCurrentLevel(3));
    auto* current = static_cast<NumberedLevel*>(levels->getCurrentLevel());
    EXPECT_EQ(current->name, "snow");
    EXPECT_TRUE(levels->setCurrentLevel(3));  // the same level restarts
    EXPECT_EQ(current->restarts, 1);
    // There is no level after the last one, and the refused step must leave the current level in
    // place.
    EXPECT_FALSE(levels->gotoNextLevel());
    EXPECT_EQ(levels->getCurrentLevel()->getLevelNumber(), 3);
    ASSERT_TRUE(levels->setCurrentLevel(1));
    EXPECT_TRUE(levels->gotoNextLevel());
    EXPECT_EQ(static_cast<NumberedLevel*>(levels->getCurrentLevel())->name, "beach");
    // Number 3 could be made current above, yet 3 gives null here: getLevel takes an index, which
    // runs from 0 to 2 for three levels.
    EXPECT_EQ(levels->getLevel(3), nullptr);

    // A readable file without a "levels" member gives an empty manager and no failure. A file that
    // does not exist, further down, counts as one.
    auto* empty = pro::LevelManagerFactory::create("none", std::make_unique<Factory>(), (dir / "none.json").string());
    EXPECT_EQ(empty->getLevelCount(), 0);
    EXPECT_FALSE(empty->setCurrentLevel(1));
    EXPECT_EQ(failures, 0);
    pro::LevelManagerFactory::create("missing", std::make_unique<Factory>(), (dir / "missing.json").string());
    EXPECT_EQ(failures, 1);
}

// Registers on construction and relies on the base class to leave the list. The short-lived
// instance in the test below is destroyed before the change, which must not call it any more.
struct Themed : pro::IThemed {
    Themed() { pro::ThemeManager::getInstance()->registerThemed(this); }
    void onThemeChanged() override { ++calls; }
    int calls = 0;
};

TEST_F(ManagersTest, ThemesAreStoredAndTold) {
    // Stored before init reads it. With three themes the valid indices are 0 to 2, so 9 falls back
    // to 0.
    engine::KeyValueStore::getInstance()->setIntegerForKey("cur_theme", 9);
    auto* themes = pro::ThemeManager::getInstance();
    themes->init(3, "");
    EXPECT_EQ(themes->getCurrentTheme(), 0);  // out of range
    Themed listener;
    { Themed gone; }
    // Theme 0 is already current, so this is no change and nobody is told.
    EXPECT_FALSE(themes->changeTheme(0));
    EXPECT_EQ(listener.calls, 0);
    EXPECT_TRUE(themes->changeTheme(2));
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("cur_theme"), 2);
    themes->readSettings();
    EXPECT_EQ(themes->getCurrentTheme(), 2);
}

}  // namespace
