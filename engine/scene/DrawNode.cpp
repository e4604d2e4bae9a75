/*
 * Builds shapes as a flat list of coloured triangles in the node's own space and redraws that list
 * each frame until clear empties it. Fills go through drawPolygon or a circle fan, outlines and
 * curves through strokePolyline, and all of them end in addTriangle, which also grows the bounds
 * used for culling. Drawing copies the stored vertices, applies transform, tint, opacity and grey
 * to the copy, and hands it to the renderer in pieces that 16-bit indices can address.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
// Sharp corners are cut off where the mitre would reach further than this many half-widths.
constexpr float kMiterLimit = 4;

// Multiplies by alpha while still in floats and rounds once: red 1 at alpha 0.5 becomes red 128,
// alpha 128.
Color4B premultipliedColor(const Color4F& c) {
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    float a = std::clamp(c.a, 0.f, 1.f);
    return {channel(c.r * a), channel(c.g * a), channel(c.b * a), channel(a)};
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }

// Expects a, b, c counter-clockwise; a point on an edge counts as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Rounds down; a factor of 255 leaves the value as it is.
uint8_t scale(uint8_t v, unsigned by) { return static_cast<uint8_t>(v * by / 255); }
}  // namespace

DrawNode* DrawNode::create() {
    auto* n = makeAutoreleased<DrawNode>();
    n->init();
    return n;
}

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color) {
    for (Vec2 p : {a, b, c}) {
        Vertex v;
        v.position = p;
        // The middle of the white texture, so the vertex colour alone decides what shows.
        v.texCoord = {0.5f, 0.5f};
        v.color = color;
        vertices_.push_back(v);
        if (empty_) {
            // The first point starts the box, so the origin isn't counted in unless something is
            // drawn there.
            bounds_ = Rect(p, Size());
            empty_ = false;
        } else {
            float x0 = std::min(bounds_.minX(), p.x), y0 = std::min(bounds_.minY(), p.y);
            float x1 = std::max(bounds_.maxX(), p.x), y1 = std::max(bounds_.maxY(), p.y);
            bounds_ = Rect(x0, y0, x1 - x0, y1 - y0);
        }
    }
}

void DrawNode::clear() {
    vertices_.clear();
    empty_ = true;
    bounds_ = Rect();
}

void DrawNode::drawDot(Vec2 center, float radius, const Color4F& color) {
    // Larger dots get more segments: radius 10 gives 17, and from radius 120 on the count stays at
    // 72.
    int segments = std::clamp(static_cast<int>(radius / 2) + 12, 12, 72);
    drawSolidCircle(center, radius, segments, color);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, int segments, const Color4F& color) {
    if (radius <= 0) return;
    segments = std::max(segments, 3);
    Color4B c = premultipliedColor(color);
    Vec2 last = center + Vec2(radius, 0);
    for (int i = 1; i <= segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        Vec2 p = center + radius * Vec2(std::cos(a), std::sin(a));
        addTriangle(center, last, p, c);
        last = p;
    }
}

void DrawNode::drawCircle(Vec2 center, float radius, int segments, const Color4F& color) {
    segments = std::max(segments, 3);
    std::vector<Vec2> points(static_cast<size_t>(segments));
    // Stops one step short of the full turn, because the closed stroke joins the last point to the
    // first.
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        points[static_cast<size_t>(i)] = center + radius * Vec2(std::cos(a), std::sin(a));
    }
    strokePolyline(points.data(), segments, true, lineWidth_, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float width, const Color4F& color) {
    Vec2 points[2] = {from, to};
    strokePolyline(points, 2, false, width, color);
}

void DrawNode::drawPoly(const Vec2* points, int count, bool closed, const Color4F& color) {
    strokePolyline(points, count, closed, lineWidth_, color);
}

void DrawNode::drawTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color) {
    addTriangle(a, b, c, premultipliedColor(color));
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, const Color4F& color) {
    Vec2 points[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    strokePolyline(points, 4, true, lineWidth_, color);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, const Color4F& color) {
    // Opposite corners may come in any order; drawPolygon turns a clockwise ring round.
    Vec2 points[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawPolygon(points, 4, color, 0, color);
}

void DrawNode::drawQuadBezier(Vec2 origin, Vec2 control, Vec2 destination, int segments, const Color4F& color) {
    segments = std::max(segments, 1);
    std::vector<Vec2> points(static_cast<size_t>(segments) + 1);
    // One point more than segments, so both ends are hit exactly: at t = 0 the origin has weight
    // 1, at t = 1 the destination.
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments), u = 1 - t;
        points[static_cast<size_t>(i)] = u * u * origin + 2 * u * t * control + t * t * destination;
    }
    strokePolyline(points.data(), segments + 1, false, lineWidth_, color);
}

void DrawNode::drawCubicBezier(Vec2 origin, Vec2 control1, Vec2 control2, Vec2 destination, int segments,
                               const Color4F& color) {
    segments = std::max(segments, 1);
    std::vector<Vec2> points(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments), u = 1 - t;
        points[static_cast<size_t>(i)] =
            u * u * u * origin + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * destination;
    }
    strokePolyline(points.data(), segments + 1, false, lineWidth_, color);
}

// Fills by cutting ears: a corner whose triangle holds no other point of the ring is emitted and
// removed, so a simple polygon of n points gives n - 2 triangles. The border is stroked afterwards
// and lies on top.
void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (count < 3) return;
    Color4B c = premultipliedColor(fill);
    // A fully transparent fill adds no triangles, but its border is still drawn.
    if (c.a > 0) {
        // Counter-clockwise order, then cut ears off until one triangle is left.
        std::vector<int> ring(static_cast<size_t>(count));
        float area = 0;
        for (int i = 0; i < count; ++i) {
            ring[static_cast<size_t>(i)] = i;
            // Sums to twice the signed area: a 10 x 5 rectangle gives 100, or -100 when listed
            // clockwise. The ear tests below depend on a positive turn.
            area += cross(points[i], points[(i + 1) % count]);
        }
        if (area < 0) std::reverse(ring.begin(), ring.end());
        while (ring.size() > 3) {
            size_t n = ring.size();
            bool cut = false;
            for (size_t i = 0; i < n && !cut; ++i) {
                Vec2 a = points[ring[(i + n - 1) % n]], b = points[ring[i]], d = points[ring[(i + 1) % n]];
                if (cross(b - a, d - b) <= 0) continue;  // a reflex corner is no ear
                bool empty = true;
                for (size_t j = 0; j < n && empty; ++j) {
                    if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                    Vec2 p = points[ring[j]];
                    // Points that coincide with a corner of the ear don't block it, so a ring that
                    // touches itself at a point can still be cut.
                    if (p != a && p != b && p != d && insideTriangle(p, a, b, d)) empty = false;
                }
                if (!empty) continue;
                addTriangle(a, b, d, c);
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
            }
            if (!cut) {
                // Not a simple polygon: fill what remains as a fan rather than lose it.
                for (size_t i = 1; i + 1 < ring.size(); ++i)
                    addTriangle(points[ring[0]], points[ring[i]], points[ring[i + 1]], c);
                // Ends the loop and keeps the final triangle below from being added a second time.
                ring.clear();
            }
        }
        if (ring.size() == 3) addTriangle(points[ring[0]], points[ring[1]], points[ring[2]], c);
    }
    if (borderWidth > 0) strokePolyline(points, count, true, borderWidth, border);
}

// Turns a line into two triangles per segment: it drops repeated points, works out one offset per
// point, then spans each segment between the offsets at its ends.
void DrawNode::strokePolyline(const Vec2* input, int count, bool closed, float width, const Color4F& color) {
    if (count < 2 || width <= 0) return;
    // Repeated points have no direction; drop them.
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (points.empty() || glm::distance(points.back(), input[i]) > 1e-4f) points.push_back(input[i]);
    }
    // A closed line that repeats its first point at the end would otherwise have a closing segment
    // of no length.
    if (closed && points.size() > 2 && glm::distance(points.front(), points.back()) <= 1e-4f) points.pop_back();
    size_t n = points.size();
    if (n < 2) return;
    // Closing two points would stroke the same segment there and back.
    if (n == 2) closed = false;
    float half = width / 2;
    size_t segments = closed ? n : n - 1;
    auto normal = [&](size_t s) {
        // The index wraps for the closing segment. Normalizing needs two distinct points, hence
        // the clean-up above.
        Vec2 d = glm::normalize(points[(s + 1) % n] - points[s]);
        return perpendicular(d);
    };
    // The offset from each point to the line's left edge: the segment normal at an open end, the mitre elsewhere.
    std::vector<Vec2> offsets(n);
    for (size_t i = 0; i < n; ++i) {
        bool hasBefore = closed || i > 0, hasAfter = closed || i + 1 < n;
        Vec2 before = hasBefore ? normal((i + n - 1) % n) : normal(i);
        Vec2 after = hasAfter ? normal(i) : before;
        Vec2 miter = before + after;
        float len = glm::length(miter);
        // Opposite normals cancel out here, and dividing by their length would blow up.
        if (len < 1e-4f) {
            offsets[i] = after * half;  // the line folds back on itself
            continue;
        }
        miter /= len;
        // The dot product is the cosine of half the turn. A right angle gives 0.707, so with width
        // 10 the offset is 5 x 1.414 = 7.07, which keeps both segments at full width; the floor of
        // 1/4 limits the offset to 4 half-widths.
        float scaleBy = 1 / std::max(glm::dot(miter, after), 1 / kMiterLimit);
        offsets[i] = miter * half * scaleBy;
    }
    Color4B c = premultipliedColor(color);
    for (size_t s = 0; s < segments; ++s) {
        size_t e = (s + 1) % n;
        Vec2 a0 = points[s] + offsets[s], a1 = points[s] - offsets[s];
        Vec2 b0 = points[e] + offsets[e], b1 = points[e] - offsets[e];
        // Neighbouring segments use the same two corners at their joint, so no gap opens between
        // them.
        addTriangle(a0, a1, b0, c);
        addTriangle(b0, a1, b1, c);
    }
}

void DrawNode::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (vertices_.empty() || getDisplayedOpacity() == 0) return;
    Rect box = transform.applyRect(bounds_);
    const Rect& view = renderer.visibleRect();
    if (box.maxX() < view.minX() || box.minX() > view.maxX() || box.maxY() < view.minY() || box.minY() > view.maxY())
        return;
    // Works on a copy, so the stored vertices stay local and untinted for the next frame; the
    // buffer is reused between draws.
    scratch_.resize(vertices_.size());
    Color3B tint = getDisplayedColor();
    unsigned opacity = getDisplayedOpacity();
    uint8_t grey = isGrey() ? 255 : 0;
    for (size_t i = 0; i < vertices_.size(); ++i) {
        Vertex& v = scratch_[i];
        v = vertices_[i];
        v.position = transform.apply(v.position);
        // Colours are premultiplied, so opacity scales red, green and blue as well as alpha, while
        // the tint leaves alpha alone. Red 200 with tint 128 and opacity 128 goes to 100, then 50.
        v.color = {scale(scale(v.color.r, tint.r), opacity), scale(scale(v.color.g, tint.g), opacity),
                   scale(scale(v.color.b, tint.b), opacity), scale(v.color.a, opacity)};
        v.grey = grey;
    }
    // One batch holds at most 65535 vertices: a whole number of triangles per call.
    constexpr size_t kChunk = 65535 / 3 * 3;
    // The index list simply counts 0, 1, 2 and so on, and grows only when a larger draw needs it.
    // Later chunks reuse it from the start, since each call's indices count from its own first
    // vertex: 90000 vertices go out as 65535 and 24465.
    size_t first = std::min(scratch_.size(), kChunk);
    if (indices_.size() < first) {
        indices_.resize(first);
        for (size_t i = 0; i < first; ++i)
            indices_[i] = static_cast<uint16_t>(i);
    }
    Texture2D* white = Director::getInstance()->getTextureCache()->white();
    for (size_t at = 0; at < scratch_.size(); at += kChunk) {
        int n = static_cast<int>(std::min(kChunk, scratch_.size() - at));
        renderer.drawTriangles(white, blend_, getProgram(), scratch_.data() + at, n, indices_.data(), n);
    }
}

}  // namespace engine
