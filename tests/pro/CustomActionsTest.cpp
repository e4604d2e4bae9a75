// Our own actions, the line helpers and the easing mirror.

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "pro/CustomActions.h"

namespace {

using engine::Vec2;

// Checks the actions by stepping them by hand: trace() binds an action to a bare node, calls
// update() with chosen fractions and collects the positions, so no scene or clock is involved. The
// line helpers and the easing mirror are plain calculations and are tested without the fixture.
class CustomActionsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The node is released before the director is destroyed.
        node = nullptr;
        engine::Director::destroyInstance();
    }
    /// Where the action puts the node at each fraction.
    std::vector<Vec2> trace(engine::ActionInterval* action, Vec2 start, std::initializer_list<float> ts) {
        // Holds a reference to the action for the whole trace.
        engine::Ref<engine::ActionInterval> keep(action);
        // The position must be set before the action starts: CircleTo is given only a centre, so
        // its radius and starting angle come from where the node stands.
        node->setPosition(start);
        action->startWithTarget(node);
        std::vector<Vec2> out;
        for (float t : ts) {
            action->update(t);
            out.push_back(node->getPosition());
        }
        return out;
    }
    static void near(Vec2 got, Vec2 want, const char* what) {
        EXPECT_NEAR(got.x, want.x, 1e-3) << what;
        EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    }
    engine::Ref<engine::Node> node = engine::Node::create();
};

TEST_F(CustomActionsTest, ParabolicThrows) {
    auto path = trace(pro::ParabolicSpline1To::create(1, {0, 0}, {100, 0}, 50), {0, 0}, {0.25f, 0.5f, 1});
    near(path[0], {25, 37.5f}, "a quarter of the way: k = -0.02 about x = 50");
    near(path[1], {50, 50}, "apex");
    near(path[2], {100, 0}, "end");

    // The way is 50 up and 30 down, 80 in all. The top therefore comes at 50 / 80 = 0.625, and at
    // 0.8 the node has gone 64, which is 14 below the top.
    auto up = trace(pro::ParabolicSpline1To::create(1, {10, 0}, {10, 20}, 50), {10, 0}, {0.3125f, 0.625f, 0.8f, 1});
    near(up[0], {10, 25}, "straight up at one speed");
    near(up[1], {10, 50}, "the top at 50 / 80 of the time");
    near(up[2], {10, 36}, "and down");
    near(up[3], {10, 20}, "end");

    auto back = trace(pro::ParabolicSpline1To::create(1, {0, 0}, {100, 10}, 60)->reverse(), {100, 10}, {0, 1});
    near(back[0], {100, 10}, "the reverse starts at the end");
    near(back[1], {0, 0}, "and ends at the start");

    // The samples just beside 0.5 would show a jump where the two halves meet.
    auto two = trace(pro::ParabolicSpline2To::create(1, {0, 0}, {100, 0}, {50, 50}), {0, 0}, {0.49f, 0.5f, 0.51f, 1});
    near(two[1], {50, 50}, "through the control point");
    EXPECT_NEAR(two[0].y, 50, 0.1f);
    EXPECT_NEAR(two[2].y, 50, 0.1f);
    near(two[3], {100, 0}, "end");
}

TEST_F(CustomActionsTest, CircleArcs) {
    auto quarter = trace(pro::CircleTo::create(1, {0, 0}, 90, false), {0, 10}, {1});
    near(quarter[0], {10, 0}, "from twelve to three o'clock");
    engine::Director::getInstance()->setDesignResolutionSize(720, 1280);
    engine::Director::getInstance()->setFrameSize({720, 1280});
    auto full = trace(pro::CircleTo::create(1, {5, 5}, 360, true), {5, 25}, {0.5f, 1});
    near(full[0], {5, -15}, "half way round");
    near(full[1], {5, 25}, "back where it started");
}

TEST(LineTest, DistancesAndCrossings) {
    pro::Line x{{0, 0}, {10, 0}};
    float s = -1;
    EXPECT_FLOAT_EQ(x.distanceFrom({5, 3}, &s), 3);
    // The second result is the fraction along the line: 5 of 10 units.
    EXPECT_FLOAT_EQ(s, 0.5f);
    pro::Line point{{1, 1}, {1, 1}};
    EXPECT_FLOAT_EQ(point.distanceFrom({4, 5}), 0);

    float s1 = 0, s2 = 0;
    // The circle spans x from 0 to 10, just the ends of the line.
    ASSERT_TRUE(x.intersectWithCircle({5, 0}, 5, &s1, &s2));
    EXPECT_FLOAT_EQ(s1, 0);
    EXPECT_FLOAT_EQ(s2, 1);
    // The centre is 6 away from the line and the radius is 5.
    EXPECT_FALSE(x.intersectWithCircle({5, 6}, 5, &s1, &s2));

    Vec2 at;
    ASSERT_TRUE(x.intersectWithLine(pro::Line{{3, -1}, {3, 1}}, &at));
    EXPECT_EQ(at, Vec2(3, 0));
    // Parallel lines have no crossing.
    EXPECT_FALSE(x.intersectWithLine(pro::Line{{0, 1}, {10, 1}}, &at));
}

TEST(TweenTest, MirrorsEaseInAndOut) {
    using engine::Tween;
    struct Case {
        Tween in, out;
    };
    // Curves that ease at both ends mirror to themselves; RATE_IN and CUSTOM come back unchanged.
    for (auto [in, out] : {Case{Tween::SINE_IN_OUT, Tween::SINE_IN_OUT}, Case{Tween::BACK_OUT, Tween::BACK_IN},
                           Case{Tween::LINEAR, Tween::LINEAR}, Case{Tween::SINE_IN, Tween::SINE_OUT},
                           Case{Tween::BOUNCE_IN, Tween::BOUNCE_OUT}, Case{Tween::BOUNCE_IN_OUT, Tween::BOUNCE_IN_OUT},
                           Case{Tween::RATE_IN, Tween::RATE_IN}, Case{Tween::CUSTOM, Tween::CUSTOM}})
        EXPECT_EQ(pro::reverseTweenType(in), out) << static_cast<int>(in);
}

}  // namespace
