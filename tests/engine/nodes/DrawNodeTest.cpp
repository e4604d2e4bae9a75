// Draw nodes judged by their pixels.

#include <gtest/gtest.h>

#include "Screen.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"

using namespace engine;
using testing_support::IsRgb;

namespace {

class DrawNodeTest : public testing_support::ScreenTest {};

TEST_F(DrawNodeTest, FillsAConcavePolygonAndOutlinesIt) {
    Scene* scene = Scene::create();
    auto* draw = DrawNode::create();
    // An L, clockwise: the notch at the top right must stay empty.
    Vec2 l[6] = {{100, 100}, {100, 700}, {300, 700}, {300, 300}, {600, 300}, {600, 100}};
    draw->drawPolygon(l, 6, {0, 1, 0, 1}, 10, {0, 0, 1, 1});
    draw->drawSegment({100, 1000}, {600, 1000}, 40, {1, 0, 0, 0.5f});
    draw->setPosition(10, 0);
    scene->addChild(draw);
    director->runWithScene(scene);
    frame();
    EXPECT_THAT(pixelAt(210, 600), IsRgb(0, 255, 0));   // the upright
    EXPECT_THAT(pixelAt(510, 200), IsRgb(0, 255, 0));   // the foot
    EXPECT_THAT(pixelAt(460, 500), IsRgb(0, 0, 0));     // the notch
    EXPECT_THAT(pixelAt(110, 400), IsRgb(0, 0, 255));   // the outline, on the edge
    EXPECT_THAT(pixelAt(360, 1000), IsRgb(128, 0, 0));  // half-transparent red
    EXPECT_THAT(pixelAt(360, 1030), IsRgb(0, 0, 0));    // beyond the segment's width
    draw->clear();
    frame();
    EXPECT_THAT(pixelAt(210, 600), IsRgb(0, 0, 0));
}

}  // namespace
