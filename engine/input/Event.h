#pragma once
// Input events and their listeners: touches one by one (claimed, optionally swallowed) or all at once,
// keys, the mouse wheel, and custom events by name.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {

class Node;

/// One finger, in design units with y up. "InView" variants have y down, as the screen counts.
struct Touch {
    int id = 0;
    Vec2 location{0, 0}, previous{0, 0}, start{0, 0};
    float viewHeight = 1280;
    int getId() const { return id; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return location - previous; }
    Vec2 getLocationInView() const { return {location.x, viewHeight - location.y}; }
    Vec2 getPreviousLocationInView() const { return {previous.x, viewHeight - previous.y}; }
};

enum class KeyCode { NONE = 0, BACK = 6, BACKSPACE = 7, ESCAPE = 6, ENTER = 35, MENU = 15, SPACE = 59, OTHER = 200 };

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, MOUSE, CUSTOM };
    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;
    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    /// The node of the listener being called.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventMouse : public Event {
public:
    EventMouse() : Event(Type::MOUSE) {}
    Vec2 location{0, 0};
    float scrollX = 0, scrollY = 0;  // wheel steps; y > 0 when rolled away from the user
    float getScrollY() const { return scrollY; }
    Vec2 getLocation() const { return location; }
};

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), name_(std::move(name)) {}
    const std::string& getEventName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

private:
    std::string name_;
    void* userData_ = nullptr;
};

class EventListener : public Object {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, MOUSE, CUSTOM };
    Type getType() const { return type_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    bool enabled_ = true, paused_ = false, registered_ = false;
    uint64_t order_ = 0;  // arrival, to keep equal priorities stable
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    /// A swallowed touch that this listener claimed reaches no listener below it.
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }
    /// Returns true to claim the touch: only claimed touches report moves and ends here.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved, onTouchEnded, onTouchCancelled;

private:
    friend class EventDispatcher;
    bool swallow_ = false;
    std::vector<int> claimed_;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;
    Handler onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
    std::function<void(KeyCode, Event*)> onKeyPressed, onKeyReleased;
};

class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();
    EventListenerMouse() : EventListener(Type::MOUSE) {}
    std::function<void(EventMouse*)> onMouseScroll;
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& name, std::function<void(EventCustom*)> fn);
    EventListenerCustom() : EventListener(Type::CUSTOM) {}
    const std::string& getEventName() const { return name_; }

private:
    friend class EventDispatcher;
    std::string name_;
    std::function<void(EventCustom*)> callback_;
};

}  // namespace engine
