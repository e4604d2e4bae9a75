// The scene graph drawn for real: order, opacity, colour and grey judged by their pixels.

#include <gtest/gtest.h>

#include "Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using testing_support::IsRgb;

namespace {

class SceneGraphTest : public testing_support::ScreenTest {
protected:
    /// Ten 50 x 50 squares along y 100 from x 100, 60 apart, the first red and the rest green: enough
    /// children for `parent` to keep a list of their boxes for culling.
    std::vector<Sprite*> rowOfTenCells(Node* parent) {
        Texture2D* white = director->getTextureCache()->white();
        std::vector<Sprite*> cells;
        for (int i = 0; i < 10; ++i) {
            Sprite* s = Sprite::createWithTexture(white);
            s->setScale(25);
            s->setPosition(100 + 60 * i, 100);
            s->setColor(i == 0 ? Color3B{255, 0, 0} : Color3B{0, 255, 0});
            parent->addChild(s);
            cells.push_back(s);
        }
        return cells;
    }
};

TEST_F(SceneGraphTest, HigherZDrawsOnTopWhateverTheOrderOfArrival) {
    Scene* scene = Scene::create();
    auto* red = LayerColor::create({255, 0, 0, 255}, 400, 400);
    auto* blue = LayerColor::create({0, 0, 255, 255}, 400, 400);
    blue->setPosition(200, 200);
    scene->addChild(red, 2);
    scene->addChild(blue, 1);
    director->runWithScene(scene);
    frame();
    EXPECT_THAT(pixelAt(300, 300), IsRgb(255, 0, 0));  // overlap: red is above
    EXPECT_THAT(pixelAt(500, 500), IsRgb(0, 0, 255));
    red->setLocalZOrder(0);
    frame();
    EXPECT_THAT(pixelAt(300, 300), IsRgb(0, 0, 255));
}

TEST_F(SceneGraphTest, OpacityAndColourCascadeOnlyWhenAsked) {
    Scene* scene = Scene::create();
    auto* parent = LayerColor::create({255, 255, 255, 255}, 200, 200);
    auto* child = LayerColor::create({255, 255, 255, 255}, 200, 200);
    child->setPosition(300, 0);
    parent->addChild(child);
    scene->addChild(parent);
    director->runWithScene(scene);
    parent->setOpacity(128);
    frame();
    EXPECT_THAT(pixelAt(100, 100), IsRgb(128, 128, 128));
    EXPECT_THAT(pixelAt(400, 100), IsRgb(255, 255, 255));  // no cascade yet
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 0});
    frame();
    EXPECT_THAT(pixelAt(400, 100), IsRgb(128, 0, 0));
}

TEST_F(SceneGraphTest, GreyIsDrawnByLuminance) {
    Scene* scene = Scene::create();
    auto* green = LayerColor::create({0, 255, 0, 255}, 200, 200);
    green->setGrey(true);
    scene->addChild(green);
    director->runWithScene(scene);
    frame();
    EXPECT_THAT(pixelAt(100, 100), IsRgb(150, 150, 150));
}

TEST_F(SceneGraphTest, InvisibleParentHidesChildren) {
    Scene* scene = Scene::create();
    auto* parent = LayerColor::create({255, 0, 0, 255}, 200, 200);
    parent->addChild(LayerColor::create({0, 255, 0, 255}, 100, 100));
    scene->addChild(parent);
    director->runWithScene(scene);
    parent->setVisible(false);
    frame();
    EXPECT_THAT(pixelAt(50, 50), IsRgb(0, 0, 0));
}

