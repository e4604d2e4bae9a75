#pragma once
// Where a player's finger goes: the screen boxes of nodes, whether a node or a point can be seen, and the
// points of a straight drag. The automatic players aim their touches with these.

#include <vector>

#include "engine/core/Types.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace scenario {

/// One frame of the game's own rate, the step between two touch events of a slide.
constexpr float FRAME = 1.f / 60;

inline engine::Director* director() { return engine::Director::getInstance(); }

/// A node's box on the screen.
inline engine::Rect worldBox(const engine::Node* node) {
    engine::Size s = node->getContentSize();
    return node->getNodeToWorldTransform().applyRect(engine::Rect(0, 0, s.width, s.height));
}

inline engine::Vec2 centreOf(const engine::Node* node) {
    engine::Rect box = worldBox(node);
    return {box.midX(), box.midY()};
}

/// The node and every parent visible.
inline bool shown(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

/// A point inside the window, edges included.
inline bool onScreen(engine::Vec2 p) {
    engine::Size win = director()->getWinSize();
    return p.x >= 0 && p.y >= 0 && p.x <= win.width && p.y <= win.height;
}

/// The points of a straight slide from one point to another in that many even steps, both ends included.
inline std::vector<engine::Vec2> dragPath(engine::Vec2 from, engine::Vec2 to, int steps) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    return points;
}

}  // namespace scenario
