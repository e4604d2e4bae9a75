#pragma once
// The director runs the world: the current scene, the clock of frames, and the shared services
// (scheduler, actions, events, renderer, textures).
//
// A frame is two calls: `tick(dt)` advances everything by dt seconds and `draw()` shows the result.
// The platform loop calls both at 60 frames a second; tests and the play driver call them as they like.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

class Director {
public:
    static Director* getInstance();
    /// The director if one exists (destructors use it), else null.
    static Director* current();
    /// Ends the running scene and drops every service (tests use it between cases).
    static void destroyInstance();

    /// The design resolution, stretched to the whole frame (exact fit).
    void setDesignResolutionSize(float width, float height);
    /// The drawable's size in pixels; the platform sets it.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    /// The design size: the whole screen in design units.
    Size getWinSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    /// Pixels per design unit along each axis.
    Vec2 getFrameScale() const;

    void runWithScene(Scene* scene);
    /// The new scene takes over at the start of the next tick: the old one exits, the new one enters.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }

    /// While paused, ticks advance nothing but posted functions; drawing and input go on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    /// Asks the platform loop to exit after this frame.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    void tick(float dt);
    void draw();
    float getDeltaTime() const { return deltaTime_; }
    uint64_t getTotalFrames() const { return frames_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    Renderer* getRenderer() const { return renderer_.get(); }
    TextureCache* getTextureCache() const { return textureCache_.get(); }

private:
    Director();
    ~Director();
    void swapScene();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextureCache> textureCache_;
    Ref<Scene> running_, next_;
    Size designSize_{720, 1280}, frameSize_{720, 1280};
    double animationInterval_ = 1.0 / 60;
    float deltaTime_ = 0;
    uint64_t frames_ = 0;
    bool paused_ = false, ending_ = false, displayStats_ = false;
};

}  // namespace engine
