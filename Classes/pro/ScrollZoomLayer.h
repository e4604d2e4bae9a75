#pragma once
// ScrollZoomLayer: shows a large content area through the screen. The player drags it with one finger and
// pinches it with two; code moves or centres it, at once or with an eased move. The content always covers
// the view: positions are clamped to [view - scale x size, 0] on each axis.
//
// Everything that scrolls lives in `contentNode` (its position is the scroll offset, its scale the zoom);
// subclasses add to it through `addMyChild`. The view is the layer's own content size.

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Event.h"
#include "engine/scene/Scene.h"

class ScrollZoomLayer : public engine::Layer {
public:
    static constexpr float DEFAULT_MOVE_TIME = 0.3f;

    ScrollZoomLayer() = default;
    ~ScrollZoomLayer() override = default;
    bool init() override;

    /// Size of the content in content units, and the zoom range.
    void setSizeAndScaleRange(engine::Size size, float minScale, float maxScale);
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }

    virtual void addMyChild(engine::Node* node) { contentNode->addChild(node); }
    virtual void addMyChild(engine::Node* node, int z) { contentNode->addChild(node, z); }
    virtual void addMyChild(engine::Node* node, int z, int tag) { contentNode->addChild(node, z, tag); }
    virtual void addMyChild(engine::Node* node, int z, const std::string& name) {
        contentNode->addChild(node, z, name);
    }
    virtual const std::vector<engine::Node*>& getMyChildren() { return contentNode->getChildren(); }
    virtual const std::vector<engine::Node*>& getMyChildren() const { return contentNode->getChildren(); }
    virtual size_t getMyChildrenCount() const { return contentNode->getChildrenCount(); }

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// "at X Y scale S": the scroll offset and the zoom, as the play tool's tree shows them.
    std::string getDescription() const override;
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    /// One finger pans, two pinch; the first event after the number of fingers changes only counts them.
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    /// Moves the content to the clamped target, at once or eased over duration; returns the clamped target.
    /// A running animated move is stopped first.
    engine::Vec2 moveTo(engine::Vec2 target, bool animate = false, float duration = DEFAULT_MOVE_TIME);
    /// Moves by delta and returns the displacement applied; (0, 0) and nothing done while an animated move runs.
    engine::Vec2 move(engine::Vec2 delta, bool animate = false, float duration = DEFAULT_MOVE_TIME);
    /// Zooms about the centre of the view, clamped to the range.
    void setCurrentScale(float scale);
    float getCurrentScale() const { return contentNode->getScale(); }
    /// The content point shown at the centre of the view.
    engine::Vec2 getCurrentFocus() const;
    /// Centres a content point at once; nothing moves while an animated move runs. Returns the new offset
    /// of the view centre.
    engine::Vec2 focus(engine::Vec2 p);
    /// Centres a content point with an eased move.
    engine::Vec2 focus(engine::Vec2 p, float duration);
    void stopMoving();
    bool isMoving() const { return moving; }

    engine::Size size;
    float minScale = 1;
    float maxScale = 1;
    engine::Node* contentNode = nullptr;
    bool enabled = true;
    int touchCount = 0;
    bool moving = false;
    std::function<void()> onPositionChanged;
    std::function<void()> onScaleChanged;

private:
    engine::Vec2 halfView() const;
    engine::Ref<engine::EventListener> listener_;
};
