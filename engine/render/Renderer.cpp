/*
 * Collects quads and triangles into batches and draws each batch with one GL call. A draw goes
 * through append and batchFor, which may put it into an earlier open batch when no batch after
 * that one overlaps it; flush then draws the open batches from oldest to newest. A batch is drawn
 * with whatever projection, scissor and stencil state holds at that moment, so pushing or popping
 * one of these flushes first. Targets, scissors and stencil levels are stacks that beginFrame
 * empties, and endFrame draws what is still waiting.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"

namespace engine {

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{GL_SRC_ALPHA, GL_ONE};
const BlendFunc BlendFunc::DISABLE{GL_ONE, GL_ZERO};

struct Renderer::Target {
    GLuint framebuffer = 0;
    int x = 0, y = 0, width = 0, height = 0;  // viewport in pixels
    Rect world;                               // what the viewport shows
    Texture2D* texture = nullptr;
};

namespace {
// The most vertices one draw call can address with 16-bit indices.
constexpr size_t kMaxBatchVertices = 65535;

// Looked up by name: made once so that drawing allocates nothing.
const std::string& defaultProgramName() {
    static const std::string name = Program::DEFAULT;
    return name;
}

// Gives the same pixels as the default program for vertices whose grey and additive are both 0.
// drawBatch swaps it in for such batches, which spares the extra arithmetic, so a change to the
// colour formula belongs in both shaders.
const char* const kWithoutGreyFragment = R"(precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

bool anyGrey(const Vertex* vertices, size_t count) {
    uint8_t grey = 0;
    for (size_t i = 0; i < count; ++i)
        grey |= vertices[i].grey;
    return grey != 0;
}

// Column-major matrix that maps r onto -1 to 1 on both axes. With minX 100 and width 200, m[0] is
// 0.01 and m[12] is -2, so x 100 lands on -1 and x 300 on 1. The rectangle must not be empty, as
// its size is a divisor.
void ortho(float* m, const Rect& r) {
    std::memset(m, 0, 16 * sizeof(float));
    m[0] = 2 / r.size.width;
    m[5] = 2 / r.size.height;
    m[10] = -1;
    m[12] = -(2 * r.minX() + r.size.width) / r.size.width;
    m[13] = -(2 * r.minY() + r.size.height) / r.size.height;
    m[15] = 1;
}
}  // namespace

Renderer::Renderer() {
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    batches_[0].vertices.reserve(4096);
    batches_[0].indices.reserve(6144);
}

Renderer::~Renderer() {
    if (!spareFramebuffers_.empty())
        glDeleteFramebuffers(static_cast<GLsizei>(spareFramebuffers_.size()), spareFramebuffers_.data());
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

// Run at the start of a frame and again after a custom command. The buffers are bound before the
// pointers are set, since each pointer remembers the array buffer bound at that moment.
void Renderer::setupState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    for (GLuint i = 0; i < 5; ++i)
        glEnableVertexAttribArray(i);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an attribute's offset in the bound buffer as a pointer
    auto offset = [](size_t n) { return reinterpret_cast<const void*>(n); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, texCoord)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, grey)));
    glVertexAttribPointer(4, 1, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, additive)));
}

// Once default_ is set the cache is not asked again, so a program added later under that name has
// no effect here. If the variant without grey fails to compile, drawBatch stays with the full
// program.
Program* Renderer::defaultProgram() {
    if (!default_) {
        default_ = ProgramCache::getInstance()->get(defaultProgramName());
        if (!defaultWithoutGrey_)
            defaultWithoutGrey_ = Program::create(Program::defaultVertexSource(), kWithoutGreyFragment);
    }
    return default_.get();
}

// Also sets visible_, the area coverOf divides into cells. Cells of two different areas can't be
// compared, so no batch may be open when the target changes.
void Renderer::applyTarget(const Target& t) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(t.x, t.y, t.width, t.height);
    ortho(projection_, t.world);
    visible_ = t.world;
}

void Renderer::beginFrame(Size framePixels, Size design, Color4F clear) {
    targets_.clear();
    scissors_.clear();
    stencils_.clear();
    drawCalls_ = 0;
    submitMs_ = 0;
    Target screen;
    screen.width = static_cast<int>(framePixels.width);
    screen.height = static_cast<int>(framePixels.height);
    screen.world = Rect(0, 0, design.width, design.height);
    targets_.push_back(screen);
    applyTarget(screen);
    setupState();
    // A clear honours the scissor and the colour mask, so the scissor goes off and applyStencil,
    // with no levels left, opens the mask before glClear.
    glDisable(GL_SCISSOR_TEST);
    applyStencil();
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!warmed_) warmUp();
}

// Drivers may finish a program only at its first draw with a given kind of state, so up to six
// draws (two programs, three textures) get that done before real content. It relies on setupState
// having bound the buffers.
void Renderer::warmUp() {
    warmed_ = true;
    // The kinds of texture a driver tells apart: power-of-two sizes with and without smaller levels, and
    // any other size (which has none).
    const uint8_t clearPixels[4 * 4 * 4] = {};
    const Ref<Texture2D> kinds[] = {Ref<Texture2D>(Texture2D::createFromPixels(4, 4, clearPixels, true)),
                                    Ref<Texture2D>(Texture2D::createFromPixels(4, 4, clearPixels, false)),
                                    Ref<Texture2D>(Texture2D::createFromPixels(3, 4, clearPixels, false))};
    const Vec2 outside{visible_.minX() - 10, visible_.minY() - 10};
    Vertex triangle[3];
    for (int i = 0; i < 3; ++i) {
        triangle[i].position = {outside.x + static_cast<float>(i == 1), outside.y + static_cast<float>(i == 2)};
        triangle[i].texCoord = {0, 0};
    }
    const uint16_t indices[3] = {0, 1, 2};
    glBufferData(GL_ARRAY_BUFFER, sizeof(triangle), triangle, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // Nearly every batch blends premultiplied (additive light inside one is the program's own work).
    glBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED.src, BlendFunc::ALPHA_PREMULTIPLIED.dst);
    for (Program* program : {defaultProgram(), defaultWithoutGrey_.get()}) {
        if (!program) continue;
        program->use(projection_);
        for (const Ref<Texture2D>& texture : kinds) {
            glBindTexture(GL_TEXTURE_2D, texture->getName());
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, nullptr);
        }
    }
}

void Renderer::endFrame() {
    flush();
    lastDrawCalls_ = drawCalls_;
    lastSubmitMs_ = submitMs_;
}

// Takes the bounding box of the vertices, rounded out to whole cells: it may report an overlap
// where shapes merely come near, but misses none. Needs at least one vertex.
Renderer::Cover Renderer::coverOf(const Vertex* vertices, size_t count) const {
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    // Cells from the visible rectangle's bottom left; whatever lies beyond an edge counts as that edge's cells.
    const float cw = visible_.size.width / COVER_COLUMNS, ch = visible_.size.height / COVER_ROWS;
    auto cell = [](float at, float size, int cells) {
        if (!(size > 0)) return 0;  // also for a NaN
        float c = std::floor(at / size);
        return c < 0 ? 0 : c >= static_cast<float>(cells) ? cells - 1 : static_cast<int>(c);
    };
    Cover c;
    int col0 = cell(x0 - visible_.minX(), cw, COVER_COLUMNS), col1 = cell(x1 - visible_.minX(), cw, COVER_COLUMNS);
    c.row0 = cell(y0 - visible_.minY(), ch, COVER_ROWS);
    c.row1 = cell(y1 - visible_.minY(), ch, COVER_ROWS);
    // A run of bits from col0 to col1: for 2 to 4, upTo is 31 (bits 0 to 4), and taking away 3
    // (bits 0 and 1) leaves 28. The last column takes all bits directly, because shifting a 64-bit
    // value by 64 is undefined.
    uint64_t upTo = col1 == COVER_COLUMNS - 1 ? ~uint64_t{0} : (uint64_t{1} << (col1 + 1)) - 1;
    c.columns = upTo & ~((uint64_t{1} << col0) - 1);
    return c;
}

bool Renderer::Batch::covers(const Cover& c) const {
    if (c.row1 < rowMin || c.row0 > rowMax) return false;
    for (int r = std::max(c.row0, rowMin); r <= std::min(c.row1, rowMax); ++r) {
        if (rows[r] & c.columns) return true;
    }
    return false;
}

void Renderer::Batch::cover(const Cover& c) {
    rowMin = std::min(rowMin, c.row0);
    rowMax = std::max(rowMax, c.row1);
    for (int r = c.row0; r <= c.row1; ++r)
        rows[r] |= c.columns;
}

// Joining an older batch draws these vertices ahead of the batches after it, so the search may
// only step past batches that share no cell with them. With A and then B open, a draw that matches
// A joins it unless it overlaps B. The match is tested before the overlap, because inside one
// batch the index order already keeps later shapes on top.
Renderer::Batch& Renderer::batchFor(Texture2D* texture, BlendFunc blend, Program* program, const Vertex* vertices,
                                    size_t count) {
    const Cover cover = coverOf(vertices, count);
    // Back through the open batches, newest first, while none of them draws where this does.
    Batch* chosen = nullptr;
    for (size_t i = open_; i-- > 0;) {
        Batch& b = batches_[i];
        if (b.texture == texture && b.program == program && b.blend == blend &&
            b.vertices.size() + count <= kMaxBatchVertices) {
            chosen = &b;
            break;
        }
        if (b.covers(cover)) break;
    }
    if (!chosen) {
        // All slots are in use: the oldest batch is drawn, as nothing waits before it, and its
        // emptied slot moves to the end for the new one.
        if (open_ == batches_.size()) {
            drawBatch(batches_[0]);
            std::rotate(batches_.begin(), batches_.begin() + 1, batches_.end());
            --open_;
        }
        chosen = &batches_[open_++];
        chosen->texture = texture;
        chosen->program = program;
        chosen->blend = blend;
    }
    chosen->cover(cover);
    if (anyGrey(vertices, count)) chosen->grey = true;
    return *chosen;
}

uint16_t Renderer::append(Texture2D* texture, BlendFunc blend, Program* program, const Vertex* vertices, size_t count,
                          Batch*& joined) {
    // On the screen, additive light drawn with the default program joins the premultiplied batches: as
    // premultiplied colour with no alpha (light that covers nothing), scaled by its alpha in the shader
    // when the blend scaled it. Render targets keep the blend, as their alpha counts.
    enum { AS_IS, NO_ALPHA, ADDITIVE } light = AS_IS;
    if (program == default_ && targets_.size() == 1) {
        // For example, light of 0.8 with alpha 0.5 adds 0.4 under ADDITIVE. Here the shader puts
        // out 0.4 with alpha 0, and the premultiplied blend adds that to the full destination.
        if (blend == BlendFunc::ADDITIVE) light = ADDITIVE;
        if (blend == BlendFunc{GL_ONE, GL_ONE}) light = NO_ALPHA;
        if (light != AS_IS) blend = BlendFunc::ALPHA_PREMULTIPLIED;
    }
    Batch& b = batchFor(texture, blend, program, vertices, count);
    auto base = static_cast<uint16_t>(b.vertices.size());
    b.vertices.insert(b.vertices.end(), vertices, vertices + count);
    if (light != AS_IS) {
        for (size_t i = base; i < b.vertices.size(); ++i) {
            if (light == ADDITIVE) b.vertices[i].additive = 255;
            if (light == NO_ALPHA) b.vertices[i].color.a = 0;
        }
        if (light == ADDITIVE) b.additive = true;
    }
    joined = &b;
    return base;
}

void Renderer::drawQuads(Texture2D* texture, BlendFunc blend, Program* program, const Vertex* vertices, int quads) {
    if (quads <= 0) return;
    // Set by applyStencil while a clip shape needs the alpha test; it overrides the caller's
    // program.
    if (stencilProgram_) program = stencilProgram_;
    if (!program) program = defaultProgram();
    const size_t count = 4 * static_cast<size_t>(quads);
    // At most 16383 quads (65532 vertices) fit. 20000 quads would need 80000 vertices and go as
    // two halves of 10000, the first half first to keep the drawing order.
    if (count > kMaxBatchVertices) {  // more than one draw call can take: in parts
        drawQuads(texture, blend, program, vertices, quads / 2);
        drawQuads(texture, blend, program, vertices + 4 * (quads / 2), quads - quads / 2);
        return;
    }
    Batch* joined = nullptr;
    const uint16_t base = append(texture, blend, program, vertices, count, joined);
    Batch& b = *joined;
    for (int q = 0; q < quads; ++q) {
        auto v = static_cast<uint16_t>(base + 4 * q);
        // Corners come in strip order and the two triangles share the edge between the second and
        // third: from base 8 the indices are 8, 9, 10 and 10, 9, 11.
        uint16_t quad[6] = {v,
                            static_cast<uint16_t>(v + 1),
                            static_cast<uint16_t>(v + 2),
                            static_cast<uint16_t>(v + 2),
                            static_cast<uint16_t>(v + 1),
                            static_cast<uint16_t>(v + 3)};
        b.indices.insert(b.indices.end(), quad, quad + 6);
    }
}

void Renderer::drawTriangles(Texture2D* texture, BlendFunc blend, Program* program, const Vertex* vertices, int count,
                             const uint16_t* indices, int indexCount) {
    if (count <= 0 || indexCount <= 0) return;
    if (stencilProgram_) program = stencilProgram_;
    if (!program) program = defaultProgram();
    Batch* joined = nullptr;
    const uint16_t base = append(texture, blend, program, vertices, static_cast<size_t>(count), joined);
    Batch& b = *joined;
    for (int i = 0; i < indexCount; ++i)
        b.indices.push_back(static_cast<uint16_t>(base + indices[i]));
}

void Renderer::drawBatch(Batch& b) {
    if (!b.indices.empty()) {
        const auto start = std::chrono::steady_clock::now();
        Program* program = b.program;
        if (program == default_ && !b.grey && !b.additive && defaultWithoutGrey_) program = defaultWithoutGrey_.get();
        if (program) program->use(projection_);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture->getName() : 0);
        glBlendFunc(b.blend.src, b.blend.dst);
        // The whole store is specified anew for each batch, so the driver can hand out fresh
        // memory instead of waiting until the previous draw is done with the old.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex)), b.vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.indices.size() * sizeof(uint16_t)),
                     b.indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indices.size()), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
        submitMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    b.vertices.clear();
    b.indices.clear();
    b.grey = b.additive = false;
    // Only the rows this batch touched are cleared. The values set below mark it as covering
    // nothing, so covers() answers false at its first test.
    if (b.rowMax >= 0) std::fill(b.rows.begin() + b.rowMin, b.rows.begin() + b.rowMax + 1, 0);
    b.rowMin = COVER_ROWS;
    b.rowMax = -1;
}

void Renderer::flush() {
    for (size_t i = 0; i < open_; ++i)
        drawBatch(batches_[i]);
    open_ = 0;
}

// The command may bind its own framebuffer, buffers and program, so what was collected is drawn
// before it, and the target, vertex layout and stencil are set up again after it.
void Renderer::runCustom(const std::function<void()>& command) {
    flush();
    command();
    applyTarget(targets_.back());
    setupState();
    applyStencil();
}

// Each clip level owns one stencil bit. A shape sets its bit wherever it draws; what it clips is
// drawn where every level's bit is as that level wants it (set, or clear when inverted).
namespace {
constexpr size_t kStencilBits = 8;
GLuint stencilBit(size_t level) { return level < kStencilBits ? 1u << level : 0; }

// Discarded fragments write no stencil, so the transparent parts of a shape's texture stay outside
// the clip.
const char* const kAlphaTestFragment = R"(precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    if (c.a <= u_alphaThreshold) discard;
    gl_FragColor = c;
}
)";
}  // namespace

void Renderer::applyStencil() {
    stencilProgram_ = nullptr;
    if (stencils_.empty()) {
        glDisable(GL_STENCIL_TEST);
        glStencilMask(0xff);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    const Stencil& top = stencils_.back();
    size_t level = stencils_.size() - 1;
    if (top.drawingShape) {
        GLuint bit = stencilBit(level);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(bit);
        // The shape marks its bit in each pixel it draws, without colour: ALWAYS passes, and
        // REPLACE writes the reference through the mask, leaving the outer levels' bits alone.
        glStencilFunc(GL_ALWAYS, bit, bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        if (top.alphaThreshold < 1 && alphaTest_) {
            alphaTest_->setUniform("u_alphaThreshold", top.alphaThreshold);
            stencilProgram_ = alphaTest_.get();
        }
        return;
    }
    // With level 0 normal and level 1 inverted, mask is 3 and want is 1: a pixel needs bit 0 set
    // and bit 1 clear.
    GLuint want = 0, mask = 0;
    for (size_t i = 0; i < stencils_.size(); ++i) {
        mask |= stencilBit(i);
        if (!stencils_[i].inverted) want |= stencilBit(i);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, want, mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// The order is beginStencil, draw the shape, endStencil, draw the clipped content, popStencil. A
// threshold of 1 or more means no alpha test: the shape's whole area counts, transparent parts
// included.
void Renderer::beginStencil(bool inverted, float alphaThreshold) {
    flush();
    if (stencils_.size() == kStencilBits)
        fail("clipping nested deeper than {} levels; the inner ones clip nothing", kStencilBits);
    if (alphaThreshold < 1 && !alphaTest_)
        alphaTest_ = Program::create(Program::defaultVertexSource(), kAlphaTestFragment);
    stencils_.push_back({inverted, alphaThreshold, true});
    // Start the level's bit clear everywhere (a clear honours the write mask and the scissor).
    glEnable(GL_STENCIL_TEST);
    glStencilMask(stencilBit(stencils_.size() - 1));
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    applyStencil();
}

void Renderer::endStencil() {
    flush();
    if (stencils_.empty()) return;
    stencils_.back().drawingShape = false;
    applyStencil();
}

void Renderer::popStencil() {
    flush();
    if (stencils_.empty()) return;
    stencils_.pop_back();
    applyStencil();
}

void Renderer::pushScissor(const Rect& world) {
    flush();
    Rect r = world;
    if (!scissors_.empty()) {
        const Rect& o = scissors_.back();
        float x0 = std::max(o.minX(), world.minX()), y0 = std::max(o.minY(), world.minY());
        float x1 = std::min(o.maxX(), world.maxX()), y1 = std::min(o.maxY(), world.maxY());
        // Nested boxes only shrink: 50 to 150 inside 0 to 100 gives 50 to 100. Boxes that don't
        // meet get size 0, which lets nothing through.
        r = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    scissors_.push_back(r);
    const Target& t = targets_.back();
    // Pixels per world unit: a target 720 pixels wide that shows 360 units gives 2, so a left edge
    // at 10 lies 20 pixels in.
    float sx = t.width / t.world.size.width, sy = t.height / t.world.size.height;
    glEnable(GL_SCISSOR_TEST);
    glScissor(t.x + static_cast<GLint>((r.minX() - t.world.minX()) * sx),
              t.y + static_cast<GLint>((r.minY() - t.world.minY()) * sy),
              static_cast<GLsizei>(std::lround(r.size.width * sx)),
              static_cast<GLsizei>(std::lround(r.size.height * sy)));
}

void Renderer::popScissor() {
    flush();
    scissors_.pop_back();
    if (scissors_.empty()) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        // Pushing the outer box again sends it to GL. It was already cut to its parents, so
        // cutting it once more leaves it as it was.
        Rect r = scissors_.back();
        scissors_.pop_back();
        pushScissor(r);
    }
}

void Renderer::pushTarget(Texture2D* target, const Rect& worldArea, bool clear, Color4F clearColor) {
    flush();
    Target t;
    t.texture = target;
    t.width = target->getPixelsWide();
    t.height = target->getPixelsHigh();
    t.world = worldArea;
    // Framebuffer names are kept for the next target, so rendering into one often (pixel tests) costs none.
    if (spareFramebuffers_.empty()) {
        glGenFramebuffers(1, &t.framebuffer);
    } else {
        t.framebuffer = spareFramebuffers_.back();
        spareFramebuffers_.pop_back();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->getName(), 0);
    targets_.push_back(t);
    applyTarget(t);
    // The outer scissor box is in the previous target's pixels, so it must not limit this one. Its
    // stack entry stays for popTarget, which works it out again in the pixels of the target it
    // returns to.
    glDisable(GL_SCISSOR_TEST);
    if (clear) {
        glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Renderer::popTarget() {
    flush();
    // The screen at the bottom of the stack stays, however often this is called.
    if (targets_.size() <= 1) return;
    GLuint fb = targets_.back().framebuffer;
    targets_.pop_back();
    applyTarget(targets_.back());
    spareFramebuffers_.push_back(fb);
    if (!scissors_.empty()) {
        Rect r = scissors_.back();
        scissors_.pop_back();
        pushScissor(r);
    }
}

// Reads from the current target, rows from the bottom up. The buffer must hold w * h * 4 bytes, 24
// for an area of 2 by 3, as rows follow each other without padding.
void Renderer::readPixels(int x, int y, int w, int h, uint8_t* out) {
    flush();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
}

}  // namespace engine
