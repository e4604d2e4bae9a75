// The login screen, the system and the account dialogs on every screen the dialogs are looked at
// (LayoutShots.h): every button a thumb can hit and inside the screen.

#include "app/AccountDialogs.h"
#include "app/LogInScene.h"
#include "dialogs/ExitDialogs.h"
#include "dialogs/LayoutShots.h"
#include "dialogs/SettingDialogs.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "pro/Util.h"

namespace {

using namespace layout_shots;

// For each name, screenFor builds a whole scene, the director switches to it, sixty frames run,
// and then the buttons are measured. The names are plain strings matched in screenFor, so a new
// screen needs both an entry in the test's list and a branch there. The stored user agreement is
// shared state, which screenFor rewrites for the two login screens.
class SystemShotsTest : public LayoutShotsTest {
protected:
    void SetUp() override {
        LayoutShotsTest::SetUp();
        ::setenv("HOOFHAVEN_CLOUD", "127.0.0.1:1", 1);
        engine::KeyValueStore::getInstance()->setBoolForKey("user_agree", true);
    }
    void TearDown() override {
        LayoutShotsTest::TearDown();
        engine::net::HttpClient::destroyInstance(0);
        ::unsetenv("HOOFHAVEN_CLOUD");
    }

    /// The screen to look at: the login scene, or a dialog over a plain island-green ground.
    engine::Scene* screenFor(const std::string& which) {
        if (which == "LogInScene" || which == "PrivacyNotice") {
            // The two login names differ only in this stored flag: true for "LogInScene", false
            // for "PrivacyNotice". It is written before the scene is created, so that the scene
            // can find it from the start.
            engine::KeyValueStore::getInstance()->setBoolForKey("user_agree", which == "LogInScene");
            return LogInScene::createScene();
        }
        engine::Scene* s = engine::Scene::create();
        s->addChild(engine::LayerColor::create({90, 170, 90, 255}));
        GameDialog* dialog = nullptr;
        // A second dialog that stands on the first one, for the screens that open out of the
        // settings.
        GameDialog* over = nullptr;
        if (which == "SettingsDlg" || which == "LanguageDlg" || which == "NoticeUserAgreeDlg") {
            auto* d = SettingDialog::create();
            d->initWithDialog(nullptr);
            dialog = d;
            // The settings are built for this name too, so the language dialog is measured with
            // its parent below it, as a player meets it.
            if (which == "LanguageDlg") {
                auto* l = LanguageDialog::create();
                l->initWithDialog(nullptr);
                over = l;
            } else if (which == "NoticeUserAgreeDlg") {
                auto* u = UserAgreeDialog::create();
                u->initWithScene(nullptr);
                over = u;
            }
        } else if (which == "ExitDlg") {
            auto* d = ExitGameDialog::create();
            d->initWithScene(nullptr);
            dialog = d;
        } else if (which == "UpdateWarning") {
            auto* d = UpdateDialog::create();
            d->initWithScene();
            dialog = d;
        } else if (which == "ExitDlg_0") {
            dialog = ExitWarningDialog::create();
        } else if (which == "LogInDlg") {
            auto* d = SignUpDialog::make();
            d->initWithScene(nullptr);
            dialog = d;
        }
        // A name that matches no branch leaves both pointers null, and the scene is then just the
        // coloured ground.
        if (dialog) dialog->show(s, 100);
        // Its parent is the settings dialog and not the scene, so that dialog has to be shown
        // first.
        if (over) over->show(dialog, SettingDialog::CHILD_DIALOG_Z);
        return s;
    }
};

TEST_F(SystemShotsTest, EveryScreenInThreeLanguages) {
    forEveryScreen({"LogInScene", "PrivacyNotice", "SettingsDlg", "LanguageDlg", "NoticeUserAgreeDlg", "ExitDlg",
                    "UpdateWarning", "ExitDlg_0", "LogInDlg"},
                   [&](const Screen& screen) {
                       // The running scene is asked for only after the frames below, by which time
                       // the replacement has taken place.
                       director->replaceScene(screenFor(screen.name));
                       for (int i = 0; i < 60; ++i)
                           frame();
                       expectButtonsFit(director->getRunningScene(), screen.what);
                       if (screen.name == "LogInScene") {
                           // The ways in stand in the middle of any screen, however it is shaped.
                           engine::Node* web =
                               engine::LayoutLoader::findNode(director->getRunningScene(), "btn_googleLogin");
                           // Inside the lambda a failed ASSERT ends only this call, so the
                           // remaining screens are still looked at.
                           ASSERT_TRUE(web);
                           engine::Vec2 at = pro::Util::getWorldPosition(web);
                           // One unit of rounding is allowed: on a screen 720 wide the button's x
                           // may lie between 359 and 361.
                           EXPECT_NEAR(at.x, director->getWinSize().width / 2, 1);
                       }
                   });
}

}  // namespace
