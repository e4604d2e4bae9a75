// The library's skeleton node, drawn for real: nodes hung on slots, slot boxes, and slot pictures replaced
// and restored. The test figure's pictures are solid colours, so a pixel tells what drew it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SpineFixture.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using pro::SkeletonAnimation;
using pro::Spine;
using testing::HasSubstr;
using testing_support::IsRgb;

namespace {

class SkeletonAnimationTest : public testing_support::SpineTest {
protected:
    static Sprite* square(Color3B c) {
        Sprite* s = Sprite::createWithTexture(solid(c));
        s->setScale(5);  // 20 x 20
        return s;
    }
};

// The slots "back", "patch" and "corner" hang on the bone "side" at (-250, 300): (110, 940) on screen,
// where the back slot shows yellow left of x 110.
constexpr float SIDE_X = 100, SIDE_Y = 940;

TEST_F(SkeletonAnimationTest, SlotNodesDrawAfterTheSkeletonInSlotNameOrder) {
    Spine* spine = figure();
    // Attached in the opposite order to their names: "corner" draws before "patch".
    ASSERT_TRUE(spine->addSlotChild("patch", square({0, 255, 0})));
    ASSERT_TRUE(spine->addSlotChild("corner", square({0, 0, 255})));
    frame(0);
    EXPECT_THAT(pixelAt(SIDE_X, SIDE_Y), IsRgb(0, 255, 0));

    Ref<Node> taken = spine->shiftSlotChild("patch", false);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->getParent(), nullptr);
    EXPECT_EQ(spine->getSlotChild("patch"), nullptr);
    frame(0);
    EXPECT_THAT(pixelAt(SIDE_X, SIDE_Y), IsRgb(0, 0, 255));

    // A hung node takes its slot's opacity.
    spine->getSkeleton()->findSlot("corner")->color.a = 0;
    frame(0);
    EXPECT_THAT(pixelAt(SIDE_X, SIDE_Y), IsRgb(255, 255, 0));
    spine->getSkeleton()->findSlot("corner")->color.a = 1;
    // Fading the Spine fades the skeleton and what hangs on it.
    spine->setOpacity(0);
    frame(0);
    EXPECT_THAT(pixelAt(SIDE_X, SIDE_Y), IsRgb(0, 0, 0));
    spine->setOpacity(255);
    frame(0);
    EXPECT_THAT(pixelAt(SIDE_X, SIDE_Y), IsRgb(0, 0, 255));
    EXPECT_EQ(spine->getSlotChildren("corner").size(), 1u);
    spine->removeSlotAllChildren("corner", true);
    EXPECT_TRUE(spine->getSlotChildren("corner").empty());
    frame(0);
    EXPECT_THAT(pixelAt(SIDE_X, SIDE_Y), IsRgb(255, 255, 0));

    struct Case {
        const char* slot;
        Node* node;
    } refused[] = {{"nose", square({255, 255, 255})}, {"hand", nullptr}};
    for (const Case& c : refused)
        EXPECT_FALSE(spine->addSlotChild(c.slot, c.node)) << c.slot;
    EXPECT_EQ(spine->getSkeletonAnimation()->getNodeWithSlot("nose"), nullptr);
    EXPECT_EQ(spine->getSlotChild("nose"), nullptr);
    EXPECT_EQ(spine->shiftSlotChild("nose", true), nullptr);
    EXPECT_TRUE(spine->getSlotChildren("nose").empty());
    EXPECT_EQ(spine->getSlotChild("hand"), nullptr);
}

TEST_F(SkeletonAnimationTest, HungNodesRunTheirActionsWithTheSkeleton) {
    Spine* spine = figure();
    Ref<Node> hung = square({0, 255, 0});
    bool ran = false;
    spine->addSlotChild("patch", hung);
    hung->scheduleOnce([&](float) { ran = true; }, 0, "once");
    frame(0.1f);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(hung->isRunning());
    spine->removeFromParent();
    EXPECT_FALSE(hung->isRunning());
}

TEST_F(SkeletonAnimationTest, SlotBoxesInTheParentsSpace) {
    Spine* spine = figure();
    SkeletonAnimation* node = spine->getSkeletonAnimation();
    node->setPosition(10, 20);
    // The hand: 100 x 100 centred 150 along the arm.
    struct Case {
        Vec2 scale;
        const char* slot;
        Rect box;
    } cases[] = {
        {{1, 1}, "hand", {110, -30, 100, 100}},
        {{-1, 1}, "hand", {-190, -30, 100, 100}},  // mirrored: the width stays positive
        {{2, -1}, "hand", {210, -30, 200, 100}},
        {{1, 1}, "nose", {}},
    };
    for (const Case& c : cases) {
        node->setScale(c.scale.x, c.scale.y);
        Rect box = node->getBoundingBox(c.slot);
        EXPECT_NEAR(box.minX(), c.box.minX(), 1e-3f) << c.slot << " " << c.scale.x;
        EXPECT_NEAR(box.minY(), c.box.minY(), 1e-3f) << c.slot << " " << c.scale.x;
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3f) << c.slot << " " << c.scale.x;
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3f) << c.slot << " " << c.scale.x;
    }
    ASSERT_TRUE(spine->getSkeleton()->setAttachment("hand", ""));
    EXPECT_EQ(node->getBoundingBox("hand"), Rect());
}

