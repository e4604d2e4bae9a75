// The hue sprite drawn for real, and the packing and pixel conversions beside it.

#include <gtest/gtest.h>

#include <cmath>

#include "Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "pro/PositionConvert.h"
#include "pro/SpriteWithColor.h"

namespace {

using testing_support::IsRgb;

// Draws a one-colour sprite, turns its hue and reads back the pixel at its middle, then checks the
// related number conversions without drawing. solid() makes the texture and show() puts it on a
// running scene. After each change a test calls frame() before it reads the pixel.
engine::Texture2D* solid(uint8_t r, uint8_t g, uint8_t b) {
    engine::Image image;
    image.width = image.height = 2;
    // 2 x 2 pixels of 4 bytes each.
    image.pixels.resize(16);
    for (size_t i = 0; i < 16; i += 4) {
        image.pixels[i] = r;
        image.pixels[i + 1] = g;
        image.pixels[i + 2] = b;
        image.pixels[i + 3] = 255;
    }
    return engine::Texture2D::create(image);
}

class SpriteWithColorTest : public testing_support::ScreenTest {
protected:
    pro::SpriteWithColor* show(engine::Color3B colour) {
        auto* scene = engine::Scene::create();
        auto* sprite = pro::SpriteWithColor::createWithTexture(solid(colour.r, colour.g, colour.b));
        // The 2x2 texture becomes 200x200, so the pixel read at the sprite's position lies well
        // inside it.
        sprite->setScale(100);
        sprite->setPosition(360, 640);
        scene->addChild(sprite);
        director->runWithScene(scene);
        return sprite;
    }
};

TEST_F(SpriteWithColorTest, AThirdOfATurnTurnsRedGreen) {
    auto* sprite = show({255, 0, 0});
    frame();
    EXPECT_THAT(pixelAt(360, 640), IsRgb(255, 0, 0));
    // 120 degrees, the step from red at 0 to green at 120.
    sprite->setHue(2 * 3.1415927f / 3);
    frame();
    EXPECT_THAT(pixelAt(360, 640), IsRgb(0, 255, 0));
    // The new hue replaces the old turn. Blue lies at 240; added to the 120 already set, it would
    // have come round to red again.
    sprite->setHue(engine::Color3B{0, 0, 255});  // red turned to the hue of a colour
    frame();
    EXPECT_THAT(pixelAt(360, 640), IsRgb(0, 0, 255));
    sprite->setHue(2 * 3.1415927f / 3);
    sprite->setOpacity(128);  // colours and alpha both scaled: over black, half red... turned green
    frame();
    EXPECT_THAT(pixelAt(360, 640), IsRgb(0, 128, 0));
}

TEST_F(SpriteWithColorTest, GreysStayGreyAndTheMatrixStartsAsIdentity) {
    auto* sprite = show({128, 128, 128});
    // A hue turn goes round the grey axis, so equal channels stay equal at whatever angle.
    sprite->setHue(1.3f);
    frame();
    EXPECT_THAT(pixelAt(360, 640), IsRgb(128, 128, 128));
    pro::ColorMatrix m;
    pro::hueMatrix(m, 0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(m[i][j], i == j ? 1 : 0, 1e-6);
    }
}

TEST(PositionConvertTest, HuesPackingAndSizes) {
    struct Hue {
        engine::Color3B colour;
        int degrees;
    };
    // Grey has no hue and is given 0, the same as red.
    for (auto [colour, degrees] : {Hue{{255, 0, 0}, 0}, Hue{{0, 255, 0}, 120}, Hue{{0, 0, 255}, 240},
                                   Hue{{128, 128, 128}, 0}, Hue{{255, 0, 255}, 300}})
        EXPECT_EQ(pro::SpriteWithColor::getRGBtoHUE(colour), degrees);

    // Alpha goes into the top byte, then red, green and blue.
    EXPECT_EQ(static_cast<unsigned>(pro::PositionConvert::rgb2int({1, 2, 3, 4})), 0x04010203u);
    // The top byte, 0x7F here, is dropped.
    EXPECT_EQ(pro::PositionConvert::int2rgb(0x7F010203), (engine::Color3B{1, 2, 3}));
    auto* director = engine::Director::getInstance();
    director->setDesignResolutionSize(720, 1280);
    director->setFrameSize({1080, 2560});
    // The frame is 1080 / 720 = 1.5 times the design width but twice its height; 10 becomes 15, so
    // the width ratio counts here.
    EXPECT_EQ(pro::PositionConvert::convertSize(10), 15);
    engine::Director::destroyInstance();
}

}  // namespace
