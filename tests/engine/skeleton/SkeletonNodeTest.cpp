// Skeletons drawn for real: the test figure's solid-colour pictures tell by their pixels where the bones
// put them. The figure stands at the middle of the screen (360, 640).

#include <gtest/gtest.h>

#include <filesystem>

#include "Screen.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/FileUtils.h"

using namespace engine;
using testing_support::IsRgb;

namespace {

// Runs each test in a fresh scene with the asset root pointed at the test data, so the relative
// paths below find the test figure.
class SkeletonNodeTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The asset root belongs to a singleton that outlives the test, so the old value is kept
        // here and put back in TearDown.
        savedRoot_ = FileUtils::getInstance()->getAssetRoot();
        FileUtils::getInstance()->setAssetRoot(std::string(HOOFHAVEN_TEST_DATA));
        scene = Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override {
        FileUtils::getInstance()->setAssetRoot(savedRoot_);
        ScreenTest::TearDown();
    }
    // Makes the figure and hands it to the scene. Its origin stands at (360, 640), so a point (x,
    // y) of the skeleton is drawn at (360 + x, 640 + y).
    SkeletonNode* figure() {
        SkeletonNode* node = SkeletonNode::create("skeleton/figure.json", "skeleton/figure.atlas");
        // ASSERT_NE returns without a value and so can't be used in a function that returns a
        // pointer. The check records the failure and the next line leaves by hand.
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        node->setPosition(360, 640);
        scene->addChild(node);
        return node;
    }
    Scene* scene = nullptr;

private:
    std::string savedRoot_;
};

TEST_F(SkeletonNodeTest, PicturesLandWhereTheirBonesPutThem) {
    figure();
    // A frame of zero seconds draws the setup pose without moving time on.
    frame(0);
    EXPECT_THAT(pixelAt(510, 640), IsRgb(255, 0, 0));  // the hand, 150 along the arm
    // A picture stored turned shows the right way up.
    EXPECT_THAT(pixelAt(60, 940), IsRgb(255, 255, 0));
    // Yellow must be on the left and magenta on the right. A picture not turned back, or turned
    // the wrong way, would not have both colours in these places.
    EXPECT_THAT(pixelAt(160, 940), IsRgb(255, 0, 255));
    // An additive slot adds blue to the red patch under it.
    EXPECT_THAT(pixelAt(110, 740), IsRgb(255, 0, 255));
    // Here the red patch lies outside the additive picture and keeps its plain colour. At 110 the
    // two overlap and the channels add up to (255, 0, 255), where ordinary blending would leave
    // blue alone.
    EXPECT_THAT(pixelAt(150, 740), IsRgb(255, 0, 0));
    // A trimmed picture keeps its place in the untrimmed box: only the bottom-right quarter shows.
    EXPECT_THAT(pixelAt(135, 515), IsRgb(0, 255, 255));
    // This point is inside the untrimmed box but in the part that was trimmed away, so the
    // background shows.
    EXPECT_THAT(pixelAt(85, 565), IsRgb(0, 0, 0));
    // The weighted band below.
    EXPECT_THAT(pixelAt(460, 350), IsRgb(255, 255, 255));
}

TEST_F(SkeletonNodeTest, AnimationTurnsTheBoneAndTheFirstFrameShowsAtOnce) {
    SkeletonNode* node = figure();
    node->setAnimation(0, "raise", false);
    // A zero update applies the animation's first pose at once, before any time has passed.
    node->update(0);
    frame(0);
    // A quarter turn carries the hand from (150, 0) to (0, 150), which is (360, 790) on the
    // screen.
    EXPECT_THAT(pixelAt(360, 790), IsRgb(255, 0, 0));  // straight up
    EXPECT_THAT(pixelAt(510, 640), IsRgb(0, 0, 0));

    node->setAnimation(0, "swing", false);
    frame(0.5f);  // linear from 0 to 90 degrees over a second: 45 now
    EXPECT_FLOAT_EQ(node->findBone("arm")->rotation, 45);
    // At 45 degrees the hand is at 150 x 0.7071 = 106 on both axes, so at (466, 746).
    EXPECT_THAT(pixelAt(466, 746), IsRgb(255, 0, 0));
    // Bone positions are in the node's own space, without its (360, 640). The tip is 200 along the
    // arm, and 200 x 0.7071 = 141.42.
    Vec2 tip = node->getBonePosition("tip");
    EXPECT_NEAR(tip.x, 141.42f, 0.01f);
    EXPECT_NEAR(tip.y, 141.42f, 0.01f);
    // An unknown bone gives (0, 0), the same as a bone at the origin, so the result alone can't
    // tell the two apart.
    EXPECT_EQ(node->getBonePosition("nose"), Vec2(0, 0));
}

