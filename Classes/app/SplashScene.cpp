/*
 * Builds the loading screen, moves its progress bar and hands over to the game scene. init sets up
 * the nodes, empties what the last game left and schedules updateLoad; an action then calls
 * startLoader, whose thread preloads the sounds and raises the shared flag loaded_. updateLoad
 * polls that flag and g_downloadFinish and, once the target has reached 100, calls preloadData and
 * then jumpStartScene, in that order, because the second shows Play according to the ready_ that
 * the first sets. A press goes through onPlay to gotoGameScene.
 */
#include "app/SplashScene.h"

#include <mutex>
#include <new>
#include <thread>

#include "app/AppGlobals.h"
#include "app/QuilSDK.h"
#include "app/VellBridge.h"
#include "data/DailyAchievementManager.h"
#include "data/MergeGameData.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "dialogs/GameDialog.h"
#include "engine/action/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "pro/Localization.h"
#include "pro/Math.h"
#include "pro/ScaledLayer.h"
#include "pro/SoundManager.h"
#include "pro/TouchTrail.h"
#include "pro/Util.h"
#include "scenes/MergeGameScene1.h"

using namespace engine;

namespace {

constexpr const char* TICK_KEY = "splash_load";
constexpr int Z_TOUCH_TRAIL = 9999;
constexpr const char* ANIMATION_ACTIVE = "active";
constexpr const char* ANIMATION_LAST = "last";

/// The account service found the player logged in anonymously: the warning goes over the running scene.
class AnonymousLoginWarning : public LoginNotifier {
public:
    void onAnonymousLogin() override {
        engine::log("Anonymous Login. Try logout");
        VellBridge::showWarningDialog();
    }
};

/// The one jump of the bar is taken once per process.
bool jumpTaken = false;

/// The worker of the last splash: joined before the next one starts and at exit.
std::mutex loaderMutex;
// Assigning to a std::thread that is still joinable, or destroying one, ends the process through
// std::terminate; hence the join before a new start and the wait at exit.
std::thread loader;

}  // namespace

