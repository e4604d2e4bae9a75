// The scroll-and-zoom layer: clamping, zoom about the centre, pinches and animated moves.

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "pro/ScrollZoomLayer.h"

namespace {

using engine::Vec2;

// Drives one layer over a 720x1280 view and checks where its content lands, how it is scaled and
// how often it reports a change. The tests read the content node's position through at(), while
// the callbacks set in SetUp raise moves and zooms, which tells a real change from a call that did
// nothing. Touches are built by finger() and passed on by moved(). The layer remembers the number
// of fingers from one event to the next, so the order of events matters. The animated test also
// needs a running scene and director ticks.
class ScrollZoomLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->setDesignResolutionSize(720, 1280);
        layer = engine::makeAutoreleased<ScrollZoomLayer>();
        layer->init();
        // At scale 1 the content position may run from 720 - 1000 = -280 to 0 across and from 1280
        // - 1500 = -220 to 0 in height.
        layer->setSizeAndScaleRange({1000, 1500}, 0.85f, 1.25f);
        // Hooked up after the size is set, so nothing that call does is counted.
        layer->onPositionChanged = [this] { ++moves; };
        layer->onScaleChanged = [this] { ++zooms; };
    }
    void TearDown() override {
        layer = nullptr;
        engine::Director::destroyInstance();
    }
    static engine::Touch finger(int id, Vec2 from, Vec2 to) {
        engine::Touch t;
        t.id = id;
        t.previous = from;
        t.location = to;
        return t;
    }
    void moved(std::vector<engine::Touch> touches) {
        // These pointers refer to the by-value parameter, which lives until the call returns.
        std::vector<engine::Touch*> list;
        list.reserve(touches.size());
        for (auto& t : touches)
            list.push_back(&t);
        layer->onTouchesMoved(list, nullptr);
    }
    Vec2 at() const { return layer->contentNode->getPosition(); }

    engine::Ref<ScrollZoomLayer> layer;
    int moves = 0, zooms = 0;
};

TEST_F(ScrollZoomLayerTest, TargetsAreClampedSoTheContentCoversTheView) {
    struct Case {
        engine::Size size;
        Vec2 target, landed;
    };
    // For 500x500 content the bounds cross: 720 - 500 = 220 is the lower one and 0 the upper. So
    // 100 is raised to 220, 300 falls to 0, and a height of 0 becomes 780.
    for (auto [size, target, landed] :
         {Case{{1000, 1500}, {100, 50}, {0, 0}}, Case{{1000, 1500}, {-900, -900}, {-280, -220}},
          Case{{1000, 1500}, {-100, -30}, {-100, -30}}, Case{{500, 500}, {100, 0}, {220, 780}},
          Case{{500, 500}, {300, 0}, {0, 780}}}) {
        layer->setSizeAndScaleRange(size, 0.85f, 1.25f);
        EXPECT_EQ(layer->moveTo(target), landed) << target.x << "," << target.y;
        EXPECT_EQ(at(), landed);
    }
    layer->setSizeAndScaleRange({1000, 1500}, 0.85f, 1.25f);
    layer->moveTo({-100, -100});
    int before = moves;
    layer->moveTo({-100, -100});
    EXPECT_EQ(moves, before);  // no move, no callback
    // The result is the distance really covered: from -100 the clamp stops at -280, so -180 of the
    // -1000.
    EXPECT_EQ(layer->move({-1000, 0}), Vec2(-180, 0));
}

TEST_F(ScrollZoomLayerTest, ZoomKeepsTheCentreAndStaysInRange) {
    // Starts away from the edges, so the clamp does not shift the centre as the content grows.
    layer->moveTo({-100, -100});
    Vec2 centre = layer->getCurrentFocus();
    layer->setCurrentScale(1.2f);
    EXPECT_NEAR(layer->getCurrentFocus().x, centre.x, 1e-3);
    EXPECT_NEAR(layer->getCurrentFocus().y, centre.y, 1e-3);
    layer->setCurrentScale(3);
    EXPECT_FLOAT_EQ(layer->getCurrentScale(), 1.25f);
    int before = zooms;
    layer->setCurrentScale(1.25f);
    EXPECT_EQ(zooms, before);
}

TEST_F(ScrollZoomLayerTest, PinchesAndPans) {
    layer->moveTo({-100, -100});
    // Two fingers arrive: the first event only counts them.
    moved({finger(0, {300, 600}, {300, 600}), finger(1, {400, 600}, {420, 600})});
    // The fingers went from 100 to 120 apart, which would have given 1.2.
    EXPECT_FLOAT_EQ(layer->getCurrentScale(), 1);
    EXPECT_EQ(layer->touchCount, 2);
    moved({finger(0, {300, 600}, {275, 600}), finger(1, {400, 600}, {425, 600})});
    EXPECT_FLOAT_EQ(layer->getCurrentScale(), 1.25f);  // 150 / 100, clamped
    // Fingers on one spot give nothing to divide by: nothing changes.
    moved({finger(0, {300, 600}, {300, 600}), finger(1, {300, 600}, {350, 600})});
    EXPECT_FLOAT_EQ(layer->getCurrentScale(), 1.25f);
    EXPECT_EQ(zooms, 1);

    moved({finger(0, {300, 600}, {300, 600})});  // back to one finger: counted only
    Vec2 before = at();
    moved({finger(0, {300, 600}, {290, 620})});
    EXPECT_EQ(at(), before + Vec2(-10, 20));
}

TEST_F(ScrollZoomLayerTest, AnimatedMovesHoldOffOtherMoves) {
    auto* director = engine::Director::getInstance();
    auto* scene = engine::Scene::create();
    scene->addChild(layer);
    director->runWithScene(scene);
    layer->moveTo({-200, -200}, true, 0.3f);
    EXPECT_TRUE(layer->isMoving());
    EXPECT_EQ(layer->move({10, 10}), Vec2(0, 0));
    EXPECT_EQ(layer->focus({0, 0}), Vec2(360, 640) - at());  // immediate focus does nothing while moving
    moved({finger(0, {300, 600}, {300, 600})});
    moved({finger(0, {300, 600}, {200, 600})});
    // Half a second outlasts the 0.3 s move. Ending at -200 shows that the drag by -100 above was
    // ignored.
    for (int i = 0; i < 30; ++i)
        director->tick(1.f / 60);
    EXPECT_FALSE(layer->isMoving());
    EXPECT_NEAR(at().x, -200, 1e-3);
    // A moveTo during an animated move stops it and jumps.
    layer->moveTo({-50, -50}, true, 0.3f);
    director->tick(1.f / 60);
    EXPECT_EQ(layer->moveTo({-10, -10}), Vec2(-10, -10));
    EXPECT_FALSE(layer->isMoving());
    // Had the stopped move lived on, these ticks would have pulled the content to -50, -50.
    for (int i = 0; i < 30; ++i)
        director->tick(1.f / 60);
    EXPECT_EQ(at(), Vec2(-10, -10));
}

}  // namespace
