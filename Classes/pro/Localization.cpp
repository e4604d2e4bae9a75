/*
 * Fills a key-to-text table from the file of the current language and swaps its contents when the
 * language changes. Loaders only add entries, so the callers here empty the table before each
 * load. init has to come first: it sets the languages, files and loader, chooses the index from
 * the stored setting and loads that file. A change then runs in a fixed order of table, index,
 * storage and listeners. The single instance is made on first use and lasts until destroyInstance,
 * and listeners can outlive it.
 */
#include "pro/Localization.h"

#include <rapidjson/document.h>
#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace pro {

namespace {

// The static holds a pointer, not the object, so existingInstance can look without creating and
// destroyInstance can empty it for a later getInstance to refill.
std::unique_ptr<Localization>& instance() {
    static std::unique_ptr<Localization> localization;
    return localization;
}

/// The whole language file, or empty (and loud) when it can't be read.
std::string readLanguageFile(const char* file) {
    std::string text = file ? engine::FileUtils::getInstance()->getStringFromFile(file) : std::string();
    if (text.empty()) engine::fail("language file {} is missing or empty", file ? file : "(none)");
    return text;
}

}  // namespace

ILocalized::~ILocalized() {
    // Asks for the existing instance only: a listener destroyed after destroyInstance must not
    // bring a new table to life just to leave it.
    if (Localization* l = Localization::existingInstance()) l->unregisterLocalized(this);
}

// Loaders

void XmlLocalFileLoader::load(const char* file, StringTable& table) {
    std::string text = readLanguageFile(file);
    if (text.empty()) return;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        engine::fail("language file {} does not parse: {}", file, doc.ErrorStr());
        return;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement("Dictionaries");
    const tinyxml2::XMLElement* dictionary = root ? root->FirstChildElement("Dictionary") : nullptr;
    if (!dictionary) {
        engine::fail("language file {} has no Dictionaries/Dictionary", file);
        return;
    }
    for (auto* entry = dictionary->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute("Key");
        const char* value = entry->Attribute("Value");
        if (!key || !value) {
            engine::fail("language file {} line {}: an entry without Key or Value", file, entry->GetLineNum());
            // One bad entry is reported and skipped; the entries after it still load.
            continue;
        }
        table[key] = value;
    }
}

void JsonLocalFileLoader::load(const char* file, StringTable& table) {
    std::string text = readLanguageFile(file);
    if (text.empty()) return;
    rapidjson::Document doc;
    if (doc.Parse(text.c_str(), text.size()).HasParseError() || !doc.IsObject()) {
        engine::fail("language file {} is not a JSON object", file);
        return;
    }
    for (auto& member : doc.GetObject()) {
        // Members that are numbers, arrays or nested objects are passed over without a message.
        // The explicit lengths keep texts that contain a null character whole.
        if (member.value.IsString())
            table[std::string(member.name.GetString(), member.name.GetStringLength())] =
                std::string(member.value.GetString(), member.value.GetStringLength());
    }
}

void TextLocalFileLoader::load(const char* file, StringTable& table) { parse(readLanguageFile(file), table); }

void TextLocalFileLoader::parse(const std::string& text, StringTable& table) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // For a last line without a newline, end is the text size, so start moves past it and the
        // loop ends.
        start = end + 1;
        // Files with Windows line ends leave a carriage return here, which would otherwise end up
        // in the text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only a "//" in the first column marks a comment; after leading blanks the line is
        // treated as an entry if it has an equals sign.
        if (line.rfind("//", 0) == 0) continue;
        // The first equals sign splits the line, so "a = b = c" gives key "a" and text "b = c". A
        // key therefore can't contain one, but a text can.
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // Only the blanks around the equals sign go. Blanks before the key and after the text
        // stay, so a text may end in a space.
        size_t keyEnd = equals;
        while (keyEnd > 0 && blank(line[keyEnd - 1]))
            --keyEnd;
        size_t valueStart = equals + 1;
        while (valueStart < line.size() && blank(line[valueStart]))
            ++valueStart;
        table[line.substr(0, keyEnd)] = line.substr(valueStart);
    }
}

// The table