TEST_F(SkeletonNodeTest, AttachmentsSwitchByKeyAndBySkin) {
    SkeletonNode* node = figure();
    Slot* hand = node->findSlot("hand");
    node->setAnimation(0, "blink", false);
    // The steps add up: the slot is looked at 0.25, 0.55 and 0.8 seconds into the animation. The
    // cases depend on their order.
    struct Case {
        float dt;
        const char* shown;  // null: nothing
    } cases[] = {{0.25f, "red"}, {0.3f, "blue"}, {0.25f, nullptr}};
    for (const Case& c : cases) {
        frame(c.dt);
        if (c.shown) {
            ASSERT_NE(hand->getAttachment(), nullptr);
            EXPECT_EQ(hand->getAttachment()->name, c.shown);
        } else {
            EXPECT_EQ(hand->getAttachment(), nullptr);
            // An empty slot has no corners to measure, so its box is the default one.
            EXPECT_EQ(node->getSlotBoundingBox("hand"), Rect());
        }
    }
    EXPECT_THAT(pixelAt(510, 640), IsRgb(0, 0, 0));

    // The tracks go first, or the next frame would apply the animation again. The setup pose then
    // brings back the picture that the last key took away.
    node->clearTracks();
    node->setToSetupPose();
    EXPECT_TRUE(node->setSkin("night"));
    frame(0);
    // The skin changes which picture stands behind an attachment's name, while the name stays the
    // same.
    EXPECT_THAT(pixelAt(510, 640), IsRgb(0, 0, 255));  // the night skin's "red" is blue
}

TEST_F(SkeletonNodeTest, WeightedMeshFollowsItsBonesAndBoxesHoldThePose) {
    SkeletonNode* node = figure();
    node->setAnimation(0, "raise", false);
    // Posing is enough here: the vertices are computed from the bones, so nothing has to be drawn.
    node->update(0);
    std::vector<Vec2> v;
    Skeleton& skeleton = node->getSkeleton();
    // The count guards the indexing below. The vertices come in the skeleton's space, without the
    // node's position or scale.
    ASSERT_EQ(skeleton.computeWorldVertices(*node->findSlot("band"), v), 4);
    EXPECT_NEAR(v[0].x, 0, 1e-3f);  // on the root: still
    EXPECT_NEAR(v[0].y, -300, 1e-3f);
    EXPECT_NEAR(v[1].x, 300, 1e-3f);  // on the tip, which now stands at (0, 200) turned a quarter
    EXPECT_NEAR(v[1].y, 200, 1e-3f);
    // Take a vertex set up at (200, -260). The root leaves it there, the turned tip carries it to
    // (260, 200), and the mean of the two is (230, -30).
    EXPECT_NEAR(v[2].x, 230, 1e-3f);  // half on each
    EXPECT_NEAR(v[2].y, -30, 1e-3f);

    // The box runs from -50 to 50 across and starts at 100 in height, around the hand's new place
    // at (0, 150).
    Rect hand = node->getSlotBoundingBox("hand");
    EXPECT_NEAR(hand.minX(), -50, 1e-3f);
    EXPECT_NEAR(hand.minY(), 100, 1e-3f);
    EXPECT_NEAR(hand.size.width, 100, 1e-3f);
    // The whole pose in the parent's space, through the node's own transform.
    node->setScale(-1, 1);
    // Mirroring swaps the sides: x from -350 to 300 becomes -300 to 350. The box must take its
    // minimum and maximum after the transform, or its width would turn negative.
    Rect all = node->getBoundingBox();
    EXPECT_NEAR(all.minX(), 360 - 300, 1e-3f);  // the band's tip, mirrored
    EXPECT_NEAR(all.maxX(), 360 + 350, 1e-3f);  // the twotone's left edge, mirrored
    EXPECT_NEAR(all.minY(), 640 - 300, 1e-3f);
    EXPECT_NEAR(all.maxY(), 640 + 350, 1e-3f);
}

