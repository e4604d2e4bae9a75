// Keyframes, easing and the animation state's tracks and listeners, on a skeleton of bones only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

using namespace engine;

namespace {

// One arm; each easing animation turns it from 0 to 100 degrees in one second.
const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "rotate": 10}],
  "animations": {
    "linear": {"bones": {"arm": {"rotate": [[0, 0], [1, 100]]}}},
    "step": {"bones": {"arm": {"rotate": [[0, 0, "step"], [1, 100]]}}},
    "quad-in": {"bones": {"arm": {"rotate": [[0, 0, "quad-in"], [1, 100]]}}},
    "quad-out": {"bones": {"arm": {"rotate": [[0, 0, "quad-out"], [1, 100]]}}},
    "sine-in-out": {"bones": {"arm": {"rotate": [[0, 0, "sine-in-out"], [1, 100]]}}},
    "bezier": {"bones": {"arm": {"rotate": [[0, 0, [0.42, 0, 0.58, 1]], [1, 100]]}}},
    "walk": {
      "bones": {"arm": {"translate": [[0, 0, 0], [2, 20, -40]], "scale": [[0, 1, 1], [2, 3, 2]]}},
      "events": [[0.5, "step", {"int": 3, "text": "left"}]]
    },
    "wave": {"duration": 0.5, "bones": {"arm": {"rotate": [[0, 40]]}}},
    "rest": {"duration": 2, "bones": {"arm": {"rotate": [[0, 0]]}}}
  }
})";

class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        data = SkeletonData::createFromText(kArm, nullptr, "arm");
        ASSERT_NE(data, nullptr);
        skeleton = std::make_unique<Skeleton>(*data);
        state = std::make_unique<AnimationState>(*data);
        arm = skeleton->findBone("arm");
        // Every listener of the state writes down what it heard.
        state->setStartListener([this](TrackEntry* e) { heard("start " + e->getAnimation().name); });
        state->setEndListener([this](TrackEntry* e) { heard("end " + e->getAnimation().name); });
        state->setInterruptListener([this](TrackEntry* e) { heard("interrupt " + e->getAnimation().name); });
        state->setCompleteListener([this](TrackEntry* e) { heard("complete " + e->getAnimation().name); });
        state->setEventListener([this](TrackEntry*, const AnimationEvent& e) { heard("event " + e.name); });
    }
    void TearDown() override {
        state.reset();
        skeleton.reset();
        setFailureHandler(nullptr);
    }
    void heard(const std::string& what) { log.push_back(what); }
    /// Advances, poses and tells, as a skeleton node does each frame.
    void step(float dt) {
        state->update(dt);
        state->apply(*skeleton);
        skeleton->updateWorldTransform();
        state->deliverEvents();
    }

    Ref<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    Bone* arm = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(AnimationStateTest, EasingShapesTheValueBetweenKeys) {
    struct Case {
        const char* animation;
        float at, degrees;
    } cases[] = {
        {"linear", 0.25f, 25},      {"step", 0.25f, 0},          {"step", 0.999f, 0},
        {"quad-in", 0.25f, 6.25f},  {"quad-out", 0.25f, 43.75f}, {"sine-in-out", 0.25f, 14.645f},
        {"bezier", 0.25f, 12.916f}, {"bezier", 0.5f, 50},        {"linear", -1, 0},
        {"linear", 5, 100},
    };
    for (const Case& c : cases) {
        skeleton->setToSetupPose();
        data->findAnimation(c.animation)->apply(*skeleton, c.at, 1);
        // Keys are relative to the setup pose's 10 degrees.
        EXPECT_NEAR(arm->rotation, 10 + c.degrees, 0.01f) << c.animation << " at " << c.at;
    }
}

TEST_F(AnimationStateTest, TranslateAddsAndScaleMultipliesTheSetupPose) {
    data->findAnimation("walk")->apply(*skeleton, 1, 1);
    EXPECT_FLOAT_EQ(arm->x, 10);
    EXPECT_FLOAT_EQ(arm->y, -20);
    EXPECT_FLOAT_EQ(arm->scaleX, 2);
    EXPECT_FLOAT_EQ(arm->scaleY, 1.5f);
    skeleton->updateWorldTransform();
    EXPECT_NEAR(arm->getWorldRotation(), 10, 1e-4f);
    EXPECT_NEAR(arm->getWorldScaleX(), 2, 1e-5f);
}

