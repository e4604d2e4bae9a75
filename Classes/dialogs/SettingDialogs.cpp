/*
 * Builds the settings dialog and the two dialogs that open on top of it. Each init builds the
 * frame from its layout first, then sets texts by key and wires the buttons, and ends with
 * applyTexts(), which runs onLanguageChanged(). The switch faces and check boxes are redrawn from
 * what the sound manager and the localisation report, so the dialogs keep no on/off or selected
 * flag of their own.
 */
#include "dialogs/SettingDialogs.h"

#include "data/MergeGameData.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "pro/Localization.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameScene1.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// A switch's "disable" face shows exactly while its channel is off.
void showSwitch(engine::Node* button, bool on) {
    // A null button or a face without that child is left as it is. With on = true the "disable"
    // face is hidden; the "enable" face is not touched.
    if (engine::Node* off = button ? button->getChildByName("disable") : nullptr) off->setVisible(!on);
}

}  // namespace

// Settings.

bool SettingDialog::initWithDialog(MergeGameScene1* scene) {
    if (!build(scene, "merge/scene/SettingsDlg.csb")) return false;
    gameScene_ = scene;
    text("title").setKey("Setting");
    text("lbl_explain").setKey("Setting Title");
    text("music/name").setKey("Music");
    text("sound/name").setKey("Sound");
    music_ = node("btn_music");
    sound_ = node("btn_sound");
    // The text node has the same name in both faces, so each look-up starts from its own face.
    // Both texts are set now, and a toggle then changes visibility alone.
    for (engine::Node* channel : {music_, sound_}) {
        textIn(nodeIn(channel, "enable"), "Text_1").setKey("On");
        textIn(nodeIn(channel, "disable"), "Text_1").setKey("Off");
    }
    showSwitches();
    textIn(node("btn"), "label").setKey("language");
    textIn(node("btn_google"), "label").setKey("Sign Out");

    // The switches act at once and play no click.
    flip(music_, pro::SoundManager::toggleBgMusicOn);
    flip(sound_, pro::SoundManager::toggleEffectsOn);
    onPress(
        "btn",
        [this] {
            // create() gives a dialog that is not built yet, so its init has to run before show().
            // Passing this as the parent puts it on top of the settings.
            if (LanguageDialog* languages = LanguageDialog::create()) {
                languages->initWithDialog(gameScene_);
                languages->show(this, CHILD_DIALOG_Z);
            }
        },
        false);
    onPress(
        "btn_google",
        [this] {
            if (UserAgreeDialog* notice = UserAgreeDialog::create()) {
                notice->initWithScene(gameScene_);
                notice->show(this, CHILD_DIALOG_Z);
            }
        },
        false);
    MergeGameData::upload_netdata();
    applyTexts();
    return true;
}

// Listens on the widget directly instead of through onPress, so it has to test isClosing() itself.
// The toggle changes the state in the sound manager, and the redraw after it reads the new value.
// A node that is no widget gets no listener.
void SettingDialog::flip(engine::Node* channel, void (*toggle)()) {
    auto* button = dynamic_cast<engine::ui::Widget*>(channel);
    if (!button) return;
    button->addClickEventListener([this, toggle](engine::ui::Widget*) {
        if (isClosing()) return;
        toggle();
        showSwitches();
    });
}

void SettingDialog::showSwitches() {
    showSwitch(music_, pro::SoundManager::isBgMusicOn());
    showSwitch(sound_, pro::SoundManager::isEffectsOn());
}

void SettingDialog::onLanguageChanged() { GameDialog::onLanguageChanged(); }

// Languages.

bool LanguageDialog::initWithDialog(MergeGameScene1* scene) {
    if (!build(scene, "merge/scene/LanguageDlg.csb")) return false;
    gameScene_ = scene;
    text("title").setKey("language");
    // The layout names the boxes from 1 while languages count from 0: box "1" is language 0 and
    // box "7" is language 6.
    for (int i = 0; i < LANGUAGE_CHOICES; ++i) {
        auto* box = node<engine::ui::CheckBox>(pro::Util::getString(i + 1).c_str());
        boxes_[i] = box;
        // A box the layout lacks stays null in boxes_, which is why the later loops test each
        // entry.
        if (!box) continue;
        box->addEventListener([this, i](engine::ui::CheckBox*, engine::ui::CheckBox::EventType event) {
            if (isClosing()) return;
            // A tap on the current language's box clears its tick and changes no language;
            // refresh() then ticks it again, so one box stays selected.
            if (event == engine::ui::CheckBox::EventType::SELECTED) pro::Localization::getInstance()->changeLanguage(i);
            refresh();
        });
    }
    applyTexts();
    return true;
}

void LanguageDialog::refresh() {
    int current = pro::Localization::getInstance()->getCurrentIndex();
    for (int i = 0; i < LANGUAGE_CHOICES; ++i) {
        if (boxes_[i]) boxes_[i]->setSelected(i == current);
    }
}

// The box labels are not registered as keyed texts, so they are set again here on each change,
// after the base class has done its own texts. applyTexts() brings the first call.
void LanguageDialog::onLanguageChanged() {
    GameDialog::onLanguageChanged();
    refresh();
    auto* texts = pro::Localization::getInstance();
    for (int i = 0; i < LANGUAGE_CHOICES; ++i) {
        if (auto* label = boxes_[i] ? boxes_[i]->getChildByName<engine::ui::Text>("label") : nullptr)
            label->setString(texts->getString(gLangKeyNames[i]));
    }
}

// The sign-out confirmation.

bool UserAgreeDialog::initWithScene(MergeGameScene1* scene) {
    if (!build(scene, "merge/scene/NoticeUserAgreeDlg.csb", {.openSound = false})) return false;
    gameScene_ = scene;
    textIn(node("btn_ok"), "label").setKey("Agree");
    text("lbl_explain").setKey("Agree text");
    text("title").setKey("Notice");
    onPress(
        "btn_ok",
        [this] {
            // Cleared before signOut runs, so the code it calls already sees the new value.
            // signOut is tested because calling an empty std::function throws.
            g_EnterBaseScene = false;
            if (signOut) signOut(gameScene_);
        },
        false);
    applyTexts();
    return true;
}