TEST_F(SkeletonNodeTest, DrawOrderAndDeformFollowTheirKeys) {
    SkeletonNode* node = figure();
    node->setAnimation(0, "shuffle", false);
    frame(0.5f);
    const auto& order = node->getSkeleton().getDrawOrder();
    // Guards the two lookups below.
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order[0]->getData().name, "hand");
    EXPECT_EQ(order[1]->getData().name, "back");
    std::vector<Vec2> v;
    node->getSkeleton().computeWorldVertices(*node->findSlot("band"), v);
    // The vertex starts at (0, -260). Half of the (10, 20) offset moves it to (5, -250).
    EXPECT_NEAR(v[3].x, 5, 1e-3f);  // halfway to (10, 20)
    EXPECT_NEAR(v[3].y, -250, 1e-3f);
}

TEST_F(SkeletonNodeTest, SlotImageIsReplacedAndRestored) {
    SkeletonNode* node = figure();
    Image green;
    green.width = green.height = 4;
    // 4 x 4 pixels of four bytes make 64. All start at 255, then the loop clears the first and
    // third byte of each, leaving opaque green.
    green.pixels.assign(64, 255);
    for (size_t i = 0; i < green.pixels.size(); i += 4)
        green.pixels[i] = green.pixels[i + 2] = 0;
    // At full alpha, premultiplied and plain colours are equal, so the flag holds without touching
    // the pixels.
    green.premultiplied = true;
    Ref<Texture2D> texture = Texture2D::create(green);
    EXPECT_TRUE(node->replaceSlotImage("hand", texture));
    EXPECT_TRUE(node->replaceSlotImage("corner", texture));
    frame(0);
    EXPECT_THAT(pixelAt(510, 640), IsRgb(0, 255, 0));
    // This point was black with the slot's own trimmed picture. The trim belongs to that picture
    // and isn't applied to the replacement.
    EXPECT_THAT(pixelAt(85, 565), IsRgb(0, 255, 0));  // a replacement fills the untrimmed box
    // A null texture gives the slot its own picture back.
    EXPECT_TRUE(node->replaceSlotImage("hand", nullptr));
    frame(0);
    EXPECT_THAT(pixelAt(510, 640), IsRgb(255, 0, 0));
    EXPECT_FALSE(node->replaceSlotImage("nose", texture));
}

TEST_F(SkeletonNodeTest, NodeColourOpacityAndOneBatch) {
    SkeletonNode* node = figure();
    node->setColor({255, 0, 0});
    node->setOpacity(128);
    frame(0);
    // Magenta times red leaves (255, 0, 0), and an opacity of 128 over black brings that to 128.
    EXPECT_THAT(pixelAt(160, 940), IsRgb(128, 0, 0));             // magenta tinted red, half seen
    EXPECT_EQ(director->getRenderer()->lastFrameDrawCalls(), 1);  // one page, additive included
}

