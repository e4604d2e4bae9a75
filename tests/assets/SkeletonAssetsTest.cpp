// The built characters: every skeleton the game names loads with the animations and slots it plays, its
// loops end where they began, the touch boxes are the size of a figure at its board scale, and the cloud
// curtains cover the whole screen when closed (the story's one a screen up to 9:21) and none of it when open.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Screen.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonNode.h"

using namespace engine;

namespace {

struct Character {
    std::string name;
    float scale;                     // as the game shows it
    std::vector<std::string> loops;  // played looping
    std::vector<std::string> once;   // played once
    bool touch;                      // has the invisible slot "touch"
};

const std::vector<std::string> BOARD_LOOPS = {"idle", "eat"};
const std::vector<std::string> DRAGON_LOOPS = {"idle", "weiqu"};
const std::vector<std::string> PICTURE_1 = {"anim_1", "anim_3"};
const std::vector<std::string> PICTURE_2 = {"anim_3"};

const std::vector<Character> CHARACTERS = {
    {"cjl", 0.23f, BOARD_LOOPS, {}, true},
    {"ciwei", 0.23f, BOARD_LOOPS, {}, true},
    {"tuzi", 0.23f, BOARD_LOOPS, {}, true},
    {"maotouying", 0.23f, BOARD_LOOPS, {}, true},
    {"yingwu", 0.23f, BOARD_LOOPS, {}, true},
    {"huanxiong", 0.23f, BOARD_LOOPS, {}, true},
    {"qier", 1.0f, BOARD_LOOPS, {}, true},
    {"meihualu", 0.23f, BOARD_LOOPS, {}, true},
    {"changshu", 0.35f, BOARD_LOOPS, {}, true},
    {"yang", 0.23f, BOARD_LOOPS, {}, true},
    {"ma", 0.23f, BOARD_LOOPS, {}, true},
    {"nvwu", 0.15f, {"idle"}, {"run", "Hit"}, true},
    {"longdan", 0.23f, DRAGON_LOOPS, {}, false},
    {"xiaolong", 0.23f, DRAGON_LOOPS, {}, false},
    {"zhonglong", 0.23f, DRAGON_LOOPS, {}, false},
    {"dalong", 0.23f, DRAGON_LOOPS, {}, false},
    {"loading_yun", 1.0f, {}, {"show_1", "show_2"}, false},
    {"story/story1", 1.0f, {"anim_2"}, PICTURE_1, false},
    {"story/2ciwei", 0.5f, {"anim_2"}, PICTURE_1, false},
    {"story/7qier", 1.3f, {"anim_2"}, PICTURE_1, false},
    {"story/1changshu", 0.7f, {"anim_2"}, PICTURE_1, false},
    {"story/story2", 1.0f, {"anim_4"}, PICTURE_2, false},
    {"story/4huanxiong", 0.25f, {"anim_4"}, PICTURE_2, false},
    {"story/3cjl", 0.25f, {"anim_4"}, PICTURE_2, false},
    {"story/5maotouying", 0.25f, {"anim_4"}, PICTURE_2, false},
    {"story/6nvwu", 0.25f, {"anim_4"}, PICTURE_2, false},
    {"story/yun37", 1.0f, {"anim_6"}, {"anim_5", "anim_7"}, false},
};

class SkeletonAssetsTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene = Scene::create();
        director->runWithScene(scene);
    }
    SkeletonNode* load(const std::string& name) {
        auto* node = SkeletonNode::create("spine/" + name + ".json", "spine/" + name + ".atlas");
        if (node) scene->addChild(node);
        return node;
    }
    Scene* scene = nullptr;
};

struct Pose {
    float x, y, rotation, scaleX, scaleY;
};

std::vector<Pose> poseAt(SkeletonNode* node, const std::string& animation, float time) {
    node->setAnimation(0, animation, true);
    node->update(time);
    std::vector<Pose> out;
    for (const Bone& b : node->getSkeleton().getBones())
        out.push_back({b.getWorldX(), b.getWorldY(), b.getWorldRotation(), b.getWorldScaleX(), b.getWorldScaleY()});
    return out;
}

