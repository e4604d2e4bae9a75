// Timelines played on layouts: easing between keyframes, events, callbacks per pass, loops and take-overs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/layout/LayoutFiles.h"
#include "engine/scene/Scene.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* LAYOUT = R"(
    Node root {
        Sprite star { position: 0 0 }
        Node badge { visible: false }
    }
    timeline {
        animation move: 0 60
        animation fade: 60 90
        track star {
            position { 0: 0 0 quadIn; 60: 600 0 }
            opacity { 60: 255; 90: 0 }
            event { 30: half; 60: arrived }
        }
        track badge { visible { 0: false; 45: true } }
    }
)";

class TimelineTest : public testing_support::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        std::string file = write("anim.csb", LAYOUT);
        root = LayoutLoader::createNode(file);
        timeline = LayoutLoader::createTimeline(file);
        ASSERT_TRUE(root && timeline);
        star = root->getChildByName("star");
        scene = Scene::create();
        scene->addChild(root);
        director->runWithScene(scene);
        timeline->setLastFrameCallFunc([this] { ++lastFrames; });
        timeline->setAnimationEndCallFunc("move", [this] { ++moveEnds; });
        timeline->setFrameEventCallFunc([this](const std::string& name, Node* node) {
            events.push_back(name);
            EXPECT_EQ(node, star);
        });
    }
    /// Quarter seconds: 15 frames each.
    void quarters(int n) {
        for (int i = 0; i < n; ++i)
            director->tick(0.25f);
    }
    /// Moves the layout into the first of ten boxed nodes on a layer, as a board's item lies among the
    /// others; gives the layer, which is then on screen.
    Node* insideAnItemOfALargeLayer() {
        Node* layer = Node::create();
        for (int i = 0; i < 10; ++i) {
            Node* n = Node::create();
            n->setCullBox(Rect(-50, -50, 100, 100));
            n->setPosition(100 + 60 * i, 100);
            layer->addChild(n);
            if (i == 0) item = n;
        }
        root->removeFromParent();
        item->addChild(root);
        scene->addChild(layer);
        return layer;
    }

    Scene* scene = nullptr;
    Ref<Node> root;  // kept when a callback takes it off the stage
    Node* star = nullptr;
    Node* item = nullptr;  // set by insideAnItemOfALargeLayer
    Ref<Timeline> timeline;
    int lastFrames = 0, moveEnds = 0;
    std::vector<std::string> events;
};

TEST_F(TimelineTest, MovesBetweenKeyframesWithEasingAndFiresOnce) {
    root->runAction(timeline);
    timeline->play("move", false);
    EXPECT_EQ(timeline->getDuration(), 90);
    quarters(1);
    EXPECT_FLOAT_EQ(star->getPositionX(), 600 * 0.25f * 0.25f);  // quadIn at a quarter of the way
    EXPECT_FALSE(root->getChildByName("badge")->isVisible());
    quarters(1);
    EXPECT_FLOAT_EQ(star->getPositionX(), 150);
    EXPECT_THAT(events, ElementsAre("half"));
    quarters(1);
    EXPECT_TRUE(root->getChildByName("badge")->isVisible());
    EXPECT_TRUE(timeline->isPlaying());
    quarters(1);
    EXPECT_FLOAT_EQ(star->getPositionX(), 600);
    EXPECT_THAT(events, ElementsAre("half", "arrived"));
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(moveEnds, 1);
    EXPECT_FALSE(timeline->isPlaying());
    quarters(4);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(timeline->getCurrentFrame(), 60);
}

TEST_F(TimelineTest, LoopsCallingBackOncePerPass) {
    root->runAction(timeline);
    timeline->play("move", true);
    quarters(12);
    EXPECT_EQ(lastFrames, 3);
    EXPECT_EQ(moveEnds, 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "half"), 3);
    EXPECT_TRUE(timeline->isPlaying());

    // Playing the whole timeline passes the end of "move" once and ends at 90.
    lastFrames = moveEnds = 0;
    timeline->gotoFrameAndPlay(0, false);
    quarters(8);
    EXPECT_EQ(moveEnds, 1);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(star->getOpacity(), 0);
    EXPECT_EQ(timeline->getCurrentFrame(), 90);
}

TEST_F(TimelineTest, CallbacksMayPlayOnOrRemoveTheNode) {
    root->runAction(timeline);
    // The end of "move" plays "fade"; the end of that takes the layout off the stage.
    timeline->setAnimationEndCallFunc("move", [this] { timeline->play("fade", false); });
    timeline->setLastFrameCallFunc([this] {
        ++lastFrames;
        if (timeline->getCurrentFrame() == 90) root->removeFromParent();
    });
    timeline->play("move", false);
    quarters(4);
    EXPECT_EQ(lastFrames, 0);  // "move" was taken over before its last-frame call
    EXPECT_EQ(timeline->getStartFrame(), 60);
    quarters(2);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(star->getOpacity(), 0);
    EXPECT_EQ(root->getParent(), nullptr);
    quarters(4);
    EXPECT_EQ(lastFrames, 1);
}

