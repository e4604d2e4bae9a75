/*
 * Keeps one current theme index, loads it from the key-value store and tells the registered
 * listeners when it changes. init must run before the stored theme counts, since it supplies the
 * key and the range.
 */
#include "pro/ThemeManager.h"

#include "engine/storage/KeyValueStore.h"

namespace pro {

IThemed::~IThemed() {
    // Asks for the existing instance only, so a listener that outlives the manager doesn't create
    // a new one just to leave it.
    if (ThemeManager* m = ThemeManager::existingInstance()) m->unregisterThemed(this);
}

ThemeManager* ThemeManager::getInstance() {
    if (!_instance) _instance = std::make_unique<ThemeManager>();
    return _instance.get();
}

ThemeManager* ThemeManager::existingInstance() { return _instance.get(); }

void ThemeManager::destroyInstance() { _instance.reset(); }

void ThemeManager::init(int count, const char* key) {
    count_ = count;
    settingsKey_ = key && *key ? key : DEFAULT_SETTINGS_KEY;
    readSettings();
}

void ThemeManager::readSettings() {
    int stored = engine::KeyValueStore::getInstance()->getIntegerForKey(settingsKey_, 0);
    current_ = stored >= 0 && stored < count_ ? stored : 0;
}

bool ThemeManager::changeTheme(int index) {
    if (index == current_) return false;
    // Set before the listeners run, so they already read the new index.
    current_ = index;
    saveSettings();
    onThemeChanged();
    return true;
}

void ThemeManager::saveSettings() {
    auto* store = engine::KeyValueStore::getInstance();
    store->setIntegerForKey(settingsKey_, current_);
    store->flush();
}

void ThemeManager::onThemeChanged() {
    listeners_.notify([](IThemed* listener) { listener->onThemeChanged(); });
}

}  // namespace pro
