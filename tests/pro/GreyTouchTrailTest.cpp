// Grey trees drawn for real (and still in one batch), and the touch trail's images.

#include <gtest/gtest.h>

#include "Screen.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "pro/Grey.h"
#include "pro/TouchTrail.h"

namespace {

using testing_support::IsRgb;

// Draws plain green sprites and reads pixels back to see which ones turn grey, then feeds made-up
// touches to the touch trail and counts the images in its layer. The fixture starts a scene and
// makes one tiny green texture, which serves both the sprites and the trail. Frames are stepped by
// hand, so the spacing and fading of trail images depend on the number of ticks and not on real
// time.
engine::Texture2D* greenTexture() {
    engine::Image image;
    image.width = image.height = 2;
    image.premultiplied = true;
    image.pixels.resize(16);
    for (size_t i = 0; i < 16; i += 4) {
        image.pixels[i + 1] = 255;
        image.pixels[i + 3] = 255;
    }
    return engine::Texture2D::create(image);
}

class GreyTouchTrailTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        // The base goes first, as the director is used right after it.
        ScreenTest::SetUp();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        texture = greenTexture();
    }
    engine::Sprite* sprite(engine::Node* parent, engine::Vec2 at) {
        auto* s = engine::Sprite::createWithTexture(texture);
        // The picture is 2 x 2, so a sprite directly in the scene covers 100 x 100 units.
        s->setScale(50);
        s->setPosition(at);
        parent->addChild(s);
        return s;
    }
    void touch(engine::EventDispatcher::TouchPhase phase, engine::Vec2 at, engine::Vec2 previous) {
        engine::Touch t;
        t.location = at;
        t.previous = previous;
        director->getEventDispatcher()->dispatchTouches(phase, {&t});
    }
    engine::Scene* scene = nullptr;
    engine::Texture2D* texture = nullptr;
};

TEST_F(GreyTouchTrailTest, GreyTreesStayInOneBatchAndComeBack) {
    auto* parent = sprite(scene, {200, 200});
    auto* child = sprite(parent, {0.5f, 4});  // 200 units above its parent
    // Outside the grey tree, this one must keep its colour.
    sprite(scene, {500, 200});
    pro::setBlackwhite(parent, true);
    frame();
    EXPECT_TRUE(child->isGrey());
    // Pure green turns into the same value, 150, in all three channels.
    EXPECT_THAT(pixelAt(200, 200), IsRgb(150, 150, 150));
    EXPECT_THAT(pixelAt(225, 400), IsRgb(150, 150, 150));
    EXPECT_THAT(pixelAt(500, 200), IsRgb(0, 255, 0));
    // Grey and coloured sprites together still take a single draw call.
    EXPECT_EQ(director->getRenderer()->lastFrameDrawCalls(), 1);
    pro::setBlackwhite(parent, false);
    frame();
    EXPECT_THAT(pixelAt(200, 200), IsRgb(0, 255, 0));
    EXPECT_THAT(pixelAt(225, 400), IsRgb(0, 255, 0));
    // A null node must be accepted without a crash.
    pro::setBlackwhiteSelf(nullptr, true);
}

TEST_F(GreyTouchTrailTest, TrailDropsAnImageEveryTenthOfASecondOfMovement) {
    // Cached under the trail's own image name, so the trail needs no picture file.
    director->getTextureCache()->addTexture(pro::TOUCH_TRAIL_IMAGE, texture);
    int below = 0;
    auto* board = engine::Node::create();
    scene->addChild(board);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // This listener swallows its touches, yet the trail must see them and must not take them away
    // from it.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++below > 0; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, board);
    pro::processTouchScreen(scene, 1000);
    pro::processTouchScreen(scene, 1000);  // the same layer, another listener
    engine::Node* layer = scene->getChildByName(pro::TOUCH_TRAIL_LAYER);
    ASSERT_NE(layer, nullptr);
    // The board and one trail layer: the second call has added no other layer.
    EXPECT_EQ(scene->getChildrenCount(), 2u);

    using Phase = engine::EventDispatcher::TouchPhase;
    touch(Phase::BEGAN, {100, 100}, {100, 100});
    touch(Phase::ENDED, {100, 100}, {100, 100});
    EXPECT_EQ(below, 1);                       // what lies below still gets the touch
    EXPECT_EQ(layer->getChildrenCount(), 2u);  // one image per installed listener
    for (int i = 0; i < 33; ++i)
        director->tick(1.f / 60);
    // 33 ticks are 0.55 seconds, just longer than the fade.
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    pro::processTouchScreen(board, 0);
    engine::Node* single = board->getChildByName(pro::TOUCH_TRAIL_LAYER);
    // Takes the first layer out, so that only the new one is left to follow the touches.
    layer->removeFromParent();
    touch(Phase::BEGAN, {100, 100}, {100, 100});
    // The count begins with the image dropped at touch-down.
    size_t dropped = single->getChildrenCount(), most = 0;
    for (int i = 1; i <= 60; ++i) {
        director->tick(1.f / 60);
        // Counted after the tick and before the move, so images that fade out during the tick are
        // not set against new ones.
        size_t before = single->getChildrenCount();
        touch(Phase::MOVED, {100.f + i, 100}, {99.f + i, 100});
        ASSERT_LE(single->getChildrenCount(), before + 1);  // at most one per move
        dropped += single->getChildrenCount() - before;
        most = std::max(most, single->getChildrenCount());
    }
    touch(Phase::ENDED, {160, 100}, {160, 100});
    // One at touch-down and about ten in a second; each fades in 0.5 s, so no more than six are up at once.
    EXPECT_GE(dropped, 10u);
    EXPECT_LE(dropped, 11u);
    EXPECT_LE(most, 6u);
    // Lifting the finger must also stop the layer's timer.
    EXPECT_FALSE(single->isScheduled("timer"));
}

}  // namespace
