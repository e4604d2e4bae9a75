/*
 * Shows an effect layout and drives its timeline from a one-time intro into a loop.
 */
#include "items/panels/WandEffect.h"

#include <new>

#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"

namespace {
constexpr const char* WAND_LAYOUT = "merge/effects/updateResource.csb";
}

WandEffect* WandEffect::create() {
    auto* effect = new (std::nothrow) WandEffect();
    if (!effect) return nullptr;
    if (!effect->init()) {
        // Not autoreleased yet, so a failed init has to delete it here.
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool WandEffect::init() {
    if (!Node::init()) return false;
    engine::Node* root = engine::LayoutLoader::createNode(WAND_LAYOUT);
    if (!root) return false;
    addChild(root);
    timeline = engine::LayoutLoader::createTimeline(WAND_LAYOUT);
    // The timeline is optional: without one the layout still shows and start() does nothing.
    if (timeline) {
        timeline->gotoFrameAndPause(0);
        root->runAction(timeline.get());
    }
    return true;
}

void WandEffect::start() {
    if (!timeline) return;
    // A raw pointer, because the timeline holds this callback: a counted reference would make it
    // keep itself alive.
    engine::Timeline* t = timeline.get();
    timeline->setAnimationEndCallFunc("start", [t] { t->play("loop", true); });
    timeline->play("start", false);
}

void WandEffect::end(const std::function<void()>& done) {
    if (done) done();
}