TEST_F(TimelineTest, AnEventMayStopItsTimelineWhichMayRunAgain) {
    root->runAction(timeline);
    timeline->setFrameEventCallFunc([this](const std::string& name, Node*) {
        events.push_back(name);
        if (name == "half") root->stopAction(timeline);
    });
    timeline->play("move", false);
    quarters(6);
    EXPECT_THAT(events, ElementsAre("half"));
    EXPECT_EQ(lastFrames, 0);
    timeline->setFrameEventCallFunc(nullptr);
    root->runAction(timeline);
    timeline->play("move", false);
    quarters(4);
    EXPECT_EQ(lastFrames, 1);
}

TEST_F(TimelineTest, PausesShowsOneFrameAndKeepsItsSpeed) {
    timeline->gotoFrameAndPause(30);  // before it runs: shown when it starts
    root->runAction(timeline);
    EXPECT_FLOAT_EQ(star->getPositionX(), 150);
    EXPECT_FALSE(timeline->isPlaying());
    quarters(2);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);

    timeline->setTimeSpeed(2);
    timeline->gotoFrameAndPlay(0, 60, false);
    quarters(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    timeline->pause();
    quarters(3);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    timeline->resume();
    quarters(1);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(timeline->getAnimationInfo("fade").endIndex, 90);
    EXPECT_TRUE(timeline->isAnimationInfoExists("fade"));
}

TEST_F(TimelineTest, AMissingAnimationOrNodeIsLoudAndHarmless) {
    auto& trouble = expectTrouble();
    root->runAction(timeline);
    timeline->play("nope", true);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_FALSE(timeline->isAnimationInfoExists("nope"));
    EXPECT_EQ(timeline->getAnimationInfo("nope").endIndex, 0);
    ASSERT_EQ(trouble.size(), 2u);
    EXPECT_THAT(trouble[0], HasSubstr("no animation nope"));
    quarters(2);

    // Run on a tree without "star", the timeline says so and plays what it can.
    trouble.clear();
    Node* other = Node::create();
    Node* badge = Node::create();
    badge->setName("badge");
    other->addChild(badge);
    scene->addChild(other);
    Timeline* copy = timeline->clone();
    other->runAction(copy);
    copy->play("move", false);
    quarters(4);
    ASSERT_EQ(trouble.size(), 1u);
    EXPECT_THAT(trouble[0], HasSubstr("node star is missing"));
    EXPECT_TRUE(badge->isVisible());
}

TEST_F(TimelineTest, BelowANodeOffScreenItKeepsTimeAndShowsTheFrameReachedOnceBack) {
    Node* layer = insideAnItemOfALargeLayer();
    root->runAction(timeline);
    timeline->play("move", false);
    frame(0.25f);
    EXPECT_FLOAT_EQ(star->getPositionX(), 37.5f);
    layer->setPosition(-5000, 0);
    frame(0.25f);  // still shown: the item was on screen at the last draw, and is skipped at this one
    EXPECT_FLOAT_EQ(star->getPositionX(), 150);
    EXPECT_TRUE(item->liesOffScreen());
    frame(0.25f);
    EXPECT_FLOAT_EQ(star->getPositionX(), 150);               // the move is put off at frame 45
    EXPECT_TRUE(root->getChildByName("badge")->isVisible());  // a held value is set when reached
    frame(0.25f);
    EXPECT_THAT(events, ElementsAre("half", "arrived"));  // the time and what it fires go on
    EXPECT_EQ(moveEnds, 1);
    layer->setPosition(0, 0);
    frame(0.25f);
    EXPECT_FALSE(item->liesOffScreen());
    EXPECT_FLOAT_EQ(star->getPositionX(), 600);  // the move's last key holds from frame 60

    // Back before the end: the frame reached is shown before the item is drawn.
    timeline->play("move", false);
    frame(0.25f);
    layer->setPosition(-5000, 0);
    frame(0.25f);
    frame(0.25f);
    EXPECT_FLOAT_EQ(star->getPositionX(), 150);
    layer->setPosition(0, 0);
    frame(0);
    EXPECT_FLOAT_EQ(star->getPositionX(), 337.5f);  // quadIn at three quarters of the way

    // Taken off while its frame waits, it leaves the frame it reached.
    layer->setPosition(-5000, 0);
    frame(0);       // skipped at this draw
    frame(0.125f);  // frame 52.5
    EXPECT_FLOAT_EQ(star->getPositionX(), 337.5f);
    root->stopAction(timeline);
    EXPECT_FLOAT_EQ(star->getPositionX(), 459.375f);
    layer->setPosition(0, 0);

    // A timeline that moves the skipped node itself keeps showing: it may bring the node back.
    std::string file = write("slide.csb", R"(
        Node slider { Sprite dot {} }
        timeline {
            animation slide: 0 60
            track . { position { 0: -5000 100; 60: 100 100 } }
        }
    )");
    Node* slider = LayoutLoader::createNode(file);
    Timeline* slide = LayoutLoader::createTimeline(file);
    ASSERT_TRUE(slider && slide);
    slider->setCullBox(Rect(-50, -50, 100, 100));
    layer->addChild(slider);
    slider->runAction(slide);
    slide->play("slide", false);
    frame(0.25f);
    frame(0.25f);
    EXPECT_TRUE(slider->liesOffScreen());
    frame(0.5f);
    EXPECT_FLOAT_EQ(slider->getPositionX(), 100);
    EXPECT_FALSE(slider->liesOffScreen());
}

