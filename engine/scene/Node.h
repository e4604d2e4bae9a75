#pragma once
// The scene graph's node: a transform, children in z-order, cascading opacity and colour, a life cycle
// (enter, transition finished, exit), its own scheduled callbacks and actions.
//
// Coordinates are design units with y up; a node's position is where its anchor point sits in its
// parent. Nodes are reference counted: a parent holds one reference to each child. Any callback may
// remove any node, itself included, at any time.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {

class Action;
class Renderer;
class Program;
class Scene;
struct Touch;

/// Marks handed down by `visit`.
enum VisitFlags : uint32_t {
    VISIT_TRANSFORM_DIRTY = 1,  // an ancestor's transform changed: recompute the world transform
};

class Node : public Object {
public:
    static Node* create();
    Node();
    ~Node() override;
    /// Second phase of creation; subclasses extend it and return false on failure.
    virtual bool init();

    // Children. Children are kept sorted by local z-order, then by arrival.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    /// Removes a child; with cleanup its actions and callbacks stop, recursively.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    /// A direct child of that name, or null.
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return zOrder_; }
    /// Sorts children now (normally done lazily before drawing and hit tests).
    void sortAllChildren();

    /// What a node shows in words (a label's text), for tools that list the screen; empty for most nodes.
    virtual std::string getDescription() const { return {}; }

    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Object* object);
    Object* getUserObject() const { return userObject_; }

    // Transform.
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    /// Normalised: (0, 0) bottom left, (1, 1) top right of the content.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return size_; }
    virtual void setScale(float s) { setScale(s, s); }
    virtual void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    /// The X scale (nodes are usually scaled evenly).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// Degrees, clockwise.
    virtual void setRotation(float degrees) { setRotationSkew(degrees, degrees); }
    float getRotation() const { return rotationX_; }
    void setRotationSkew(float x, float y);
    void setRotationSkewX(float x) { setRotationSkew(x, rotationY_); }
    void setRotationSkewY(float y) { setRotationSkew(rotationX_, y); }
    float getRotationSkewX() const { return rotationX_; }
    float getRotationSkewY() const { return rotationY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    /// With this set the node's position is its bottom-left corner, whatever its anchor (layers do this).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    const Affine& getNodeToParentTransform() const;
    /// The transform to the space of an ancestor (the world when it is null or not an ancestor).
    Affine getNodeToParentTransform(const Node* ancestor) const;
    Affine getNodeToWorldTransform() const { return getNodeToParentTransform(nullptr); }
    Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
    /// Relative to the anchor point rather than the bottom-left corner.
    Vec2 convertToWorldSpaceAR(const Vec2& local) const {
        return convertToWorldSpace(local + getAnchorPointInPoints());
    }
    Vec2 convertToNodeSpaceAR(const Vec2& world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;
    /// The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;
    /// True for leaves that draw nothing outside their content box: while such a node lies off screen its
    /// parent skips it after one box test (sprites do this).
    virtual bool drawsWithinContentBox() const { return false; }
    /// Promises that this node and everything below it draw within `box` (in this node's own space): while
    /// the box lies off screen the parent skips the whole subtree after one box test. For nodes with
    /// children, such as a board's items with their pictures, timers and marks; an empty box withdraws it.
    void setCullBox(const Rect& box) {
        cullBox_ = box;
        noteCullChange();
    }
    /// True while this node's parent, at its last visit, skipped it for lying off screen. Timelines
    /// running below such a node keep time but put off showing their frames until it is back.
    bool liesOffScreen() const { return culledOut_; }
    /// True while a node above this one lies off screen.
    bool liesBelowOffScreen() const;

    // Looks.
    virtual void setVisible(bool visible) {
        if (visible == visible_) return;
        visible_ = visible;
        noteCullChange();
    }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    /// Draws this node in grey (not its children). It is a vertex attribute, so it breaks no batch.
    void setGrey(bool grey) { grey_ = grey; }
    bool isGrey() const { return grey_; }
    /// A shader program of the renderer's cache for this node's own drawing; null for the default.
    void setProgram(Program* program);
    Program* getProgram() const { return program_; }
    /// Kept for compatibility with code that saves and restores it; drawing ignores it.
    void setCameraMask(uint16_t mask, bool applyChildren = true);
    uint16_t getCameraMask() const { return cameraMask_; }

    // Life cycle. Overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the node's actions and callbacks, and its children's.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    void setOnEnterCallback(std::function<void()> fn) { onEnterCallback_ = std::move(fn); }
    void setOnExitCallback(std::function<void()> fn) { onExitCallback_ = std::move(fn); }
    void setOnExitTransitionDidStartCallback(std::function<void()> fn) { onExitTransitionCallback_ = std::move(fn); }
    /// The running scene this node is in, or null.
    Scene* getScene() const;

    // Scheduling: callbacks run on the engine thread, only while the node is running and not paused.
    /// Calls `update(dt)` every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Every `interval` seconds (0: every frame), `repeat` extra times after the first (-1: forever), first after
    /// `delay`.
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void schedule(std::function<void(float)> fn, const std::string& key) { schedule(std::move(fn), 0, key); }
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Pauses this node's callbacks, actions and event listeners (not its children's).
    virtual void pause();
    virtual void resume();

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Drawing.
    /// Draws the node and its children: children below z 0 first, then the node, then the rest.
    virtual void visit(Renderer& renderer, const Affine& parentTransform, uint32_t parentFlags);
    /// Draws the node itself, with its world transform.
    virtual void draw(Renderer& renderer, const Affine& transform, uint32_t flags);
    /// The world transform as of the last visit.
    const Affine& getWorldTransform() const { return worldTransform_; }
    /// Place of this node in drawing order among the nodes with input listeners, as the event dispatcher
    /// last worked it out (higher is drawn later).
    uint32_t getDrawOrder() const { return drawOrder_; }

protected:
    /// Computes the world transform; returns the flags for children.
    uint32_t processParentFlags(const Affine& parentTransform, uint32_t parentFlags);
    /// Draws the children below z 0, this node, then the rest, skipping those hidden or off screen.
    void drawWithChildren(Renderer& renderer, uint32_t flags);
    void markTransformDirty() {
        transformDirty_ = worldDirty_ = true;
        noteCullChange();
    }
    virtual void onContentSizeChanged() {}
    void childrenChanged();

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    Program* program_ = nullptr;

private:
    friend class EventDispatcher;
    void insertChild(Node* child, int z);
    void detachChild(size_t index, bool cleanup);

    // Culling. A node with many children keeps, beside them, what its visit needs to know of each:
    // its box in this node's space and whether it shows. Off-screen children then cost a look at
    // this list, not at the child. A child marks its entry stale whenever its box or visibility change.
    struct ChildCull {
        Rect box;                // where the child and everything below it draw, when `boxed`
        bool boxed = false;      // it has a cull box, or is a leaf that draws within its content box
        bool shown = true;       // the child's visibility
        bool stale = true;       // the child changed since its entry was taken
        bool skipped = true;     // not drawn at the last visit: its world transform is made afresh
        bool offScreen = false;  // skipped for lying off screen (the child's `culledOut_`)
    };
    void noteCullChange() {
        if (parent_ && parent_->cullValid_) parent_->cull_[cullSlot_].stale = true;
    }
    /// Takes one entry per child afresh, after the children changed or were sorted.
    void rebuildCull();
    void refreshCull(size_t index);
    /// Sets whether a child lies off screen, and tells the actions below it.
    static void setCulledOut(Node* child, bool out);
    /// Tells the actions of `n` and of everything below it, down to nodes that lie off screen themselves,
    /// whether they lie below a node off screen.
    static void tellBelowOffScreen(Node* n, bool below);

    std::string name_;
    int tag_ = -1;
    int zOrder_ = 0;
    uint32_t arrival_ = 0;
    uint32_t drawOrder_ = 0;
    void* userData_ = nullptr;
    Object* userObject_ = nullptr;

    Vec2 position_{0, 0};
    Vec2 anchor_{0, 0};
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;
    mutable bool transformDirty_ = true;
    bool worldDirty_ = true;
    mutable Affine localTransform_;
    Rect cullBox_;
    std::vector<ChildCull> cull_;  // one per child, in their order, while `cullValid_`
    size_t cullBelowZero_ = 0;     // how many of the listed children lie below z 0
    uint32_t cullSlot_ = 0;        // this node's entry in its parent's list
    bool cullValid_ = false;
    bool culledOut_ = false;
    Affine worldTransform_;

    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;
    bool visible_ = true;
    bool grey_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool reorderDirty_ = false;
    uint16_t cameraMask_ = 1;

    std::function<void()> onEnterCallback_, onExitCallback_, onExitTransitionCallback_;
};

}  // namespace engine
