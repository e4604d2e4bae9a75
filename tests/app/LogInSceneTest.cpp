// The login scene by touches: the privacy notice of the first start, the guest buttons by what is stored,
// the ways in that fail without the account service, offline play, the web sign-in's reports (a player
// without an account keeps the progress), the cloud hint once, and no password kept without a keystore.

#include <gtest/gtest.h>

#include "LogInFixture.h"
#include "app/AccountDialogs.h"
#include "app/AppGlobals.h"
#include "app/AppTables.h"
#include "app/LogInScene.h"
#include "app/QuilSDK.h"
#include "app/SplashScene.h"
#include "dialogs/SettingDialogs.h"
#include "engine/jni/Jni.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pro/Localization.h"

namespace {

namespace jni = engine::jni;

class LogInSceneTest : public login_test::LogInFixture {
protected:
    // The splash's jump flag is static and outlives a test, so it is put back here; otherwise a
    // splash opened by an earlier test would decide how the bar moves in the next one.
    void SetUp() override {
        LogInFixture::SetUp();
        SplashScene::setJumpTaken(false);
    }
    // The flag goes into the store before the scene is built, because the scene looks at it while
    // it is being set up. With the default the privacy notice stays away and touches reach the
    // buttons. The running scene is replaced, so a test that opens twice should go on with the
    // newly returned pointer.
    LogInScene* open(bool agreed = true) {
        store().setBoolForKey("user_agree", agreed);
        store().flush();
        return showLogIn();
    }
    // The login is itself the running scene, so a cast tells; the splash is a child of its scene
    // and is found by name in onSplash().
    bool onLogin() { return dynamic_cast<LogInScene*>(director->getRunningScene()) != nullptr; }
    void press(LogInScene* login, const char* name) {
        tapNode(login->getButton(name));
        run(0.1f);
    }
    /// Each way in with the account service missing: nothing written, the scene stays, the buttons usable.
    bool waysInFailCleanly() {
        // The result is gathered in a bool instead of EXPECT checks because this runs in the child
        // process of a death test, which hands back an exit code. Once ok is false the later
        // checks are short-circuited, but the calls standing on their own lines still run.
        auto& kv = store();
        kv.setStringForKey("guestname", "guest-42");
        kv.setStringForKey("username", "pony");
        kv.setStringForKey("emailname", "pony@example.org");
        kv.setStringForKey("emailpass", "v1:not-for-this-keystore");
        kv.flush();
        // Opened after the keys are stored, since the e-mail box is filled from them.
        LogInScene* login = open();
        bool ok = !jni::vm() && !QuilSDK::isPrepared();
        ok = ok && login->getEmailBox()->getText() == "pony@example.org";
        ok = ok && login->getPasswordBox()->getText().empty();  // a sealed value that can't be opened: none
        // Called through member pointers and not by touch: the e-mail buttons are hidden, and with
        // a stored guest the guest signup button is hidden too. A way that wrongly succeeded would
        // move to the splash, and onLogin() would turn false.
        for (void (LogInScene::*way)() : {&LogInScene::onGuestLogin, &LogInScene::onEmailLogin,
                                          &LogInScene::onGuestSignup, &LogInScene::onEmailSignup}) {
            (login->*way)();
            run(0.1f);
            ok = ok && onLogin();
        }
        // USERTYPE and Duplicated are written by a sign-in that succeeds, so their absence shows
        // that none of the four got that far.
        ok = ok && kv.getStringForKey("username") == "pony" && !kv.hasKey("USERTYPE") && !kv.hasKey("Duplicated");
        ok = ok && LogInScene::sealPassword("secret").empty();  // no keystore: nothing is kept
        press(login, "btn_googleLogin");
        ok = ok && !login->getButton("btn_googleLogin")->isEnabled();  // while the web sign-in runs
        LogInScene::onWebLogin("google", "");
        ok = ok && login->getButton("btn_googleLogin")->isEnabled() && onLogin();  // a failure: usable again
        return ok;
    }
};

TEST_F(LogInSceneTest, TheFirstStartShowsThePrivacyNoticeUntilItIsAccepted) {
    LogInScene* login = open(false);
    PrivacePolicyDialog* found = nullptr;
    // The notice has no name to ask for here, so it is looked up by type among the scene's direct
    // children.
    for (engine::Node* child : login->getChildren())
        if (auto* d = dynamic_cast<PrivacePolicyDialog*>(child)) found = d;
    ASSERT_NE(found, nullptr);
    // Accepting takes the dialog out of the scene; without this reference the getParent() check
    // after it could read a freed object.
    engine::Ref<PrivacePolicyDialog> keep(found);  // watched after it has gone
    EXPECT_EQ(found->getLocalZOrder(), LogInScene::PRIVACY_Z);
    key(engine::KeyCode::BACK);
    run(0.5f);
    EXPECT_TRUE(found->getParent()) << "Back leaves the notice";
    // A touch that got through would start offline play and bring up the splash, as
    // OfflinePlayWritesOnlyTheCloudPlayFlag shows, so staying on the login proves the notice took
    // it.
    press(login, "btn_guestMode");
    EXPECT_TRUE(onLogin()) << "the notice swallows the touches below it";
    tapNode(found->getRoot()->getChildByName("btn_link"));
    tapNode(found->getRoot()->getChildByName("btn_link"));  // as often as the player likes
    tapNode(found->getRoot()->getChildByName("btn_ok"));
    run(1);
    EXPECT_TRUE(store().getBoolForKey("user_agree"));
    EXPECT_FALSE(found->getParent());

    // A new start with the stored consent: the notice must not be built at all, not merely be
    // hidden.
    open(true);
    for (engine::Node* child : director->getRunningScene()->getChildren())
        EXPECT_EQ(dynamic_cast<PrivacePolicyDialog*>(child), nullptr);
}

TEST_F(LogInSceneTest, TheGuestButtonsFollowTheStoredGuestAndTheEmailOnesStayHidden) {
    for (const char* guest : {"", "guest-42"}) {
        store().setStringForKey("guestname", guest);
        LogInScene* login = open();
        // True when the stored name has at least one character. The two guest buttons take
        // opposite values of it, so exactly one of them shows: with guest-42 it is the login
        // button, and signup is hidden.
        bool known = *guest != 0;
        EXPECT_EQ(login->getButton("btn_guestLogin")->isVisible(), known) << guest;
        EXPECT_EQ(login->getButton("btn_guestSignup")->isVisible(), !known) << guest;
        EXPECT_EQ(login->getGuestName(), guest);
        EXPECT_FALSE(login->getButton("btn_emailLogin")->isVisible());
        EXPECT_FALSE(login->getButton("btn_emailSignup")->isVisible());
        EXPECT_FALSE(login->getEmailBox()->isVisible());
        EXPECT_FALSE(login->getPasswordBox()->isVisible());
        EXPECT_TRUE(login->getButton("btn_guestMode")->getChildByName("lbl_offline")->isVisible());
        auto* label = login->getButton("btn_googleLogin")->getChildByName<engine::ui::Text>("label");
        // Compared through the localization and not with a fixed text, so the check holds in
        // whichever language is current.
        EXPECT_EQ(label->getString(), pro::Localization::getInstance()->getString("Continue with Google"));
    }
}

TEST_F(LogInSceneTest, WaysInFailCleanlyWithoutTheAccountService) {
    // In a fresh copy of the test program, where no Java VM was ever made.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The threadsafe style starts the test program again for the child, while a plain fork would
    // inherit a Java VM that another test of this process may have made. The flag is global to the
    // process, so the old value is put back afterwards.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code carries the verdict: 0 when waysInFailCleanly() returned true, 1 otherwise.
    // The text on stderr is there to be read in a failure message.
    EXPECT_EXIT(
        {
            bool clean = waysInFailCleanly();
            std::fputs(clean ? "clean\n" : "not clean\n", stderr);
            std::exit(clean ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "clean");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(LogInSceneTest, OfflinePlayWritesOnlyTheCloudPlayFlag) {
    store().setStringForKey("username", "pony");
    // Starts as true so that the false expected below must have been written by the button.
    store().setBoolForKey("play_mode", true);
    LogInScene* login = open();
    press(login, "btn_guestMode");
    run(0.1f);
    EXPECT_TRUE(onSplash());
    // The default is true here, so a missing key would fail as well; only a stored false passes.
    EXPECT_FALSE(store().getBoolForKey("play_mode", true));
    EXPECT_EQ(store().getStringForKey("username"), "pony");
    EXPECT_TRUE(g_downloadFinish) << "no cloud play: no download to wait for";
}

TEST_F(LogInSceneTest, AWebSignInKeepsTheAccountAndGoesOn) {
    struct Case {
        const char* before;
        const char* id;
        bool duplicated;
    };
    const Case cases[] = {
        {"", "web-7", false},  // no account before: the progress made here becomes this account's
        {"web-7", "web-7", false},
        {"guest-42", "web-7", true},
    };
    for (const Case& c : cases) {
        store().setStringForKey("username", c.before);
        // Each round ends on the splash, so the next one needs a login scene again.
        open();
        LogInScene::onWebLogin("google", c.id);
        run(0.1f);
        EXPECT_TRUE(onSplash()) << c.before;
        // Duplicated tells that the new account differs from the stored one, and g_isEqualAccount
        // is its opposite. With guest-42 stored and web-7 reported they are true and false; with
        // web-7 on both sides, false and true.
        EXPECT_EQ(store().getBoolForKey("Duplicated"), c.duplicated) << c.before;
        EXPECT_EQ(g_isEqualAccount, !c.duplicated) << c.before;
        EXPECT_EQ(store().getStringForKey("username"), c.id);
        EXPECT_EQ(store().getStringForKey("USERTYPE"), "google");
        EXPECT_TRUE(store().getBoolForKey("play_mode"));
    }
}

TEST_F(LogInSceneTest, TheCloudHintShowsOnce) {
    LogInScene* login = open();
    // Two separate nodes: the tip sits on the sign-in button and invites a press, the bubble hangs
    // from the layout's root and holds the hint.
    engine::Node* tip = login->getButton("btn_googleLogin")->getChildByName("UI_tips_1");
    engine::Node* bubble = login->getRoot()->getChildByName("img_hint");
    EXPECT_TRUE(tip->isVisible());
    EXPECT_FALSE(bubble->isVisible());
    press(login, "btn_hint");
    run(0.5f);
    EXPECT_TRUE(bubble->isVisible()) << "the hint plays on the scene and reaches the root";
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(login->getButton("btn_hint")->isEnabled());
    EXPECT_TRUE(store().getBoolForKey("cloud_hint"));
    // The bubble was seen about 0.6 seconds after the press (0.1 in press() and 0.5 here); by
    // about 4.6 seconds it must have gone by itself.
    run(4);
    EXPECT_FALSE(bubble->isVisible());
    // Called directly because the button is disabled by now and a tap would not get this far.
    login->onHint();  // again: nothing
    run(0.5f);
    EXPECT_FALSE(bubble->isVisible());

    // A new scene learns from the stored cloud_hint that the hint was shown, and starts with the
    // button off and the tip hidden.
    LogInScene* again = open();
    EXPECT_FALSE(again->getButton("btn_hint")->isEnabled());
    EXPECT_FALSE(again->getButton("btn_googleLogin")->getChildByName("UI_tips_1")->isVisible());
}

TEST_F(LogInSceneTest, SignOutAndInAgainByTouches) {
    // The dialog leaves by a static hook, which the test points at the login's sign-out; the game
    // scene it is handed is not needed for that.
    UserAgreeDialog::signOut = [](MergeGameScene1*) { LogInScene::signOut(); };
    store().setStringForKey("username", "pony");
    // This test does not go through open(), so the consent is stored here; otherwise the notice
    // would swallow the guest button's tap on the login scene that follows.
    store().setBoolForKey("user_agree", true);
    SettingDialog* settings = SettingDialog::create();
    ASSERT_TRUE(settings->initWithDialog(nullptr));
    settings->show(root, 100);
    run(0.5f);
    tapNode(engine::LayoutLoader::findNode(settings->getRoot(), "btn_google"));
    run(0.5f);
    UserAgreeDialog* notice = nullptr;
    for (engine::Node* child : settings->getChildren())
        if (auto* d = dynamic_cast<UserAgreeDialog*>(child)) notice = d;
    ASSERT_NE(notice, nullptr);
    tapNode(engine::LayoutLoader::findNode(notice->getRoot(), "btn_ok"));
    run(0.2f);
    // Static as well, so it is cleared before the next assertion can end the test early.
    UserAgreeDialog::signOut = nullptr;
    ASSERT_TRUE(onLogin());
    auto* login = dynamic_cast<LogInScene*>(director->getRunningScene());
    press(login, "btn_guestMode");
    run(0.1f);
    EXPECT_TRUE(onSplash());
    // Neither signing out nor offline play forgets the account name.
    EXPECT_EQ(store().getStringForKey("username"), "pony");
}

}  // namespace
