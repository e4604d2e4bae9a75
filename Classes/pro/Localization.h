#pragma once
// pro::Localization: the game's one string table. Every visible text is looked up by its key (the English
// phrase) in the table of the current language, which a pluggable loader fills from one file per
// language. Changing the language reloads the table, stores the choice and tells every listener to apply
// its texts again. On a first start the language is English, whatever the device's.
//
// A key the table lacks is loud (engine::fail, once per key) and reads as an empty text. Listeners may
// register, unregister or be destroyed while the listeners are being told; those that arrive are told too. Engine
// thread only.

#include <map>
#include <memory>
#include <string>

#include "pro/List.h"
#include "pro/Listeners.h"
#include "pro/Util.h"

namespace pro {

/// The engine's language codes, as stored and compared.
enum class Language : int {
    ENGLISH = 0,
    CHINESE = 1,
    FRENCH = 2,
    GERMAN = 4,
    SPANISH = 5,
    KOREAN = 8,
    JAPANESE = 9,
};

/// Something that shows texts and applies them again when the language changes. It leaves the
/// listeners by itself when destroyed.
class ILocalized {
public:
    virtual void onLanguageChanged() = 0;

protected:
    ILocalized() = default;
    ILocalized(const ILocalized&) = default;
    ILocalized& operator=(const ILocalized&) = default;
    virtual ~ILocalized();
};

using StringTable = std::map<std::string, std::string>;

/// Adds the entries of one language file to a table.
class ILocalFileLoader {
public:
    virtual ~ILocalFileLoader() = default;
    virtual void load(const char* file, StringTable& table) = 0;
};

/// <Dictionaries><Dictionary><Entry Key="..." Value="..."/>...</Dictionary></Dictionaries>; the first
/// Dictionary only, later keys replace earlier ones.
class XmlLocalFileLoader : public ILocalFileLoader {
public:
    void load(const char* file, StringTable& table) override;
};

/// One JSON object: every string member is an entry.
class JsonLocalFileLoader : public ILocalFileLoader {
public:
    void load(const char* file, StringTable& table) override;
};

/// Lines of "key = text"; lines beginning with "//" are comments, lines without "=" are ignored.
class TextLocalFileLoader : public ILocalFileLoader {
public:
    void load(const char* file, StringTable& table) override;
    /// The same rules over a text in memory.
    static void parse(const std::string& text, StringTable& table);
};

class Localization {
public:
    static constexpr const char* DEFAULT_SETTINGS_KEY = "cur_lang_index";

    static Localization* getInstance();
    /// The instance if one exists, else null.
    static Localization* existingInstance();
    static void destroyInstance();

    /// Sets the languages up (codes and files by index), keeps the loader, reads the stored index under key
    /// (empty: "cur_lang_index") with the default rule, and loads that language.
    void init(int count, const Language* codes, const char* const* files, std::unique_ptr<ILocalFileLoader> loader,
              const char* key);
    /// Reads the stored index and applies the default rule (an index out of range means English, then 0).
    void readSettings();
    /// Empties the table and loads the file of that index (with a loader and a valid index).
    void loadData(int index);
    /// The text of a key in the current language.
    std::string getString(const std::string& key);
    /// Whether the table holds the key (no complaint when it doesn't).
    bool hasString(const std::string& key) const { return table_.count(key) > 0; }
    /// The text of a key with its placeholders filled safely (see Util::formatText).
    template <class... Args>
    std::string format(const std::string& key, Args&&... args) {
        return Util::formatText(getString(key), std::forward<Args>(args)...);
    }

    /// The current language; English when none is set.
    Language getCurrentLanguage() const;
    int getCurrentIndex() const { return currentIndex_; }
    int getLanguageCount() const { return count_; }
    Language getSupportedLanguage(int index) const;
    /// The first index of a language, or -1.
    int getSupportedLanguageIndex(Language code) const;
    /// Switches by index: loads, stores the index and flushes, then tells the listeners. False (and
    /// nothing done) for an index out of range or the current one.
    bool changeLanguage(int index);
    /// Switches to the first index of a language; false when it is current or not supported.
    bool changeLanguage(Language code);
    void saveSettings();

    /// Tells every listener, in registration order.
    void onLanguageChanged();
    /// Null and listeners already registered are ignored.
    void registerLocalized(ILocalized* listener);
    void unregisterLocalized(ILocalized* listener);
    int getListenerCount() const { return listeners_.count(); }

    Localization() = default;
    ~Localization();

private:
    int count_ = 0;
    List<Language> codes_;
    List<std::string> files_;
    std::unique_ptr<ILocalFileLoader> loader_;
    std::string settingsKey_ = DEFAULT_SETTINGS_KEY;
    int currentIndex_ = -1;
    StringTable table_;
    Listeners<ILocalized> listeners_;
};

}  // namespace pro

/// The label font of the current language: a CJK font for Chinese, Korean and Japanese.
const char* currentLabelFont();
constexpr const char* FONT_LATIN = "merge/fonts/Poetsen One.ttf";
constexpr const char* FONT_CJK = "merge/fonts/heiti_s_t.ttc";
