// Clipping judged by its pixels: inside, outside, inverted, by alpha, and nested.

#include <gtest/gtest.h>

#include "Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using testing_support::IsRgb;

namespace {

// Draws red through clipping nodes and samples single pixels, expecting red where the clip lets it
// through and black elsewhere. The fixture supplies a stencil with one transparent half, which
// gives the alpha threshold something to tell apart, and a red layer over the whole design area,
// so missing red can only come from clipping. One test varies inversion and threshold on a single
// clip; the other nests two clips and draws a third after them. Each combination gets its own
// scene, built in full before the director runs it.
class ClippingNodeTest : public testing_support::ScreenTest {
protected:
    /// A 200 x 100 picture: transparent on the left half, opaque white on the right.
    Sprite* halfOpaqueSprite() {
        Image image;
        image.width = 200;
        image.height = 100;
        // Everything starts as transparent black, so the loop only has to fill columns 100 to 199.
        image.pixels.assign(200 * 100 * 4, 0);
        for (int y = 0; y < 100; ++y) {
            for (int x = 100; x < 200; ++x) {
                uint8_t* p = image.at(x, y);
                p[0] = p[1] = p[2] = p[3] = 255;
            }
        }
        // Pixels that are all 0 or all 255 are the same with and without premultiplied alpha, so
        // the flag can be set without converting anything.
        image.premultiplied = true;
        return Sprite::createWithTexture(Texture2D::create(image));
    }
    LayerColor* red() { return LayerColor::create({255, 0, 0, 255}, 720, 1280); }
};

TEST_F(ClippingNodeTest, ShowsChildrenOnlyWhereTheStencilSays) {
    struct Case {
        bool inverted;
        float threshold;
        bool opaqueHalf, clearHalf, outside;  // whether red shows there
    };
    // At threshold 1 alpha plays no part, so even the transparent half lets red through. At 0.5
    // the left half's alpha of 0 falls short and the right half's 1 passes; inverting then swaps
    // every answer.
    const Case cases[] = {
        {false, 1, true, true, false},      // the whole quad clips
        {true, 1, false, false, true},      // the outside shows
        {false, 0.5f, true, false, false},  // only the opaque pixels clip
        {true, 0.5f, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "inverted " << c.inverted << ", threshold " << c.threshold);
        Scene* scene = Scene::create();
        Sprite* stencil = halfOpaqueSprite();
        stencil->setPosition(360, 640);
        auto* clip = ClippingNode::create(stencil);
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(c.threshold);
        clip->addChild(red());
        scene->addChild(clip);
        director->runWithScene(scene);
        frame();
        auto expect = [&](bool shows) { return shows ? IsRgb(255, 0, 0) : IsRgb(0, 0, 0); };
        // Centred on (360, 640), the stencil covers x 260 to 460 and y 590 to 690. So 410 is
        // inside the opaque half, 310 inside the clear one, and y 800 is beyond the quad.
        EXPECT_THAT(pixelAt(410, 640), expect(c.opaqueHalf));
        EXPECT_THAT(pixelAt(310, 640), expect(c.clearHalf));
        EXPECT_THAT(pixelAt(360, 800), expect(c.outside));
    }
}

TEST_F(ClippingNodeTest, NestedClipsCombineAndSiblingsDoNotLeak) {
    // Outer shape: x 0..400; inner shape, a child of the outer clip: x 200..600. Then a sibling clip
    // at y 1000..1200, drawn after both.
    for (bool outerInverted : {false, true}) {
        for (bool innerInverted : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "outer inverted " << outerInverted << ", inner inverted " << innerInverted);
            Scene* scene = Scene::create();
            auto* outer = ClippingNode::create(LayerColor::create({255, 255, 255, 255}, 400, 900));
            outer->setInverted(outerInverted);
            auto* innerShape = LayerColor::create({255, 255, 255, 255}, 400, 900);
            innerShape->setPosition(200, 0);
            auto* inner = ClippingNode::create(innerShape);
            inner->setInverted(innerInverted);
            inner->addChild(red());
            outer->addChild(inner);
            auto* siblingShape = LayerColor::create({255, 255, 255, 255}, 720, 200);
            siblingShape->setPosition(0, 1000);
            auto* sibling = ClippingNode::create(siblingShape);
            sibling->addChild(LayerColor::create({0, 0, 255, 255}, 720, 1280));
            scene->addChild(outer);
            scene->addChild(sibling);
            director->runWithScene(scene);
            frame();
            for (float x : {100.f, 300.f, 500.f, 650.f}) {
                // Comparing with != flips the answer for an inverted clip. The four x values cover
                // every overlap: 100 is in the outer shape only, 300 in both, 500 in the inner
                // only, 650 in neither. With only the inner clip inverted, red shows at 100 alone.
                bool inOuter = (x < 400) != outerInverted, inInner = (x > 200 && x < 600) != innerInverted;
                EXPECT_THAT(pixelAt(x, 400), inOuter && inInner ? IsRgb(255, 0, 0) : IsRgb(0, 0, 0)) << x;
                // The sibling's strip is as wide as the design area, so blue is due at each x in
                // all four combinations; a clip still in force from the earlier nodes would cut
                // it.
                EXPECT_THAT(pixelAt(x, 1100), IsRgb(0, 0, 255)) << x;
                // Above both shapes: outside each.
                bool above = outerInverted && innerInverted;
                // Height 950 lies between the shapes' top at 900 and the sibling's strip at 1000,
                // so only the nested clips decide this pixel.
                EXPECT_THAT(pixelAt(x, 950), above ? IsRgb(255, 0, 0) : IsRgb(0, 0, 0)) << x;
            }
        }
    }
}

}  // namespace
