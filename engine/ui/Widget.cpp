/*
 * Turns touches on a node into highlights, touch callbacks and clicks. setTouchEnabled() registers
 * a listener that forwards to the virtual onTouch handlers; these show the touch to the enclosing
 * scroll view if propagation is on, update the highlight and call notify(). A touch cancelled
 * midway through cancelTouch() ends in CANCELED instead of a click. Changes of the enabled, bright
 * or highlighted state reach subclasses through onLookChanged().
 */
#include "engine/ui/Widget.h"
#include "engine/render/Renderer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

Widget* Widget::create() {
    auto* w = makeAutoreleased<Widget>();
    w->init();
    return w;
}

Widget::~Widget() {
    // The listener's lambdas hold a raw this, so it must not go on firing once the widget is gone.
    if (listener_) {
        if (Director* d = Director::current()) d->getEventDispatcher()->removeEventListener(listener_);
    }
}

bool Widget::init() {
    Node::init();
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Set directly so that onLookChanged() runs once. A release while disabled then ends in
    // CANCELED, not a click.
    if (!enabled) highlighted_ = false;
    onLookChanged();
}

void Widget::setBright(bool bright) {
    if (bright_ == bright) return;
    bright_ = bright;
    onLookChanged();
}

void Widget::setHighlighted(bool on) {
    if (highlighted_ == on) return;
    highlighted_ = on;
    onLookChanged();
}

Widget::Look Widget::look() const {
    // Not being bright affects the look alone: isTouchable() doesn't check it, so such a widget
    // still takes touches.
    if (!enabled_ || !bright_) return Look::DISABLED;
    return highlighted_ ? Look::PRESSED : Look::NORMAL;
}

void Widget::setTouchEnabled(bool on) {
    if (touchEnabled_ == on) return;
    touchEnabled_ = on;
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!on) {
        if (listener_) dispatcher->removeEventListener(listener_);
        listener_ = nullptr;
        return;
    }
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow_);
    l->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    l->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    l->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    l->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    listener_ = l;
    dispatcher->addEventListenerWithSceneGraphPriority(l, this);
}

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

bool Widget::hitTest(Vec2 world) const {
    Vec2 p = convertToNodeSpace(world);
    return Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(p);
}

bool Widget::isTouchable(Vec2 world) const {
    if (!isVisible() || !enabled_) return false;
    for (const Node* n = getParent(); n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (auto* w = dynamic_cast<const Widget*>(n)) {
            if (!w->isEnabled()) return false;
            // A button scrolled half out of a clipping view can be touched on its visible half and
            // not on the other.
            if (w->isClippingEnabled() && !w->hitTest(world)) return false;
        }
    }
    return hitTest(world);
}

ScrollView* Widget::enclosingScrollView() const {
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (auto* s = dynamic_cast<ScrollView*>(n)) return s;
    }
    return nullptr;
}

void Widget::notify(TouchEventType type) {
    if (touch_) {
        TouchCallback fn = touch_;  // the callback may replace itself
        fn(this, type);
    }
}

void Widget::releaseUpEvent() {
    notify(TouchEventType::ENDED);
    // Read after the ENDED callback, so a click handler set or cleared there counts for this
    // release. The caller has to keep the widget alive meanwhile, as onTouchEnded() does.
    if (click_) {
        ClickCallback fn = click_;
        fn(this);
    }
}

void Widget::cancelTouch() {
    if (!tracking_ || cancelled_) return;
    // Nothing is sent here: CANCELED goes out when the touch ends. Until then moves still reach
    // the scroll view, so its drag goes on.
    cancelled_ = true;
    setHighlighted(false);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!touchEnabled_ || !isRunning() || !isTouchable(touch->getLocation())) return false;
    // A callback may drop the last other reference to the widget; this one keeps it valid until
    // the handler returns.
    Ref<Widget> keep(this);
    began_ = moved_ = touch->getLocation();
    tracking_ = true;
    cancelled_ = false;
    setHighlighted(true);
    if (propagate_) {
        if (ScrollView* s = enclosingScrollView()) s->interceptTouch(TouchEventType::BEGAN, this, touch);
    }
    notify(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    Ref<Widget> keep(this);
    moved_ = touch->getLocation();
    if (propagate_) {
        if (ScrollView* s = enclosingScrollView()) s->interceptTouch(TouchEventType::MOVED, this, touch);
    }
    // Tested after interceptTouch(), since the scroll view may cancel the touch on this very move.
    if (cancelled_) return;
    setHighlighted(isTouchable(moved_));
    notify(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    Ref<Widget> keep(this);
    ended_ = touch->getLocation();
    if (propagate_) {
        if (ScrollView* s = enclosingScrollView()) s->interceptTouch(TouchEventType::ENDED, this, touch);
    }
    // Taken before setHighlighted(false) clears it. The lift point isn't tested: the highlight
    // left by the last move decides.
    bool click = highlighted_ && !cancelled_;
    tracking_ = false;
    setHighlighted(false);
    if (click) {
        releaseUpEvent();
    } else {
        notify(TouchEventType::CANCELED);
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    Ref<Widget> keep(this);
    ended_ = touch->getLocation();
    if (propagate_) {
        if (ScrollView* s = enclosingScrollView()) s->interceptTouch(TouchEventType::CANCELED, this, touch);
    }
    tracking_ = false;
    setHighlighted(false);
    notify(TouchEventType::CANCELED);
}

void Widget::ignoreContentAdaptWithSize(bool ignore) { ignoreSize_ = ignore; }

void Widget::visit(Renderer& renderer, const Affine& parentTransform, uint32_t parentFlags) {
    if (!clipping_ || !isVisible()) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    Affine world = parentTransform * getNodeToParentTransform();
    // The scissor takes the box in world space, while Node::visit() still gets the parent's
    // transform. Without the matching pop the clip would stay on for whatever is drawn next.
    renderer.pushScissor(world.applyRect(Rect(0, 0, getContentSize().width, getContentSize().height)));
    Node::visit(renderer, parentTransform, parentFlags);
    renderer.popScissor();
}

}  // namespace engine::ui
