#include "app/AppDelegate.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "scenes/RewardFly.h"

using namespace engine;

extern "C" engine::Application* hoofhaven_create_application() {
    log("main: creating the application");
    return new AppDelegate();
}

// Rewards still flying are credited before the game goes away.
AppDelegate::~AppDelegate() { RewardFly::settleAll(); }

void AppDelegate::initGLContextAttrs() {}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // A desktop opens its own window, shaped like a tall phone.
    if (!GLView::exists()) GLView::createWithRect("Hoofhaven2", Rect(0, 0, 1080, 2400), 0.35f);
    director->setDesignResolutionSize(720, 1280);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({58, 159, 220, 255}));
    director->runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    // The process may not come back: rewards still flying are credited now.
    RewardFly::settleAll();
    Director::getInstance()->pause();
}

void AppDelegate::applicationWillEnterForeground() { Director::getInstance()->resume(); }
