/*
 * Draws a subtree through a stencil shape that is held beside the child list, so the scene's
 * enter, exit and cleanup calls have to be passed on to it by hand. A visit marks the shape
 * between beginStencil and endStencil, draws the node with its children, then pops the clip.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* n = makeAutoreleased<ClippingNode>();
    n->init();
    n->setStencil(stencil);
    return n;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    Ref<Node> old = stencil_;
    // A stencil swapped while the node is running gets the exit and enter calls it would otherwise
    // miss, the old one leaving first.
    if (old && isRunning()) {
        old->onExitTransitionDidStart();
        old->onExit();
    }
    stencil_ = stencil;
    if (stencil && isRunning()) {
        stencil->onEnter();
        stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentTransform, uint32_t parentFlags) {
    if (!isVisible() || !stencil_) {  // a hidden node is skipped by the plain visit
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    renderer.beginStencil(inverted_, alphaThreshold_);
    stencil_->visit(renderer, getWorldTransform(), flags);
    renderer.endStencil();
    drawWithChildren(renderer, flags);
    renderer.popStencil();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // Leaving reverses the order of entering: the stencil goes before its owner.
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

}  // namespace engine
