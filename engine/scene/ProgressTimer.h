#pragma once
// A sprite shown in part: a pie swept clockwise from 12 o'clock (radial), or a rectangle that grows
// from a midpoint (bar). The percentage runs 0..100.
//
// The timer takes the sprite's frame, flips and blend function; the sprite itself is not drawn. The
// timer takes the sprite's content size and anchor point, and its colour and opacity tint the sprite's own.

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };
    static ProgressTimer* create(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    /// In the sprite's normalised space (0..1): the pie's centre, or the point a bar grows out of.
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    /// Bars only: how much each axis grows with the percentage (0: shown whole, 1: grows fully).
    /// (1, 0) with midpoint (0, y) fills left to right; (0, 1) with midpoint (x, 0) fills bottom up.
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    /// Radial only: sweep counter-clockwise instead.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    /// Adds a vertex at normalised point p of the sprite's quad.
    void addPoint(Vec2 p, const Affine& transform, Color4B color, uint8_t grey);

    Ref<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
    Vertex points_[8];
    int pointCount_ = 0;
};

}  // namespace engine
