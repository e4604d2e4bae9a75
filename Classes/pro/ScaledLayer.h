#pragma once
// pro::ScaledLayer: cancels the stretch of the 720 x 1280 design on screens of another shape.
//
// The application stretches the design to the whole screen without keeping proportions. The statics
// measure that stretch once; `adjustNodeScale` makes one node evenly scaled again, and `addChildLayout`
// adds a child in a holder that is rescaled the same way and keeps its distance to a chosen screen edge.
// The game scenes derive from this layer.

#include "engine/core/Types.h"
#include "engine/scene/Scene.h"

namespace pro {

/// How a node is made evenly scaled: by the smaller of the two stretches, or by the larger.
enum ScaleMode : int { SCALE_MODE_FIT = 1, SCALE_MODE_FILL = 2 };
enum VerticalAnchor : int { VERTICAL_NONE = 0, VERTICAL_TOP = 1, VERTICAL_BOTTOM = 2 };
enum HorizontalAnchor : int { HORIZONTAL_NONE = 0, HORIZONTAL_LEFT = 1, HORIZONTAL_RIGHT = 2 };

class ScaledLayer : public engine::Layer {
public:
    static inline engine::Size _screenSize;
    static inline engine::Size _designSize;
    static inline float _scaleX = 0;
    static inline float _scaleY = 0;
    /// _scaleY / _scaleX: 1 means no distortion, 0 not yet measured.
    static inline float _rateYX = 0;

    bool init() override;

    /// Measures the stretch once; later changes of the view are not followed.
    static void initValues();
    /// Forgets the measurement so the next use measures again (a test changing the frame size).
    static void resetValues() { _rateYX = 0; }

    /// Rescales a node in place so that it is evenly scaled; meant to be applied once per node.
    static void adjustNodeScale(engine::Node* node, ScaleMode mode);
    /// Adds child to parent inside a new holder, rescaled like `adjustNodeScale` and placed so that the
    /// squeezed axis keeps the child's distance to the anchored edge. position is in design units.
    static void addChildLayout(engine::Node* parent, engine::Node* child, ScaleMode mode, engine::Vec2 position,
                               VerticalAnchor vertical, HorizontalAnchor horizontal, int z);
    void addChildLayout(engine::Node* child, ScaleMode mode, engine::Vec2 position, VerticalAnchor vertical,
                        HorizontalAnchor horizontal, int z) {
        addChildLayout(this, child, mode, position, vertical, horizontal, z);
    }
};

}  // namespace pro
