#pragma once
// A scroll view: a clipped window onto an inner container that the finger drags, with inertia and
// a bounce (or a hard stop) at the edges, and the mouse wheel.
//
// Children added to the scroll view go into the inner container, whose bottom-left corner sits at
// its position: y = 0 shows the bottom of the content, y = view height - content height the top.
// A drag that starts on a button inside scrolls once it has moved a few units, and the button's
// touch is cancelled, so it does not click. Times are seconds; percents run 0..100 from the top
// (vertical) or the left (horizontal).

#include <functional>

#include "engine/ui/Widget.h"

namespace engine::ui {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType { SCROLLING, SCROLLING_BEGAN, SCROLLING_ENDED };
    using Callback = std::function<void(ScrollView*, EventType)>;
    /// Movement (design units) after which a touch counts as a drag.
    static constexpr float DRAG_THRESHOLD = 12;
    /// Design units moved by one wheel step.
    static constexpr float WHEEL_STEP = 60;

    static ScrollView* create();
    bool init() override;
    void onExit() override;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    /// The content size; never smaller than the view. The top edge of the content stays where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Widget* getInnerContainer() const { return inner_; }
    void setInnerContainerPosition(const Vec2& p);
    Vec2 getInnerContainerPosition() const;
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    /// Kept for layouts that set it; no scroll bar is drawn.
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void addEventListener(Callback fn) { callback_ = std::move(fn); }

    /// Moves there over `time` seconds (easing out when attenuated); 0 jumps.
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percent, float time, bool attenuated);
    void jumpToTop() { scrollToTop(0, false); }
    void jumpToBottom() { scrollToBottom(0, false); }
    void jumpToLeft() { scrollToLeft(0, false); }
    void jumpToRight() { scrollToRight(0, false); }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0, false); }
    void jumpToPercentBothDirection(Vec2 percent) { scrollToPercentBothDirection(percent, 0, false); }
    /// Scrolls as little as it takes to show the box of a node inside the content, at once.
    void jumpToShow(const Node* descendant);
    /// Stops inertia, bounce and any scroll in progress where the content is.
    void stopAutoScroll();
    bool isScrolling() const { return dragging_; }
    bool isAutoScrolling() const { return autoScrolling_ || moving_; }

    /// A touch that a widget inside took, shown to the scroll view (widgets call it).
    void interceptTouch(TouchEventType type, Widget* sender, Touch* touch);

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    /// The inner container's children.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return getChildren().size(); }
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    Node* getChildByTag(int tag) const;

    void setContentSize(const Size& size) override;
    void update(float dt) override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    void pressed(Vec2 at);
    void moved(Vec2 at, Widget* sender);
    void released();
    /// The lowest and highest positions of the inner container that keep the view covered.
    Vec2 minPosition() const;
    Vec2 clamped(Vec2 p) const;
    void moveInner(Vec2 delta, bool resist);
    void startAutoScroll(Vec2 target, float time, bool attenuated);
    void emit(EventType type);

    Ref<Widget> inner_;
    Ref<EventListenerMouse> wheel_;
    Callback callback_;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false, inertia_ = true, scrollBar_ = true;
    // A touch in progress.
    bool touching_ = false, dragging_ = false;
    Vec2 touchStart_{0, 0}, touchLast_{0, 0};
    struct Sample {
        float time;
        Vec2 position;
    };
    Sample samples_[6];
    int sampleCount_ = 0;
    float clock_ = 0;
    // Inertia, and scrolls to a target.
    bool moving_ = false, autoScrolling_ = false;
    Vec2 velocity_{0, 0};
    Vec2 autoFrom_{0, 0}, autoTo_{0, 0};
    float autoTime_ = 0, autoElapsed_ = 0;
    bool autoAttenuated_ = false;
};

}  // namespace engine::ui
