#pragma once
// A fading ribbon behind a moving node: move the streak (by actions or setPosition) and it leaves a
// trail, `stroke` wide, that fades out over `fade` seconds. A new point is kept each time the streak
// has moved `minSeg` units; the ribbon always reaches the streak's current position.
//
// The trail lies in the parent's space: the streak's own scale and rotation don't bend it. Its colour
// and opacity are the node's; the texture runs along the ribbon from the tail (u 0) to the head (u 1).

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class MotionStreak : public Node {
public:
    /// `texture` is an image file; null (and a loud failure) when it can't be read.
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& texture);
    /// A null texture draws a plain ribbon.
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);
    bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

    void setStroke(float width) { stroke_ = width; }
    float getStroke() const { return stroke_; }
    void setFadeTime(float seconds) { fade_ = seconds; }
    float getFadeTime() const { return fade_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }
    /// Forgets the trail (after a jump, say).
    void reset() { points_.clear(); }
    size_t getPointCount() const { return points_.size(); }

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    struct Point {
        Vec2 position;  // in the parent
        float age;
    };
    std::vector<Point> points_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    Ref<Texture2D> texture_;
    Affine parentTransform_;
    float fade_ = 1, minSeg_ = 1, stroke_ = 8;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
