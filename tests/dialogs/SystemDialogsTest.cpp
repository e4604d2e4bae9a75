// The system dialogs by touches and keys: the music and sound switches, the seven languages taking effect
// at once in every open dialog, Back closing only the top one, sign-out confirmed or not, exit and
// update, and the account dialogs that Back can't close (the anonymous warning, the sign-up).

#include "../scenes/BarsTest.h"
#include "app/AccountDialogs.h"
#include "app/AppTables.h"
#include "dialogs/ExitDialogs.h"
#include "dialogs/SettingDialogs.h"
#include "engine/net/HttpClient.h"
#include "engine/text/Font.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "pro/SoundManager.h"

namespace {

using namespace bars_test;

// Each test opens dialogs over the fixture's root, drives them by taps and keys, and runs time on
// after each step so that showing and closing can finish before anything is checked. Dialogs pass
// through show or on, which add a reference to kept, so one that has closed itself can still be
// asked whether it has a parent. The sound switches and the sign-out hook are static and outlive a
// test, which is why TearDown sets them back.
class SystemDialogsTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        ::setenv("HOOFHAVEN_CLOUD", "127.0.0.1:1", 1);
    }
    void TearDown() override {
        // Cleared here because the fixture's members are destroyed only after TearDown; otherwise
        // these dialogs would outlive the base teardown.
        kept.clear();
        // The sign-out test stores a lambda that captures its local counter by reference. Left in
        // this static hook, it would point at a dead variable during the next test.
        UserAgreeDialog::signOut = nullptr;
        pro::SoundManager::setBgMusicOn(true);
        pro::SoundManager::setEffectsOn(true);
        BarsTest::TearDown();
        engine::net::HttpClient::destroyInstance(0);
        ::unsetenv("HOOFHAVEN_CLOUD");
    }
    // Puts an already initialised dialog on the given node, or on root when none is given, and
    // runs half a second so that it can take touches.
    template <class D>
    D* show(D* dialog, engine::Node* on = nullptr) {
        kept.emplace_back(dialog);
        dialog->show(on ? on : root, 100);
        run(0.5f);
        return dialog;
    }
    // Opens the settings with a null game scene. The check is an EXPECT because an ASSERT can't be
    // used in a function that returns a value.
    SettingDialog* settings() {
        SettingDialog* dialog = SettingDialog::create();
        EXPECT_TRUE(dialog->initWithDialog(nullptr));
        return show(dialog);
    }
    static engine::Node* at(GameDialog* dialog, const char* path) {
        return engine::LayoutLoader::findNode(dialog->getRoot(), path);
    }
    static std::string textAt(GameDialog* dialog, const char* path) {
        auto* text = dynamic_cast<engine::ui::Text*>(at(dialog, path));
        return text ? text->getString() : "<none>";
    }
    /// The dialog of that type standing on a node, or null; kept for the test's look after it has gone.
    template <class D>
    D* on(engine::Node* node) {
        // Looks only at direct children and takes the first match, so the node passed must be the
        // very one the dialog was shown on.
        for (engine::Node* child : node->getChildren()) {
            if (auto* d = dynamic_cast<D*>(child)) {
                kept.emplace_back(d);
                return d;
            }
        }
        return nullptr;
    }
    // Looked up at the moment of the call, so after a language switch the expected string is
    // already in the new language.
    static std::string text(const char* key) { return pro::Localization::getInstance()->getString(key); }

    std::vector<engine::Ref<engine::Node>> kept;
};

TEST_F(SystemDialogsTest, TheSwitchesTurnMusicAndSoundsOnAndOff) {
    // Set before the dialog opens, to see that the switches take their first look from the stored
    // state and not from a fixed default.
    pro::SoundManager::setBgMusicOn(false);
    SettingDialog* dialog = settings();
    engine::Node* musicOff = dialog->getMusicSwitch()->getChildByName("disable");
    engine::Node* soundOff = dialog->getSoundSwitch()->getChildByName("disable");
    EXPECT_TRUE(musicOff->isVisible());
    EXPECT_FALSE(soundOff->isVisible());
    EXPECT_EQ(textAt(dialog, "btn_music/disable/Text_1"), text("Off"));
    tapNode(dialog->getMusicSwitch());
    EXPECT_TRUE(pro::SoundManager::isBgMusicOn());
    EXPECT_FALSE(musicOff->isVisible());
    tapNode(dialog->getMusicSwitch());
    EXPECT_FALSE(pro::SoundManager::isBgMusicOn());
    EXPECT_TRUE(musicOff->isVisible());
    tapNode(dialog->getSoundSwitch());
    EXPECT_FALSE(pro::SoundManager::isEffectsOn());
    EXPECT_TRUE(soundOff->isVisible());
    // The default is true, so false can only come from a value the tap has stored.
    EXPECT_EQ(engine::KeyValueStore::getInstance()->getBoolForKey("effectsOn", true), false);
}