TEST_F(SkeletonNodeTest, ListenerMayReplaceTheAnimationOrRemoveTheNode) {
    SkeletonNode* node = figure();
    // The weak reference turns false once the node is destroyed, so the test can ask about it
    // without touching the dead pointer.
    WeakRef<SkeletonNode> watch(node);
    std::vector<std::string> heard;
    // The listener sits on the state, not on one entry, so it hears both the swing and the blink
    // that it starts itself.
    node->getState().setCompleteListener([&](TrackEntry* e) {
        heard.push_back(e->getAnimation().name);
        if (e->getAnimation().name == "swing") {
            node->setAnimation(0, "blink", false);
        } else {
            node->clearTracks();
            // Removes the node from inside a callback of its own state, which has to get through
            // the rest of the telling afterwards.
            node->removeFromParent();
        }
    });
    node->setAnimation(0, "swing", false);
    frame(0.6f);
    frame(0.6f);  // the swing completes; the blink takes over within the same frame
    ASSERT_TRUE(watch);
    EXPECT_EQ(node->getCurrent(0)->getAnimation().name, "blink");
    // The new animation is already posed in the frame that started it, so no frame shows the slot
    // between the two.
    EXPECT_EQ(node->findSlot("hand")->getAttachment()->name, "red");
    frame(0.5f);
    frame(0.5f);  // the blink completes: the node goes
    // From here on the node pointer is dead. Only the weak reference and the list of names may be
    // used.
    EXPECT_FALSE(watch);
    EXPECT_EQ(heard, (std::vector<std::string>{"swing", "blink"}));
}

TEST_F(SkeletonNodeTest, MissingOrDamagedFilesGiveNullAndFailByName) {
    std::vector<std::string> failures;
    setFailureHandler([&](const std::string& what) { failures.push_back(what); });
    Ref<Atlas> atlas = Atlas::create("skeleton/figure.atlas");
    ASSERT_NE(atlas, nullptr);
    // Each load is a function, so it runs inside the loop, after the failures of the case before
    // have been cleared. The last field is text that the report must contain: a file, a line or a
    // place in the JSON.
    struct Case {
        const char* what;
        std::function<bool()> loads;
        const char* named;
    } cases[] = {
        {"missing atlas", [] { return Atlas::create("skeleton/nobody.atlas") != nullptr; }, "nobody.atlas"},
        {"missing skeleton", [&] { return SkeletonData::create("skeleton/nobody.json", atlas) != nullptr; },
         "nobody.json"},
        {"missing page", [] { return Atlas::createFromText("page gone.png\n", "skeleton/", "a") != nullptr; },
         "gone.png"},
        {"region before page", [] { return Atlas::createFromText("region x\n", "", "b") != nullptr; }, "line 1"},
        {"region twice", [] { return Atlas::createFromText("page p.png\nregion x\nregion x\n", "", "b2") != nullptr; },
         "line 3"},
        {"not JSON", [&] { return SkeletonData::createFromText("{bones", atlas, "c") != nullptr; }, "c"},
        {"unknown parent",
         [&] {
             return SkeletonData::createFromText(R"({"bones": [{"name": "a", "parent": "b"}]})", atlas, "d") != nullptr;
         },
         "bones[0]"},
        {"bad key",
         [&] {
             // Keys must go forward in time. The second, at 0, comes after one at 1, and the
             // report points at it by index, counted from zero.
             return SkeletonData::createFromText(
                        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [[1, 0], [0, 5]]}}}}})",
                        atlas, "e") != nullptr;
         },
         "rotate[1]"},
        {"node from missing files", [] { return SkeletonNode::create("skeleton/no.json", "skeleton/no.atlas"); },
         "no.atlas"},
    };
    for (const Case& c : cases) {
        failures.clear();
        EXPECT_FALSE(c.loads()) << c.what;
        ASSERT_FALSE(failures.empty()) << c.what;
        // A load may report more than once, and the last report is the one that must name the
        // culprit.
        EXPECT_NE(failures.back().find(c.named), std::string::npos) << c.what << ": " << failures.back();
    }
    // A picture the atlas lacks is loud, but the rest of the skeleton loads.
    failures.clear();
    EXPECT_NE(SkeletonData::createFromText(R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
        "skins": {"default": {"s": {"p": {"region": "nothing"}}}}})",
                                           atlas, "f"),
              nullptr);
    // One missing picture makes one report, although the skeleton itself is returned.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("nothing"), std::string::npos);
}

}  // namespace
