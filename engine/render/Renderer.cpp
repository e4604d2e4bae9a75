#include "engine/render/Renderer.h"

#include <algorithm>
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
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

Renderer::~Renderer() {
    if (!spareFramebuffers_.empty())
        glDeleteFramebuffers(static_cast<GLsizei>(spareFramebuffers_.size()), spareFramebuffers_.data());
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void Renderer::setupState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    for (GLuint i = 0; i < 4; ++i)
        glEnableVertexAttribArray(i);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an attribute's offset in the bound buffer as a pointer
    auto offset = [](size_t n) { return reinterpret_cast<const void*>(n); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, texCoord)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, grey)));
    texture_ = nullptr;
    program_ = nullptr;
    blend_ = {};
}

Program* Renderer::defaultProgram() {
    if (!default_) {
        default_ = ProgramCache::getInstance()->get(defaultProgramName());
        if (!defaultWithoutGrey_)
            defaultWithoutGrey_ = Program::create(Program::defaultVertexSource(), kWithoutGreyFragment);
    }
    return default_.get();
}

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
    Target screen;
    screen.width = static_cast<int>(framePixels.width);
    screen.height = static_cast<int>(framePixels.height);
    screen.world = Rect(0, 0, design.width, design.height);
    targets_.push_back(screen);
    applyTarget(screen);
    setupState();
    glDisable(GL_SCISSOR_TEST);
    applyStencil();
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
    flush();
    lastDrawCalls_ = drawCalls_;
}

void Renderer::drawQuads(Texture2D* texture, BlendFunc blend, Program* program, const Vertex* vertices, int quads) {
    if (quads <= 0) return;
    if (stencilProgram_) program = stencilProgram_;
    if (!program) program = defaultProgram();
    if (texture != texture_ || program != program_ || blend != blend_ ||
        vertices_.size() + 4 * static_cast<size_t>(quads) > kMaxBatchVertices) {
        flush();
        texture_ = texture;
        program_ = program;
        blend_ = blend;
    }
    auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + 4 * quads);
    if (anyGrey(vertices, 4 * static_cast<size_t>(quads))) batchHasGrey_ = true;
    for (int q = 0; q < quads; ++q) {
        auto b = static_cast<uint16_t>(base + 4 * q);
        uint16_t quad[6] = {b,
                            static_cast<uint16_t>(b + 1),
                            static_cast<uint16_t>(b + 2),
                            static_cast<uint16_t>(b + 2),
                            static_cast<uint16_t>(b + 1),
                            static_cast<uint16_t>(b + 3)};
        indices_.insert(indices_.end(), quad, quad + 6);
    }
}

void Renderer::drawTriangles(Texture2D* texture, BlendFunc blend, Program* program, const Vertex* vertices, int count,
                             const uint16_t* indices, int indexCount) {
    if (count <= 0 || indexCount <= 0) return;
    if (stencilProgram_) program = stencilProgram_;
    if (!program) program = defaultProgram();
    if (texture != texture_ || program != program_ || blend != blend_ ||
        vertices_.size() + static_cast<size_t>(count) > kMaxBatchVertices) {
        flush();
        texture_ = texture;
        program_ = program;
        blend_ = blend;
    }
    auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    if (anyGrey(vertices, static_cast<size_t>(count))) batchHasGrey_ = true;
    for (int i = 0; i < indexCount; ++i)
        indices_.push_back(static_cast<uint16_t>(base + indices[i]));
}

void Renderer::flush() {
    if (indices_.empty()) return;
    Program* program = program_;
    if (program == default_ && !batchHasGrey_ && defaultWithoutGrey_) program = defaultWithoutGrey_.get();
    if (program) program->use(projection_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->getName() : 0);
    glBlendFunc(blend_.src, blend_.dst);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
    batchHasGrey_ = false;
}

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
        glStencilFunc(GL_ALWAYS, bit, bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        if (top.alphaThreshold < 1 && alphaTest_) {
            alphaTest_->setUniform("u_alphaThreshold", top.alphaThreshold);
            stencilProgram_ = alphaTest_.get();
        }
        return;
    }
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
        r = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    scissors_.push_back(r);
    const Target& t = targets_.back();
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
    glDisable(GL_SCISSOR_TEST);
    if (clear) {
        glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Renderer::popTarget() {
    flush();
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

void Renderer::readPixels(int x, int y, int w, int h, uint8_t* out) {
    flush();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
}

}  // namespace engine
