#include "app/AppDelegate.h"

#include <memory>

#include "Static/CacheManager.h"
#include "app/AppGlobals.h"
#include "app/AppTables.h"
#include "app/LogInScene.h"
#include "app/SplashScene.h"
#include "app/VellBridge.h"
#include "app/ZipTools.h"
#include "dialogs/GameDialog.h"
#include "dialogs/SettingDialogs.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "items/MergeItem.h"
#include "pro/HitDetectHelper.h"
#include "pro/Localization.h"
#include "pro/Math.h"
#include "pro/ScaledLayer.h"
#include "pro/SoundManager.h"
#include "scenes/MergeGameSceneBase.h"
#include "scenes/RewardFly.h"

using namespace engine;

/// The native start-up hook: the one application of the process.
extern "C" engine::Application* hoofhaven_create_application() {
    log("main: creating the application");
    return new AppDelegate();
}

namespace {
/// Latin texts, then the font that has the Chinese, Japanese and Korean characters.
constexpr const char* LABEL_FONT = "merge/fonts/Poetsen One.ttf";
constexpr const char* CJK_FONT = "merge/fonts/heiti_s_t.ttc";
}  // namespace

AppDelegate::~AppDelegate() {
    // Rewards still flying are credited before the game goes away.
    RewardFly::settleAll();
    // The splash scene's worker may still be preloading sounds.
    SplashScene::waitForLoader();
    // An unpacking under way ends before the game's files go.
    ZipTools::destroyInstance();
    deleteSingleton(s_MergeGameData);
    pro::Localization::destroyInstance();
    s_Localization = nullptr;
    deleteSingleton(s_TaskManager);
    deleteSingleton(s_RewardManager);
    deleteSingleton(s_DailyAchieveManager);
    forgetWindow();
}

void AppDelegate::forgetWindow() {
    // What holds GL objects or the screen's shape of one window: another run in the same process (the play
    // driver in the tests, after pictures drawn in another context) has a window of its own.
    pro::HitDetectHelper::purge();
    pro::ScaledLayer::resetValues();
    if (pro::CacheManager::_instance) pro::CacheManager::_instance->removeAllSkeletonData();
}

void AppDelegate::initGLContextAttrs() {}

bool AppDelegate::applicationDidFinishLaunching() {
    forgetWindow();
    Director* director = Director::getInstance();
    // A desktop opens its own window, shaped like a tall phone.
    if (!GLView::exists()) GLView::createWithRect("Hoofhaven2", Rect(0, 0, 1080, 2400), 0.35f);
    director->setDesignResolutionSize(720, 1280);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    Font::setFallbacks({LABEL_FONT, CJK_FONT});

    initialize();
    VellBridge::init();

    // Signing out leaves the game for the login scene, where the player may switch accounts.
    UserAgreeDialog::signOut = [](MergeGameScene1*) { LogInScene::signOut(); };
    director->runWithScene(LogInScene::createScene());
    return true;
}

void AppDelegate::initialize() {
    pro::ProLib_Initialize();
    pro::SoundManager::init(MUSIC_TRACK_COUNT, gszMusicFilenames, SOUND_EFFECT_COUNT, gszSoundFilenames);
    s_Localization = pro::Localization::getInstance();
    s_Localization->init(LANGUAGE_COUNT, gLanguageTypes, gszLanguageFiles, std::make_unique<pro::XmlLocalFileLoader>(),
                         "cur_lang_index");
    MergeItem::initDesignNodes();
}

void AppDelegate::applicationDidEnterBackground() {
    // The process may not come back: rewards still flying are credited now, and the items waiting in an
    // open dialog's bubble (those just settled among them) go to the board, which saves them.
    RewardFly::settleAll();
    GameDialog::handOverWaitingBubbles();
    Director::getInstance()->pause();
    pro::SoundManager::pauseBgMusic();
    if (g_EnterBaseScene && MergeGameSceneBase::_instance) MergeGameSceneBase::_instance->onEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->resume();
    pro::SoundManager::resumeBgMusic();
    if (g_EnterBaseScene && MergeGameSceneBase::_instance) MergeGameSceneBase::_instance->onEnterForeground();
}