TEST_F(SystemDialogsTest, EveryLanguageTakesEffectAtOnceInTheOpenDialogs) {
    SettingDialog* dialog = settings();
    tapNode(at(dialog, "btn"));
    run(0.5f);
    LanguageDialog* languages = on<LanguageDialog>(dialog);
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->getLocalZOrder(), SettingDialog::CHILD_DIALOG_Z);
    auto* texts = pro::Localization::getInstance();
    // No index repeats, so every tap after the first moves to another language, and 0 comes last
    // so that the literal "Settings" below matches.
    for (int i : {2, 1, 3, 4, 5, 6, 0}) {
        SCOPED_TRACE(gLangKeyNames[i]);
        tapNode(languages->getBox(i));
        EXPECT_EQ(texts->getCurrentIndex(), i);
        EXPECT_EQ(textAt(dialog, "title"), text("Setting"));
        EXPECT_EQ(textAt(dialog, "btn_google/label"), text("Sign Out"));
        EXPECT_EQ(textAt(languages, "title"), text("language"));
        // The default of -1 is no language's index, so a choice that was never stored fails even
        // for index 0.
        EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("cur_lang_index", -1), i);
        // The boxes act as one group: after each tap the chosen box alone is selected.
        for (int j = 0; j < LANGUAGE_CHOICES; ++j)
            EXPECT_EQ(languages->getBox(j)->isSelected(), j == i);
    }
    EXPECT_EQ(textAt(dialog, "title"), "Settings");
    tapNode(languages->getBox(0));  // clearing the current one leaves it selected
    EXPECT_TRUE(languages->getBox(0)->isSelected());
    EXPECT_EQ(texts->getCurrentIndex(), 0);
    // Each language is listed under its own name, so this label stays "Deutsch" while index 0 is
    // the current language.
    EXPECT_EQ(languages->getBox(2)->getChildByName<engine::ui::Text>("label")->getString(), "Deutsch");

    // The language dialog stands on the settings dialog, so it takes the first Back and the
    // settings take the second. The run between them lets the closed dialog leave its parent.
    key(engine::KeyCode::BACK);
    run(0.6f);
    EXPECT_FALSE(languages->getParent()) << "Back closes the top dialog";
    EXPECT_TRUE(dialog->getParent());
    key(engine::KeyCode::BACK);
    run(0.6f);
    EXPECT_FALSE(dialog->getParent());
}

TEST_F(SystemDialogsTest, SignOutOnlyWhenConfirmed) {
    int signedOut = 0;
    UserAgreeDialog::signOut = [&](MergeGameScene1*) { ++signedOut; };
    SettingDialog* dialog = settings();
    // Both ways of refusing, Back and the close button, must leave the counter at 0.
    for (bool byBack : {true, false}) {
        tapNode(at(dialog, "btn_google"));
        run(0.5f);
        UserAgreeDialog* notice = on<UserAgreeDialog>(dialog);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(textAt(notice, "lbl_explain"), text("Agree text"));
        if (byBack)
            key(engine::KeyCode::BACK);
        else
            tapNode(at(notice, "btn_close"));
        run(0.8f);
        EXPECT_FALSE(notice->getParent());
    }
    EXPECT_EQ(signedOut, 0);
    // Raised first, so that the check after "btn_ok" shows the confirmation clearing it.
    g_EnterBaseScene = true;
    tapNode(at(dialog, "btn_google"));
    run(0.5f);
    tapNode(at(on<UserAgreeDialog>(dialog), "btn_ok"));
    EXPECT_EQ(signedOut, 1);
    EXPECT_FALSE(g_EnterBaseScene);
}

TEST_F(SystemDialogsTest, ExitAndUpdate) {
    // The confirming answer comes last, so both refusals are checked while the director isn't
    // ending yet.
    for (const char* answer : {"back", "btn_cancel", "btn_ok"}) {
        SCOPED_TRACE(answer);
        ExitGameDialog* exit = ExitGameDialog::create();
        ASSERT_TRUE(exit->initWithScene(nullptr));
        show(exit);
        EXPECT_EQ(textAt(exit, "lb_text"), text("Do you want to Exit?"));
        if (std::string(answer) == "back")
            key(engine::KeyCode::BACK);
        else
            tapNode(at(exit, answer));
        run(0.8f);
        EXPECT_FALSE(exit->getParent());
        EXPECT_EQ(director->isEnding(), std::string(answer) == "btn_ok");
    }

    UpdateDialog* update = UpdateDialog::create();
    ASSERT_TRUE(update->initWithScene());
    show(update);
    key(engine::KeyCode::BACK);
    run(0.6f);
    EXPECT_TRUE(update->getParent()) << "Back leaves it open";
    tapNode(at(update, "btn_ok"));
    run(0.6f);
    EXPECT_FALSE(update->getParent());
}

TEST_F(SystemDialogsTest, TheAccountDialogsStayOnBack) {
    // The sign-up is shown second and so lies above the warning; a single Back must leave both of
    // them standing.
    ExitWarningDialog* warning = show(ExitWarningDialog::create());
    SignUpDialog* signUp = SignUpDialog::make();
    ASSERT_TRUE(signUp->initWithScene(nullptr));
    show(signUp);
    key(engine::KeyCode::BACK);
    run(0.6f);
    EXPECT_TRUE(warning->getParent());
    EXPECT_TRUE(signUp->getParent());
    EXPECT_TRUE(signUp->getEmailBox()->isVisible());
    EXPECT_TRUE(signUp->getPasswordBox()->isVisible());

    tapNode(at(signUp, "btn_ok"));  // nothing to register with here
    run(0.3f);
    EXPECT_TRUE(signUp->getParent());
    tapNode(at(signUp, "btn_cancel"));
    run(0.8f);
    EXPECT_FALSE(signUp->getParent());

    tapNode(at(warning, "btn_ok"));
    run(0.5f);
    EXPECT_TRUE(warning->getParent()) << "the warning stays; each press signs out again";
    // The warning is still open here, so its texts match the new lookups only if it refreshes
    // itself when the language changes.
    pro::Localization::getInstance()->changeLanguage(1);
    EXPECT_EQ(textAt(warning, "title"), text("Warning"));
    EXPECT_EQ(textAt(warning, "btn_ok/label"), text("Ok"));
}

}  // namespace