Scene* SplashScene::createScene() {
    SplashScene* layer = create();
    if (!layer) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

SplashScene* SplashScene::create() {
    auto* layer = new (std::nothrow) SplashScene();
    if (!layer) return nullptr;
    layer->autorelease();
    // autorelease comes before init, so a layer whose init fails needs no delete here: the pool
    // lets it go.
    return layer->init() ? layer : nullptr;
}

SplashScene::~SplashScene() = default;

bool SplashScene::init() {
    if (!Layer::init()) return false;
    setName("SplashScene");
    playArmed_ = true;
    targetPercent_ = 0;
    auto* cache = SpriteFrameCache::getInstance();
    for (const char* sheet : SHEETS) {
        // A splash that runs again in the same process skips the sheets that are still cached.
        if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
    }

    layout_ = pro::Util::loadCsb(LAYOUT);
    if (layout_) {
        pro::ScaledLayer::adjustNodeScale(layout_, pro::SCALE_MODE_FILL);
        addChild(layout_);
        Rect box = layout_->getBoundingBox();
        // Half of what the design size leaves over, negative when the scaled layout is larger: a
        // box of 900 by 1280 gives (-90, 0). The box must be read after the scaling above.
        layout_->setPosition((Vec2(720, 1280) - Vec2(box.size.width, box.size.height)) * 0.5f);
    }
    startPanel_ = Node::create();
    addChild(startPanel_);
    startPanel_->setVisible(true);

    // The title and the bar stand outside the stretched background, so they keep their shape: stretched
    // with it, the title would reach past the sides of a tall screen.
    if (layout_) {
        if (Node* title = layout_->getChildByName("title")) {
            // Leaving the parent gives up the parent's reference; keep holds the node until
            // addChild takes a new one. The bar and its back are moved the same way.
            Ref<Node> keep(title);
            title->removeFromParent();
            pro::ScaledLayer::adjustNodeScale(title, pro::SCALE_MODE_FIT);
            addChild(title);
        }
        if ((barBack_ = layout_->getChildByName("bar_bg"))) {
            Ref<Node> keep(barBack_);
            barBack_->removeFromParent();
            addChild(barBack_);
        }
        if ((loadingBar_ = layout_->getChildByName<ui::LoadingBar>("loadingbar"))) {
            Ref<Node> keep(loadingBar_);
            loadingBar_->setPercent(0);
            loadingBar_->removeFromParent();
            addChild(loadingBar_);
        }
    }

    if (Node* panel = pro::Util::loadCsb(START_PANEL)) {
        startTimeline_ = LayoutLoader::createTimeline(START_PANEL);
        if (startTimeline_) {
            // The panel runs the timeline, while startTimeline_ keeps a reference for
            // jumpStartScene, which plays it only when loading is over. Until then it rests on
            // frame 0.
            panel->runAction(startTimeline_);
            startTimeline_->gotoFrameAndPause(0);
        }
        startPanel_->addChild(panel);
        playButton_ = panel->getChildByName<ui::Button>("btnPlay");
        if (playButton_) {
            playButton_->addClickEventListener([this](ui::Widget*) { onPlay(); });
            pro::ScaledLayer::adjustNodeScale(playButton_, pro::SCALE_MODE_FIT);
            // Play can't be seen, or pressed, before the data is ready.
            playButton_->setVisible(false);
        }
    }

    auto& store = *KeyValueStore::getInstance();
    cloudPlay_ = store.getBoolForKey("play_mode", false);
    accountName_ = store.getStringForKey("username", "");
    // A new flag for each init: a worker left from an earlier splash still holds the old one and
    // can't make this scene look loaded.
    loaded_ = std::make_shared<std::atomic<bool>>(false);

    curtain_.init(this, LoadingScreen::GAME_SCENE_Z);
    schedule([this](float dt) { updateLoad(dt); }, TICK_INTERVAL, TICK_KEY);
    runAction(Sequence::create({DelayTime::create(0), CallFunc::create([this] { startLoader(); })}));

    // Cloud play: the cloud copy may replace the local progress before the data is loaded.
    bool downloading = !accountName_.empty() && cloudPlay_;
    if (downloading) {
        bool duplicated = store.getBoolForKey("Duplicated", false);
        // The closure takes the name and the choice by value and not the scene, so it doesn't
        // matter whether the scene still exists when it runs.
        Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [account = accountName_, duplicated] { VellBridge::download_data(account.c_str(), duplicated); });
    }
    // QuilSDK owns the listener and keeps it after this scene has gone, which works because the
    // listener holds no pointer to the scene.
    QuilSDK::setLoginNotifier(new AnonymousLoginWarning());

    if (playButton_) {
        if (auto* label = playButton_->getChildByName<ui::Text>("Text_1")) {
            label->setFontName(currentLabelFont());
            label->setString(pro::Localization::getInstance()->getString("Start"));
        }
    }

    // What the previous game left: its data in memory and its managers go, with every handler they held.
    if (s_MergeGameData) {
        // The data object is emptied but not deleted; preloadData recognises it by its pointer and
        // fills it again.
        s_MergeGameData->clear();
        s_MergeGameData->clearHandlers();
    }
    deleteSingleton(s_TaskManager);
    deleteSingleton(s_RewardManager);
    deleteSingleton(s_DailyAchieveManager);

    // With no download to wait for, the flag is raised here; otherwise updateLoad would stay at
    // its gate with a full bar.
    if (!downloading) g_downloadFinish = true;
    return true;
}

void SplashScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    pro::processTouchScreen(this, Z_TOUCH_TRAIL);
}

void SplashScene::startLoader() {
    SpriteFrameCache::getInstance();
    // The sound device opens on the engine thread; the worker only reads files into it.
    AudioEngine::lazyInit();
    std::lock_guard lock(loaderMutex);
    // Blocks the engine thread until the previous worker is done, so two workers never preload at
    // the same time.
    if (loader.joinable()) loader.join();
    // The worker keeps its own share of the flag; the scene may be gone when it finishes.
    std::shared_ptr<std::atomic<bool>> loaded = loaded_;
    loader = std::thread([loaded] { loadLevelDataThread(loaded); });
}

void SplashScene::loadLevelDataThread(const std::shared_ptr<std::atomic<bool>>& loaded) {
    pro::Math::randomize();
    pro::SoundManager::preloadSounds();
    // The release pairs with the acquire in updateLoad: whoever sees true also sees the seeded
    // generator and the sound tables.
    loaded->store(true, std::memory_order_release);
}

