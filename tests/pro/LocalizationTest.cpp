// The string table: the default language, the stored choice, the order of a change, listeners that come
// and go while they are told, the three file formats, and texts used as formats.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "pro/Localization.h"

namespace {

namespace fs = std::filesystem;
using pro::Language;
using pro::Localization;

// Runs the string table against real files in a temporary folder. For each language the fixture
// writes a small dictionary whose one text is the language's own short name, so looking up Hello
// shows which file was loaded. start() fetches the singleton and initialises it, so whatever a
// test stores or rewrites for the starting language has to come before that call. Reported
// failures are collected in a vector, and teardown destroys the singletons so that no choice or
// listener reaches the next test.
constexpr Language CODES[] = {Language::ENGLISH, Language::JAPANESE, Language::GERMAN, Language::FRENCH,
                              Language::CHINESE, Language::KOREAN,   Language::SPANISH};
// Kept in the order of CODES, because a language index selects both the code and the file. An
// index is not the enum value: French has index 3 here but enum value 2.
constexpr const char* NAMES[] = {"en", "jp", "de", "fr", "cn", "ko", "es"};

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("hoofhaven-texts-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::FileUtils::getInstance()->setWritablePath(dir.string());
        for (const char* name : NAMES) {
            files.push_back((dir / (std::string(name) + ".xml")).string());
            write(files.back(), std::string(R"(<Dictionaries><Dictionary><Entry Key="Hello" Value=")") + name +
                                    R"("/></Dictionary></Dictionaries>)");
        }
        // The pointers are taken only once files is complete. A later push_back could move the
        // strings and leave earlier pointers dangling.
        for (auto& f : files)
            paths.push_back(f.c_str());
        engine::setFailureHandler([this](const std::string& what) { failures.push_back(what); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed before the fixture goes away.
        engine::setFailureHandler(nullptr);
        Localization::destroyInstance();
        engine::KeyValueStore::destroyInstance();
        fs::remove_all(dir);
    }
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    Localization* start() {
        auto* l = Localization::getInstance();
        l->init(7, CODES, paths.data(), std::make_unique<pro::XmlLocalFileLoader>(), "cur_lang_index");
        return l;
    }
    void store(int index) { engine::KeyValueStore::getInstance()->setIntegerForKey("cur_lang_index", index); }

    fs::path dir;
    std::vector<std::string> files;
    std::vector<const char*> paths;
    std::vector<std::string> failures;
};

TEST_F(LocalizationTest, StartsInTheStoredLanguageOrEnglish) {
    struct Case {
        int stored;  // -100: nothing stored
        int index;
        Language code;
        const char* hello;
    };
    for (auto [stored, index, code, hello] :
         {Case{-100, 0, Language::ENGLISH, "en"}, Case{3, 3, Language::FRENCH, "fr"},
          Case{7, 0, Language::ENGLISH, "en"}, Case{-5, 0, Language::ENGLISH, "en"}}) {
        // The row with nothing stored has to come first: only Localization is destroyed between
        // rows, so a stored index stays in the key-value store for the rows after it.
        if (stored != -100) store(stored);
        Localization* l = start();
        EXPECT_EQ(l->getCurrentIndex(), index) << stored;
        EXPECT_EQ(l->getCurrentLanguage(), code) << stored;
        EXPECT_EQ(l->getString("Hello"), hello) << stored;
        Localization::destroyInstance();
    }
    EXPECT_EQ(static_cast<int>(Language::FRENCH), 2);
    EXPECT_TRUE(failures.empty());
}

// Registers itself on construction and has no destructor of its own. Tests delete listeners in the
// middle of a change and expect that alone to take them off the list.
struct Listener : pro::ILocalized {
    explicit Listener(std::function<void()> fn) : fn(std::move(fn)) {
        Localization::getInstance()->registerLocalized(this);
    }
    void onLanguageChanged() override {
        ++calls;
        if (fn) fn();
    }
    std::function<void()> fn;
    int calls = 0;
};

TEST_F(LocalizationTest, AChangeIsStoredBeforeListenersHearIt) {
    Localization* l = start();
    // Filled from inside the callback, so it records what the store held at the moment the
    // listener was told, not after the change had finished.
    int storedWhenTold = -1;
    Listener listener(
        [&] { storedWhenTold = engine::KeyValueStore::getInstance()->getIntegerForKey("cur_lang_index"); });
    l->registerLocalized(&listener);  // twice counts once
    // Three refusals: index 0 is already current, 7 is one past the last index, and English is the
    // current language by code. None of them may reach the listener.
    EXPECT_FALSE(l->changeLanguage(0));
    EXPECT_FALSE(l->changeLanguage(7));
    EXPECT_FALSE(l->changeLanguage(Language::ENGLISH));
    EXPECT_EQ(listener.calls, 0);
    EXPECT_TRUE(l->changeLanguage(Language::GERMAN));
    EXPECT_EQ(listener.calls, 1);
    // 2 is the position of German in CODES.
    EXPECT_EQ(storedWhenTold, 2);
    EXPECT_EQ(l->getString("Hello"), "de");
}

TEST_F(LocalizationTest, ListenersMayComeAndGoWhileTheyAreTold) {
    Localization* l = start();
    std::vector<std::string> order;
    std::unique_ptr<Listener> doomed, late;
    Listener leaving([&] { order.push_back("leaving"); });
    leaving.fn = [&] {
        order.push_back("leaving");
        l->unregisterLocalized(&leaving);
    };
    // In the first change this deletes a listener whose turn has not come, which must then be
    // skipped, and adds one at the end, which is still told in the same round.
    Listener killer([&] {
        order.push_back("killer");
        doomed.reset();
        late = std::make_unique<Listener>([&] { order.push_back("late"); });
    });
    doomed = std::make_unique<Listener>([&] { order.push_back("doomed"); });
    Listener last([&] { order.push_back("last"); });
    EXPECT_TRUE(l->changeLanguage(1));
    EXPECT_EQ(order, (std::vector<std::string>{"leaving", "killer", "last", "late"}));
    EXPECT_EQ(l->getListenerCount(), 3);  // killer, last, late
    order.clear();
    // The new listener registers before the assignment deletes the old one. The old one is still
    // waiting for its turn at that point, so exactly one "late" is logged and the count stays 3.
    EXPECT_TRUE(l->changeLanguage(2));  // the killer replaces the late one by another
    EXPECT_EQ(order, (std::vector<std::string>{"killer", "last", "late"}));
    EXPECT_EQ(l->getListenerCount(), 3);
}

TEST_F(LocalizationTest, MissingKeysAreEmptyAndReportedOnce) {
    Localization* l = start();
    EXPECT_EQ(l->getString("No such text"), "");
    EXPECT_EQ(l->getString("No such text"), "");
    // Asking for a missing text leaves an empty entry under its key, which is why hasString is now
    // true and the second lookup reports nothing.
    EXPECT_TRUE(l->hasString("No such text"));
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(LocalizationTest, TranslationsUsedAsFormatsCannotCrash) {
    // Rewrites the English file before start() loads it. Of two entries with the same key the
    // later one wins, and entries of a second Dictionary are not read.
    write(files[0], R"(<Dictionaries><Dictionary>
        <E Key="Unlock at level" Value="Unlock at level %d"/>
        <E Key="Broken" Value="%s gets %d %s &amp; more"/>
        <E Key="Broken" Value="later %s wins"/>
        <E Value="no key"/>
      </Dictionary><Dictionary><E Key="Second" Value="ignored"/></Dictionary></Dictionaries>)");
    Localization* l = start();
    EXPECT_EQ(l->format("Unlock at level", 9), "Unlock at level 9");
    // An int meets a %s here. It has to be printed as 12 and not taken for a string pointer.
    EXPECT_EQ(l->format("Broken", 12), "later 12 wins");
    EXPECT_FALSE(l->hasString("Second"));
    EXPECT_EQ(failures.size(), 1u);  // the entry without a key
}

TEST_F(LocalizationTest, BrokenFilesLeaveAUsableTable) {
    write(files[1], "<Dictionaries><Dictionary><E Key=");
    fs::remove(files[2]);
    Localization* l = start();
    // Both changes succeed although index 1 has truncated XML and index 2 has no file; each adds
    // one failure. The earlier texts do not stay behind, so Hello is gone at the end.
    EXPECT_TRUE(l->changeLanguage(1));
    EXPECT_TRUE(l->changeLanguage(2));
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_EQ(l->getCurrentIndex(), 2);
    EXPECT_FALSE(l->hasString("Hello"));
}

TEST(LocalFileFormatsTest, TextAndJson) {
    pro::StringTable table;
    // A line is split at its first equals sign and both halves are trimmed, so the value "value =
    // with equals" keeps its own sign. Lines that start with // or have no equals sign are
    // dropped, while an empty key is kept.
    pro::TextLocalFileLoader::parse(
        "Collect gold = Gold sammeln\r\n// Skip = this\nno equals sign\nkey\t=\tvalue = with equals\n=empty key",
        table);
    EXPECT_EQ(table,
              (pro::StringTable{{"Collect gold", "Gold sammeln"}, {"key", "value = with equals"}, {"", "empty key"}}));

    auto path = fs::temp_directory_path() / ("hoofhaven-json-" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // load reads it. The number under "count" is left out of the table because it is not a string.
    std::ofstream(path) << R"({"Play": "Jouer", "count": 3, "Quit": "Quitter"})";
    pro::StringTable json;
    pro::JsonLocalFileLoader().load(path.c_str(), json);
    EXPECT_EQ(json, (pro::StringTable{{"Play", "Jouer"}, {"Quit", "Quitter"}}));
    fs::remove(path);
}

}  // namespace
