// Input in drawing order: one-by-one touches claimed and swallowed or passed on, all-at-once touches
// getting what is left, keys, the wheel and custom events; a paused subtree hears nothing; and any
// handler may remove itself, another listener or a node while it is being told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;
using Phase = EventDispatcher::TouchPhase;

namespace {

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        events = Director::getInstance()->getEventDispatcher();
    }
    void TearDown() override { Director::destroyInstance(); }

    /// A node in the scene at z with a one-by-one listener that writes its name and claims.
    EventListenerTouchOneByOne* toucher(Node* parent, const std::string& name, int z, bool swallow) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name + " began");
            return true;
        };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        events->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    void tap(int id = 0) {
        Touch t;
        t.id = id;
        events->dispatchTouches(Phase::BEGAN, {&t});
        events->dispatchTouches(Phase::ENDED, {&t});
    }

    Scene* scene = nullptr;
    EventDispatcher* events = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, TouchesGoTopmostFirstAndASwallowedOneStopsThere) {
    toucher(scene, "low", 1, false);
    auto* top = toucher(scene, "top", 2, false);
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        log.push_back("all " + std::to_string(touches.size()));
    };
    events->addEventListenerWithSceneGraphPriority(all, scene);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "low began", "all 1", "top ended", "low ended"}));
    log.clear();
    top->setSwallowTouches(true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "top ended"}));
}

TEST_F(EventDispatcherTest, KeysWheelAndCustomEventsReachTheirListeners) {
    std::vector<std::string> heard;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](KeyCode k, Event*) { heard.push_back(k == KeyCode::BACK ? "back down" : "key"); };
    keys->onKeyReleased = [&](KeyCode, Event*) { heard.push_back("up"); };
    events->addEventListenerWithSceneGraphPriority(keys, scene);
    auto* wheel = EventListenerMouse::create();
    wheel->onMouseScroll = [&](EventMouse* e) { heard.push_back("wheel " + std::to_string(int(e->getScrollY()))); };
    events->addEventListenerWithSceneGraphPriority(wheel, scene);
    int value = 7;
    events->addCustomEventListener("coins", [&](EventCustom* e) {
        heard.push_back("coins " + std::to_string(*static_cast<int*>(e->getUserData())));
    });
    events->dispatchKey(KeyCode::BACK, true);
    events->dispatchKey(KeyCode::BACK, false);
    events->dispatchMouseScroll({10, 10}, -2);
    events->dispatchCustomEvent("gems", &value);
    events->dispatchCustomEvent("coins", &value);
    EXPECT_EQ(heard, (std::vector<std::string>{"back down", "up", "wheel -2", "coins 7"}));
}

TEST_F(EventDispatcherTest, APausedSubtreeHearsNothingUntilResumed) {
    Node* panel = Node::create();
    scene->addChild(panel, 5);
    toucher(panel, "inner", 1, true);
    toucher(scene, "below", 0, false);
    events->pauseEventListenersForTarget(panel, true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"below began", "below ended"}));
    log.clear();
    events->resumeEventListenersForTarget(panel, true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"inner began", "inner ended"}));
}

TEST_F(EventDispatcherTest, ANodesOwnPauseHoldsHoweverItsListenersCameAndWent) {
    // Each case: listeners of the node "n" come and go, then n alone is paused (not its subtree).
    struct Case {
        const char* what;
        void (*churn)(EventDispatcher* events, Node* n, EventListener* own);
    };
    const Case cases[] = {
        {"a second listener removed",
         [](EventDispatcher* events, Node* n, EventListener*) {
             auto* other = EventListenerKeyboard::create();
             events->addEventListenerWithSceneGraphPriority(other, n);
             events->removeEventListener(other);
         }},
        {"a second listener removed twice",
         [](EventDispatcher* events, Node* n, EventListener*) {
             auto* other = EventListenerCustom::create("x", [](EventCustom*) {});
             events->addEventListenerWithSceneGraphPriority(other, n);
             events->removeEventListener(other);
             events->removeEventListener(other);
             events->removeCustomEventListeners("x");
         }},
        {"its own removed with the subtree and added again",
         [](EventDispatcher* events, Node* n, EventListener* own) {
             events->removeEventListenersForTarget(n->getParent(), true);
             events->addEventListenerWithSceneGraphPriority(own, n);
         }},
        {"every listener removed and its own added again",
         [](EventDispatcher* events, Node* n, EventListener* own) {
             events->removeAllEventListeners();
             events->addEventListenerWithSceneGraphPriority(own, n);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events->removeAllEventListeners();
        scene->removeAllChildren();
        Node* panel = Node::create();
        scene->addChild(panel);
        Ref<EventListenerTouchOneByOne> own(toucher(panel, "n", 1, true));
        Node* n = own->getSceneGraphNode();
        c.churn(events, n, own.get());
        log.clear();
        events->pauseEventListenersForTarget(n);
        tap();
        EXPECT_TRUE(log.empty());
        events->resumeEventListenersForTarget(n);
        tap();
        EXPECT_EQ(log, (std::vector<std::string>{"n began", "n ended"}));
    }
}

TEST_F(EventDispatcherTest, HandlersMayRemoveThemselvesOthersAndTheirNodes) {
    // Each case: the top listener's handler removes something while the touch is on its way down.
    struct Case {
        const char* what;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"itself", {"top began", "low began", "low ended"}},
        {"the one below", {"top began", "top ended"}},
        {"its node", {"top began", "low began", "low ended"}},
        {"every node", {"top began"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        scene->removeAllChildren();
        auto* low = toucher(scene, "low", 1, false);
        auto* top = toucher(scene, "top", 2, false);
        WeakRef<Node> topNode(top->getSceneGraphNode());
        std::string what = c.what;
        top->onTouchBegan = [&, what, low, top](Touch*, Event*) {
            log.push_back("top began");
            if (what == "itself") events->removeEventListener(top);
            if (what == "the one below") events->removeEventListener(low);
            if (what == "its node") scene->removeChild(top->getSceneGraphNode());
            if (what == "every node") scene->removeAllChildren();
            return true;
        };
        tap();
        drainAutoreleasePool();
        EXPECT_EQ(log, c.expected);
        if (what == "its node" || what == "every node") {
            EXPECT_FALSE(topNode);
        }
    }
    // A custom listener may remove every listener of its name, itself included, while being told.
    int told = 0;
    events->addCustomEventListener("go", [&](EventCustom*) {
        ++told;
        events->removeCustomEventListeners("go");
    });
    events->addCustomEventListener("go", [&](EventCustom*) { ++told; });
    events->dispatchCustomEvent("go");
    events->dispatchCustomEvent("go");
    EXPECT_EQ(told, 1);
}

}  // namespace