void SplashScene::waitForLoader() {
    std::lock_guard lock(loaderMutex);
    if (loader.joinable()) loader.join();
}

void SplashScene::setJumpTaken(bool taken) { jumpTaken = taken; }

void SplashScene::updateLoad(float dt) {
    bool loaded = loaded_->load(std::memory_order_acquire);
    // Tested before the rise, so the tick that reaches 100 still moves the bar and a later one
    // leaves. A tick of 0.3 s adds 3.75: without the jump 27 ticks give 101.25; with a jump of 20,
    // 22 rises and the jump give 102.5 after 23 ticks.
    if (targetPercent_ >= FULL) {
        if (!loaded || !g_downloadFinish) return;
        // Stops the tick first, so the data is rebuilt and the panel started once per scene.
        unschedule(TICK_KEY);
        preloadData();
        jumpStartScene();
        return;
    }
    if (!loaded || jumpTaken) {
        targetPercent_ += RISE_PER_SECOND * dt;
    } else {
        jumpTaken = true;
        // The jump takes the place of this tick's rise. The upper bound is exclusive, hence the +
        // 1 for 25 to be possible. This draw happens only after loaded was seen, when the worker
        // has finished seeding.
        targetPercent_ += static_cast<float>(pro::Math::random(JUMP_MIN, JUMP_MAX + 1));
    }
    // A bar still moving is left alone. The target keeps rising meanwhile, and the next action
    // starts from the percent shown, so the bar catches up without a step back.
    if (loadingBar_ && loadingBar_->getNumberOfRunningActions() == 0) {
        ui::LoadingBar* bar = loadingBar_;
        bar->runAction(ActionFloat::create(TICK_INTERVAL, bar->getPercent(), targetPercent_,
                                           [bar](float percent) { bar->setPercent(percent); }));
    }
}

void SplashScene::preloadData() {
    if (!g_downloadFinish) return;
    // Uses up the flag, so a later splash that downloads waits for its own download and not for
    // this one.
    g_downloadFinish = false;
    // After an earlier game the object emptied by init is still the instance and is refilled in
    // place; with no data object yet, getInstance supplies it.
    if (s_MergeGameData && s_MergeGameData == MergeGameData::_instance) {
        s_MergeGameData->init_mergedata();
        s_MergeGameData->save();
    } else {
        s_MergeGameData = MergeGameData::getInstance();
    }
    s_TaskManager = TaskManager::getInstance();
    s_TaskManager->load();
    s_DailyAchieveManager = DailyAchievementManager::getInstance();
    s_DailyAchieveManager->load();
    s_RewardManager = RewardManager::getInstance();
    s_RewardManager->load();
    ready_ = true;
}

void SplashScene::jumpStartScene() {
    startPanel_->setVisible(true);
    if (loadingBar_) loadingBar_->setVisible(false);
    if (barBack_) barBack_->setVisible(false);
    if (playButton_) playButton_->setVisible(ready_);
    if (!startTimeline_) return;
    Timeline* timeline = startTimeline_.get();
    // Plays the entrance once, then loops the last animation. The closure takes a plain pointer
    // because the timeline stores it: a Ref would make the timeline keep itself alive.
    timeline->setAnimationEndCallFunc(ANIMATION_ACTIVE, [timeline] { timeline->play(ANIMATION_LAST, true); });
    timeline->play(ANIMATION_ACTIVE, false);
}

void SplashScene::onPlay() {
    pro::SoundManager::playEffectSound(CLICK_SOUND);
    // The click sounds even when the press is ignored. playArmed_ is dropped before the button's
    // animation, so a second press during it can't start another change of scene.
    if (!playArmed_ || !ready_) return;
    playArmed_ = false;
    pro::Util::doButtonClick(playButton_, [this] { gotoGameScene(); });
}

void SplashScene::gotoGameScene() {
    curtain_.reset(true, -1, true);
    // The game scene is built inside the callback, behind the closed curtain, and the callback
    // uses nothing of this scene.
    curtain_.close([] {
        if (Scene* next = MergeGameScene1::createScene()) Director::getInstance()->replaceScene(next);
    });
}