TEST_F(AnimationStateTest, LoopCompletesOncePerPassThenHandsOverToTheQueuedAnimation) {
    TrackEntry* walk = state->setAnimation(0, "walk", true);  // two seconds a pass
    for (int i = 0; i < 12; ++i)
        step(0.5f);  // 6 s: three passes
    EXPECT_EQ(walk->getCompletedPasses(), 3);
    EXPECT_EQ(log, (Log{"start walk", "event step", "complete walk", "event step", "complete walk", "event step",
                        "complete walk"}));
    log.clear();
    step(0.25f);  // 6.25 s into the fourth pass; what is queued now waits for its end at 8 s
    TrackEntry* wave = state->addAnimation(0, "wave", false, 0);
    wave->setCompleteListener([this](TrackEntry*) { heard("wave's own complete"); });
    step(0.25f);
    EXPECT_EQ(log, (Log{"event step"}));
    step(1.25f);
    EXPECT_EQ(state->getCurrent(0), walk);
    step(0.5f);  // 8.25 s: the wave started at 8 and has played a quarter second
    EXPECT_EQ(log, (Log{"event step", "complete walk", "end walk", "start wave"}));
    ASSERT_EQ(state->getCurrent(0), wave);
    EXPECT_FLOAT_EQ(wave->getTrackTime(), 0.25f);
    EXPECT_FLOAT_EQ(arm->rotation, 50);
    log.clear();
    step(0.5f);
    EXPECT_EQ(log, (Log{"wave's own complete", "complete wave", "end wave"}));
    EXPECT_EQ(state->getCurrent(0), nullptr);
    // The track goes on showing the last frame of what ended by itself.
    step(1);
    EXPECT_FLOAT_EQ(arm->rotation, 50);
}

TEST_F(AnimationStateTest, DelayAndLoopingTurnedOff) {
    state->setAnimation(0, "walk", true);
    state->addAnimation(0, "wave", false, 0.75f);  // 0.75 s into the walk, mid-pass
    step(0.5f);
    step(0.5f);
    EXPECT_EQ(state->getCurrent(0)->getAnimation().name, "wave");
    EXPECT_FLOAT_EQ(state->getCurrent(0)->getTrackTime(), 0.25f);
    log.clear();

    // Looping turned off mid-pass: the pass finishes, then the entry ends.
    TrackEntry* walk = state->setAnimation(0, "walk", true);
    step(2.5f);
    walk->setLoop(false);
    step(1);
    EXPECT_EQ(state->getCurrent(0), walk);
    step(1);
    EXPECT_EQ(log, (Log{"interrupt wave", "end wave", "start walk", "event step", "complete walk", "event step",
                        "complete walk", "end walk"}));
    EXPECT_EQ(state->getCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, MixBlendsFromTheReplacedAnimation) {
    state->setMix("wave", "rest", 1);
    state->setAnimation(0, "wave", true);
    step(0);
    EXPECT_FLOAT_EQ(arm->rotation, 50);
    TrackEntry* rest = state->setAnimation(0, "rest", true);
    EXPECT_FLOAT_EQ(rest->getMixDuration(), 1);
    step(0.5f);
    EXPECT_NEAR(arm->rotation, 30, 1e-4f);  // halfway from 50 to 10
    EXPECT_EQ(log, (Log{"start wave", "interrupt wave", "start rest"}));
    step(0.5f);
    EXPECT_FLOAT_EQ(arm->rotation, 10);
    EXPECT_EQ(log.back(), "end wave");
    EXPECT_EQ(rest->getMixingFrom(), nullptr);
}

TEST_F(AnimationStateTest, ListenersMayChangeTheTracksWhileBeingTold) {
    // On completing (and so ending), the walk is followed by a wave whose start clears the track again; an
    // entry listener drops itself while it runs.
    TrackEntry* walk = state->setAnimation(0, "walk", false);
    walk->setCompleteListener([&](TrackEntry* e) {
        e->setCompleteListener(nullptr);
        TrackEntry* wave = state->setAnimation(0, "wave", false);
        wave->setStartListener([this](TrackEntry*) { state->clearTrack(0); });
    });
    for (int i = 0; i < 5; ++i)
        step(0.5f);
    EXPECT_EQ(log, (Log{"start walk", "event step", "complete walk", "end walk", "start wave", "end wave"}));
    EXPECT_EQ(state->getCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, UnknownAnimationOrTrackIsNullAndLoud) {
    std::vector<std::string> failures;
    setFailureHandler([&](const std::string& what) { failures.push_back(what); });
    EXPECT_EQ(state->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state->addAnimation(-1, "walk", true, 0), nullptr);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("fly"), std::string::npos);
}

}  // namespace
