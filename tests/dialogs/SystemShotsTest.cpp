// The login screen, the system and the account dialogs in English, German and Japanese on a tall and a
// wide screen: every button a thumb can hit and inside the screen. With HOOFHAVEN_SHOTS=DIR and
// HOOFHAVEN_SHOT_SIZE=WxH (720x1280, 720x1560 or 1536x2048) the test program draws on a surface of that shape and
// saves each screen there as a PNG.

#include <cstdio>
#include <cstdlib>

#include "../scenes/BarsTest.h"
#include "app/AccountDialogs.h"
#include "app/AppTables.h"
#include "app/LogInScene.h"
#include "dialogs/ExitDialogs.h"
#include "dialogs/SettingDialogs.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "pro/Util.h"

namespace {

using namespace bars_test;

const char* shotSize() { return std::getenv("HOOFHAVEN_SHOT_SIZE"); }

class SystemShotsTest : public BarsTest {
protected:
    static void SetUpTestSuite() {
        int w = 0, h = 0;
        if (shotSize() && std::sscanf(shotSize(), "%dx%d", &w, &h) == 2 && !engine::Platform::isOpen()) {
            std::string error;
            engine::WindowOptions options;
            options.headless = true;
            options.width = w / 2;
            options.height = h / 2;
            ASSERT_TRUE(engine::Platform::open(options, &error)) << error;
        }
        BarsTest::SetUpTestSuite();
    }
    void SetUp() override {
        BarsTest::SetUp();
        ::setenv("HOOFHAVEN_CLOUD", "127.0.0.1:1", 1);
        pro::Localization::getInstance()->init(LANGUAGE_COUNT, gLanguageTypes, gszLanguageFiles,
                                               std::make_unique<pro::XmlLocalFileLoader>(), "cur_lang_index");
        engine::Font::setFallbacks({FONT_LATIN, FONT_CJK});
        engine::KeyValueStore::getInstance()->setBoolForKey("user_agree", true);
    }
    void TearDown() override {
        BarsTest::TearDown();
        engine::net::HttpClient::destroyInstance(0);
        ::unsetenv("HOOFHAVEN_CLOUD");
    }

    void expectButtonsFit(engine::Node* node, const std::string& where) {
        if (!node->isVisible()) return;
        if (auto* button = dynamic_cast<engine::ui::Button*>(node); button && button->getOpacity() > 0) {
            engine::Size s = pro::Util::getRealWorldSize(button);
            engine::Vec2 at = pro::Util::getWorldPosition(button);
            engine::Size win = director->getWinSize();
            float sx = pro::ScaledLayer::_scaleX, sy = pro::ScaledLayer::_scaleY, even = std::min(sx, sy);
            EXPECT_GE(std::min(s.width * sx / even, s.height * sy / even), 64) << where << "/" << node->getName();
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= win.width && at.y <= win.height)
                << where << "/" << node->getName();
        }
        for (engine::Node* child : node->getChildren())
            expectButtonsFit(child, where);
    }

    /// The screen to look at: the login scene, or a dialog over a plain island-green ground.
    engine::Scene* screen(const std::string& which) {
        if (which == "LogInScene" || which == "PrivacyNotice") {
            engine::KeyValueStore::getInstance()->setBoolForKey("user_agree", which == "LogInScene");
            return LogInScene::createScene();
        }
        engine::Scene* s = engine::Scene::create();
        s->addChild(engine::LayerColor::create({90, 170, 90, 255}));
        GameDialog* dialog = nullptr;
        GameDialog* over = nullptr;
        if (which == "SettingsDlg" || which == "LanguageDlg" || which == "NoticeUserAgreeDlg") {
            auto* d = SettingDialog::create();
            d->initWithDialog(nullptr);
            dialog = d;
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
        if (dialog) dialog->show(s, 100);
        if (over) over->show(dialog, SettingDialog::CHILD_DIALOG_Z);
        return s;
    }
};

TEST_F(SystemShotsTest, EveryScreenInThreeLanguages) {
    const char* shots = std::getenv("HOOFHAVEN_SHOTS");
    struct Shape {
        const char* name;
        int width, height;
    } shapes[] = {{"720x1280", 720, 1280}, {"720x1560", 720, 1560}, {"1536x2048", 1536, 2048}};
    struct Language {
        const char* name;
        int index;
    } languages[] = {{"en", 0}, {"de", 2}, {"jp", 1}};
    for (const Shape& shape : shapes) {
        bool drawn = shots && shotSize() && std::string(shotSize()) == shape.name;
        if (shotSize() && !drawn) continue;
        director->setFrameSize({shape.width / 2.f, shape.height / 2.f});
        pro::ScaledLayer::resetValues();
        for (const Language& language : languages) {
            pro::Localization::getInstance()->changeLanguage(language.index);
            for (const char* which : {"LogInScene", "PrivacyNotice", "SettingsDlg", "LanguageDlg", "NoticeUserAgreeDlg",
                                      "ExitDlg", "UpdateWarning", "ExitDlg_0", "LogInDlg"}) {
                std::string what = std::string(shape.name) + "-" + language.name + "-" + which;
                SCOPED_TRACE(what);
                director->replaceScene(screen(which));
                for (int i = 0; i < 60; ++i)
                    frame();
                expectButtonsFit(director->getRunningScene(), what);
                if (which == std::string("LogInScene")) {
                    // The ways in stand in the middle of any screen, however it is shaped.
                    engine::Node* web = engine::LayoutLoader::findNode(director->getRunningScene(), "btn_googleLogin");
                    ASSERT_TRUE(web);
                    engine::Vec2 at = pro::Util::getWorldPosition(web);
                    EXPECT_NEAR(at.x, director->getWinSize().width / 2, 1);
                }
                if (drawn) engine::Platform::saveScreenshot(std::string(shots) + "/" + what + ".png");
            }
        }
    }
    director->setFrameSize({360, 640});
    pro::ScaledLayer::resetValues();
}

}  // namespace
