#pragma once
// The loading screen between login and the main island: a bar rises while a worker thread seeds the random
// generator and preloads every sound, waits at the end for the cloud download when one was asked for, then
// the data singletons are rebuilt from the store and the start panel offers Play, which leads into the
// game behind the cloud curtain. Signing out and in again runs it again in the same process, so it first
// clears what the previous game left.
//
// The bar moves by time, 12.5 % a second, with one jump of 15..25 per process once the worker is done; the
// panel shows when the bar has passed 100 and the data is ready. Play leaves once, however often it is
// pressed, and never before the data is ready.
//
// The worker holds only a shared flag and the process-wide sound tables, so a scene that goes before it is
// done leaves it nothing to touch; the application waits for it at exit (waitForLoader).

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "scenes/LoadingScreen.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
class LoadingBar;
}  // namespace ui
}  // namespace engine

class SplashScene : public engine::Layer {
public:
    static constexpr const char* LAYOUT = "dialog/SplashScene.csb";
    static constexpr const char* START_PANEL = "dialog/FirstScene_0.csb";
    /// The interface kit and the island's pictures (the clouds).
    static constexpr const char* SHEETS[] = {"merge/images/ui.plist", "merge/images/atlas.plist"};
    /// Seconds between two loading ticks, and the bar's rise per second.
    static constexpr float TICK_INTERVAL = 0.3f;
    static constexpr float RISE_PER_SECOND = 12.5f;
    /// The one jump of a process, in whole percent, both ends included.
    static constexpr int JUMP_MIN = 15;
    static constexpr int JUMP_MAX = 25;
    static constexpr float FULL = 100;
    static constexpr int CLICK_SOUND = 0;

    static engine::Scene* createScene();
    static SplashScene* create();
    ~SplashScene() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    /// The loading tick, every TICK_INTERVAL.
    void updateLoad(float dt);
    /// Rebuilds the data singletons from the store (once the download, if any, has finished).
    void preloadData();
    /// The start panel comes in; Play becomes usable.
    void jumpStartScene();
    /// Closes the curtain, then the main island replaces this scene.
    void gotoGameScene();

    /// Starts the worker, as the scene does itself on the frame after it is built.
    void loadPlistFiles() { startLoader(); }
    /// The worker's body: seeds the random generator, preloads every sound, then raises loaded. It touches
    /// nothing else, so it may outlive the scene that started it.
    static void loadLevelDataThread(const std::shared_ptr<std::atomic<bool>>& loaded);
    /// Waits until the last worker started has finished (the application's exit).
    static void waitForLoader();
    /// Whether this process has had its jump (a test starts a process afresh).
    static void setJumpTaken(bool taken);

    float getTargetPercent() const { return targetPercent_; }
    bool isLoaded() const { return loaded_->load(std::memory_order_acquire); }
    bool isReady() const { return ready_; }
    bool isPlayArmed() const { return playArmed_; }
    engine::ui::LoadingBar* getLoadingBar() const { return loadingBar_; }
    engine::ui::Button* getPlayButton() const { return playButton_; }

private:
    void startLoader();
    void onPlay();

    engine::Ref<engine::Timeline> startTimeline_;
    engine::ui::LoadingBar* loadingBar_ = nullptr;
    engine::ui::Button* playButton_ = nullptr;
    engine::Node* layout_ = nullptr;
    engine::Node* barBack_ = nullptr;
    engine::Node* startPanel_ = nullptr;
    LoadingScreen curtain_;
    bool playArmed_ = true;
    bool ready_ = false;
    /// Raised by the worker when it is done; shared with it, so it outlives whichever goes first.
    std::shared_ptr<std::atomic<bool>> loaded_ = std::make_shared<std::atomic<bool>>(false);
    float targetPercent_ = 0;
    std::string accountName_;
    bool cloudPlay_ = false;
};
