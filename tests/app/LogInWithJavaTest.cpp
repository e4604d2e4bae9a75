// The login scene over the host's real Java side (a VM with -Xcheck:jni): an e-mail account made, its
// password kept only sealed and opened again at the next start, a wrong password that fails cleanly, a
// guest account offered at the next start, and the web sign-in reported from a Java thread.

#include <gtest/gtest.h>

#include "JavaSide.h"
#include "LogInFixture.h"
#include "app/AppGlobals.h"
#include "app/AppTables.h"
#include "app/LogInScene.h"
#include "app/QuilSDK.h"
#include "app/SplashScene.h"
#include "dialogs/GameDialog.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/Jni.h"
#include "engine/net/HttpClient.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"

namespace {

class LogInWithJavaTest : public login_test::LogInFixture {
protected:
    void SetUp() override {
        LogInFixture::SetUp();
        // A failed assertion in SetUp skips the test body, so no test runs on a VM that did not
        // start; TearDown still runs.
        ASSERT_TRUE(testing_support::javaSide().ready) << testing_support::javaSide().why;
        ASSERT_TRUE(QuilSDK::isPrepared());
        engine::jni::setEngineScheduler(director->getScheduler());
        store().setBoolForKey("user_agree", true);
    }
    void TearDown() override {
        // The notifiers go first, then the scheduler, and the base fixture last, so a late report
        // from a Java thread finds no receiver instead of a scene or scheduler being taken down.
        QuilSDK::setWebLoginNotifier(nullptr);
        QuilSDK::setLoginNotifier(nullptr);
        // Nothing from the Java side reaches the scheduler while it goes.
        engine::jni::setEngineScheduler(nullptr);
        LogInFixture::TearDown();
    }
    LogInScene* open() { return showLogIn(); }
    // Stands in for the keyboard by calling the scene's edit box callback directly; the box's own
    // text is not set here.
    static void type(LogInScene* login, engine::ui::EditBox* box, const std::string& text) {
        login->editBoxTextChanged(box, text);
    }
};

TEST_F(LogInWithJavaTest, AnEmailAccountKeepsItsPasswordOnlySealed) {
    // The process id keeps the address apart from one that another running copy of the tests signs
    // up with.
    const std::string email = "pony-" + std::to_string(::getpid()) + "@example.org";
    // The horse lies outside the Basic Multilingual Plane: four bytes in UTF-8, but two UTF-16
    // units in a Java string. A careless conversion on the way to Java or back would damage it,
    // and the comparison after the restart would show that.
    const std::string password = "hay \U0001F434 bales";
    LogInScene* login = open();
    type(login, login->getEmailBox(), email);
    type(login, login->getPasswordBox(), password);
    login->onEmailSignup();
    run(0.1f);
    ASSERT_TRUE(onSplash());
    std::string id = store().getStringForKey("username");
    // rfind with position 0 can match only at the very start, so 0 means the id has this prefix
    // and npos means it has not.
    EXPECT_EQ(id.rfind("email-", 0), 0u) << id;
    EXPECT_EQ(store().getStringForKey("USERTYPE"), "email");
    EXPECT_EQ(store().getStringForKey("emailname"), email);
    std::string sealed = store().getStringForKey("emailpass");
    EXPECT_EQ(sealed.find(password), std::string::npos);
    EXPECT_EQ(sealed.rfind("v1:", 0), 0u);

    // The next start fills both in; a wrong password fails and changes nothing.
    login = open();
    EXPECT_EQ(login->getEmailBox()->getText(), email);
    EXPECT_EQ(login->getPasswordBox()->getText(), password);
    // Wrong by a single character: U+1F435 differs from U+1F434 in the last of its four UTF-8
    // bytes. If such characters were lost or replaced on the way, both passwords would become
    // equal and this login would succeed.
    type(login, login->getPasswordBox(), "hay \U0001F435 bales");
    login->onEmailLogin();
    run(0.1f);
    EXPECT_FALSE(onSplash());
    EXPECT_EQ(store().getStringForKey("emailpass"), sealed);
    // Typed into the same scene, which must still be usable after the failed attempt.
    type(login, login->getPasswordBox(), password);
    login->onEmailLogin();
    run(0.1f);
    EXPECT_TRUE(onSplash());
    EXPECT_EQ(store().getStringForKey("username"), id);
    // The login gave back the id already stored as username, so the account counts as the same
    // one.
    EXPECT_FALSE(store().getBoolForKey("Duplicated"));
}

TEST_F(LogInWithJavaTest, AGuestAccountIsOfferedAtTheNextStart) {
    LogInScene* login = open();
    ASSERT_TRUE(login->getButton("btn_guestSignup")->isVisible());
    tapNode(login->getButton("btn_guestSignup"));
    run(0.1f);
    ASSERT_TRUE(onSplash());
    std::string guest = store().getStringForKey("guestname");
    EXPECT_EQ(guest.rfind("guest-", 0), 0u) << guest;
    // The guest's id is stored under both keys: guestname offers it at the next start, and
    // username lets the second login be recognised as the same account.
    EXPECT_EQ(store().getStringForKey("username"), guest);

    login = open();
    EXPECT_TRUE(login->getButton("btn_guestLogin")->isVisible());
    EXPECT_FALSE(login->getButton("btn_guestSignup")->isVisible());
    tapNode(login->getButton("btn_guestLogin"));
    run(0.1f);
    EXPECT_TRUE(onSplash());
    EXPECT_FALSE(store().getBoolForKey("Duplicated")) << "the same guest";
    EXPECT_EQ(store().getStringForKey("USERTYPE"), "guest");
}

TEST_F(LogInWithJavaTest, TheWebSignInIsReportedFromAJavaThread) {
    LogInScene* login = open();
    tapNode(login->getButton("btn_googleLogin"));
    // Checked before any further frame runs, since the report may arrive with the next frames and
    // bring up the splash.
    EXPECT_FALSE(login->getButton("btn_googleLogin")->isEnabled());
    // The report comes from a Java thread in real time, so the loop both runs frames, to let it be
    // handled, and sleeps, to let that thread work. At 5 milliseconds a round it ends after at
    // most about 1000 rounds, and a report that never comes fails the assertion below instead of
    // hanging the test.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!onSplash() && std::chrono::steady_clock::now() < end) {
        run(1.f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(onSplash());
    EXPECT_EQ(store().getStringForKey("username"), testing_support::WEB_ACCOUNT);
    EXPECT_TRUE(store().getBoolForKey("play_mode"));
}

}  // namespace
