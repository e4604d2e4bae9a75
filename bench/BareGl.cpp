/*
 * Times the drawing of a list of quads with plain OpenGL ES calls, as one blended batch from one
 * texture. The constructor turns the rectangles into clip-space vertices and 16-bit indices and
 * uploads them once; frame() then sets the state it needs, draws everything with a single call and
 * returns the time taken. A GL context must be current for construction, for each frame and for
 * destruction.
 */
#include "BareGl.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdint>

#include "Session.h"
#include "engine/render/Texture.h"

namespace bench {

namespace {

constexpr int SHEET = 1024;
constexpr float PICTURE_W = 200, PICTURE_H = 121;  // a board picture on the sheet, as the game's are made

const char* const VERTEX = R"(attribute vec2 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main() {
    v_texCoord = a_texCoord;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
)";
const char* const FRAGMENT = R"(precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

unsigned compile(unsigned kind, const char* source) {
    unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

/// A sheet of soft, premultiplied diamonds, mipmapped like the game's sheets.
engine::Texture2D* makeSheet() {
    engine::Image image;
    image.width = image.height = SHEET;
    image.pixels.assign(static_cast<size_t>(SHEET) * SHEET * 4, 0);
    for (int y = 0; y < SHEET; ++y) {
        for (int x = 0; x < SHEET; ++x) {
            // Maps each picture to -1..1 on both axes: x = 100 in a picture 200 wide gives u = 0,
            // its centre.
            float u = std::fmod(x / PICTURE_W, 1.f) * 2 - 1, v = std::fmod(y / PICTURE_H, 1.f) * 2 - 1;
            float inside = 1 - (std::fabs(u) + std::fabs(v));
            if (inside <= 0) continue;
            // Alpha climbs from the diamond's edge and is full from inside = 0.125 on; at 0.0625
            // it is 127.
            auto a = static_cast<uint8_t>(255 * std::fmin(1.f, inside * 8));
            uint8_t* p = image.at(x, y);
            // Colours are scaled by alpha and so never exceed it, as premultiplied blending
            // expects.
            p[0] = static_cast<uint8_t>(a * (x % 256) / 255);
            p[1] = static_cast<uint8_t>(a * (y % 256) / 255);
            p[2] = static_cast<uint8_t>(a / 2);
            p[3] = a;
        }
    }
    return engine::Texture2D::create(image, true);
}

}  // namespace

BareGl::BareGl(engine::Size screen, const std::vector<engine::Rect>& quads) {
    sheet_ = makeSheet();
    unsigned vs = compile(GL_VERTEX_SHADER, VERTEX), fs = compile(GL_FRAGMENT_SHADER, FRAGMENT);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Attribute locations take effect only when the program is linked, so they are bound before
    // that; frame() relies on 0 and 1.
    glBindAttribLocation(program_, 0, "a_position");
    glBindAttribLocation(program_, 1, "a_texCoord");
    glLinkProgram(program_);
    // Attached shaders live on until the program is deleted, so they can be released here.
    glDeleteShader(vs);
    glDeleteShader(fs);

    std::vector<float> vertices;
    std::vector<uint16_t> indices;
    int n = 0;
    for (const engine::Rect& q : quads) {
        // Full-screen quads show the whole sheet; a cell's quad one picture of it.
        bool full = q.size.width >= screen.width;
        // Five columns and eight rows of pictures fit the sheet (1000 by 968 pixels), and the 41st
        // quad starts over. Quad 7 takes column 2, row 1: u0 = 400/1024, v0 = 121/1024.
        float u0 = full ? 0 : static_cast<float>(n % 5) * PICTURE_W / SHEET;
        float v0 = full ? 0 : static_cast<float>(n / 5 % 8) * PICTURE_H / SHEET;
        float u1 = full ? 1 : u0 + PICTURE_W / SHEET, v1 = full ? 1 : v0 + PICTURE_H / SHEET;
        float x0 = q.minX() / screen.width * 2 - 1, x1 = q.maxX() / screen.width * 2 - 1;
        float y0 = q.minY() / screen.height * 2 - 1, y1 = q.maxY() / screen.height * 2 - 1;
        // Four vertices of x, y, u, v. The lower edge y0 gets the larger v1, because the image's
        // first row lies at v = 0.
        for (float v : {x0, y0, u0, v1, x1, y0, u1, v1, x0, y1, u0, v0, x1, y1, u1, v0})
            vertices.push_back(v);
        // Sixteen-bit indices reach 65535, which is the last vertex of quad 16383, so a list may
        // hold at most 16384 quads.
        auto b = static_cast<uint16_t>(4 * n);
        for (int i : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<uint16_t>(b + i));
        ++n;
    }
    indexCount_ = static_cast<int>(indices.size());
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
}

BareGl::~BareGl() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteProgram(program_);
}

double BareGl::frame() {
    auto start = Clock::now();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sheet_->getName());
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // Arrays left enabled by other drawing would still be read by the draw call, so the two that
    // this program doesn't use are turned off.
    for (unsigned i = 2; i < 4; ++i)
        glDisableVertexAttribArray(i);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an attribute's offset in the bound buffer as a pointer
    auto offset = [](size_t n) { return reinterpret_cast<const void*>(n); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), offset(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), offset(2 * sizeof(float)));
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
    // Waits until the GPU has finished; without it the time would cover little more than handing
    // over the commands.
    glFinish();
    return msSince(start);
}

}  // namespace bench