TEST_F(TimelineTest, BelowANodeOffScreenARangeEndedThereShowsItsLastFrameOnceBackHoweverItsCallbackStopsIt) {
    // The range ends while put off, and its last-frame callback takes the timeline off its node or stops
    // it: once back, the node shows the end of the range, as it would had it stayed on screen.
    Node* layer = insideAnItemOfALargeLayer();
    Node* badge = root->getChildByName("badge");
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"taken off its node", [this] { root->stopAction(timeline); }},
        {"stopped", [this] { timeline->stop(); }},
    };
    for (const auto& [how, end] : ends) {
        SCOPED_TRACE(how);
        root->stopAllActions();
        star->setPosition(0, 0);
        root->runAction(timeline);
        timeline->setLastFrameCallFunc(end);
        timeline->play("move", false);
        frame(0.25f);
        layer->setPosition(-5000, 0);
        frame(0.25f);  // shown at frame 30, and skipped at this draw
        frame(0.5f);   // frame 60 reached while put off
        ASSERT_TRUE(item->liesOffScreen());
        layer->setPosition(0, 0);
        frame(0.25f);
        EXPECT_FLOAT_EQ(star->getPositionX(), 600);
        EXPECT_TRUE(badge->isVisible());
    }
}

TEST_F(TimelineTest, BelowANodeOffScreenAHoldReachedMeanwhileLeavesWhatGameCodeSetAfterIt) {
    // "A held value is set once, so game code may change the node until the next keyframe": the badge's
    // hold at frame 45 is passed while put off, then game code hides the badge again.
    Node* layer = insideAnItemOfALargeLayer();
    Node* badge = root->getChildByName("badge");
    root->runAction(timeline);
    timeline->play("move", false);
    frame(0.25f);
    layer->setPosition(-5000, 0);
    frame(0.25f);
    frame(0.25f);  // frame 45: the badge's hold begins
    badge->setVisible(false);
    frame(0.25f);
    layer->setPosition(0, 0);
    frame(0.25f);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FLOAT_EQ(star->getPositionX(), 600);
}

TEST_F(TimelineTest, ANodeItDrivesThatWasMovedOnScreenKeepsMovingWhileItsLayoutLiesOffScreen) {
    // The star is taken out of the layout to stand over the board; the timeline still drives it.
    Node* layer = insideAnItemOfALargeLayer();
    root->runAction(timeline);
    timeline->play("move", false);
    frame(0.25f);
    Ref<Node> keep(star);
    star->removeFromParentAndCleanup(false);
    scene->addChild(star);
    layer->setPosition(-5000, 0);
    frame(0.25f);  // frame 30, and the item is skipped at this draw
    frame(0.25f);  // frame 45
    ASSERT_TRUE(item->liesOffScreen());
    EXPECT_FLOAT_EQ(star->getPositionX(), 337.5f);  // quadIn at three quarters of the way
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    const std::pair<const char*, float> halfway[] = {
        {"linear", 0.5f}, {"quadIn", 0.25f}, {"quadOut", 0.75f}, {"cubicInOut", 0.5f}, {"step", 0},
    };
    for (auto [name, value] : halfway) {
        Easing e;
        ASSERT_TRUE(easingByName(name, e)) << name;
        EXPECT_NEAR(ease(e, 0.5f), value, 1e-5) << name;
    }
    for (int i = 0; i <= static_cast<int>(Easing::BOUNCE_IN_OUT); ++i) {
        auto e = static_cast<Easing>(i);
        EXPECT_EQ(ease(e, 0), 0) << i;
        EXPECT_EQ(ease(e, 1), 1) << i;
        EXPECT_NEAR(ease(e, 0.999f), e == Easing::STEP ? 0 : 1, 0.05) << i;
    }
    Easing back;
    ASSERT_TRUE(easingByName("backOut", back));
    EXPECT_GT(ease(back, 0.7f), 1);  // overshoots before settling
}

}  // namespace
