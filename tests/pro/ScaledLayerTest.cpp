// Undoing the stretch of the design on screens of other shapes.

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "pro/ScaledLayer.h"

namespace {

using pro::ScaledLayer;

// Lays a 720 by 1280 design over screens of several shapes and checks how nodes are scaled and
// placed to undo the uneven stretch. screen() has to come first in a test: it sets both sizes on
// the director, then resets and recomputes the static factors. The key number is _rateYX, the
// vertical stretch divided by the horizontal one: at 1 nothing changes, above 1 the vertical axis
// is squeezed, below 1 the horizontal one.
class ScaledLayerTest : public ::testing::Test {
protected:
    void screen(float width, float height) {
        auto* director = engine::Director::getInstance();
        director->setDesignResolutionSize(720, 1280);
        director->setFrameSize({width, height});
        ScaledLayer::resetValues();
        ScaledLayer::initValues();
    }
    void TearDown() override {
        // The factors are static and would otherwise carry over into the next test.
        ScaledLayer::resetValues();
        engine::Director::destroyInstance();
    }
    /// The holder that addChildLayout put the child in.
    static engine::Node* laidOut(pro::ScaleMode mode, engine::Vec2 at, pro::VerticalAnchor v, pro::HorizontalAnchor h,
                                 engine::Ref<engine::Node>& parent) {
        // The caller owns the parent through the reference it passed in, which keeps the returned
        // holder alive.
        parent = engine::Node::create();
        auto* child = engine::Node::create();
        // An offset that must be gone afterwards: the position and the z-order go to the holder,
        // and the child sits at its origin.
        child->setPosition(5, 5);
        ScaledLayer::addChildLayout(parent, child, mode, at, v, h, 3);
        EXPECT_EQ(child->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(child->getParent()->getLocalZOrder(), 3);
        return child->getParent();
    }
};

TEST_F(ScaledLayerTest, DesignShapedScreenChangesNothing) {
    screen(720, 1280);
    EXPECT_EQ(ScaledLayer::_rateYX, 1);
    engine::Ref<engine::Node> node = engine::Node::create();
    ScaledLayer::adjustNodeScale(node, pro::SCALE_MODE_FIT);
    EXPECT_EQ(node->getScaleY(), 1);
    engine::Ref<engine::Node> parent;
    auto* holder = laidOut(pro::SCALE_MODE_FIT, {10, 1200}, pro::VERTICAL_TOP, pro::HORIZONTAL_NONE, parent);
    EXPECT_EQ(holder->getPosition(), engine::Vec2(10, 1200));
    EXPECT_EQ(holder->getScaleY(), 1);
    // These two calls have no check after them; they pass as long as a null node and a null parent
    // are tolerated.
    ScaledLayer::adjustNodeScale(nullptr, pro::SCALE_MODE_FIT);
    ScaledLayer::addChildLayout(nullptr, node, pro::SCALE_MODE_FIT, {0, 0}, pro::VERTICAL_TOP, pro::HORIZONTAL_LEFT, 0);
}

TEST_F(ScaledLayerTest, TallScreenSqueezesTheVerticalAxis) {
    screen(1080, 2400);
    // 1080 / 720 = 1.5 and 2400 / 1280 = 1.875, which gives a rate of 1.25.
    EXPECT_FLOAT_EQ(ScaledLayer::_scaleX, 1.5f);
    EXPECT_FLOAT_EQ(ScaledLayer::_scaleY, 1.875f);
    EXPECT_FLOAT_EQ(ScaledLayer::_rateYX, 1.25f);
    engine::Ref<engine::Node> fit = engine::Node::create(), fill = engine::Node::create();
    // FIT shrinks the axis that is stretched more, 1 / 1.25 = 0.8. FILL enlarges the other axis by
    // 1.25 instead.
    ScaledLayer::adjustNodeScale(fit, pro::SCALE_MODE_FIT);
    ScaledLayer::adjustNodeScale(fill, pro::SCALE_MODE_FILL);
    EXPECT_FLOAT_EQ(fit->getScaleX(), 1);
    EXPECT_FLOAT_EQ(fit->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(fill->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(fill->getScaleY(), 1);

    engine::Ref<engine::Node> parent;
    // The gap to the top edge shrinks with the scale: 1280 - 1200 = 80, times 0.8 is 64, so y
    // becomes 1280 - 64 = 1216. From the bottom, 100 becomes 80.
    auto* top = laidOut(pro::SCALE_MODE_FIT, {50, 1200}, pro::VERTICAL_TOP, pro::HORIZONTAL_RIGHT, parent);
    EXPECT_FLOAT_EQ(top->getPositionY(), 1216);
    EXPECT_FLOAT_EQ(top->getPositionX(), 50);  // only the squeezed axis is anchored
    EXPECT_FLOAT_EQ(top->getScaleY(), 0.8f);
    auto* bottom = laidOut(pro::SCALE_MODE_FIT, {0, 100}, pro::VERTICAL_BOTTOM, pro::HORIZONTAL_NONE, parent);
    EXPECT_FLOAT_EQ(bottom->getPositionY(), 80);
}

TEST_F(ScaledLayerTest, WideScreenSqueezesTheHorizontalAxis) {
    screen(1536, 2048);
    // 1536 / 720 is about 2.133 and 2048 / 1280 is 1.6, so the width is now the axis stretched
    // more.
    EXPECT_FLOAT_EQ(ScaledLayer::_rateYX, 0.75f);
    engine::Ref<engine::Node> fit = engine::Node::create(), fill = engine::Node::create();
    ScaledLayer::adjustNodeScale(fit, pro::SCALE_MODE_FIT);
    ScaledLayer::adjustNodeScale(fill, pro::SCALE_MODE_FILL);
    EXPECT_FLOAT_EQ(fit->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(fill->getScaleY(), 1 / 0.75f);
    engine::Ref<engine::Node> parent;
    // Anchored left, x becomes 100 * 0.75 = 75. The vertical anchor is passed too but leaves y
    // alone, as that axis is not squeezed.
    auto* left = laidOut(pro::SCALE_MODE_FIT, {100, 300}, pro::VERTICAL_TOP, pro::HORIZONTAL_LEFT, parent);
    EXPECT_FLOAT_EQ(left->getScaleX(), 0.75f);
    EXPECT_NEAR(left->getPositionX(), 75, 1e-3);
    EXPECT_FLOAT_EQ(left->getPositionY(), 300);
}

}  // namespace
