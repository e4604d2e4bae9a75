/*
 * Sets or clears the grey look of a node or, by recursion, its whole tree; null is ignored.
 */
#include "pro/Grey.h"

#include "engine/scene/Node.h"

namespace pro {

void setBlackwhiteSelf(engine::Node* node, bool grey) {
    if (node) node->setGrey(grey);
}

void setBlackwhite(engine::Node* node, bool grey) {
    if (!node) return;
    for (engine::Node* child : node->getChildren())
        setBlackwhite(child, grey);
    setBlackwhiteSelf(node, grey);
}

}  // namespace pro
