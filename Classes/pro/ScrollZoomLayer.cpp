/*
 * Pans and zooms one content node behind a fixed view. Touch handlers turn finger movement into
 * moveTo() or setCurrentScale(), and scaling goes through focus() back to moveTo(), so offsets are
 * clamped in one place. The moving flag marks an eased move: while it is set, touches and move()
 * do nothing, whereas a direct moveTo() replaces the running move. init() must come first, as it
 * creates the content node, and setSizeAndScaleRange() must give the size that clamping needs.
 */
#include "pro/ScrollZoomLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

using engine::Vec2;

bool ScrollZoomLayer::init() {
    Layer::init();
    contentNode = engine::Node::create();
    contentNode->setPosition(0, 0);
    addChild(contentNode);
    enabled = true;
    moving = false;
    onPositionChanged = nullptr;
    onScaleChanged = nullptr;
    return true;
}

void ScrollZoomLayer::setSizeAndScaleRange(engine::Size contentSize, float minimum, float maximum) {
    size = contentSize;
    minScale = minimum;
    maxScale = maximum;
}

void ScrollZoomLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (listener_) return;
    auto* l = engine::EventListenerTouchAllAtOnce::create();
    l->onTouchesBegan = [this](const auto& touches, engine::Event* e) { onTouchesBegan(touches, e); };
    l->onTouchesMoved = [this](const auto& touches, engine::Event* e) { onTouchesMoved(touches, e); };
    l->onTouchesEnded = [this](const auto& touches, engine::Event* e) { onTouchesEnded(touches, e); };
    l->onTouchesCancelled = [this](const auto& touches, engine::Event* e) { onTouchesCancelled(touches, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, this);
    listener_ = l;
}

void ScrollZoomLayer::onExit() {
    if (listener_) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
    Layer::onExit();
}

std::string ScrollZoomLayer::getDescription() const {
    if (!contentNode) return {};
    const Vec2& at = contentNode->getPosition();
    return fmt::format("at {:.0f} {:.0f} scale {:.3f}", at.x, at.y, contentNode->getScale());
}

void ScrollZoomLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    touchCount = static_cast<int>(touches.size());
}

void ScrollZoomLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (!enabled || moving) return;
    int count = static_cast<int>(touches.size());
    // A drag that began with one finger has touchCount 1. The first event with two touches only
    // records 2, and the next one zooms, so the content doesn't jump when a finger joins or
    // leaves.
    if (count != touchCount) {
        touchCount = count;
        return;
    }
    if (count == 2) {
        Vec2 a0 = touches[0]->getPreviousLocationInView(), b0 = touches[1]->getPreviousLocationInView();
        Vec2 a1 = touches[0]->getLocationInView(), b1 = touches[1]->getLocationInView();
        float before = glm::distance(a0, b0), after = glm::distance(a1, b1);
        // Fingers that started on one spot give no ratio to zoom by.
        if (before <= 0) return;
        // Fingers that go from 200 to 250 apart at zoom 0.8 ask for 250 x 0.8 / 200 = 1.0. The
        // range is applied by the callee.
        setCurrentScale(after * getCurrentScale() / before);
    } else if (count == 1) {
        Vec2 delta = touches[0]->getLocationInView() - touches[0]->getPreviousLocationInView();
        const Vec2& at = contentNode->getPosition();
        moveTo({at.x + delta.x, at.y - delta.y}, false);  // the view counts y downward
    }
}

void ScrollZoomLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    // The closing event may still carry a last displacement, so it is handled as one more
    // movement.
    onTouchesMoved(touches, event);
}

void ScrollZoomLayer::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    onTouchesMoved(touches, event);
}

Vec2 ScrollZoomLayer::halfView() const {
    const engine::Size& view = getContentSize();
    return {view.width / 2, view.height / 2};
}

Vec2 ScrollZoomLayer::moveTo(Vec2 target, bool animate, float duration) {
    if (moving) stopMoving();
    float s = contentNode->getScale();
    const engine::Size& view = getContentSize();
    // The lowest offset at which the content still reaches the far edge. With a view of 720, a
    // size of 2000 and scale 1 it is -1280: a target of -1500 becomes -1280, and one of 50 becomes
    // 0.
    Vec2 least(view.width - s * size.width, view.height - s * size.height);
    // Past the far edge goes to it; past 0 goes to 0 (content smaller than the view sits at its far edge).
    auto clamp = [](float wanted, float lowest) { return lowest > wanted ? lowest : (wanted > 0 ? 0 : wanted); };
    Vec2 to(clamp(target.x, least.x), clamp(target.y, least.y));
    if (to == contentNode->getPosition()) return to;
    if (animate) {
        // Cleared by the call at the end of the sequence or by stopMoving(). onPositionChanged
        // runs below when the eased move starts, not when it arrives, and not at all when the
        // clamped target is the present position.
        moving = true;
        contentNode->runAction(
            engine::Sequence::create({engine::EaseSineInOut::create(engine::MoveTo::create(duration, to)),
                                      engine::CallFunc::create([this] { moving = false; })}));
    } else {
        contentNode->setPosition(to);
    }
    if (onPositionChanged) onPositionChanged();
    return to;
}

Vec2 ScrollZoomLayer::move(Vec2 delta, bool animate, float duration) {
    if (moving) return {0, 0};
    Vec2 before = contentNode->getPosition();
    // The difference is taken after clamping, so it can be shorter than delta. For an eased move
    // it is the whole displacement to come.
    return moveTo(before + delta, animate, duration) - before;
}

void ScrollZoomLayer::setCurrentScale(float scale) {
    scale = std::max(minScale, std::min(maxScale, scale));
    if (scale == contentNode->getScale()) return;
    // Read before the scale changes, since the same offset shows another content point at the new
    // scale. focus() then brings the old point back to the centre, as far as clamping allows.
    Vec2 centre = getCurrentFocus();
    contentNode->setScale(scale);
    focus(centre);
    if (onScaleChanged) onScaleChanged();
}

Vec2 ScrollZoomLayer::getCurrentFocus() const {
    // Inverse of the offset used in focus(): with half a view of 360, an offset of -640 and scale
    // 2, the centre shows content x = 500.
    return (halfView() - contentNode->getPosition()) / contentNode->getScale();
}

Vec2 ScrollZoomLayer::focus(Vec2 p) {
    if (!moving) moveTo(halfView() - p * contentNode->getScale(), false);
    return halfView() - contentNode->getPosition();
}

Vec2 ScrollZoomLayer::focus(Vec2 p, float duration) {
    return moveTo(halfView() - p * contentNode->getScale(), true, duration);
}

void ScrollZoomLayer::stopMoving() {
    // Stops every action on the content node, not just the eased move. The sequence's last call
    // then never comes, so the flag is cleared here.
    contentNode->stopAllActions();
    moving = false;
}
