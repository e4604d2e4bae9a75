#pragma once
// Batched drawing with OpenGL ES 2.0.
//
// Nodes hand over vertices in world (design) units as they are visited; runs that share texture,
// blend function and program become one draw call. A draw also joins an earlier open batch of its kind
// when nothing handed over since then covers any of its pixels, so that the picture is the same as in
// visiting order: a label between two icons of one sheet, or an item of the board between the marks on
// its neighbours, does not split their batch. Anything else (a stencil change, a render target, a
// custom command) draws the open batches first. Colours are premultiplied; grey is a vertex attribute,
// and so, on the screen, is additive blending with the default program.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {

class Program;
class Texture2D;

struct BlendFunc {
    unsigned src, dst;
    bool operator==(const BlendFunc&) const = default;
    static const BlendFunc ALPHA_PREMULTIPLIED;      // one, one minus source alpha
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // source alpha, one minus source alpha
    static const BlendFunc ADDITIVE;                 // source alpha, one
    static const BlendFunc DISABLE;                  // one, zero
};

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color;  // premultiplied
    uint8_t grey = 0;
    uint8_t additive = 0;  // set by the renderer: drawn with additive blending inside a premultiplied batch
    uint8_t pad[2] = {0, 0};
};
static_assert(sizeof(Vertex) == 24);

/// Premultiplies a colour with its opacity, as vertices want it.
inline Color4B premultiplied(Color3B c, uint8_t opacity) {
    return {static_cast<uint8_t>(c.r * opacity / 255), static_cast<uint8_t>(c.g * opacity / 255),
            static_cast<uint8_t>(c.b * opacity / 255), opacity};
}

class Renderer {
public:
    Renderer();
    ~Renderer();
    /// Binds the default framebuffer and a projection of the design area onto `framePixels`.
    void beginFrame(Size framePixels, Size design, Color4F clear);
    void endFrame();

    /// Four vertices per quad, in the order bottom-left, bottom-right, top-left, top-right.
    void drawQuads(Texture2D* texture, BlendFunc blend, Program* program, const Vertex* vertices, int quads);
    void drawTriangles(Texture2D* texture, BlendFunc blend, Program* program, const Vertex* vertices, int count,
                       const uint16_t* indices, int indexCount);
    /// Draws what is batched, in order.
    void flush();
    /// Runs GL code of its own between batches; the renderer's state is set again afterwards.
    void runCustom(const std::function<void()>& command);

    /// Clipping: draw the shape between begin and end (it marks the stencil and shows nothing), then
    /// what it clips until pop. With `alphaThreshold` below 1 only the shape's pixels whose alpha is
    /// above it count; at 1 its whole geometry does. `inverted` shows what lies outside the shape.
    /// Clips nest (up to 8 deep, each inside all outer ones); a shape may not itself contain a clip.
    /// Render targets have no stencil: inside one, clips pass everything.
    void beginStencil(bool inverted, float alphaThreshold);
    void endStencil();
    void popStencil();
    int stencilDepth() const { return static_cast<int>(stencils_.size()); }
    /// Rectangular clipping in world units, nested by intersection.
    void pushScissor(const Rect& world);
    void popScissor();

    /// Renders into a texture: framebuffer, viewport and a projection of `worldArea` onto it.
    void pushTarget(Texture2D* target, const Rect& worldArea, bool clear, Color4F clearColor);
    void popTarget();

    /// The part of the world on screen now, for culling.
    const Rect& visibleRect() const { return visible_; }
    int drawCallsThisFrame() const { return drawCalls_; }
    int lastFrameDrawCalls() const { return lastDrawCalls_; }
    /// Milliseconds that the last frame's draw calls spent in the GL driver, which for a software
    /// rasteriser is its own vertex and setup work.
    double lastFrameSubmitMs() const { return lastSubmitMs_; }
    /// Reads RGBA pixels of the current target, rows from the bottom.
    void readPixels(int x, int y, int w, int h, uint8_t* out);

private:
    struct Target;
    /// Where on the target a batch draws, coarsely: a bit for each cell of a grid of COVER_COLUMNS by
    /// COVER_ROWS cells over the visible rectangle (anything outside counts as its edge cells).
    static constexpr int COVER_COLUMNS = 64, COVER_ROWS = 128;
    struct Cover {
        int row0 = 0, row1 = 0;
        uint64_t columns = 0;
    };
    struct Batch {
        Texture2D* texture = nullptr;
        Program* program = nullptr;
        BlendFunc blend{};
        bool grey = false, additive = false;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        int rowMin = COVER_ROWS, rowMax = -1;
        std::array<uint64_t, COVER_ROWS> rows{};
        bool covers(const Cover& c) const;
        void cover(const Cover& c);
    };
    /// The open batch that a draw of this kind and `count` vertices joins, opened when none can take it.
    Batch& batchFor(Texture2D* texture, BlendFunc blend, Program* program, const Vertex* vertices, size_t count);
    /// Copies a draw's vertices into the batch it joins; the index of the first.
    uint16_t append(Texture2D* texture, BlendFunc blend, Program* program, const Vertex* vertices, size_t count,
                    Batch*& joined);
    Cover coverOf(const Vertex* vertices, size_t count) const;
    void drawBatch(Batch& b);
    struct Stencil {
        bool inverted = false;
        float alphaThreshold = 1;
        bool drawingShape = true;  // between begin and end
    };
    void applyTarget(const Target& t);
    void setupState();
    void applyStencil();
    Program* defaultProgram();
    /// Draws one triangle off the target with each of the default programs and each kind of texture, in
    /// the usual blend, once per context: a driver that builds its pipeline for each such state when a draw
    /// first needs it (the software rasteriser takes 20 to 60 ms for each) then does so while the first
    /// screen loads, not in the frame that opens a dialog.
    void warmUp();

    // The open batches in drawing order; at most MAX_OPEN_BATCHES, the oldest drawn to make room. Their
    // buffers are kept from frame to frame, so that batching allocates nothing once they have grown.
    static constexpr size_t MAX_OPEN_BATCHES = 12;
    std::array<Batch, MAX_OPEN_BATCHES> batches_;
    size_t open_ = 0;
    // The default program, and the same without grey and additive light for batches that have neither:
    // cheaper per pixel.
    Ref<Program> default_, defaultWithoutGrey_;
    bool warmed_ = false;
    unsigned vbo_ = 0, ibo_ = 0;
    std::vector<Target> targets_;
    std::vector<unsigned> spareFramebuffers_;
    std::vector<Rect> scissors_;
    std::vector<Stencil> stencils_;
    Ref<Program> alphaTest_;             // discards pixels at or below a threshold, for stencil shapes
    Program* stencilProgram_ = nullptr;  // replaces every program while a thresholded shape draws
    Rect visible_;
    int drawCalls_ = 0, lastDrawCalls_ = 0;
    double submitMs_ = 0, lastSubmitMs_ = 0;
    float projection_[16] = {};
};

}  // namespace engine
