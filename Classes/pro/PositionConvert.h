#pragma once
// PositionConvert: a node's box in screen pixels, sizes in pixels, and colours packed into integers.

#include "engine/core/Types.h"

namespace engine {
class Node;
}

namespace pro {

class PositionConvert {
public:
    /// The world position of the top-left corner of node's box, measured with parent's scale.
    static engine::Vec2 convertToParent(const engine::Node* parent, const engine::Node* node);
    /// The node's box in pixels of the view, y downward from the top-left corner.
    static engine::Rect convertToUI(const engine::Node* parent, const engine::Node* node);
    /// A length in design units as whole pixels, by the smaller of the view's two scales.
    static int convertSize(float size);
    /// Red from bits 16..23, green 8..15, blue 0..7.
    static engine::Color3B int2rgb(int value);
    /// alpha << 24 | red << 16 | green << 8 | blue.
    static int rgb2int(engine::Color4B colour);
};

}  // namespace pro
