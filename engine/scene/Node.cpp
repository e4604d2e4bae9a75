/*
 * Keeps a tree of reference-counted nodes, from linking children and telling them when they enter
 * or leave a running scene to drawing them in order. Setters only store values and mark
 * transforms, sort order or culling entries as out of date; the next visit from the parent brings
 * them up to date on its way down. Displayed opacity and colour are the exception, pushed to the
 * children at once. Timers, actions and event listeners live in the Director's managers under the
 * node as key, so life-cycle calls pause, resume or remove them there. Linking and unlinking go
 * through `insertChild` and `detachChild`, which keep references, order and culling in step.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Shared by all parents; each insertion or reorder takes the next number, which breaks ties
// between children of equal z.
uint32_t gArrivals = 0;
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actions() { return Director::getInstance()->getActionManager(); }
}  // namespace

Node* Node::create() {
    auto* n = makeAutoreleased<Node>();
    n->init();
    return n;
}

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) {
        // A child may outlive this node through another reference, so its parent pointer is
        // cleared before the release.
        child->parent_ = nullptr;
        child->release();
    }
    if (userObject_) userObject_->release();
    if (program_) program_->release();
    // Whatever is still registered under this node's address must go before the memory does.
    // Without a current Director there is nothing to unregister from, and none is asked for.
    if (Director* d = Director::current()) {
        d->getScheduler()->unscheduleAllForTarget(this);
        d->getActionManager()->removeAllActionsFromTarget(this);
        d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

bool Node::init() { return true; }

// Children

void Node::insertChild(Node* child, int z) {
    // This is the one reference a parent holds; `detachChild` gives it back. The child goes to the
    // end for now, and `sortAllChildren` puts it in its place later.
    child->retain();
    child->zOrder_ = z;
    child->arrival_ = ++gArrivals;
    child->parent_ = this;
    children_.push_back(child);
    reorderDirty_ = true;
    childrenChanged();
}

void Node::childrenChanged() {
    // Entries are matched to children by position, so a change of the list voids them all. Until
    // `rebuildCull` runs, `noteCullChange` in the children writes nothing, which keeps old slots
    // from being used.
    cullValid_ = false;
    noteCullChange();  // a leaf may be culled by its content box, a node with children only by a cull box
    EventDispatcher::markGraphDirty();
}

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child || child->parent_ || child == this) return;
    insertChild(child, localZOrder);
    // Both transforms may date from another parent or none, so the next visit has to compute them
    // afresh.
    child->transformDirty_ = child->worldDirty_ = true;
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    // Under a running parent the child enters at once. Otherwise it waits until the parent's own
    // `onEnter` reaches it.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the add, so that the child's `onEnter` already sees the tag; the overload with a
    // name does the same.
    if (child) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->name_ = name;
    addChild(child, localZOrder);
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = children_[index];
    // Exit and cleanup run while the child is still linked, so its callbacks can still reach the
    // parent and the scene.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    // Whatever it put off while it lay off screen, or below a node that did, shows now.
    const bool below = child->culledOut_ || child->liesBelowOffScreen();
    // `liesBelowOffScreen` climbs the parent chain, so it had to be asked before this link is cut.
    child->parent_ = nullptr;
    if (below) {
        // Cleared first because `tellBelowOffScreen` stops at a node that is itself off screen and
        // would not reach the children.
        child->culledOut_ = false;
        tellBelowOffScreen(child, false);
    }
    childrenChanged();
    // Comes last, since it may destroy the child.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // The child's exit callbacks may drop the last outside reference to this node, which is still
    // needed until the child is detached.
    Ref<Node> keep(this);
    detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    Ref<Node> keep(this);
    // Taking the last child moves no others, and testing for empty on each round also removes
    // children that callbacks add meanwhile.
    while (!children_.empty())
        detachChild(children_.size() - 1, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_) {
        if (c->tag_ == tag) return c;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_) {
        if (c->name_ == name) return c;
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = localZOrder;
    // A new number is taken even when z stays the same, so the child moves behind its equals in
    // the list and draws over them: with A and B both at z 0, reordering A to 0 gives B, A.
    child->arrival_ = ++gArrivals;
    reorderDirty_ = true;
    childrenChanged();
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        // Without a parent the value is only kept; `addChild(child)` uses it later as the default
        // z.
        zOrder_ = z;
    }
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    // Arrivals are unique, so the order is total and a plain sort, which needs no buffer from the heap
    // (a node reordered every frame would allocate in every frame), gives the stable order.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    reorderDirty_ = false;
    cullValid_ = false;
}

void Node::setUserObject(Object* object) {
    // Retained before the old one is released, so that setting the same object again cannot
    // destroy it. `setProgram` keeps the same order.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

// Transform

void Node::setPosition(const Vec2& p) {
    if (p == position_) return;
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == size_) return;
    size_ = size;
    // The anchor is a fraction of the size, so a new size shifts the content even when the
    // position stays.
    markTransformDirty();
    onContentSizeChanged();
}

void Node::setScale(float sx, float sy) {
    if (sx == scaleX_ && sy == scaleY_) return;
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setRotationSkew(float x, float y) {
    if (x == rotationX_ && y == rotationY_) return;
    rotationX_ = x;
    rotationY_ = y;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

const Affine& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return localTransform_;
    Vec2 anchor = getAnchorPointInPoints();
    // Adding the scaled anchor cancels the shift made at the end: with size 100 x 50, anchor (0.5,
    // 0.5) and scale 2, (100, 50) is added here and subtracted there, leaving the corner at the
    // position. Rotation still turns about the anchor.
    Vec2 pos = ignoreAnchor_ ? position_ + anchor * Vec2(scaleX_, scaleY_) : position_;
    // Clockwise rotation in degrees; separate X and Y rotations give rotational skew.
    float rx = -degreesToRadians(rotationY_), ry = -degreesToRadians(rotationX_);
    float cx = std::cos(ry), sx = std::sin(ry), cy = std::cos(rx), sy = std::sin(rx);
    // `rotationY_` turns the x axis (the first two values) and `rotationX_` the y axis (the next
    // two). With both at 90 and scale 1 this gives 0, -1, 1, 0: the x axis points down, which is
    // clockwise with y up.
    Affine t{cy * scaleX_, sy * scaleX_, -sx * scaleY_, cx * scaleY_, 0, 0};
    if (skewX_ != 0 || skewY_ != 0) {
        Affine skew{1, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1, 0, 0};
        // The skew stands on the right, so it acts in the node's own space, before scale and
        // rotation.
        t = t * skew;
    }
    // Move the anchor to the position.
    Vec2 shifted = t.applyVector(anchor);
    t.tx = pos.x - shifted.x;
    t.ty = pos.y - shifted.y;
    localTransform_ = t;
    transformDirty_ = false;
    return localTransform_;
}

Affine Node::getNodeToParentTransform(const Node* ancestor) const {
    // Built from the local transforms, so it is current even between visits, unlike
    // `getWorldTransform`. The ancestor's own transform is left out.
    Affine t = getNodeToParentTransform();
    for (const Node* p = parent_; p && p != ancestor; p = p->parent_)
        t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const { return convertToNodeSpace(touch.getLocation()); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect(0, 0, size_.width, size_.height));
}

// Looks

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    uint8_t parentOpacity = parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Multiplied as int before dividing, so a parent at 255 changes nothing and the result is
    // rounded down: 128 under 128 gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    if (cascadeOpacity_) {
        for (Node* c : children_)
            c->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    Color3B parentColor = parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = {static_cast<uint8_t>(color_.r * parentColor.r / 255),
                       static_cast<uint8_t>(color_.g * parentColor.g / 255),
                       static_cast<uint8_t>(color_.b * parentColor.b / 255)};
    if (cascadeColor_) {
        for (Node* c : children_)
            c->updateDisplayedColor(displayedColor_);
    }
}

void Node::setCascadeOpacityEnabled(bool on) {
    if (cascadeOpacity_ == on) return;
    cascadeOpacity_ = on;
    // When the cascade is switched off, 255 gives the children back their own opacity.
    uint8_t base = on ? displayedOpacity_ : 255;
    for (Node* c : children_)
        c->updateDisplayedOpacity(base);
}

void Node::setCascadeColorEnabled(bool on) {
    if (cascadeColor_ == on) return;
    cascadeColor_ = on;
    Color3B base = on ? displayedColor_ : Color3B::WHITE;
    for (Node* c : children_)
        c->updateDisplayedColor(base);
}

void Node::setProgram(Program* program) {
    if (program) program->retain();
    if (program_) program_->release();
    program_ = program;
}

void Node::setCameraMask(uint16_t mask, bool applyChildren) {
    cameraMask_ = mask;
    if (applyChildren) {
        for (Node* c : children_)
            c->setCameraMask(mask, true);
    }
}

// Life cycle

void Node::onEnter() {
    // Set before the callbacks run, so that actions and timers they start on this node are not
    // added paused.
    running_ = true;
    if (onEnterCallback_) onEnterCallback_();
    Ref<Node> keep(this);
    // Counted by index because a child's callback may add or remove siblings, which would
    // invalidate iterators. The other life-cycle loops do the same.
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->onEnter();
    // A node paused by `pause()` stays paused on entering, until `resume()` is called.
    if (!paused_) {
        scheduler()->resumeTarget(this);
        actions()->resumeTarget(this);
        Director::getInstance()->getEventDispatcher()->resumeEventListenersForTarget(this);
    }
}

void Node::onEnterTransitionDidFinish() {
    Ref<Node> keep(this);
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    if (onExitTransitionCallback_) onExitTransitionCallback_();
    Ref<Node> keep(this);
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->onExitTransitionDidStart();
}

void Node::onExit() {
    Ref<Node> keep(this);
    // Timers and actions are only paused here; `cleanup` is what removes them. A child removed
    // without cleanup therefore picks them up again when it next enters.
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->onExit();
    if (onExitCallback_) onExitCallback_();
}

void Node::cleanup() {
    Ref<Node> keep(this);
    stopAllActions();
    unscheduleAllCallbacks();
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->cleanup();
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// Scheduling

void Node::scheduleUpdate(int priority) { scheduler()->scheduleUpdate(this, priority, !running_ || paused_); }

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // The node stays alive for the whole callback, even if the callback removes it.
    auto call = [this, fn = std::move(fn)](float dt) {
        Ref<Node> keep(this);
        fn(dt);
    };
    // Registered as paused while the node is not running; `onEnter` starts it.
    scheduler()->schedule(std::move(call), this, interval, repeat, delay, !running_ || paused_, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    schedule(std::move(fn), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

void Node::pause() {
    paused_ = true;
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
    Director::getInstance()->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    paused_ = false;
    // Outside a running scene only the mark is cleared, and `onEnter` resumes the rest.
    if (!running_) return;
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
    Director::getInstance()->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// Actions

Action* Node::runAction(Action* action) {
    if (action) actions()->addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions()->removeAction(action); }
void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actions()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actions()->getNumberOfRunningActionsInTarget(this); }

// Drawing

uint32_t Node::processParentFlags(const Affine& parentTransform, uint32_t parentFlags) {
    // `worldDirty_` stands for a change of this node or a visit it missed, the flag for a change
    // above it. Either one recomputes the world transform and passes the flag on to the children.
    bool dirty = (parentFlags & VISIT_TRANSFORM_DIRTY) || worldDirty_;
    if (dirty) worldTransform_ = parentTransform * getNodeToParentTransform();
    worldDirty_ = false;
    return dirty ? (parentFlags | VISIT_TRANSFORM_DIRTY) : parentFlags;
}

namespace {
/// Below this many children the box tests cost more than they save.
constexpr size_t CULL_FROM_CHILDREN = 8;
}  // namespace

bool Node::liesBelowOffScreen() const {
    for (const Node* n = parent_; n; n = n->parent_) {
        if (n->culledOut_) return true;
    }
    return false;
}

void Node::rebuildCull() {
    // Fresh entries count as stale and skipped, so first use takes the box and has the world
    // transform remade.
    cull_.assign(children_.size(), ChildCull{});
    cullBelowZero_ = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->cullSlot_ = static_cast<uint32_t>(i);
        cull_[i].offScreen = children_[i]->culledOut_;
        // Needs sorted children: the last one below zero then gives the count, so z values -2, -1,
        // 0 give 2.
        if (children_[i]->zOrder_ < 0) cullBelowZero_ = i + 1;
    }
    cullValid_ = true;
}

void Node::refreshCull(size_t index) {
    const Node* child = children_[index];
    ChildCull& e = cull_[index];
    e.stale = false;
    e.shown = child->visible_;
    // A cull box takes precedence, then the content box of a leaf that keeps within it. Any other
    // child has no known extent and is drawn whenever it is visible.
    e.boxed = true;
    if (child->cullBox_.size.width > 0 && child->cullBox_.size.height > 0)
        e.box = child->getNodeToParentTransform().applyRect(child->cullBox_);
    else if (child->children_.empty() && child->drawsWithinContentBox())
        e.box = child->getNodeToParentTransform().applyRect(Rect(0, 0, child->size_.width, child->size_.height));
    else
        e.boxed = false;
}

void Node::tellBelowOffScreen(Node* n, bool below) {
    actions()->setBelowOffScreen(n, below);
    // Nodes further down were already told when `n` itself went off screen.
    if (n->culledOut_) return;  // below it, its own place on screen decides
    for (Node* c : n->children_)
        tellBelowOffScreen(c, below);
}

void Node::setCulledOut(Node* child, bool out) {
    if (child->culledOut_ == out) return;
    child->culledOut_ = out;
    for (Node* c : child->children_)
        tellBelowOffScreen(c, out);
}

void Node::visit(Renderer& renderer, const Affine& parentTransform, uint32_t parentFlags) {
    if (!visible_) {
        // Skipped while hidden, so its world transform must be made afresh once it shows again.
        if (parentFlags & VISIT_TRANSFORM_DIRTY) worldDirty_ = true;
        return;
    }
    drawWithChildren(renderer, processParentFlags(parentTransform, parentFlags));
}

void Node::drawWithChildren(Renderer& renderer, uint32_t flags) {
    // Must come first, since both the culling slots and the split at z 0 rely on the order.
    sortAllChildren();
    const bool listed = children_.size() >= CULL_FROM_CHILDREN;
    if (!cullValid_ && !cull_.empty()) {
        // Children skipped unseen may have missed a move of this node.
        for (Node* c : children_)
            c->worldDirty_ = true;
        // Emptying the list makes this step happen once per change, also when too few children
        // remain for a new list.
        cull_.clear();
    }
    if (listed && !cullValid_) rebuildCull();
    // The screen carried into this node's space, so that children off screen cost one box test.
    Rect view;
    // A zero determinant, as with a scale of 0, has no inverse; nothing is then culled.
    const bool cull = listed && worldTransform_.a * worldTransform_.d - worldTransform_.b * worldTransform_.c != 0;
    // For example, a node shifted by -300 under a screen spanning 0 to 800 sees x from 300 to 1100
    // in its own space.
    if (cull) view = worldTransform_.inverse().applyRect(renderer.visibleRect());
    auto visitChild = [&](size_t i) {
        Node* child = children_[i];
        if (!listed || !cullValid_) {  // few children, or a child's visit changed them
            if (!child->visible_) {
                if (flags & VISIT_TRANSFORM_DIRTY) child->worldDirty_ = true;
                return;
            }
            // No box is tested on this path, so a child marked off screen earlier is drawn again
            // and its subtree must be told.
            if (child->culledOut_) setCulledOut(child, false);
            if (listed) child->worldDirty_ = true;  // it may have been skipped unseen
            child->visit(renderer, worldTransform_, flags);
            return;
        }
        // Hidden and off-screen children are skipped without touching them (a board hides most of its
        // cell highlights, and most of its items lie off screen).
        ChildCull& e = cull_[i];
        if (e.stale) refreshCull(i);
        // A hidden child does not count as off screen, so hiding one that was culled also lifts
        // that mark.
        const bool off = e.shown && cull && e.boxed && !e.box.intersects(view);
        if (off != e.offScreen) {
            e.offScreen = off;
            setCulledOut(child, off);
        }
        if (!e.shown || off) {
            // The child does not get this visit's flags and may miss a move of its parent; the
            // mark makes up for it when it is next drawn.
            e.skipped = true;
            return;
        }
        if (e.skipped) {
            e.skipped = false;
            child->worldDirty_ = true;
        }
        child->visit(renderer, worldTransform_, flags);
    };
    size_t i = 0;
    if (listed) {  // the children are sorted, and those below z 0 counted
        // The size is tested as well because a child's visit may remove siblings. `i` then carries
        // on after the node's own drawing.
        for (; i < cullBelowZero_ && i < children_.size(); ++i)
            visitChild(i);
    } else {
        for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
            visitChild(i);
    }
    draw(renderer, worldTransform_, flags);
    for (; i < children_.size(); ++i)
        visitChild(i);
}

void Node::draw(Renderer&, const Affine&, uint32_t) {}

}  // namespace engine
