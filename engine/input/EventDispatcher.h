#pragma once
// Delivers input to listeners in drawing order: a listener tied to a node hears before those of nodes
// drawn earlier. Fixed priorities below 0 come before all of them, above 0 after.
//
// Listeners tied to nodes hear only while their node is running and not paused. Listeners may be added
// or removed, and nodes destroyed, from inside any handler.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Event.h"

namespace engine {

class EventDispatcher {
public:
    enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    EventListenerCustom* addCustomEventListener(const std::string& name, std::function<void(EventCustom*)> fn);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& name);
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    /// Touches from the platform (design units, y up).
    void dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches);
    void dispatchKey(KeyCode key, bool pressed);
    void dispatchMouseScroll(Vec2 location, float scrollY);
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);
    void dispatchEvent(Event* event);

    /// The graph changed (children added, removed or reordered): drawing order is recomputed lazily.
    static void markGraphDirty() { ++graphVersion_; }
    /// Listeners in the order they would hear now (tests use it).
    std::vector<EventListener*> listenersInOrder(EventListener::Type type);

private:
    bool hears(const EventListener* l) const;
    void updateOrder();
    std::vector<Ref<EventListener>> sorted(EventListener::Type type);

    std::vector<Ref<EventListener>> listeners_;
    uint64_t arrivals_ = 0;
    uint64_t orderedVersion_ = ~0ull;
    static inline uint64_t graphVersion_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