TEST_F(SkeletonAssetsTest, EveryCharacterHasWhatTheGamePlays) {
    for (const Character& c : CHARACTERS) {
        SCOPED_TRACE(c.name);
        SkeletonNode* node = load(c.name);
        ASSERT_NE(node, nullptr);
        for (const auto& list : {c.loops, c.once})
            for (const std::string& name : list)
                EXPECT_NE(node->findAnimation(name), nullptr) << name;
        // A loop ends in the pose it starts from: nothing jumps when it comes round. Compared in the
        // units the game shows the skeleton in.
        for (const std::string& name : c.loops) {
            const Animation* animation = node->findAnimation(name);
            if (!animation) continue;
            std::vector<Pose> start = poseAt(node, name, 0);
            std::vector<Pose> end = poseAt(node, name, animation->duration - 0.001f);
            for (size_t i = 0; i < start.size(); i++) {
                SCOPED_TRACE(name + ", bone " + std::to_string(i));
                EXPECT_NEAR(start[i].x * c.scale, end[i].x * c.scale, 0.5f);
                EXPECT_NEAR(start[i].y * c.scale, end[i].y * c.scale, 0.5f);
                EXPECT_NEAR(std::remainder(start[i].rotation - end[i].rotation, 360.f), 0, 1.f);
                EXPECT_NEAR(start[i].scaleX, end[i].scaleX, 0.01f);
                EXPECT_NEAR(start[i].scaleY, end[i].scaleY, 0.01f);
            }
        }
        if (c.touch) {
            // The box touches are tested against covers a figure: on the board it stands 90 to 320 units
            // tall and at least 60 wide, over the skeleton's origin.
            node->setToSetupPose();
            node->update(0);
            Rect box = node->getSlotBoundingBox("touch");
            EXPECT_GE(box.size.height * c.scale, 90);
            EXPECT_LE(box.size.height * c.scale, 320);
            EXPECT_GE(box.size.width * c.scale, 60);
            EXPECT_LE(box.origin.x, 0);
            EXPECT_GE(box.origin.x + box.size.width, 0);
        }
        node->removeFromParent();
    }
}

TEST_F(SkeletonAssetsTest, TheCurtainsCoverTheWholeScreenWhenClosedAndNothingWhenOpen) {
    // The story's cloud is shrunk so that the screen shows what a 9:21 one shows around the story's middle
    // (360, 640): 945 x 1680 of the story's units.
    const float tall = 1280.f / 1680;
    struct Curtain {
        const char* name;
        float scale;
        Vec2 at;
        const char* closing;
        const char* held;  // closed and breathing, or empty
        const char* opening;
    };
    const Curtain curtains[] = {
        {"loading_yun", 1, {340, 640}, "show_1", "", "show_2"},
        {"story/yun37", tall, {360 + (345 - 360) * tall, 640 + (-108 - 640) * tall}, "anim_5", "anim_6", "anim_7"},
    };
    auto uncovered = [&] {
        int count = 0;
        for (int x = 2; x < 720; x += 24)
            for (int y = 2; y < 1280; y += 24)
                count += pixelAt(x, y).r < 40;  // the background is black, clouds and their outlines are pale
        return count;
    };
    const int samples = 30 * 54;
    for (const Curtain& c : curtains) {
        SCOPED_TRACE(c.name);
        SkeletonNode* curtain = load(c.name);
        ASSERT_NE(curtain, nullptr);
        curtain->setScale(c.scale);
        curtain->setPosition(c.at);
        curtain->setAnimation(0, c.closing, false);
        frame(0);
        EXPECT_EQ(uncovered(), samples);
        frame(5);
        EXPECT_EQ(uncovered(), 0);
        if (*c.held) {
            curtain->setAnimation(0, c.held, true);
            for (int i = 0; i < 4; ++i) {
                frame(0.7f);
                EXPECT_EQ(uncovered(), 0) << "held, " << i;
            }
        }
        curtain->setAnimation(0, c.opening, false);
        frame(0);
        EXPECT_EQ(uncovered(), 0);
        frame(5);
        EXPECT_EQ(uncovered(), samples);
        curtain->removeFromParent();
    }
}

}  // namespace
