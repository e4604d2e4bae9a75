#include "app/AppDelegate.h"

#include <memory>

#include "app/AppTables.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "pro/Localization.h"
#include "pro/Math.h"
#include "pro/SoundManager.h"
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
    pro::Localization::destroyInstance();
}

void AppDelegate::initGLContextAttrs() {}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // A desktop opens its own window, shaped like a tall phone.
    if (!GLView::exists()) GLView::createWithRect("Hoofhaven2", Rect(0, 0, 1080, 2400), 0.35f);
    director->setDesignResolutionSize(720, 1280);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    Font::setFallbacks({LABEL_FONT, CJK_FONT});

    pro::ProLib_Initialize();
    pro::SoundManager::init(MUSIC_TRACK_COUNT, gszMusicFilenames, SOUND_EFFECT_COUNT, gszSoundFilenames);
    pro::Localization::getInstance()->init(LANGUAGE_COUNT, gLanguageTypes, gszLanguageFiles,
                                           std::make_unique<pro::XmlLocalFileLoader>(), "cur_lang_index");

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({58, 159, 220, 255}));
    director->runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    // The process may not come back: rewards still flying are credited now.
    RewardFly::settleAll();
    Director::getInstance()->pause();
    pro::SoundManager::pauseBgMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->resume();
    pro::SoundManager::resumeBgMusic();
}
