// Layout files with their timelines.

#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"
#include "pro/Util.h"

namespace pro {

// A null file gives null here without reaching the loader, and fn is skipped whenever there is no
// node.
engine::Node* Util::loadCsb(const char* file, const std::function<void(engine::Node*)>& fn) {
    engine::Node* node = file ? engine::LayoutLoader::createNode(file) : nullptr;
    if (node && fn) fn(node);
    return node;
}

engine::Node* Util::loadCsb(const char* file, const char* animation, bool loop,
                            const std::function<void(engine::Node*, engine::Timeline*)>& fn) {
    engine::Node* node = loadCsb(file);
    if (!node) return nullptr;
    engine::Timeline* timeline = engine::LayoutLoader::createTimeline(file);
    if (timeline) {
        node->runAction(timeline);
        bool named = animation && *animation;
        if (named && timeline->isAnimationInfoExists(animation)) {
            timeline->play(animation, loop);
        } else {
            if (named) engine::fail("layout {}: no animation {}", file, animation);
            // Reached with no name, an empty one or an unknown one; only the unknown name is
            // reported, and the layout still moves.
            timeline->gotoFrameAndPlay(0, loop);
        }
    }
    // Runs even when the timeline is null, so fn must check its second argument; a timeline that
    // exists is already playing by now.
    if (fn) fn(node, timeline);
    return node;
}

float Util::getAnimLength(const engine::Timeline* timeline, const std::string& name) {
    if (!timeline) return 0;
    if (!timeline->isAnimationInfoExists(name)) {
        engine::fail("layout {}: no animation {}", timeline->getData().file, name);
        return 0;
    }
    float framesPerSecond = timeline->getTimeSpeed() * engine::Timeline::FRAMES_PER_SECOND;
    if (framesPerSecond <= 0) return 0;
    engine::AnimationInfo info = timeline->getAnimationInfo(name);
    // Frames divided by frames per second: at 60 a second, an animation from frame 30 to 90 lasts
    // 1 second.
    return static_cast<float>(info.endIndex - info.startIndex) / framesPerSecond;
}

}  // namespace pro
