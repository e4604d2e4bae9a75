#pragma once
// SpriteWithColor: a sprite whose colours are turned round the colour wheel by an angle, through its own
// shader ("hue_program"), with the sprite's opacity applied; and the 3 x 3 colour-matrix helpers it uses.
//
// Each sprite has its own program state (its own uniforms), so hue sprites don't batch with others.

#include <string>

#include "engine/scene/Sprite.h"

namespace pro {

/// A 3 x 3 colour matrix, stored row by row.
using ColorMatrix = float[3][3];

void xRotateMat(ColorMatrix m, float s, float c);
void yRotateMat(ColorMatrix m, float s, float c);
void zRotateMat(ColorMatrix m, float s, float c);
/// out = b x a.
void matrixMult(const ColorMatrix a, const ColorMatrix b, ColorMatrix out);
void premultiplyAlpha(ColorMatrix m, float alpha);
/// The rotation by minus angle (radians) about the grey axis. Uploaded untransposed, the shader applies
/// its transpose: every colour turns by plus angle, and greys stay as they are.
void hueMatrix(ColorMatrix m, float angle);
/// The fragment shader of "hue_program".
const char* colorRotationShaderBody();

class SpriteWithColor : public engine::Sprite {
public:
    static SpriteWithColor* create(const std::string& file);
    static SpriteWithColor* create(const std::string& file, const engine::Rect& rectInPixels);
    static SpriteWithColor* createWithTexture(engine::Texture2D* texture);
    /// Rotated rectangles are not supported by the engine's sprites; `rotated` must be false.
    static SpriteWithColor* createWithTexture(engine::Texture2D* texture, const engine::Rect& rectInPixels,
                                              bool rotated);
    static SpriteWithColor* createWithSpriteFrame(engine::SpriteFrame* frame);
    static SpriteWithColor* createWithSpriteFrameName(const std::string& name);

    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rectInPixels) override;
    bool initWithSpriteFrame(engine::SpriteFrame* frame);
    static const char* shaderBody() { return colorRotationShaderBody(); }

    float getHue() const { return hue; }
    /// The hue rotation in radians.
    void setHue(float radians);
    /// Turns red to the hue of a colour.
    void setHue(engine::Color3B colour);
    /// Displayed opacity / 255.
    float getAlpha() const;
    /// The hue of a colour in whole degrees 0..359 (0 for greys).
    static int getRGBtoHUE(engine::Color3B colour);

    void updateDisplayedOpacity(uint8_t parentOpacity) override;

private:
    void setupDefaultSettings() { hue = 0; }
    void initShader();
    void updateColor();
    void updateColorMatrix();
    void updateAlpha();

    float hue = 0;
    ColorMatrix colorMatrix = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

}  // namespace pro
