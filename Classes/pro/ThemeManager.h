#pragma once
// pro::ThemeManager: the index of the current theme, kept in the key-value store ("cur_theme"), with
// listeners told when it changes (safely, as with the languages).

#include <memory>
#include <string>

#include "pro/Listeners.h"

namespace pro {

/// Something drawn in the theme's colours. It leaves the listeners by itself when destroyed.
class IThemed {
public:
    virtual void onThemeChanged() = 0;

protected:
    IThemed() = default;
    IThemed(const IThemed&) = default;
    IThemed& operator=(const IThemed&) = default;
    virtual ~IThemed();
};

class ThemeManager {
public:
    static constexpr const char* DEFAULT_SETTINGS_KEY = "cur_theme";

    static ThemeManager* getInstance();
    static ThemeManager* existingInstance();
    static void destroyInstance();

    /// Keeps the count and the key (empty: "cur_theme") and reads the stored theme.
    void init(int count, const char* key);
    /// The stored theme, 0 when absent or outside 0..count-1.
    void readSettings();
    /// Makes the index current, stores and flushes it, then tells the listeners; false when it is current.
    bool changeTheme(int index);
    void saveSettings();
    void onThemeChanged();
    void registerThemed(IThemed* listener) { listeners_.add(listener); }
    void unregisterThemed(IThemed* listener) { listeners_.remove(listener); }
    int getCurrentTheme() const { return current_; }
    int getThemeCount() const { return count_; }

private:
    int count_ = 0;
    int current_ = 0;
    std::string settingsKey_ = DEFAULT_SETTINGS_KEY;
    Listeners<IThemed> listeners_;

    static inline std::unique_ptr<ThemeManager> _instance;
};

}  // namespace pro
