#pragma once
// What a touch can pick on a board: the items, the witch, dandelions and the zones portal.

#include "engine/scene/Node.h"

namespace engine {
struct Touch;
}

/// The component types a board tells apart.
enum MergeComponentType : int {
    COMPONENT_ITEM = 0,
    COMPONENT_WITCH = 1,
    COMPONENT_DANDELION = 2,
    COMPONENT_ZONES_PORTAL = 3,
};

class MergeComponent : public engine::Node {
public:
    virtual int getComponentType() const = 0;
    /// True when a visible descendant is drawn under the touch (pixel-accurate).
    virtual bool checkHit(const engine::Touch& touch);
    /// The reaction to a tap; true when the board must save its state afterwards.
    virtual bool onClick() { return false; }
    /// Takes the component off the board; each class says what it unregisters.
    virtual void destroy() = 0;
};
