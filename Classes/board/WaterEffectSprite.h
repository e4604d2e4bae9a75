#pragma once
// A tile of the sea under the main island: a sprite drawn with a ripple shader driven by the seconds it
// has run. The tiles share one program, so the sea is one batch.

#include <string>

#include "engine/scene/Sprite.h"

class WaterEffectSprite : public engine::Sprite {
public:
    /// The fragment shaders the sea can use; the board uses WATER_SHADER.
    static constexpr const char* g_shaderName[] = {"WaterEffect.fsh",  "WaterEffect1.fsh",
                                                   "WaterEffect2.fsh", "WaterEffect3.fsh",
                                                   "WaterEffect4.fsh", "merge/images/bg/Water1.fsh"};
    static constexpr int WATER_SHADER = 5;
    /// The event on which the tiles build their program again.
    static constexpr const char* RENDERER_RECREATED = "event_renderer_recreated";

    /// A tile from a sheet frame or an image file; null when neither exists.
    static WaterEffectSprite* create(const std::string& file);

    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rectInPixels) override;
    /// Builds the program of g_shaderName[index] (shared under its name); false when it can't.
    bool initGLProgram(int index);
    void updateRippleParams();
    void update(float dt) override;

    float shaderTime = 0;
};
