#pragma once
// Shapes drawn as coloured triangles in the node's own space: dots, segments, polygons filled and
// outlined, rectangles, circles and Bezier curves. What is added stays until `clear()`; all of it is
// drawn in one batch with the node's blend function, tinted by the node's colour and opacity.
//
// Colours are straight (not premultiplied), 0..1. Widths are in the node's units. Lines are drawn with
// mitred joins and square-cut ends.

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();

    /// A filled disc.
    void drawDot(Vec2 center, float radius, const Color4F& color);
    /// A straight line `width` wide.
    void drawSegment(Vec2 from, Vec2 to, float width, const Color4F& color);
    /// A line of the current line width.
    void drawLine(Vec2 from, Vec2 to, const Color4F& color) { drawSegment(from, to, lineWidth_, color); }
    /// A polygon filled with `fill` (any simple polygon, convex or not, either winding) and outlined
    /// `borderWidth` wide in `border` (no outline when the width is 0).
    void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth, const Color4F& border);
    void drawSolidPoly(const Vec2* points, int count, const Color4F& color) {
        drawPolygon(points, count, color, 0, color);
    }
    /// An outline of the current line width through the points, closed back to the first or not.
    void drawPoly(const Vec2* points, int count, bool closed, const Color4F& color);
    void drawTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color);
    /// Rectangles between two opposite corners.
    void drawRect(Vec2 origin, Vec2 destination, const Color4F& color);
    void drawSolidRect(Vec2 origin, Vec2 destination, const Color4F& color);
    /// Circles as regular polygons of `segments` sides (at least 3).
    void drawCircle(Vec2 center, float radius, int segments, const Color4F& color);
    void drawSolidCircle(Vec2 center, float radius, int segments, const Color4F& color);
    /// Curves as `segments` straight pieces, in the current line width.
    void drawQuadBezier(Vec2 origin, Vec2 control, Vec2 destination, int segments, const Color4F& color);
    void drawCubicBezier(Vec2 origin, Vec2 control1, Vec2 control2, Vec2 destination, int segments,
                         const Color4F& color);
    /// Removes everything drawn.
    void clear();

    /// Width of lines drawn without one of their own; 1 by default.
    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }
    /// Number of triangles held.
    size_t getTriangleCount() const { return vertices_.size() / 3; }

    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color);
    void strokePolyline(const Vec2* points, int count, bool closed, float width, const Color4F& color);

    std::vector<Vertex> vertices_;  // local units, three per triangle, premultiplied colours
    std::vector<Vertex> scratch_;   // this frame's world vertices
    std::vector<uint16_t> indices_;
    Rect bounds_;
    bool empty_ = true;
    float lineWidth_ = 1;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