Localization* Localization::getInstance() {
    if (!instance()) instance() = std::make_unique<Localization>();
    return instance().get();
}

Localization* Localization::existingInstance() { return instance().get(); }

void Localization::destroyInstance() { instance().reset(); }

Localization::~Localization() = default;

void Localization::init(int count, const Language* codes, const char* const* files,
                        std::unique_ptr<ILocalFileLoader> loader, const char* key) {
    codes_.clear();
    files_.clear();
    // Null arrays or a negative count mean no languages, and the loop below then never touches the
    // arrays.
    count_ = codes && files ? std::max(count, 0) : 0;
    for (int i = 0; i < count_; ++i) {
        codes_.add(codes[i]);
        files_.add(files[i] ? files[i] : "");
    }
    loader_ = std::move(loader);
    settingsKey_ = key && *key ? key : DEFAULT_SETTINGS_KEY;
    // Needs the count, codes and settings key set above, and must precede loadData, which takes
    // the index chosen here.
    readSettings();
    loadData(currentIndex_);
}

void Localization::readSettings() {
    // The default of -1 fails the range check below, as does an index stored when there were more
    // languages, and both lead to the English rule.
    int stored = engine::KeyValueStore::getInstance()->getIntegerForKey(settingsKey_, -1);
    if (stored >= 0 && stored < count_) {
        currentIndex_ = stored;
        return;
    }
    int english = getSupportedLanguageIndex(Language::ENGLISH);
    currentIndex_ = english >= 0 ? english : 0;
}

void Localization::loadData(int index) {
    if (index < 0 || index >= count_ || !loader_) return;
    // Without this, keys absent from the new file would keep their texts from the previous
    // language.
    table_.clear();
    loader_->load(files_.data[index].c_str(), table_);
}

std::string Localization::getString(const std::string& key) {
    auto found = table_.find(key);
    if (found != table_.end()) return found->second;
    engine::fail("text key \"{}\" is missing", key);
    // The next load clears this entry as well, so a key that is also missing there is reported
    // again.
    table_[key];  // remembered as empty, so it is reported once
    return {};
}

Language Localization::getCurrentLanguage() const {
    // The index is -1 before init, and 0 with a count of 0 after an init without languages, so
    // both bounds are checked.
    return currentIndex_ >= 0 && currentIndex_ < count_ ? codes_.data[currentIndex_] : Language::ENGLISH;
}

Language Localization::getSupportedLanguage(int index) const {
    return index >= 0 && index < count_ ? codes_.data[index] : Language::ENGLISH;
}

int Localization::getSupportedLanguageIndex(Language code) const { return codes_.indexOf(code); }

bool Localization::changeLanguage(int index) {
    if (index < 0 || index >= count_ || index == currentIndex_) return false;
    if (loader_) {
        table_.clear();
        loader_->load(files_.data[index].c_str(), table_);
    }
    // Set after the load but before the listeners are told, so that a listener asking for texts or
    // for the language gets the new ones.
    currentIndex_ = index;
    saveSettings();
    onLanguageChanged();
    return true;
}

bool Localization::changeLanguage(Language code) {
    if (code == getCurrentLanguage()) return false;
    int index = getSupportedLanguageIndex(code);
    return index >= 0 && changeLanguage(index);
}

void Localization::saveSettings() {
    auto* store = engine::KeyValueStore::getInstance();
    store->setIntegerForKey(settingsKey_, currentIndex_);
    store->flush();
}

void Localization::onLanguageChanged() {
    listeners_.notify([](ILocalized* listener) { listener->onLanguageChanged(); });
}

void Localization::registerLocalized(ILocalized* listener) { listeners_.add(listener); }

void Localization::unregisterLocalized(ILocalized* listener) { listeners_.remove(listener); }

}  // namespace pro

// Goes through getInstance, so it may create the instance; before init that one reads as English
// and gives the Latin font.
const char* currentLabelFont() {
    switch (pro::Localization::getInstance()->getCurrentLanguage()) {
        case pro::Language::CHINESE:
        case pro::Language::KOREAN:
        case pro::Language::JAPANESE:
            return FONT_CJK;
        default:
            return FONT_LATIN;
    }
}
