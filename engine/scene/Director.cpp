/*
 * Owns the frame loop's state and the one director instance, made on first use. Scene changes are
 * queued in next_ and carried out by swapScene at the head of a tick, so a running scene isn't
 * torn down in the middle of its own update. Both tick and draw end by draining the autorelease
 * pool.
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"

namespace engine {

namespace {
Director* gDirector = nullptr;
}

Director* Director::getInstance() {
    if (!gDirector) gDirector = new Director();
    return gDirector;
}

Director* Director::current() { return gDirector; }

void Director::destroyInstance() {
    if (!gDirector) return;
    Director* d = gDirector;
    if (d->running_) {
        d->running_->onExitTransitionDidStart();
        d->running_->onExit();
        d->running_->cleanup();
    }
    d->running_ = nullptr;
    d->next_ = nullptr;
    // Scenes dropped just above die here, while the scheduler, actions and events still exist.
    drainAutoreleasePool();
    // The GL context ends with the director: whatever holds its programs and textures lets them go, so that
    // a director made later in the same process (the activity made again) loads its pictures anew.
    ProgramCache::getInstance()->clear();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    GlyphAtlas::getInstance()->releasePages();
    // Cleared before the delete, so that destructors asking current() get null instead of a
    // director half gone.
    gDirector = nullptr;
    delete d;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      textureCache_(std::make_unique<TextureCache>()) {}

Director::~Director() = default;

void Director::setDesignResolutionSize(float width, float height) { designSize_ = {width, height}; }

void Director::setFrameSize(Size pixels) { frameSize_ = pixels; }

Vec2 Director::getFrameScale() const {
    // A 1080 x 1920 frame over a 720 x 1280 design gives 1.5 on both axes; the axes may differ.
    return {frameSize_.width / designSize_.width, frameSize_.height / designSize_.height};
}

void Director::runWithScene(Scene* scene) {
    if (running_) {
        replaceScene(scene);
        return;
    }
    next_ = scene;
    swapScene();
}

void Director::replaceScene(Scene* scene) {
    // Null is ignored, and of several calls before a tick the last wins.
    if (scene) next_ = scene;
}

void Director::swapScene() {
    Ref<Scene> old = running_;
    Ref<Scene> incoming = std::move(next_);
    // Emptied before any callback runs, so a replaceScene called from onEnter stays queued for the
    // next tick.
    next_ = nullptr;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    running_ = incoming;
    EventDispatcher::markGraphDirty();
    if (running_) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::tick(float dt) {
    deltaTime_ = dt;
    if (next_) swapScene();
    if (paused_) {
        scheduler_->runPosted();
    } else {
        scheduler_->update(dt);
        actionManager_->update(dt);
    }
    drainAutoreleasePool();
    ++frames_;
}

void Director::draw() {
    // Made by the first draw; until then getRenderer returns null.
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    renderer_->beginFrame(frameSize_, designSize_, {0, 0, 0, 1});
    if (running_) running_->visit(*renderer_, Affine::identity(), 0);
    renderer_->endFrame();
    drainAutoreleasePool();
}

}  // namespace engine
