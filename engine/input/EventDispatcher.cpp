/*
 * Registers input listeners and carries each event to them in one sorted sequence. Every dispatch
 * walks its own list of references, so handlers can add or remove listeners without disturbing the
 * walk, and hears() is asked again just before a handler runs to skip those removed, paused or
 * disabled meanwhile. Listeners on nodes are ranked by the drawing order that updateOrder() writes
 * into the nodes. A touch swallowed by a one-by-one listener is withheld from those after it and
 * from the all-at-once listeners. The listener list has no lock, so registration and dispatch
 * belong on one thread.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return makeAutoreleased<EventListenerTouchOneByOne>();
}
EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return makeAutoreleased<EventListenerTouchAllAtOnce>();
}
EventListenerKeyboard* EventListenerKeyboard::create() { return makeAutoreleased<EventListenerKeyboard>(); }
EventListenerMouse* EventListenerMouse::create() { return makeAutoreleased<EventListenerMouse>(); }
EventListenerCustom* EventListenerCustom::create(const std::string& name, std::function<void(EventCustom*)> fn) {
    auto* l = makeAutoreleased<EventListenerCustom>();
    l->name_ = name;
    l->callback_ = std::move(fn);
    return l;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener holds one registration at a time; adding it again is ignored until it has been
    // removed, so its node and priority can't change under the sorted list.
    if (!listener || !node || listener->registered_) return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listener->order_ = ++arrivals_;
    listeners_.emplace_back(listener);
    ++perNode_[node];
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->registered_) return;
    listener->node_ = nullptr;
    // Zero is what listeners tied to nodes carry, so a fixed priority of 0 is stored as 1 and
    // heard after the scene's listeners.
    listener->fixedPriority_ = priority == 0 ? 1 : priority;
    listener->registered_ = true;
    listener->order_ = ++arrivals_;
    listeners_.emplace_back(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& name,
                                                             std::function<void(EventCustom*)> fn) {
    auto* l = EventListenerCustom::create(name, std::move(fn));
    addEventListenerWithFixedPriority(l, 1);
    return l;
}

// Undoes the bookkeeping of a registration; the caller erases the list entry itself. Clearing
// registered_ is what silences a listener that a dispatch in progress still holds in its own list,
// because hears() then refuses it.
void EventDispatcher::forget(EventListener* l) {
    if (l->registered_ && l->node_) {
        auto it = perNode_.find(l->node_);
        // Entries are dropped at zero, so finding a node in perNode_ means that it has at least
        // one listener.
        if (it != perNode_.end() && --it->second == 0) perNode_.erase(it);
    }
    l->registered_ = false;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    // forget() runs before the entry is erased, as the list may hold the last reference to the
    // listener.
    std::erase_if(listeners_, [&](auto& l) {
        if (l.get() != listener) return false;
        forget(listener);
        return true;
    });
}

namespace {
// Without recursion only the node itself matches; otherwise the walk up the parents finds root at
// any height, the node itself included.
bool isInside(const Node* node, const Node* root, bool recursive) {
    if (!recursive) return node == root;
    for (; node; node = node->getParent()) {
        if (node == root) return true;
    }
    return false;
}
}  // namespace

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    // Spares a node without listeners the pass over the whole list. A recursive call can't stop
    // here, since a descendant may have listeners when the node has none.
    if (!recursive && !perNode_.contains(node)) return;
    std::erase_if(listeners_, [&](auto& l) {
        bool hit = l->node_ && isInside(l->node_, node, recursive);
        if (hit) forget(l.get());
        return hit;
    });
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    std::erase_if(listeners_, [&](auto& l) {
        bool hit = l->type_ == EventListener::Type::CUSTOM && static_cast<EventListenerCustom*>(l.get())->name_ == name;
        if (hit) forget(l.get());
        return hit;
    });
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    if (!recursive && !perNode_.contains(node)) return;
    // Sets a flag on the listeners registered at this moment; one added to the node later starts
    // with its own flag, not with this pause.
    for (auto& l : listeners_) {
        if (l->node_ && isInside(l->node_, node, recursive)) l->paused_ = true;
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    if (!recursive && !perNode_.contains(node)) return;
    for (auto& l : listeners_) {
        if (l->node_ && isInside(l->node_, node, recursive)) l->paused_ = false;
    }
}

// Decides whether a listener may be called right now. Fixed-priority listeners need only be
// registered, enabled and not paused; one on a node also needs that node to be running inside the
// director's running scene.
bool EventDispatcher::hears(const EventListener* l) const {
    if (!l->registered_ || !l->enabled_ || l->paused_) return false;
    if (!l->node_) return true;
    Scene* scene = Director::getInstance()->getRunningScene();
    return l->node_->isRunning() && scene && l->node_->getScene() == scene;
}

namespace {
/// One step of the way down to a node, as group, z and arrival: children below z 0 (group 0) are drawn
/// before their parent, the rest (group 2) after it, each run in z-order and then by arrival. The node
/// itself ends its way in group 1.
using DrawStep = std::tuple<int, int, uint32_t>;
}  // namespace

void EventDispatcher::updateOrder() {
    if (orderedVersion_ == graphVersion_) return;
    orderedVersion_ = graphVersion_;
    // Only the nodes with listeners are placed, by their ways down from the root compared step by step:
    // the cost is that of their depths, not of the whole scene.
    std::vector<std::pair<std::vector<DrawStep>, Node*>> placed;
    for (auto& l : listeners_) {
        if (!l->node_) continue;
        // Built from the node upwards, then reversed to read from the root down. For a parent with
        // children at z -1 and z 3, the steps compared are (0, -1, n) for the first child, (1, 0,
        // 0) for the parent itself and (2, 3, m) for the second, so they rank in that order.
        std::vector<DrawStep> way{{1, 0, 0}};
        for (const Node* n = l->node_; n->parent_; n = n->parent_)
            way.push_back({n->zOrder_ < 0 ? 0 : 2, n->zOrder_, n->arrival_});
        std::reverse(way.begin(), way.end());
        placed.emplace_back(std::move(way), l->node_);
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    uint32_t rank = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (i == 0 || placed[i].first != placed[i - 1].first) ++rank;  // a node's listeners share its place
        placed[i].second->drawOrder_ = rank;
    }
}

// Returns a fresh list whose references keep the listeners alive while handlers run, even if one
// removes itself. Disabled and paused listeners are included, because their state can change
// before their turn comes.
std::vector<Ref<EventListener>> EventDispatcher::sorted(EventListener::Type type) {
    updateOrder();
    std::vector<Ref<EventListener>> out;
    for (auto& l : listeners_) {
        if (l->type_ == type) out.push_back(l);
    }
    // Negative fixed priorities, then nodes drawn last first, then positive fixed priorities.
    auto rank = [](const EventListener* l) { return l->node_ ? 0 : (l->fixedPriority_ < 0 ? -1 : 1); };
    // With fixed priorities -5, -1 and 2 and two nodes of draw order 3 and 8, the order is -5, -1,
    // the node at 8, the node at 3, then 2. Equal fixed priorities go by arrival, earliest first.
    std::stable_sort(out.begin(), out.end(), [&](const Ref<EventListener>& a, const Ref<EventListener>& b) {
        int ra = rank(a.get()), rb = rank(b.get());
        if (ra != rb) return ra < rb;
        if (ra == 0) {
            if (a->node_->getDrawOrder() != b->node_->getDrawOrder())
                return a->node_->getDrawOrder() > b->node_->getDrawOrder();
            return a->order_ > b->order_;  // the later of two listeners on one node hears first
        }
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        return a->order_ < b->order_;
    });
    return out;
}

// The plain pointers hold no reference, so they are good only while the listeners stay alive
// elsewhere, as in listeners_.
std::vector<EventListener*> EventDispatcher::listenersInOrder(EventListener::Type type) {
    std::vector<EventListener*> out;
    for (auto& l : sorted(type)) {
        if (hears(l.get())) out.push_back(l.get());
    }
    return out;
}

// Offers each touch to the one-by-one listeners in turn, then hands what is left to the
// all-at-once listeners as a group. If touches 1 and 2 begin and the first listener claims and
// swallows 1, later listeners see only 2. The caller's vector stays as it was, since touches are
// taken out of a copy.
void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches) {
    if (!enabled_ || touches.empty()) return;
    std::vector<Touch*> remaining = touches;
    Event event(Event::Type::TOUCH);
    for (auto& ref : sorted(EventListener::Type::TOUCH_ONE_BY_ONE)) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
        for (auto it = remaining.begin(); it != remaining.end();) {
            Touch* touch = *it;
            bool claimed = false;
            if (phase == TouchPhase::BEGAN) {
                // Asked for each touch, because the handler for the previous one may have removed
                // or disabled this listener.
                if (hears(l) && l->onTouchBegan) {
                    event.setCurrentTarget(l->node_);
                    claimed = l->onTouchBegan(touch, &event);
                    // The handler may have removed its own listener; then no claim is kept, as no
                    // later phase would reach it.
                    if (claimed && l->registered_) l->claimed_.push_back(touch->id);
                }
            } else {
                auto found = std::find(l->claimed_.begin(), l->claimed_.end(), touch->id);
                if (found != l->claimed_.end()) {
                    // The claim holds even if the listener can't hear now, so a swallowed touch
                    // doesn't suddenly show up at lower listeners halfway through.
                    claimed = true;
                    // Ended and cancelled touches give up the claim before the handler runs: the
                    // iterator is still valid here, and a finger id used again later starts
                    // unclaimed.
                    if (phase != TouchPhase::MOVED) l->claimed_.erase(found);
                    if (hears(l)) {
                        event.setCurrentTarget(l->node_);
                        auto& handler = phase == TouchPhase::MOVED   ? l->onTouchMoved
                                        : phase == TouchPhase::ENDED ? l->onTouchEnded
                                                                     : l->onTouchCancelled;
                        if (handler) handler(touch, &event);
                    }
                }
            }
            if (claimed && l->swallow_) {
                // Erasing yields the next touch, so the iterator advances only in the other
                // branch.
                it = remaining.erase(it);
            } else {
                ++it;
            }
        }
        if (remaining.empty()) return;
    }
    for (auto& ref : sorted(EventListener::Type::TOUCH_ALL_AT_ONCE)) {
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(ref.get());
        if (!hears(l)) continue;
        auto& handler = phase == TouchPhase::BEGAN   ? l->onTouchesBegan
                        : phase == TouchPhase::MOVED ? l->onTouchesMoved
                        : phase == TouchPhase::ENDED ? l->onTouchesEnded
                                                     : l->onTouchesCancelled;
        if (!handler) continue;
        event.setCurrentTarget(l->node_);
        handler(remaining, &event);
        if (event.isStopped()) return;
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!enabled_) return;
    Event event(Event::Type::KEYBOARD);
    for (auto& ref : sorted(EventListener::Type::KEYBOARD)) {
        auto* l = static_cast<EventListenerKeyboard*>(ref.get());
        if (!hears(l)) continue;
        // The reference stays valid during the call because the sorted list keeps the listener
        // alive.
        auto& handler = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (!handler) continue;
        event.setCurrentTarget(l->node_);
        handler(key, &event);
        if (event.isStopped()) return;
    }
}

void EventDispatcher::dispatchMouseScroll(Vec2 location, float scrollY) {
    if (!enabled_) return;
    EventMouse event;
    event.location = location;
    event.scrollY = scrollY;
    for (auto& ref : sorted(EventListener::Type::MOUSE)) {
        auto* l = static_cast<EventListenerMouse*>(ref.get());
        if (!hears(l) || !l->onMouseScroll) continue;
        event.setCurrentTarget(l->node_);
        l->onMouseScroll(&event);
        if (event.isStopped()) return;
    }
}

// Delivery is finished when this returns, so userData need only live as long as the call. The
// pointer is passed on untouched, and its type is an agreement between sender and listener.
void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    EventCustom event(name);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchEvent(Event* event) {
    // The cast below relies on this tag, so an event marked CUSTOM must really be an EventCustom.
    // Custom events are delivered even while setEnabled(false) holds back touches, keys and
    // scrolling.
    if (event->getType() != Event::Type::CUSTOM) return;
    auto* custom = static_cast<EventCustom*>(event);
    for (auto& ref : sorted(EventListener::Type::CUSTOM)) {
        auto* l = static_cast<EventListenerCustom*>(ref.get());
        if (!hears(l) || l->name_ != custom->getEventName() || !l->callback_) continue;
        event->setCurrentTarget(l->node_);
        l->callback_(custom);
        if (event->isStopped()) return;
    }
}

}  // namespace engine