TEST_F(SkeletonAnimationTest, SlotImageIsReplacedTwiceAndRestored) {
    Spine* spine = figure();
    figure({360, 240});  // another on the same shared data
    Ref<Texture2D> green = solid({0, 255, 0}), blue = solid({0, 0, 255});
    SkeletonAnimation* node = spine->getSkeletonAnimation();

    spine->replaceSlotImage("hand", nullptr);  // nothing replaced yet: nothing changes
    spine->replaceSlotImage("hand", green);
    frame(0);
    EXPECT_THAT(pixelAt(510, 640), IsRgb(0, 255, 0));
    EXPECT_THAT(pixelAt(510, 240), IsRgb(255, 0, 0));  // the other figure keeps its own picture
    spine->replaceSlotImage("hand", blue);
    frame(0);
    EXPECT_THAT(pixelAt(510, 640), IsRgb(0, 0, 255));
    ASSERT_NE(node->findSlotInfo("hand"), nullptr);
    EXPECT_FALSE(node->findSlotInfo("hand")->ownImageShown);
    EXPECT_EQ(node->findSlotInfo("hand")->texture, blue);

    spine->replaceSlotImage("hand", nullptr);
    frame(0);
    EXPECT_THAT(pixelAt(510, 640), IsRgb(255, 0, 0));
    EXPECT_TRUE(node->findSlotInfo("hand")->ownImageShown);
    EXPECT_EQ(node->findSlotInfo("hand")->texture, nullptr);

    // From a file and from a sprite; a file that can't be read changes nothing.
    spine->replaceSlotImage("hand", std::string("spine/figure.png"));
    frame(0);
    EXPECT_THAT(pixelAt(465, 685), IsRgb(255, 0, 0));  // the page's top-left picture, in the hand's corner
    EXPECT_THAT(pixelAt(510, 640), IsRgb(0, 0, 0));    // its transparent middle
    auto& trouble = expectTrouble();
    spine->replaceSlotImage("hand", std::string("spine/nothing.png"));
    EXPECT_THAT(trouble.back(), HasSubstr("spine/nothing.png"));
    spine->replaceSlotImageWithColor("hand", nullptr);
    frame(0);
    EXPECT_THAT(pixelAt(465, 685), IsRgb(255, 0, 0));
    spine->replaceSlotImageWithColor("hand", Sprite::createWithTexture(green));
    frame(0);
    EXPECT_THAT(pixelAt(510, 640), IsRgb(0, 255, 0));

    EXPECT_EQ(node->getInfoWithSlot("nose"), nullptr);
    spine->replaceSlotImage("nose", green);  // harmless
}

TEST_F(SkeletonAnimationTest, SpriteWithReplacedColors) {
    // The page: red, blue, the turned yellow and magenta and white along the top; cyan below red.
    const Color3B from[] = {{255, 0, 0}, {0, 0, 255}, {255, 0, 0}};
    const Color3B to[] = {{0, 255, 0}, {255, 255, 255}, {0, 0, 0}};
    Sprite* sprite = SkeletonAnimation::spriteWithReplacedColors("spine/figure.png", from, to, 3);
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(360, 640);
    sprite->setScale(10);  // each page pixel is 10 units: the page spans (200, 480) to (520, 800)
    scene->addChild(sprite);
    frame(0);
    EXPECT_THAT(pixelAt(240, 760), IsRgb(0, 255, 0));      // red: the first match wins
    EXPECT_THAT(pixelAt(320, 760), IsRgb(255, 255, 255));  // blue
    EXPECT_THAT(pixelAt(240, 680), IsRgb(0, 255, 255));    // cyan stays
    EXPECT_THAT(pixelAt(480, 520), IsRgb(0, 0, 0));        // transparent stays

    auto& trouble = expectTrouble();
    EXPECT_EQ(SkeletonAnimation::spriteWithReplacedColors("spine/nothing.png", from, to, 3), nullptr);
    EXPECT_THAT(trouble.back(), HasSubstr("spine/nothing.png"));
}

TEST_F(SkeletonAnimationTest, DebugBoxOutlinesThePose) {
    Spine* spine = figure();
    frame(0);
    EXPECT_THAT(pixelAt(11, 600), IsRgb(0, 0, 0));
    spine->getSkeletonAnimation()->setDebugBoundingBoxEnabled(true);
    frame(0);
    EXPECT_THAT(pixelAt(11, 600), IsRgb(0, 0, 255));  // the pose's left edge, x -350
}

}  // namespace
