#pragma once
// A node that shows its children only where its stencil draws (or, inverted, only where it does not).
//
// The stencil is any node, kept by the clipping node rather than added as a child; it is placed in the
// clipping node's space and enters and exits the scene with it. Clipping nodes nest: an inner one clips
// inside every outer one. Touches are not clipped. A stencil may not itself contain a clipping node.

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    /// Without a stencil the children are drawn unclipped.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    /// 1 (the default): the stencil's whole geometry clips, transparent pixels too. Below 1: only the
    /// stencil's pixels whose alpha (0..1) is above the threshold do, so a picture clips to its shape.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    /// Inverted: the children show outside the stencil instead of inside.
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t parentFlags) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
