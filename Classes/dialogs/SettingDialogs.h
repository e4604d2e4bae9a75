#pragma once
// The system dialogs of the main island:
// - SettingDialog: the music and sound switches, the language chooser and sign-out; it uploads the
//   player's progress to the cloud save whenever it opens;
// - LanguageDialog: one check box for each of the seven languages; a choice takes effect at once in every
//   open text of the game;
// - UserAgreeDialog: the sign-out confirmation; agreeing leaves the game for the login scene.
// The language and sign-out dialogs stand on the settings dialog, which stays open beneath them.

#include <functional>

#include "dialogs/GameDialog.h"

namespace engine::ui {
class CheckBox;
}
class MergeGameScene1;

constexpr int LANGUAGE_CHOICES = 7;
/// The label key of each language, in the order the localisation was given the languages.
constexpr const char* gLangKeyNames[LANGUAGE_CHOICES] = {"English", "Japanese", "German", "French",
                                                         "chinese", "Korean",   "Spanish"};

class SettingDialog : public GameDialog {
public:
    /// Where the language and sign-out dialogs stand on the settings dialog.
    static constexpr int CHILD_DIALOG_Z = 1;

    static SettingDialog* create() { return createDialog<SettingDialog>(); }
    /// The opener then hands it to the scene's showDialog (queued).
    virtual bool initWithDialog(MergeGameScene1* scene);
    void onLanguageChanged() override;

    engine::Node* getMusicSwitch() const { return music_; }
    engine::Node* getSoundSwitch() const { return sound_; }

private:
    void flip(engine::Node* channel, void (*toggle)());
    void showSwitches();

    MergeGameScene1* gameScene_ = nullptr;
    engine::Node* music_ = nullptr;
    engine::Node* sound_ = nullptr;
};

class LanguageDialog : public GameDialog {
public:
    static LanguageDialog* create() { return createDialog<LanguageDialog>(); }
    virtual bool initWithDialog(MergeGameScene1* scene);
    void onLanguageChanged() override;
    /// Selects exactly the box of the current language.
    void refresh();
    engine::ui::CheckBox* getBox(int index) const {
        return index >= 0 && index < LANGUAGE_CHOICES ? boxes_[index] : nullptr;
    }

private:
    MergeGameScene1* gameScene_ = nullptr;
    engine::ui::CheckBox* boxes_[LANGUAGE_CHOICES] = {};
};

class UserAgreeDialog : public GameDialog {
public:
    /// Signs out of the game scene and returns to the login scene; the application sets it at launch.
    static inline std::function<void(MergeGameScene1*)> signOut;

    static UserAgreeDialog* create() { return createDialog<UserAgreeDialog>(); }
    virtual bool initWithScene(MergeGameScene1* scene);

private:
    MergeGameScene1* gameScene_ = nullptr;
};
