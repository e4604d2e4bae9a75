// Actions over time, judged by where they leave their nodes; and removal from inside callbacks.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override { Director::destroyInstance(); }
    void run(float seconds, float step = 1.f / 60) {
        for (long i = std::lround(seconds / step); i > 0; --i)
            Director::getInstance()->tick(step);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST(Tween, CurvesMeetTheirEndsAndKnownMidpoints) {
    struct Case {
        Tween curve;
        float at, expected;
    } cases[] = {
        {Tween::LINEAR, 0.25f, 0.25f},       {Tween::SINE_OUT, 0.5f, 0.70711f}, {Tween::SINE_IN_OUT, 0.5f, 0.5f},
        {Tween::QUAD_IN, 0.5f, 0.25f},       {Tween::CUBIC_OUT, 0.5f, 0.875f},  {Tween::BACK_OUT, 0.5f, 1.0877f},
        {Tween::BOUNCE_OUT, 0.5f, 0.76562f}, {Tween::EXPO_OUT, 0.5f, 0.96875f}, {Tween::RATE_IN, 0.5f, 0.125f},
    };
    for (const Case& c : cases) {
        float param = c.curve == Tween::RATE_IN ? 3 : 0;
        EXPECT_NEAR(tween(c.curve, c.at, param), c.expected, 1e-3) << static_cast<int>(c.curve);
        EXPECT_FLOAT_EQ(tween(c.curve, 0, param), 0);
        EXPECT_FLOAT_EQ(tween(c.curve, 1, param), 1);
    }
}

TEST_F(ActionTest, SequenceRunsInOrderAndLandsExactly) {
    std::string calls;
    node->runAction(Sequence::create({MoveTo::create(0.5f, {100, 0}), CallFunc::create([&] { calls += "a"; }),
                                      EaseSineOut::create(MoveBy::create(0.5f, {0, 50})),
                                      CallFunc::create([&] { calls += "b"; })}));
    run(0.25f);
    EXPECT_NEAR(node->getPositionX(), 50, 2.5f);
    EXPECT_EQ(calls, "");
    run(0.5f);
    EXPECT_EQ(calls, "a");
    run(0.5f);
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnAndRepeatFinishTogether) {
    node->runAction(Spawn::create({ScaleTo::create(0.2f, 2), Repeat::create(RotateBy::create(0.1f, 90), 3)}));
    run(0.5f);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    EXPECT_FLOAT_EQ(node->getRotation(), 270);
}

TEST_F(ActionTest, RepeatForeverKeepsItsPhaseOverManyPasses) {
    node->runAction(RepeatForever::create(MoveBy::create(1, {10, 0})));
    run(10.5f, 0.1f);  // 105 steps of 0.1 s
    EXPECT_NEAR(node->getPositionX(), 105, 0.5f);
}

TEST_F(ActionTest, ReversedSequenceUndoesTheMoves) {
    auto* there = Sequence::create({MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.1f, {0, 20})});
    node->runAction(Sequence::create({there, there->reverse()}));
    run(0.5f);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
}

TEST_F(ActionTest, NodeRemovedFromInsideItsOwnActionIsReclaimedCleanly) {
    WeakRef<Node> watch(node);
    bool ranAfter = false;
    node->runAction(
        Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ranAfter = true; })}));
    // A second node's action removes the first while both step in the same frame.
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { scene->removeAllChildren(); })}));
    run(0.3f);
    EXPECT_FALSE(watch) << "the node should be gone once nothing holds it";
    EXPECT_FALSE(ranAfter) << "a removed action stops where it is";
}

