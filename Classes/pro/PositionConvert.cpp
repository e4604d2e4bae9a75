/*
 * Turns node boxes given in design units, with y upward, into view pixels with y downward, and
 * packs colours into integers and back. convertToUI() builds on convertToParent(), which finds the
 * corner in world space.
 */
#include "pro/PositionConvert.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace pro {

engine::Vec2 PositionConvert::convertToParent(const engine::Node* parent, const engine::Node* node) {
    if (!parent || !node) return {0, 0};
    engine::Vec2 w = parent->convertToWorldSpace(node->getPosition());
    engine::Rect box = node->getBoundingBox();
    // Half the box is taken off each way, so the node's position must be the centre of its box.
    return {w.x - box.size.width * parent->getScaleX() * 0.5f, w.y + box.size.height * parent->getScaleY() * 0.5f};
}

engine::Rect PositionConvert::convertToUI(const engine::Node* parent, const engine::Node* node) {
    if (!parent || !node) return {};
    auto* director = engine::Director::getInstance();
    engine::Vec2 view = director->getFrameScale();
    engine::Vec2 corner = convertToParent(parent, node);
    float designHeight = director->getWinSize().height;
    engine::Rect box = node->getBoundingBox();
    return {corner.x * view.x, (designHeight - corner.y) * view.y, box.size.width * parent->getScaleX() * view.x,
            box.size.height * parent->getScaleY() * view.y};
}

int PositionConvert::convertSize(float size) {
    engine::Vec2 view = engine::Director::getInstance()->getFrameScale();
    // The cast cuts the fraction off: 33 units at a scale of 1.5 give 49.5 and so 49.
    return static_cast<int>(size * std::min(view.x, view.y));
}

engine::Color3B PositionConvert::int2rgb(int value) {
    auto byte = [value](int shift) { return static_cast<uint8_t>((static_cast<unsigned>(value) >> shift) & 0xFF); };
    return {byte(16), byte(8), byte(0)};
}

int PositionConvert::rgb2int(engine::Color4B colour) {
    // An alpha of 128 or more sets the sign bit, so the result is negative: 255, 128, 0 with alpha
    // 255 gives -32768.
    unsigned packed = static_cast<unsigned>(colour.a) << 24 | static_cast<unsigned>(colour.r) << 16 |
                      static_cast<unsigned>(colour.g) << 8 | colour.b;
    return static_cast<int>(packed);
}

}  // namespace pro
