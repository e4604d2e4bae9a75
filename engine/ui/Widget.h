#pragma once
// The base of the UI widgets: a node that can take touches on its box.
//
// A touch counts when it begins inside the widget's content box, the widget and every ancestor are
// visible, every ancestor widget is enabled, and every clipping ancestor (a scroll view) contains it.
// Releasing inside clicks. A touch on a widget inside a scroll view is shown to the scroll view too;
// once it has moved a few units the scroll view takes it over and the widget's touch is cancelled.
// Widgets cascade their colour and opacity to their children. Any callback may remove any node.

#include <functional>

#include "engine/input/Event.h"
#include "engine/scene/Node.h"

namespace engine::ui {

class ScrollView;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using ClickCallback = std::function<void(Widget*)>;
    using TouchCallback = std::function<void(Widget*, TouchEventType)>;

    static Widget* create();
    ~Widget() override;
    bool init() override;

    /// A disabled widget ignores touches (they go to what lies below) and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Not bright: the disabled look, whatever the enabled state.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    /// Whether the widget listens to touches at all.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// A touch the widget takes reaches nothing below it (on by default).
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallow_; }
    /// Touches are shown to the enclosing scroll view, so a drag that starts here scrolls (on by default).
    void setPropagateTouchEvents(bool on) { propagate_ = on; }
    bool isPropagateTouchEvents() const { return propagate_; }
    /// The pressed look (set while a finger is down on it).
    void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }

    /// Called on a release inside the widget (replaces the earlier callback).
    void addClickEventListener(ClickCallback fn) { click_ = std::move(fn); }
    /// Called at every stage of a touch the widget took (replaces the earlier callback).
    void addTouchEventListener(TouchCallback fn) { touch_ = std::move(fn); }

    /// The point (world units) is inside the content box.
    virtual bool hitTest(Vec2 world) const;
    /// The point would reach this widget: visible and enabled ancestors, inside every clip, inside the box.
    bool isTouchable(Vec2 world) const;
    /// Where the current or last touch began, moved and ended (world units).
    Vec2 getTouchBeganPosition() const { return began_; }
    Vec2 getTouchMovePosition() const { return moved_; }
    Vec2 getTouchEndPosition() const { return ended_; }
    /// Ends the current touch without a click: a scroll view took it over.
    void cancelTouch();

    /// On (the default for most widgets): the content size follows the picture or text.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    /// The node that draws the widget's picture or text (the widget itself when it has none).
    virtual Node* getVirtualRenderer() { return this; }
    /// Children are cut to the widget's box (by scissor) and touches outside it miss them.
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t parentFlags) override;

protected:
    enum class Look { NORMAL, PRESSED, DISABLED };
    Look look() const;
    /// The look changed (enabled, bright or highlighted): subclasses show the matching picture.
    virtual void onLookChanged() {}
    /// A release inside: the touch callback with ENDED, then the click callback.
    virtual void releaseUpEvent();
    void notify(TouchEventType type);
    ScrollView* enclosingScrollView() const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    bool ignoreSize_ = true;

private:
    Ref<EventListenerTouchOneByOne> listener_;
    ClickCallback click_;
    TouchCallback touch_;
    Vec2 began_{0, 0}, moved_{0, 0}, ended_{0, 0};
    bool enabled_ = true, bright_ = true, touchEnabled_ = false, swallow_ = true, propagate_ = true;
    bool highlighted_ = false, cancelled_ = false, tracking_ = false;

private:
    bool clipping_ = false;
};

}  // namespace engine::ui
