/*
 * Turns a sprite's colours by a hue angle in the fragment shader, with its opacity folded into the
 * same matrix. Both init routes pass through initWithTexture, where the hue is reset and the
 * shader attached. From then on a change of hue or displayed opacity rebuilds colorMatrix here and
 * uploads it as u_hue, while u_alpha scales the texture's alpha. Both uniforms carry the opacity,
 * so an opacity change has to refresh both.
 */
#include "pro/SpriteWithColor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Program.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace pro {

using engine::Color3B;

// Each row is where one axis ends up, so a row vector multiplied from the left turns y towards z.
// s and c must be the sine and cosine of one angle, or the result is no pure rotation.
void xRotateMat(ColorMatrix m, float s, float c) {
    const float r[3][3] = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
    std::memcpy(m, r, sizeof r);
}

void yRotateMat(ColorMatrix m, float s, float c) {
    const float r[3][3] = {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
    std::memcpy(m, r, sizeof r);
}

void zRotateMat(ColorMatrix m, float s, float c) {
    const float r[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    std::memcpy(m, r, sizeof r);
}

// The product is built in r and copied at the end, so out may be the same array as a or b.
void matrixMult(const ColorMatrix a, const ColorMatrix b, ColorMatrix out) {
    float r[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            r[i][j] = b[i][0] * a[0][j] + b[i][1] * a[1][j] + b[i][2] * a[2][j];
    }
    std::memcpy(out, r, sizeof r);
}

void premultiplyAlpha(ColorMatrix m, float alpha) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m[i][j] *= alpha;
    }
}

// Each row sums to c + 3k = 1, which is why greys keep their value. At 120 degrees c = -0.5 and k
// = 0.5, so plus is 1 and minus 0: the first row becomes (0, 1, 0), and the shader turns red into
// green.
void hueMatrix(ColorMatrix m, float angle) {
    // The rotation about (1, 1, 1) / sqrt(3) in closed form.
    constexpr float INV_SQRT3 = 0.57735026f;
    float c = std::cos(angle), s = std::sin(angle), k = (1 - c) / 3;
    float plus = k + s * INV_SQRT3, minus = k - s * INV_SQRT3;
    const float r[3][3] = {{c + k, plus, minus}, {minus, c + k, plus}, {plus, minus, c + k}};
    std::memcpy(m, r, sizeof r);
}

const char* colorRotationShaderBody() {
    return R"(precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_grey;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(u_hue * c.rgb, c.a * u_alpha);
}
)";
}

namespace {

// Runs init on a new sprite and hands it to autorelease only once that has succeeded; a failed one
// is deleted here, so callers get either a ready sprite or null.
template <class Init>
SpriteWithColor* made(Init&& init) {
    auto* sprite = new (std::nothrow) SpriteWithColor();
    if (!sprite) return nullptr;
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

engine::Rect wholeTexture(engine::Texture2D* texture) {
    return {0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())};
}

engine::Texture2D* textureOf(const std::string& file) {
    return engine::Director::getInstance()->getTextureCache()->addImage(file);
}

}  // namespace

SpriteWithColor* SpriteWithColor::create(const std::string& file) {
    // A sprite frame of this name wins over an image file of the same name.
    if (auto* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(file))
        return createWithSpriteFrame(frame);
    return createWithTexture(textureOf(file));
}

SpriteWithColor* SpriteWithColor::create(const std::string& file, const engine::Rect& rectInPixels) {
    return createWithTexture(textureOf(file), rectInPixels, false);
}

SpriteWithColor* SpriteWithColor::createWithTexture(engine::Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, wholeTexture(texture), false);
}

SpriteWithColor* SpriteWithColor::createWithTexture(engine::Texture2D* texture, const engine::Rect& rectInPixels,
                                                    bool rotated) {
    if (!texture || rotated) return nullptr;
    return made([&](SpriteWithColor* s) { return s->initWithTexture(texture, rectInPixels); });
}

SpriteWithColor* SpriteWithColor::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    return made([&](SpriteWithColor* s) { return s->initWithSpriteFrame(frame); });
}

SpriteWithColor* SpriteWithColor::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool SpriteWithColor::initWithTexture(engine::Texture2D* texture, const engine::Rect& rectInPixels) {
    if (!Sprite::initWithTexture(texture, rectInPixels)) return false;
    // The hue has to be set first, because initShader ends by uploading the matrix made from it.
    setupDefaultSettings();
    initShader();
    return true;
}

bool SpriteWithColor::initWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRectInPixels())) return false;
    setSpriteFrame(frame);
    return true;
}

void SpriteWithColor::initShader() {
    auto* cache = engine::ProgramCache::getInstance();
    engine::Program* shared = cache->get(engine::Program::HUE);
    if (!shared) {
        shared = engine::Program::create(engine::Program::defaultVertexSource(), colorRotationShaderBody());
        if (!shared) return;
        cache->add(engine::Program::HUE, shared);
    }
    // The cached program is shared, so the uniforms go to a clone; otherwise one sprite's hue
    // would show on the others.
    setProgram(shared->clone());
    updateColor();
}

void SpriteWithColor::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The base class goes first: getAlpha reads the displayed opacity it works out.
    Sprite::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void SpriteWithColor::updateColor() {
    updateColorMatrix();
    updateAlpha();
}

void SpriteWithColor::updateColorMatrix() {
    // hueMatrix overwrites all nine values, so the alpha factor never builds up over repeated
    // calls.
    hueMatrix(colorMatrix, hue);
    premultiplyAlpha(colorMatrix, getAlpha());
    // Row by row in memory, read by GL column by column: the shader gets the transpose, as intended.
    if (engine::Program* p = getProgram()) p->setUniform("u_hue", glm::make_mat3(&colorMatrix[0][0]));
}

void SpriteWithColor::updateAlpha() {
    if (engine::Program* p = getProgram()) p->setUniform("u_alpha", getAlpha());
}

float SpriteWithColor::getAlpha() const { return getDisplayedOpacity() / 255.f; }

void SpriteWithColor::setHue(float radians) {
    hue = radians;
    updateColorMatrix();
}

void SpriteWithColor::setHue(Color3B colour) {
    constexpr float RADIANS_PER_DEGREE = 3.1415927f / 180;
    setHue(static_cast<float>(getRGBtoHUE(colour)) * RADIANS_PER_DEGREE);
}

// The largest channel picks the third of the wheel, and the other two give the offset within it.
// (255, 128, 0) gives 0.0837, so 30 degrees; (255, 0, 128) gives -0.0837, wrapped to 0.9163, so
// 329, as the fraction is cut off.
int SpriteWithColor::getRGBtoHUE(Color3B colour) {
    float r = colour.r / 255.f, g = colour.g / 255.f, b = colour.b / 255.f;
    float max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
    if (d == 0) return 0;
    float h;
    if (max == r)
        h = (g - b) / 6 / d;
    else if (max == g)
        h = (b - r) / 6 / d + 1.f / 3;
    else
        h = (r - g) / 6 / d + 2.f / 3;
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    return static_cast<int>(h * 360);
}

}  // namespace pro
