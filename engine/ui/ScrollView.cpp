/*
 * Scrolls by moving an inner container, which holds the children, behind the view's clipped box.
 * Touches arrive either through interceptTouch() with a sender widget or through the view's own
 * touch handlers; both feed pressed(), moved() and released(). A release can leave a bounce or
 * inertia behind, which update() carries on frame by frame, and the scrollTo methods use the same
 * timed scroll as the bounce. y grows upwards, so the container at y = 0 shows its bottom edge and
 * at minPosition().y its top.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine::ui {

namespace {
// Inertia loses this fraction of its speed per second (as e^-k t), much faster past an edge.
constexpr float kFriction = 3, kEdgeFriction = 25;
// Below this speed (units per second) inertia stops.
constexpr float kMinSpeed = 20;
// Velocity is measured over the last moves of the finger within this time.
constexpr float kVelocityWindow = 0.1f;
constexpr float kBounceBackTime = 0.3f;
}  // namespace

ScrollView* ScrollView::create() {
    auto* s = makeAutoreleased<ScrollView>();
    s->init();
    return s;
}

bool ScrollView::init() {
    Widget::init();
    setAnchorPoint({0, 0});
    inner_ = Widget::create();
    inner_->setAnchorPoint({0, 0});
    // Node's version is named on purpose: this class's addChild() would put the container into
    // itself.
    Node::addChild(inner_, 0);
    setTouchEnabled(true);
    setClippingEnabled(true);
    auto* wheel = EventListenerMouse::create();
    wheel->onMouseScroll = [this](EventMouse* e) {
        if (direction_ == Direction::NONE || !isTouchable(e->getLocation())) return;
        stopAutoScroll();
        // Rolling away from the user shows what is above (or to the left).
        float step = e->getScrollY() * WHEEL_STEP;
        // Lowering y brings the upper content into view, hence the minus sign. BOTH scrolls
        // vertically here.
        Vec2 delta = direction_ == Direction::HORIZONTAL ? Vec2(step, 0) : Vec2(0, -step);
        Vec2 before = inner_->getPosition();
        inner_->setPosition(clamped(before + delta));
        if (inner_->getPosition() != before) emit(EventType::SCROLLING);
        // The event is used up even when an edge kept the content from moving.
        e->stopPropagation();
    };
    wheel_ = wheel;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(wheel, this);
    scheduleUpdate();
    return true;
}

void ScrollView::onExit() {
    // Leaving the scene drops a touch in progress, so a later move or release is ignored until the
    // next press.
    touching_ = dragging_ = false;
    Widget::onExit();
}

// The inner container

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

Vec2 ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

// Takes the position as it is, past an edge or not. A timed scroll in progress overwrites it at
// the next update().
void ScrollView::setInnerContainerPosition(const Vec2& p) {
    inner_->setPosition(p);
    emit(EventType::SCROLLING);
}

// The container is never made smaller than the view. With a view 200 high, growing it from 300 to
// 500 at y = -100 moves it to -300, so its top edge remains at 200.
void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    Size old = inner_->getContentSize();
    Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    Vec2 p = inner_->getPosition();
    inner_->setContentSize(fitted);
    // The top edge stays put.
    inner_->setPosition(clamped({p.x, p.y + old.height - fitted.height}));
}

void ScrollView::setContentSize(const Size& size) {
    bool fresh = inner_->getContentSize() == Size();
    Widget::setContentSize(size);
    const Size& in = inner_->getContentSize();
    // The container only grows here. When the view shrinks, the container keeps its size and the
    // difference becomes scrollable.
    inner_->setContentSize({std::max(in.width, size.width), std::max(in.height, size.height)});
    if (fresh) {
        inner_->setPosition(0, size.height - inner_->getContentSize().height);
    } else {
        inner_->setPosition(clamped(inner_->getPosition()));
    }
}

// The lowest allowed position; the highest is 0. A view 100 high over a container 300 high gives
// -200. The cap at 0 keeps the bounds in order for std::clamp when the container is no larger than
// the view.
Vec2 ScrollView::minPosition() const {
    const Size& view = getContentSize();
    const Size& in = inner_->getContentSize();
    return {std::min(0.f, view.width - in.width), std::min(0.f, view.height - in.height)};
}

Vec2 ScrollView::clamped(Vec2 p) const {
    Vec2 lo = minPosition();
    return {std::clamp(p.x, lo.x, 0.f), std::clamp(p.y, lo.y, 0.f)};
}

void ScrollView::emit(EventType type) {
    if (!callback_) return;
    // Runs a copy, so the callback may replace or clear callback_ while it is executing.
    Callback fn = callback_;
    fn(this, type);
}

// Moves the container by a finger's delta along the axes that direction_ allows. With bounce and
// resist it may pass an edge; without bounce it stops there.
void ScrollView::moveInner(Vec2 delta, bool resist) {
    if (direction_ == Direction::VERTICAL || direction_ == Direction::NONE) delta.x = 0;
    if (direction_ == Direction::HORIZONTAL || direction_ == Direction::NONE) delta.y = 0;
    if (delta == Vec2(0, 0)) return;
    Vec2 p = inner_->getPosition() + delta;
    Vec2 lo = minPosition();
    if (bounce_ && resist) {
        // Past an edge the content follows the finger at half speed.
        Vec2 now = inner_->getPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis is judged alone, and a move that crosses an edge is halved as a whole:
            // from -2, a delta of 10 would reach 8, so it ends at 3.
            if (now[axis] > 0 || now[axis] < lo[axis] || p[axis] > 0 || p[axis] < lo[axis])
                p[axis] = now[axis] + delta[axis] / 2;
        }
    } else if (!bounce_) {
        p = clamped(p);
    }
    inner_->setPosition(p);
    emit(EventType::SCROLLING);
}

// Scrolling to a place

void ScrollView::stopAutoScroll() {
    autoScrolling_ = moving_ = false;
    velocity_ = {0, 0};
}

void ScrollView::startAutoScroll(Vec2 target, float time, bool attenuated) {
    stopAutoScroll();
    // The bounce relies on this clamp: it passes the current position beyond the edge, and the
    // target becomes the nearest point inside.
    target = clamped(target);
    // Moving at once also keeps a zero time out of the division in update().
    if (time <= 0) {
        inner_->setPosition(target);
        emit(EventType::SCROLLING);
        return;
    }
    autoScrolling_ = true;
    autoFrom_ = inner_->getPosition();
    autoTo_ = target;
    autoTime_ = time;
    autoElapsed_ = 0;
    autoAttenuated_ = attenuated;
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    startAutoScroll({inner_->getPositionX(), minPosition().y}, time, attenuated);
}
void ScrollView::scrollToBottom(float time, bool attenuated) {
    startAutoScroll({inner_->getPositionX(), 0}, time, attenuated);
}
void ScrollView::scrollToLeft(float time, bool attenuated) {
    startAutoScroll({0, inner_->getPositionY()}, time, attenuated);
}
void ScrollView::scrollToRight(float time, bool attenuated) {
    startAutoScroll({minPosition().x, inner_->getPositionY()}, time, attenuated);
}
// 0 percent is the top and 100 the bottom. With a lowest position of -200, 25 percent gives -200 *
// 0.75 = -150.
void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    startAutoScroll({inner_->getPositionX(), minPosition().y * (1 - percent / 100)}, time, attenuated);
}
// Horizontally the scale isn't reversed, as x = 0 already shows the left edge: -200 at 25 percent
// gives -50.
void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    startAutoScroll({minPosition().x * percent / 100, inner_->getPositionY()}, time, attenuated);
}
void ScrollView::scrollToPercentBothDirection(Vec2 percent, float time, bool attenuated) {
    Vec2 lo = minPosition();
    startAutoScroll({lo.x * percent.x / 100, lo.y * (1 - percent.y / 100)}, time, attenuated);
}

// Moves the content just far enough to show the node, without animation. An axis on which the node
// is already inside the view is left alone, and so is one the view doesn't scroll along.
void ScrollView::jumpToShow(const Node* descendant) {
    if (!descendant) return;
    // The node's box in the inner container's space, then in the view's.
    Affine toInner = descendant->getNodeToParentTransform(inner_);
    const Size& s = descendant->getContentSize();
    Rect box = toInner.applyRect(Rect(0, 0, s.width, s.height));
    Vec2 p = inner_->getPosition();
    const Size& view = getContentSize();
    Vec2 lo = box.origin + p, hi = Vec2(box.maxX(), box.maxY()) + p;
    if (direction_ != Direction::VERTICAL) {
        if (lo.x < 0)
            p.x -= lo.x;
        else if (hi.x > view.width)
            p.x -= std::min(hi.x - view.width, lo.x);
    }
    if (direction_ != Direction::HORIZONTAL) {
        // Vertically the top edge wins, so it is checked first. In a view 100 high, a box at
        // -80..70 moves up by max(-80, -30), that is by 30, and its top lands on 100.
        if (hi.y > view.height)
            p.y -= hi.y - view.height;
        else if (lo.y < 0)
            p.y -= std::max(lo.y, hi.y - view.height);
    }
    startAutoScroll(p, 0, false);
}

// Touches

void ScrollView::pressed(Vec2 at) {
    stopAutoScroll();
    touching_ = true;
    dragging_ = false;
    touchStart_ = touchLast_ = at;
    // Samples are stamped with clock_, which advances only in update(), so moves within one frame
    // share a time.
    samples_[0] = {clock_, at};
    sampleCount_ = 1;
}

void ScrollView::moved(Vec2 at, Widget* sender) {
    if (!touching_) return;
    if (!dragging_) {
        Vec2 d = at - touchStart_;
        // Only movement along the scrolling axis counts, so a sideways slip in a vertical view
        // doesn't begin a drag.
        float distance = direction_ == Direction::VERTICAL     ? std::abs(d.y)
                         : direction_ == Direction::HORIZONTAL ? std::abs(d.x)
                         : direction_ == Direction::BOTH       ? glm::length(d)
                                                               : 0;
        if (distance <= DRAG_THRESHOLD) return;
        dragging_ = true;
        // Takes the touch away from the pressed widget, as it now belongs to the scroll.
        if (sender) sender->cancelTouch();
        emit(EventType::SCROLLING_BEGAN);
    }
    // On the first dragged move touchLast_ is still the starting point, so the content also
    // catches up the distance covered before the threshold.
    moveInner(at - touchLast_, true);
    touchLast_ = at;
    if (sampleCount_ == static_cast<int>(std::size(samples_))) {
        // The array is full: the oldest sample is shifted out so that the latest moves remain.
        std::move(samples_ + 1, samples_ + sampleCount_, samples_);
        --sampleCount_;
    }
    samples_[sampleCount_++] = {clock_, at};
}

// Ends a touch, whether lifted or cancelled. SCROLLING_ENDED marks the end of the drag only; a
// bounce or inertia started below still sends SCROLLING from update().
void ScrollView::released() {
    if (!touching_) return;
    touching_ = false;
    if (!dragging_) return;
    dragging_ = false;
    emit(EventType::SCROLLING_ENDED);
    Vec2 p = inner_->getPosition();
    // Inside the edges clamped() returns the values unchanged, so an exact comparison is enough.
    // Bouncing back takes precedence over inertia.
    if (clamped(p) != p) {
        startAutoScroll(p, kBounceBackTime, true);  // back inside the edges
        return;
    }
    if (!inertia_ || sampleCount_ < 2) return;
    const Sample& last = samples_[sampleCount_ - 1];
    int first = sampleCount_ - 1;
    // Steps back to the oldest sample within the window. With times 0, 0.05, 0.12 and 0.18, it
    // stops at 0.12, and the speed is measured over 0.06 seconds.
    while (first > 0 && last.time - samples_[first - 1].time <= kVelocityWindow)
        --first;
    float dt = last.time - samples_[first].time;
    if (dt < 1.f / 240) return;  // no time has passed: nothing to measure a speed by
    velocity_ = (last.position - samples_[first].position) / dt;
    if (direction_ == Direction::VERTICAL) velocity_.x = 0;
    if (direction_ == Direction::HORIZONTAL) velocity_.y = 0;
    moving_ = glm::length(velocity_) > kMinSpeed;
}

void ScrollView::interceptTouch(TouchEventType type, Widget* sender, Touch* touch) {
    // A callback may release the view in the middle of this call; the reference keeps it alive
    // until the end. The touch handlers below do the same.
    Ref<ScrollView> keep(this);
    switch (type) {
        case TouchEventType::BEGAN:
            pressed(touch->getLocation());
            break;
        case TouchEventType::MOVED:
            // The sender's touch is cancelled once this has become a drag.
            moved(touch->getLocation(), sender);
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            released();
            break;
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    // A touch on the view itself is for scrolling, so it shows no pressed look.
    setHighlighted(false);
    pressed(touch->getLocation());
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    Ref<ScrollView> keep(this);
    // The touch is the view's own, so there is no sender to cancel.
    moved(touch->getLocation(), nullptr);
}

void ScrollView::onTouchEnded(Touch*, Event*) {
    Ref<ScrollView> keep(this);
    released();
}

void ScrollView::onTouchCancelled(Touch*, Event*) {
    Ref<ScrollView> keep(this);
    released();
}

void ScrollView::update(float dt) {
    // Runs even when nothing moves, because the touch samples need the time.
    clock_ += dt;
    if (autoScrolling_) {
        autoElapsed_ += dt;
        float t = std::min(1.f, autoElapsed_ / autoTime_);
        // The attenuated curve starts fast and slows towards the end: at half the time, 1 - 0.125
        // = 0.875 of the way is done.
        float e = autoAttenuated_ ? 1 - (1 - t) * (1 - t) * (1 - t) : t;
        inner_->setPosition(autoFrom_ + (autoTo_ - autoFrom_) * e);
        // Cleared before the callback runs, so a new scroll started from there isn't cancelled.
        if (t >= 1) autoScrolling_ = false;
        emit(EventType::SCROLLING);
        return;
    }
    if (!moving_) return;
    Vec2 p = inner_->getPosition() + velocity_ * dt;
    bool outside = clamped(p) != p;
    // Without bounce, inertia ends exactly on the edge.
    if (outside && !bounce_) {
        inner_->setPosition(clamped(p));
        stopAutoScroll();
        emit(EventType::SCROLLING);
        return;
    }
    inner_->setPosition(p);
    // The exponential makes the slowing independent of the frame rate: inside the edges about 37
    // percent of the speed is left after a third of a second.
    velocity_ *= std::exp(-(outside ? kEdgeFriction : kFriction) * dt);
    emit(EventType::SCROLLING);
    if (glm::length(velocity_) < kMinSpeed) {
        moving_ = false;
        // Inertia that runs out past an edge is followed by the same timed return as a released
        // drag.
        if (outside) startAutoScroll(p, kBounceBackTime, true);
    }
}

// Children live in the inner container.

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int z) { inner_->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { inner_->addChild(child, z, tag); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { inner_->addChild(child, z, name); }

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The container itself, like anything else attached directly to the view, goes through the
    // base class.
    if (child && child->getParent() == inner_.get()) {
        inner_->removeChild(child, cleanup);
    } else {
        Widget::removeChild(child, cleanup);
    }
}

// Empties the container but keeps it, as the rest of the class depends on it.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

// Callers see the children they added, never the container between.
const std::vector<Node*>& ScrollView::getChildren() const { return inner_->getChildren(); }
Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }
Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }

}  // namespace engine::ui
