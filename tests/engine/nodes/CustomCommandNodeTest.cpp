// A custom command runs at its place in the drawing order.

#include <gtest/gtest.h>

#include "Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/CustomCommandNode.h"
#include "engine/scene/Scene.h"

using namespace engine;
using testing_support::IsRgb;

namespace {

// Puts a callback between two coloured layers by z-order and lets it read a pixel back in
// mid-frame, so the colour it finds tells which layers were drawn by then.
class CustomCommandNodeTest : public testing_support::ScreenTest {};

TEST_F(CustomCommandNodeTest, SeesWhatWasDrawnBeforeItAndNothingAfter) {
    Scene* scene = Scene::create();
    Color4B seen;
    int runs = 0;
    scene->addChild(LayerColor::create({255, 0, 0, 255}, 720, 1280), 0);
    scene->addChild(CustomCommandNode::create([&](const Affine&) {
                        uint8_t p[4];
                        // Red covers this pixel at order 0 and blue covers it at order 2, so red
                        // here means the first is drawn and the second is not.
                        director->getRenderer()->readPixels(10, 10, 1, 1, p);
                        seen = {p[0], p[1], p[2], p[3]};
                        ++runs;
                    }),
                    1);
    scene->addChild(LayerColor::create({0, 0, 255, 255}, 720, 640), 2);
    director->runWithScene(scene);
    frame();
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(seen, IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(20, 20), IsRgb(0, 0, 255));  // drawing goes on after it
}

}  // namespace