TEST_F(ActionTest, ActionsMayStopThemselvesAndOthersByTag) {
    // The tagged move is stopped by a call in another action; the caller then stops every action.
    Action* move = MoveBy::create(1, {100, 0});
    move->setTag(7);
    node->runAction(move);
    bool ranAfter = false;
    node->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] {
                                          node->stopActionByTag(7);
                                          node->stopAllActions();
                                      }),
                                      CallFunc::create([&] { ranAfter = true; })}));
    run(1.2f);
    EXPECT_NEAR(node->getPositionX(), 50, 2);
    EXPECT_FALSE(ranAfter);
    EXPECT_EQ(node->getActionByTag(7), nullptr);

    // Of two actions with one tag, stopping by tag ends the first; stopping all by tag ends both.
    for (int i = 0; i < 2; ++i) {
        Action* wait = DelayTime::create(10);
        wait->setTag(8);
        node->runAction(wait);
    }
    node->stopActionByTag(8);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActionsByTag(8);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

/// A node whose per-frame update runs a function.
class Updating : public Node {
public:
    static Updating* create(std::function<void()> fn) {
        auto* n = makeAutoreleased<Updating>();
        n->fn_ = std::move(fn);
        return n;
    }
    void update(float) override {
        ++updates;
        if (fn_) fn_();
    }
    int updates = 0;

private:
    std::function<void()> fn_;
};

TEST_F(ActionTest, AnUpdateMayRemoveTheNextNodeToUpdateAndItself) {
    Updating* second = Updating::create(nullptr);
    WeakRef<Node> watch(second);
    Updating* first = nullptr;
    first = Updating::create([&] {
        scene->removeChild(second);
        first->unscheduleUpdate();
    });
    scene->addChild(first);
    scene->addChild(second);
    first->scheduleUpdate(0);
    second->scheduleUpdate(1);  // after the first in the same walk
    drainAutoreleasePool();
    run(0.1f);
    EXPECT_FALSE(watch) << "the removed node is gone once nothing holds it";
    EXPECT_EQ(first->updates, 1);
}

TEST_F(ActionTest, TimersMayUnscheduleThemselvesAndOthers) {
    int a = 0, b = 0;
    node->schedule([&](float) { ++a, node->unschedule("b"); }, 0.1f, "a");
    node->schedule([&](float) { ++b; }, 0.1f, "b");
    node->scheduleOnce([&](float) { node->unschedule("a"); }, 0.35f, "stop");
    run(1.0f);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(node->isScheduled("a"));
}

TEST_F(ActionTest, TearingDownABigTreeUnschedulesEveryTimerAndUpdate) {
    // Each node updates and counts every frame. Its counting timer alone owns a loose node (in no tree) with a
    // timer of its own, so that freeing one timer frees a target with timers. In the first frame every tenth
    // node removes itself and the next one from its own callback; later the middle node's update tears the
    // whole tree down, itself included.
    constexpr int N = 2000, MIDDLE = N / 2 + 5;  // a node that is not culled
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    Node* root = Node::create();
    scene->addChild(root);
    std::vector<WeakRef<Node>> nodes, loose;
    int fired = 0, looseFired = 0, updates = 0;
    bool tearDown = false;
    for (int i = 0; i < N; ++i) {
        Updating* n = Updating::create([&, i] {
            ++updates;
            if (tearDown && i == MIDDLE) scene->removeChild(root);
        });
        root->addChild(n);
        nodes.emplace_back(n);
        Ref<Node> extra(Node::create());
        scheduler->schedule([&](float) { ++looseFired; }, extra.get(), 0, Scheduler::REPEAT_FOREVER, 0, false, "loose");
        loose.emplace_back(extra.get());
        n->schedule([&fired, extra](float) { ++fired; }, "count");
        n->scheduleUpdate();
    }
    for (int i = 0; i < N; i += 10) {
        Node* self = nodes[i].get();
        Node* next = nodes[i + 1].get();
        self->scheduleOnce([self, next](float) { next->removeFromParent(), self->removeFromParent(); }, 0, "cull");
    }
    drainAutoreleasePool();
    run(1.f / 60);

    auto alive = [&](int from, int to) {
        int count = 0;
        for (int i = from; i < to; ++i) {
            EXPECT_EQ(!nodes[i], !loose[i]) << i;
            count += nodes[i] ? 1 : 0;
        }
        return count;
    };
    ASSERT_EQ(alive(0, N), N * 8 / 10) << "the culled and their loose nodes are gone";
    fired = looseFired = updates = 0;
    run(1.f / 60);
    EXPECT_EQ(fired, N * 8 / 10);
    EXPECT_EQ(looseFired, N * 8 / 10);
    EXPECT_EQ(updates, N * 8 / 10);

    int before = alive(0, MIDDLE + 1);
    fired = looseFired = updates = 0;
    tearDown = true;
    run(1.f / 60);
    EXPECT_EQ(updates, before) << "no update runs after the tree is gone, even later in the same walk";
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(alive(0, N), 0);
    fired = looseFired = updates = 0;
    run(1.f / 60);
    EXPECT_EQ(fired + looseFired + updates, 0) << "nothing of the tree runs again";
}