TEST_F(SceneGraphTest, TransformsNestAndConvertBothWays) {
    Scene* scene = Scene::create();
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setPosition(10, 10);
    inner->setRotation(90);
    outer->addChild(inner);
    scene->addChild(outer);
    Vec2 world = inner->convertToWorldSpace({5, 0});
    EXPECT_NEAR(world.x, 120, 1e-3);  // rotated clockwise: +x points down
    EXPECT_NEAR(world.y, 60, 1e-3);
    Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 5, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(SceneGraphTest, SpritesSkippedOffScreenComeBackWhereTheyBelong) {
    Scene* scene = Scene::create();
    Node* board = Node::create();
    Texture2D* white = director->getTextureCache()->white();
    for (int i = 0; i < 10; ++i) {
        Sprite* s = Sprite::createWithTexture(white);
        s->setScale(50);  // 100 x 100 units
        s->setPosition(100 + 60 * i, 100);
        s->setColor(i == 0 ? Color3B{255, 0, 0} : Color3B{0, 255, 0});
        board->addChild(s);
    }
    scene->addChild(board);
    director->runWithScene(scene);
    frame();
    EXPECT_THAT(pixelAt(60, 100), IsRgb(255, 0, 0));
    board->setPosition(-2000, 0);  // everything off screen: skipped
    frame();
    EXPECT_THAT(pixelAt(60, 100), IsRgb(0, 0, 0));
    board->setPosition(0, 300);  // back, elsewhere
    frame();
    EXPECT_THAT(pixelAt(60, 400), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(60, 100), IsRgb(0, 0, 0));
}

TEST_F(SceneGraphTest, ANodeWithACullBoxIsSkippedWholeOffScreenAndComesBackWhereItBelongs) {
    Scene* scene = Scene::create();
    Node* board = Node::create();
    Texture2D* white = director->getTextureCache()->white();
    for (int i = 0; i < 10; ++i) {
        // An item: a node holding its picture, as a board's items do.
        Node* item = Node::create();
        item->setCullBox(Rect(-50, -50, 100, 100));
        item->setPosition(100 + 60 * i, 100);
        Sprite* s = Sprite::createWithTexture(white);
        s->setScale(50);
        s->setColor(i == 0 ? Color3B{255, 0, 0} : Color3B{0, 255, 0});
        item->addChild(s);
        board->addChild(item);
    }
    scene->addChild(board);
    director->runWithScene(scene);
    frame();
    EXPECT_THAT(pixelAt(60, 100), IsRgb(255, 0, 0));
    EXPECT_EQ(director->getRenderer()->lastFrameDrawCalls(), 1);
    board->setPosition(-2000, 0);  // every item off screen: nothing of them is handed to GL
    frame();
    EXPECT_EQ(director->getRenderer()->lastFrameDrawCalls(), 0);
    board->setPosition(0, 300);
    frame();
    EXPECT_THAT(pixelAt(60, 400), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(60, 100), IsRgb(0, 0, 0));
}

TEST_F(SceneGraphTest, ANodeShownAgainStandsWhereItsParentHasMovedMeanwhile) {
    Scene* scene = Scene::create();
    Node* board = Node::create();
    auto* tip = LayerColor::create({255, 0, 0, 255}, 100, 100);
    board->addChild(tip);
    scene->addChild(board);
    director->runWithScene(scene);
    frame();
    tip->setVisible(false);
    frame();
    board->setPosition(300, 300);
    frame();
    tip->setVisible(true);
    frame();
    EXPECT_THAT(pixelAt(350, 350), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(50, 50), IsRgb(0, 0, 0));
}

TEST_F(SceneGraphTest, AChildOfAManyChildLayerIsDrawnWhereItIsWhateverChangedWhileItWasSkipped) {
    // A parent with this many children keeps a list of their boxes for culling: every change of a child
    // while it is skipped, or of the parent meanwhile, must still show in the next frame.
    Scene* scene = Scene::create();
    Node* board = Node::create();
    std::vector<Sprite*> cells = rowOfTenCells(board);
    scene->addChild(board);
    director->runWithScene(scene);
    frame();
    ASSERT_THAT(pixelAt(100, 100), IsRgb(255, 0, 0));

    cells[0]->setPosition(-500, 100);  // moved off screen by itself
    frame();
    EXPECT_THAT(pixelAt(100, 100), IsRgb(0, 0, 0));
    board->setPosition(0, 300);  // the board moves while the cell lies off screen
    frame();
    cells[0]->setPosition(100, 100);  // and back: where the board is now
    frame();
    EXPECT_THAT(pixelAt(100, 400), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(100, 100), IsRgb(0, 0, 0));

    cells[1]->setVisible(false);
    frame();
    EXPECT_THAT(pixelAt(160, 400), IsRgb(0, 0, 0));
    board->setPosition(0, 600);
    frame();
    cells[1]->setVisible(true);
    frame();
    EXPECT_THAT(pixelAt(160, 700), IsRgb(0, 255, 0));

    // A leaf is culled by its content box; once it holds children, only a cull box may cull it.
    cells[2]->setScale(1);
    cells[2]->setPosition(-300, 0);
    frame();
    auto* wide = LayerColor::create({0, 0, 255, 255}, 2000, 60);
    wide->setPosition(-1500, -30);
    cells[2]->addChild(wide);
    frame();
    EXPECT_THAT(pixelAt(150, 600), IsRgb(0, 0, 255));

    // Down to a few children, which are no longer listed, after the board moved under a hidden one.
    cells[3]->setVisible(false);
    frame();
    board->setPosition(0, 0);
    frame();
    for (int i = 9; i >= 4; --i)
        cells[i]->removeFromParent();
    cells[3]->setVisible(true);
    frame();
    EXPECT_THAT(pixelAt(280, 100), IsRgb(0, 255, 0));
    EXPECT_THAT(pixelAt(280, 700), IsRgb(0, 0, 0));
}

TEST_F(SceneGraphTest, AClipGivenItsShapeAfterItListedItsChildrenDrawsThemWhereTheyAre) {
    // Without a shape a clip draws as a plain node, and with ten children lists them for culling; a child
    // hidden while the clip moved must stand where the clip is now once the clip has its shape.
    Scene* scene = Scene::create();
    ClippingNode* clip = ClippingNode::create();
    std::vector<Sprite*> cells = rowOfTenCells(clip);
    scene->addChild(clip);
    director->runWithScene(scene);
    frame();
    ASSERT_THAT(pixelAt(100, 100), IsRgb(255, 0, 0));
    cells[0]->setVisible(false);
    frame();
    clip->setPosition(0, 300);
    frame();
    auto* shape = LayerColor::create({255, 255, 255, 255}, 4000, 4000);
    shape->setPosition(-2000, -2000);
    clip->setStencil(shape);
    cells[0]->setVisible(true);
    frame();
    EXPECT_THAT(pixelAt(100, 400), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(100, 100), IsRgb(0, 0, 0));
}

TEST_F(SceneGraphTest, AnOutlinedSpriteDrawsOnlyInsideItsOutlineAndFlipsWithIt) {
    Scene* scene = Scene::create();
    Texture2D* white = director->getTextureCache()->white();
    // The top-left half of the picture (pixels, y down from the top left).
    SpriteFrame* half = SpriteFrame::create(white, Rect(0, 0, 2, 2));
    half->setOutline({{0, 0}, {2, 0}, {0, 2}});
    Sprite* plain = Sprite::createWithSpriteFrame(half);
    plain->setScale(100);  // 200 x 200 units around its centre
    plain->setPosition(200, 800);
    Sprite* flipped = Sprite::createWithSpriteFrame(half);
    flipped->setScale(100);
    flipped->setPosition(500, 800);
    flipped->setFlippedX(true);
    scene->addChild(plain);
    scene->addChild(flipped);
    director->runWithScene(scene);
    frame();
    // Inside the half above the diagonal from top right to bottom left, and cut away below it.
    EXPECT_THAT(pixelAt(130, 770), IsRgb(255, 255, 255));
    EXPECT_THAT(pixelAt(270, 830), IsRgb(0, 0, 0));
    // Mirrored: the half above the other diagonal.
    EXPECT_THAT(pixelAt(430, 770), IsRgb(0, 0, 0));
    EXPECT_THAT(pixelAt(570, 770), IsRgb(255, 255, 255));
}

TEST(WeakRefTest, AWatchedNodeReadsAsGoneWhileItsDestructionRuns) {
    // A child that goes with its parent and still watches it, as an item watches its board: by the time the
    // child's destructor runs, the parent's own part is gone, and the watch must say so.
    struct Watcher : Node {
        WeakRef<Node> parent;
        bool* sawParent = nullptr;
        ~Watcher() override { *sawParent = parent.get() != nullptr; }
    };
    bool sawParent = true;
    Ref<Node> parent = Node::create();
    auto* child = new Watcher();
    child->autorelease();
    child->parent = parent.get();
    child->sawParent = &sawParent;
    parent->addChild(child);
    drainAutoreleasePool();
    WeakRef<Node> watch(parent.get());
    parent = nullptr;
    EXPECT_FALSE(sawParent);
    EXPECT_FALSE(watch);
}

}  // namespace
