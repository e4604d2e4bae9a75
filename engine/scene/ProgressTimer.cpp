/*
 * Draws part of a sprite's picture by laying its own triangles over the sprite's quad. The drawing
 * method works in normalised units, (0, 0) being the quad's bottom-left corner and (1, 1) its
 * top-right, and turns each point it picks into a transformed vertex. The vertices gather in a
 * member buffer that is emptied at the start of each draw, so points may be added only during a
 * draw, once a sprite is known to be set.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530717959f;
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = makeAutoreleased<ProgressTimer>();
    p->init();
    p->setSprite(sprite);
    return p;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // Without a sprite the old size and anchor stay, and draw returns before it reaches the quad.
    // Size and anchor are copied only here, while the quad is read afresh at each draw.
    if (!sprite) return;
    // Put in the sprite's place with its position and scale, the timer covers what the sprite did.
    setContentSize(sprite->getContentSize());
    setAnchorPoint(sprite->getAnchorPoint());
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
}

void ProgressTimer::addPoint(Vec2 p, const Affine& transform, Color4B color, uint8_t grey) {
    const Vertex* q = sprite_->getQuad();
    Vertex& v = points_[pointCount_++];
    v.position = transform.apply(q[0].position + (q[3].position - q[0].position) * p);
    // Interpolating between the quad's own texture coordinates carries the sprite's flips over, as
    // a flip swaps those coordinates.
    v.texCoord = {q[0].texCoord.x + (q[1].texCoord.x - q[0].texCoord.x) * p.x,
                  q[0].texCoord.y + (q[2].texCoord.y - q[0].texCoord.y) * p.y};
    v.color = color;
    v.grey = grey;
}

void ProgressTimer::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return;
    unsigned opacity = getDisplayedOpacity() * sprite_->getDisplayedOpacity() / 255u;
    if (opacity == 0) return;
    Color3B a = getDisplayedColor(), b = sprite_->getDisplayedColor();
    Color4B color = premultiplied({static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
                                   static_cast<uint8_t>(a.b * b.b / 255)},
                                  static_cast<uint8_t>(opacity));
    uint8_t grey = isGrey() ? 255 : 0;
    float alpha = percentage_ / 100;
    pointCount_ = 0;
    uint16_t indices[18];
    int indexCount = 0;
    if (type_ == Type::BAR || alpha >= 1) {
        // The shown rectangle, in normalised units; a radial timer at 100 % is the whole quad.
        Vec2 lo{0, 0}, hi{1, 1};
        if (type_ == Type::BAR) {
            // An axis with rate 0 stays whole, one with rate 1 shrinks to alpha. Rate (1, 0),
            // midpoint (0.5, 0) and 25 % give extent (0.25, 1), so lo is (0.375, 0) and hi (0.625,
            // 1).
            Vec2 extent = Vec2(1, 1) * (Vec2(1, 1) - barChangeRate_) + barChangeRate_ * alpha;
            lo = midpoint_ * (Vec2(1, 1) - extent);
            hi = lo + extent;
        }
        for (Vec2 p : {lo, Vec2(hi.x, lo.y), Vec2(lo.x, hi.y), hi})
            addPoint(p, transform, color, grey);
        uint16_t quad[6] = {0, 1, 2, 2, 1, 3};
        std::copy(quad, quad + 6, indices);
        indexCount = 6;
    } else {
        // A fan around the midpoint: up to 12 o'clock, every corner the sweep has passed, then where it stops.
        float side = reverse_ ? -1.f : 1.f;
        Vec2 m = midpoint_;
        auto angleOf = [&](Vec2 p) {
            float t = std::atan2(side * (p.x - m.x), p.y - m.y);
            return t < 0 ? t + kTwoPi : t;
        };
        float sweep = alpha * kTwoPi;
        Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
        // The order of the corners depends on the midpoint and the direction, and the fan needs
        // them by rising angle or its triangles would overlap.
        std::sort(corners, corners + 4, [&](Vec2 l, Vec2 r) { return angleOf(l) < angleOf(r); });
        addPoint(m, transform, color, grey);
        addPoint({m.x, 1}, transform, color, grey);
        for (Vec2 c : corners) {
            if (angleOf(c) < sweep) addPoint(c, transform, color, grey);
        }
        // The sweep's end is where this ray first meets an edge. At 30 % from the centre the angle
        // is 108 degrees, d is about (0.95, -0.31), the right edge is nearest at t = 0.53, and the
        // point is about (1, 0.34). Axes the ray hardly moves along are left out to avoid dividing
        // by nearly zero.
        Vec2 d{side * std::sin(sweep), std::cos(sweep)};
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (1 - m.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
        if (d.y > 1e-6f) t = std::min(t, (1 - m.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
        addPoint(m + d * t, transform, color, grey);
        // At most 7 points arise (midpoint, top, four corners, end), giving 5 triangles and 15
        // indices, within both arrays.
        for (int i = 1; i + 1 < pointCount_; ++i) {
            indices[indexCount++] = 0;
            indices[indexCount++] = static_cast<uint16_t>(i);
            indices[indexCount++] = static_cast<uint16_t>(i + 1);
        }
    }
    renderer.drawTriangles(sprite_->getTexture(), sprite_->getBlendFunc(),
                           getProgram() ? getProgram() : sprite_->getProgram(), points_, pointCount_, indices,
                           indexCount);
}

}  // namespace engine