TEST_F(ActionTest, PostedFunctionsRunOnTheNextTickFromAnyThread) {
    int ran = 0;
    std::thread([&] { Director::getInstance()->getScheduler()->performFunctionInMainThread([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    Director::getInstance()->tick(0.016f);
    EXPECT_EQ(ran, 1);
}

/// Writes its number into a log at every step, forever.
class Logging : public Action {
public:
    static Logging* create(int number, std::vector<int>* log) {
        auto* a = new Logging();
        a->number_ = number;
        a->log_ = log;
        a->autorelease();
        return a;
    }
    Action* clone() const override { return create(number_, log_); }
    bool isDone() const override { return false; }
    void step(float) override { log_->push_back(number_); }
    void update(float) override {}

private:
    int number_ = 0;
    std::vector<int>* log_ = nullptr;
};

TEST_F(ActionTest, TargetsLeavingBetweenFramesLeaveTheRestSteppingInTheirOrder) {
    // Many targets, each with two logging actions (tagged 1 and 2). Between frames most of them lose some
    // or all of their actions, each in one of the ways below, and new ones arrive: every action left
    // steps once a frame, targets in the order they first got an action, a target's actions in theirs.
    constexpr int N = 600;
    std::vector<int> log;
    std::vector<Ref<Node>> nodes;
    auto give = [&](Node* n, int number) {
        if (!n->getParent()) scene->addChild(n);
        n->runAction(Logging::create(2 * number, &log))->setTag(1);
        n->runAction(Logging::create(2 * number + 1, &log))->setTag(2);
    };
    for (int i = 0; i < N; ++i) {
        nodes.emplace_back(Node::create());
        give(nodes.back().get(), i);
    }
    std::vector<int> expected;
    for (int i = 0; i < N; ++i) {
        switch (i % 6) {
            case 0:
                nodes[i]->stopAllActions();
                break;
            case 1:
                nodes[i]->stopActionByTag(1);  // keeps its second
                expected.push_back(2 * i + 1);
                break;
            case 2:
                nodes[i]->stopAllActionsByTag(2);  // keeps its first
                expected.push_back(2 * i);
                break;
            case 3:
                nodes[i]->stopAction(nodes[i]->getActionByTag(1));
                nodes[i]->stopAction(nodes[i]->getActionByTag(2));
                break;
            case 4:
                nodes[i]->removeFromParent();  // with cleanup
                break;
            default:
                expected.push_back(2 * i);
                expected.push_back(2 * i + 1);
        }
    }
    // A target that lost all its actions starts again at the end; so does a new one.
    give(nodes[0].get(), N);
    give(Node::create(), N + 1);
    for (int number : {N, N + 1}) {
        expected.push_back(2 * number);
        expected.push_back(2 * number + 1);
    }
    drainAutoreleasePool();
    for (int frame = 0; frame < 2; ++frame) {
        log.clear();
        run(1.f / 60);
        EXPECT_EQ(log, expected) << "frame " << frame;
    }
    EXPECT_EQ(nodes[0]->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(nodes[3]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(nodes[1]->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, PausedNodeHoldsItsActionsUntilResumed) {
    node->runAction(MoveBy::create(1, {100, 0}));
    run(0.5f);
    node->pause();
    run(0.5f);
    EXPECT_NEAR(node->getPositionX(), 50, 2);
    node->resume();
    run(0.6f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

}  // namespace
