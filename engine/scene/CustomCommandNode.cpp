/*
 * Hands the stored function, with the node's world transform bound in, to the renderer's
 * runCustom; a node without a function draws nothing.
 */
#include "engine/scene/CustomCommandNode.h"

#include "engine/render/Renderer.h"

namespace engine {

CustomCommandNode* CustomCommandNode::create(Command command) {
    auto* n = makeAutoreleased<CustomCommandNode>();
    n->init();
    n->command_ = std::move(command);
    return n;
}

void CustomCommandNode::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (!command_) return;
    renderer.runCustom([&] { command_(transform); });
}

}  // namespace engine
