#pragma once
// The world of the login scene's tests: the bars' test world with the account service out of reach (a
// splash's download fails at once) and the languages loaded as the application loads them; after each
// test, what the login and the splash left behind is cleared.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "../scenes/BarsTest.h"
#include "app/AppGlobals.h"
#include "app/AppTables.h"
#include "app/LogInScene.h"
#include "app/SplashScene.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "pro/Localization.h"

namespace login_test {

/// The application's pointers to the game's singletons, which the bars' fixture deletes after each test,
/// and the splash's download flag, as a new start finds them.
inline void forgetAppGlobals() {
    s_MergeGameData = nullptr;
    s_TaskManager = nullptr;
    s_RewardManager = nullptr;
    s_DailyAchieveManager = nullptr;
    g_downloadFinish = false;
}

class LogInFixture : public bars_test::BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        // Nothing listens there.
        ::setenv("HOOFHAVEN_CLOUD", "127.0.0.1:1", 1);
        pro::Localization::getInstance()->init(LANGUAGE_COUNT, gLanguageTypes, gszLanguageFiles,
                                               std::make_unique<pro::XmlLocalFileLoader>(), "cur_lang_index");
        // As the application sets them: texts of every language find their characters.
        engine::Font::setFallbacks({FONT_LATIN, FONT_CJK});
    }
    void TearDown() override {
        SplashScene::waitForLoader();
        BarsTest::TearDown();
        // What the login and the splash leave behind, once the scenes have gone.
        engine::net::HttpClient::destroyInstance(0);
        ::unsetenv("HOOFHAVEN_CLOUD");
        forgetAppGlobals();
    }

    /// A new login scene, running.
    LogInScene* showLogIn() {
        LogInScene* login = LogInScene::createScene();
        EXPECT_NE(login, nullptr);
        director->replaceScene(login);
        run(0.2f);
        return login;
    }
    bool onSplash() {
        engine::Scene* s = director->getRunningScene();
        return s && s->getChildByName("SplashScene");
    }
};

}  // namespace login_test
