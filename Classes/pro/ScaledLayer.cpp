/*
 * Measures how far the design is stretched on each axis and cancels the difference for single
 * nodes. The measurement is static and shared by every layer; both layout methods trigger it
 * themselves, so they work before any layer was initialised.
 */
#include "pro/ScaledLayer.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace pro {

bool ScaledLayer::init() {
    Layer::init();
    initValues();
    return true;
}

void ScaledLayer::initValues() {
    if (_rateYX != 0) return;
    auto* director = engine::Director::getInstance();
    _screenSize = director->getFrameSize();
    _designSize = director->getWinSize();
    _scaleX = _screenSize.width / _designSize.width;
    _scaleY = _screenSize.height / _designSize.height;
    _rateYX = _scaleY / _scaleX;
}

void ScaledLayer::adjustNodeScale(engine::Node* node, ScaleMode mode) {
    if (!node) return;
    initValues();
    float r = _rateYX;
    if (r == 1) return;
    if (mode != SCALE_MODE_FIT && mode != SCALE_MODE_FILL) return;
    float sx = node->getScaleX(), sy = node->getScaleY();
    // Fit undoes the larger stretch on its axis, fill the smaller one on its own.
    bool fit = mode == SCALE_MODE_FIT;
    // On a 1080 x 2400 screen the stretches are 1.5 and 1.875 and r is 1.25. Fit divides sy by
    // 1.25, so both axes end at 1.5; fill multiplies sx by 1.25, so both end at 1.875.
    if (r > 1) {
        fit ? node->setScale(sx, sy / r) : node->setScale(sx * r, sy);
    } else {
        fit ? node->setScale(sx * r, sy) : node->setScale(sx, sy / r);
    }
}

void ScaledLayer::addChildLayout(engine::Node* parent, engine::Node* child, ScaleMode mode, engine::Vec2 position,
                                 VerticalAnchor vertical, HorizontalAnchor horizontal, int z) {
    if (!parent || !child) return;
    initValues();
    float r = _rateYX;
    float x = position.x, y = position.y;
    auto* holder = engine::Node::create();
    if (r != 1 && (mode == SCALE_MODE_FIT || mode == SCALE_MODE_FILL)) {
        float s = mode == SCALE_MODE_FIT ? std::min(_scaleX, _scaleY) : std::max(_scaleX, _scaleY);
        bool shrinkY = mode == SCALE_MODE_FIT ? r > 1 : r <= 1;
        if (shrinkY) {
            holder->setScale(1, 1 / r);
            // On that screen with fit, y = 1180 becomes (2400 - 1.5 x 100) / 1.875 = 1200. In a
            // parent that fills the design area this lies 150 pixels below the top: the 100 units
            // at scale 1.5.
            if (vertical == VERTICAL_TOP) y = (_screenSize.height - s * (_designSize.height - y)) / _scaleY;
            if (vertical == VERTICAL_BOTTOM) y = s * y / _scaleY;
        } else {
            holder->setScale(r, 1);
            if (horizontal == HORIZONTAL_LEFT) x = s * x / _scaleX;
            if (horizontal == HORIZONTAL_RIGHT) x = (_screenSize.width - s * (_designSize.width - x)) / _scaleX;
        }
    }
    child->setPosition(0, 0);
    holder->setPosition(x, y);
    holder->addChild(child);
    parent->addChild(holder, z);
}

}  // namespace pro
