// Pixel-accurate hit tests on a picture with a transparent corner, drawn for real.

#include <gtest/gtest.h>
#include <malloc.h>

#include "Screen.h"
#include "engine/input/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "pro/HitDetectHelper.h"

namespace {

using pro::HitDetectHelper;
using testing_support::IsRgb;

/// 8 x 8 pixels: top left clear, top right red, bottom left blue, bottom right a glow of colour
/// without alpha (premultiplied, it still adds light).
engine::Texture2D* cornerPicture() {
    engine::Image image;
    image.width = image.height = 8;
    image.premultiplied = true;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            bool top = y < 4, left = x < 4;
            engine::Color4B c = top && left ? engine::Color4B(0, 0, 0, 0)
                                : top       ? engine::Color4B(255, 0, 0, 255)
                                : left      ? engine::Color4B(0, 0, 255, 255)
                                            : engine::Color4B(60, 0, 0, 0);
            for (uint8_t byte : {c.r, c.g, c.b, c.a})
                image.pixels.push_back(byte);
        }
    }
    auto* texture = engine::Texture2D::create(image);
    texture->setFilter(engine::Texture2D::Filter::NEAREST);
    return texture;
}

engine::Touch touchAt(engine::Vec2 world) {
    engine::Touch t;
    t.location = t.previous = t.start = world;
    return t;
}

class HitDetectHelperTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        frame();  // the renderer exists from the first frame on
    }
    /// The picture scaled 20 times (160 x 160 units) with its bottom-left corner at `at`.
    engine::Sprite* picture(engine::Node* parent, engine::Vec2 at) {
        auto* sprite = engine::Sprite::createWithTexture(cornerPicture());
        sprite->setScale(20);
        sprite->setPosition(at + engine::Vec2(80, 80));
        parent->addChild(sprite);
        return sprite;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(HitDetectHelperTest, OnlyDrawnPixelsHit) {
    auto* sprite = picture(scene, {100, 100});
    struct Case {
        engine::Vec2 local;
        bool hit;
    };
    // In the sprite's own 8 x 8 units; the top-left quarter is clear.
    for (auto [local, hit] : {Case{{2, 6}, false}, Case{{6, 6}, true}, Case{{2, 2}, true}, Case{{6, 2}, true}}) {
        EXPECT_EQ(HitDetectHelper::hitObjectJustPixels(sprite, local), hit) << local.x << "," << local.y;
        EXPECT_EQ(HitDetectHelper::hitObject(sprite, touchAt(sprite->convertToWorldSpace(local)), 0, 0), hit);
    }
    // Margins: outside the rectangle misses, a positive margin turns the pixel test off, a negative one
    // shrinks the rectangle and keeps it.
    engine::Touch clear = touchAt(sprite->convertToWorldSpace({2, 6}));
    EXPECT_TRUE(HitDetectHelper::hitObject(sprite, clear, 10, 0));
    EXPECT_TRUE(HitDetectHelper::hitObject(sprite, touchAt(sprite->convertToWorldSpace({8.4f, 2})), 1, 0));
    EXPECT_FALSE(HitDetectHelper::hitObject(sprite, touchAt(sprite->convertToWorldSpace({8.4f, 2})), 0, 0));
    EXPECT_FALSE(HitDetectHelper::hitObject(sprite, touchAt(sprite->convertToWorldSpace({6, 6})), 0, -3));
    EXPECT_TRUE(HitDetectHelper::hitObject(sprite, touchAt(sprite->convertToWorldSpace({6, 2})), 0, -3));
}

TEST_F(HitDetectHelperTest, TestsKeepNothingOnceTheFirstHasRun) {
    auto* sprite = picture(scene, {100, 100});
    HitDetectHelper::hitObjectJustPixels(sprite, {6, 6});
    size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 200; ++i)
        HitDetectHelper::hitObjectJustPixels(sprite, {6, 6});
    // A node or target made per test would stay in the pool until the frame ends: 200 of them show.
    EXPECT_LT(mallinfo2().uordblks, before + 4096);
}

TEST_F(HitDetectHelperTest, TheTestedNodeIsLeftAsItWas) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(50, 30);
    scene->addChild(holder);
    auto* sprite = picture(holder, {100, 100});
    sprite->setAnchorPoint({0.25f, 0.75f});
    sprite->setRotationSkew(10, 20);
    sprite->setSkewX(5);
    sprite->setCameraMask(2);
    frame();
    EXPECT_TRUE(HitDetectHelper::hitObjectJustPixels(sprite, {6, 2}));
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(180, 180));
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.25f, 0.75f));
    EXPECT_EQ(sprite->getRotationSkewX(), 10);
    EXPECT_EQ(sprite->getRotationSkewY(), 20);
    EXPECT_EQ(sprite->getSkewX(), 5);
    EXPECT_EQ(sprite->getScaleX(), 20);
    EXPECT_EQ(sprite->getCameraMask(), 2);

    // A picture that already stands where the test puts it is still drawn in its own place afterwards.
    auto* plain = picture(holder, {300, 500});
    plain->setAnchorPoint({0, 0});
    plain->setScale(1);
    plain->setPosition({-6, -2});
    frame();
    EXPECT_TRUE(HitDetectHelper::hitObjectJustPixels(plain, {6, 2}));
    plain->setScale(20);
    plain->setPosition(300, 500);
    frame();
    EXPECT_THAT(pixelAt(50 + 300 + 40, 30 + 500 + 40), IsRgb(0, 0, 255));
}

TEST_F(HitDetectHelperTest, TopMostVisibleChildWins) {
    engine::Node* board = engine::Node::create();
    scene->addChild(board);
    auto* below = picture(board, {100, 100});
    auto* above = picture(board, {100, 100});
    engine::Touch onRed = touchAt(below->convertToWorldSpace({6, 6}));
    EXPECT_EQ(HitDetectHelper::hitAllChildren(board, onRed), above);
    EXPECT_EQ(HitDetectHelper::hitChildren(board, onRed), above);
    pro::List<engine::Node*> hits;
    EXPECT_EQ(HitDetectHelper::hitChildren(board, onRed, hits), 2);
    EXPECT_EQ(hits.data[0], above);
    above->setVisible(false);
    EXPECT_EQ(HitDetectHelper::hitAllChildren(board, onRed), below);

    // Deeper nodes are found under a child that itself is missed; a hidden parent hides them all.
    engine::Node* group = engine::Node::create();
    board->addChild(group);
    auto* inner = picture(group, {400, 400});
    engine::Touch onInner = touchAt(inner->convertToWorldSpace({2, 2}));
    EXPECT_EQ(HitDetectHelper::hitAllChildren(board, onInner), inner);
    group->setVisible(false);
    EXPECT_EQ(HitDetectHelper::hitAllChildren(board, onInner), nullptr);
    board->setVisible(false);
    EXPECT_EQ(HitDetectHelper::hitAllChildren(board, onRed), nullptr);
}

}  // namespace
