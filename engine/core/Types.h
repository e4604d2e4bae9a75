/*
 * Supplies the plain values that geometry and colour code passes around, with no shared state and
 * no required order of calls. Rect derives its far edges from an origin and a Size, and Affine
 * maps points and rectangles from one coordinate space to another. Colours widen implicitly from
 * three bytes to four, and from four bytes to floats. Equality compares the fields exactly, with
 * no tolerance for rounding.
 */
#pragma once
// Small value types in design units: points, sizes, rectangles, colours and 2D affine transforms.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size&) const = default;
    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    explicit operator Vec2() const { return {width, height}; }
};

struct Rect {
    Vec2 origin{0, 0};
    Size size;
    constexpr Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(Vec2 o, Size s) : origin(o), size(s) {}
    bool operator==(const Rect&) const = default;
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    // Derived from the size on each call. The tests below expect sizes of zero or more: a negative
    // width would put maxX() left of minX().
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    /// Edges included, as a touch on a button's border should count.
    bool containsPoint(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    // Touching edges count as overlap: x from 0 to 10 and x from 10 to 20 intersect if the y
    // ranges meet too.
    bool intersects(const Rect& r) const {
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    Rect unionWith(const Rect& r) const;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color3B&) const = default;
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, GRAY;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(Color3B c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    bool operator==(const Color4B&) const = default;
    static const Color4B WHITE, BLACK, TRANSPARENT;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0..255 onto 0..1, so 51 becomes 0.2.
    Color4F(Color4B c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    bool operator==(const Color4F&) const = default;
};

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static constexpr Affine identity() { return {}; }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out tx and ty, since a direction or distance has no position: a pure translation
    // returns the vector unchanged.
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// this after `inner`: (this * inner)(p) = this(inner(p)).
    Affine operator*(const Affine& in) const {
        // The right-hand transform acts first: a translation by 10 times a scale by 2 sends x = 3
        // to 16, while the opposite order gives 26.
        return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
                b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
    }
    // Gives the identity when a * d - b * c is 0, so a caller that must tell that case apart has
    // to test for it.
    Affine inverse() const;
    Rect applyRect(const Rect& r) const;
    bool operator==(const Affine&) const = default;
};

constexpr float degreesToRadians(float d) { return d * 3.14159265358979f / 180.f; }
constexpr float radiansToDegrees(float r) { return r * 180.f / 3.14159265358979f; }

}  // namespace engine
