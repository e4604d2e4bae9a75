/*
 * Records where a moving node has been and draws those places as a textured ribbon that grows
 * fainter towards its old end. update() ages the points, drops the expired ones and adds the
 * node's position; visit() keeps the parent's transform for the draw() that follows; draw() widens
 * each point into two vertices. The points lie in the parent's space, oldest first, an order that
 * expiry, the texture coordinates and the join to the head rely on.
 */
#include "engine/scene/effects/MotionStreak.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// The oldest points go first when a fast, long-lived trail would hold more.
constexpr size_t kMaxPoints = 512;
}  // namespace

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   const std::string& texture) {
    Texture2D* t = Director::getInstance()->getTextureCache()->addImage(texture);
    return t ? create(fade, minSeg, stroke, color, t) : nullptr;
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture) {
    auto* s = makeAutoreleased<MotionStreak>();
    s->initWithFade(fade, minSeg, stroke, color, texture);
    return s;
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture) {
    Node::init();
    fade_ = std::max(fade, 1e-3f);
    minSeg_ = std::max(minSeg, 0.f);
    stroke_ = stroke;
    texture_ = texture;
    setColor(color);
    points_.reserve(kMaxPoints + 1);
    vertices_.reserve(2 * (kMaxPoints + 2));
    indices_.reserve(6 * (kMaxPoints + 1));
    return true;
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::update(float dt) {
    for (Point& p : points_)
        p.age += dt;
    // Points are appended with age 0 and then age together, so ages fall towards the back and the
    // first young one marks the cut: with fade_ 1 and ages 1.2, 1.0 and 0.6, the first two go.
    auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < fade_; });
    points_.erase(points_.begin(), expired);
    Vec2 head = getPosition();
    // The 1e-3 floor stops a streak that stands still with a minSeg_ of 0 from adding a point on
    // each update.
    if (points_.empty() || glm::distance(points_.back().position, head) >= std::max(minSeg_, 1e-3f)) {
        if (points_.size() == kMaxPoints) points_.erase(points_.begin());
        points_.push_back({head, 0});
    }
}

void MotionStreak::visit(Renderer& renderer, const Affine& parentTransform, uint32_t parentFlags) {
    parentTransform_ = parentTransform;
    Node::visit(renderer, parentTransform, parentFlags);
}

void MotionStreak::draw(Renderer& renderer, const Affine&, uint32_t) {
    if (getDisplayedOpacity() == 0 || stroke_ <= 0) return;
    // The kept points, oldest first, and the head where the streak is now.
    Vec2 head = getPosition();
    size_t n = points_.size();
    // A head that coincides with the newest point is left out, as it would add a segment without
    // length.
    bool headApart = n == 0 || glm::distance(points_.back().position, head) > 1e-3f;
    size_t count = n + (headApart ? 1 : 0);
    if (count < 2) return;
    auto at = [&](size_t i) { return i < n ? points_[i].position : head; };
    auto ageOf = [&](size_t i) { return i < n ? points_[i].age : 0.f; };
    vertices_.resize(2 * count);
    indices_.clear();
    float half = stroke_ / 2;
    Color3B color = getDisplayedColor();
    float opacity = getDisplayedOpacity();
    uint8_t grey = isGrey() ? 255 : 0;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < count; ++i) {
        // Inner points take the direction between both neighbours, so adjoining segments share an
        // edge; the two ends use their single segment.
        Vec2 along = at(std::min(i + 1, count - 1)) - at(i > 0 ? i - 1 : 0);
        float len = glm::length(along);
        // A quarter turn scaled to half the width: along (10, 0) with stroke_ 8 gives (0, 4). The
        // fallback avoids dividing by zero where both neighbours coincide.
        Vec2 normal = len > 1e-6f ? Vec2(-along.y, along.x) / len * half : Vec2(0, half);
        float fadeLeft = std::clamp(1 - ageOf(i) / fade_, 0.f, 1.f);
        Color4B c = premultiplied(color, static_cast<uint8_t>(opacity * fadeLeft));
        float u = static_cast<float>(i) / static_cast<float>(count - 1);
        Vertex& a = vertices_[2 * i];
        Vertex& b = vertices_[2 * i + 1];
        // The points already include the streak's position, so only the parent's transform is
        // applied; the one passed to draw() would add it twice.
        a.position = parentTransform_.apply(at(i) + normal);
        b.position = parentTransform_.apply(at(i) - normal);
        a.texCoord = {u, 0};
        b.texCoord = {u, 1};
        a.color = b.color = c;
        a.grey = b.grey = grey;
        for (const Vertex* v : {&a, &b}) {
            x0 = std::min(x0, v->position.x), x1 = std::max(x1, v->position.x);
            y0 = std::min(y0, v->position.y), y1 = std::max(y1, v->position.y);
        }
        if (i + 1 < count) {
            auto k = static_cast<uint16_t>(2 * i);
            for (uint16_t d : {0, 1, 2, 2, 1, 3})
                indices_.push_back(static_cast<uint16_t>(k + d));
        }
    }
    const Rect& view = renderer.visibleRect();
    if (x1 < view.minX() || x0 > view.maxX() || y1 < view.minY() || y0 > view.maxY()) return;
    Texture2D* t = texture_ ? texture_.get() : Director::getInstance()->getTextureCache()->white();
    renderer.drawTriangles(t, blend_, getProgram(), vertices_.data(), static_cast<int>(count * 2), indices_.data(),
                           static_cast<int>(indices_.size()));
}

}  // namespace engine
