#pragma once
// A node whose drawing is a function of GL code of its own, run at the node's place in the drawing
// order: everything drawn before it is on the target, nothing drawn after it is yet. The renderer's
// state is set again afterwards, so the function may change any GL state.

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class CustomCommandNode : public Node {
public:
    /// `command` gets the node's world transform; it runs once per drawn frame while the node is visible.
    using Command = std::function<void(const Affine& worldTransform)>;
    static CustomCommandNode* create(Command command = {});
    void setCommand(Command command) { command_ = std::move(command); }

    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    Command command_;
};

}  // namespace engine
