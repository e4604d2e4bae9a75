// Input in drawing order: one-by-one touches claimed and swallowed or passed on, all-at-once touches
// getting what is left, keys, the wheel and custom events; a paused subtree hears nothing; and any
// handler may remove itself, another listener or a node while it is being told; a node's listeners
// follow it through every way of removing them.

#include <gtest/gtest.h>

#include <algorithm>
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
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

/// The names of the nodes with a name below `node` (and its own), in the order they are drawn.
void drawnOrder(Node* node, std::vector<std::string>& out) {
    node->sortAllChildren();
    size_t i = 0;
    const auto& children = node->getChildren();
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        drawnOrder(children[i], out);
    if (!node->getName().empty()) out.push_back(node->getName());
    for (; i < children.size(); ++i)
        drawnOrder(children[i], out);
}

TEST_F(EventDispatcherTest, ListenersHearInReverseDrawingOrderThroughEveryChangeOfTheTree) {
    // A tree three deep with z below, at and above 0, equal z in arrival order and a hidden branch; one
    // listener on every node. After each change the listeners must hear topmost drawn first.
    std::vector<Node*> nodes;
    auto add = [&](Node* parent, int z) {
        Node* n = Node::create();
        n->setName("n" + std::to_string(nodes.size()));
        parent->addChild(n, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [](Touch*, Event*) { return false; };
        events->addEventListenerWithSceneGraphPriority(l, n);
        nodes.push_back(n);
        return n;
    };
    const int zs[] = {-2, 0, 1, 0, -1};
    for (int a : zs) {
        Node* top = add(scene, a);
        for (int b : zs) {
            Node* mid = add(top, b);
            for (int c : {1, -1, 0})
                add(mid, c);
        }
    }
    nodes[7]->setVisible(false);
    auto check = [&](const char* after) {
        std::vector<std::string> expected;
        drawnOrder(scene, expected);
        std::reverse(expected.begin(), expected.end());
        std::vector<std::string> heard;
        for (EventListener* l : events->listenersInOrder(EventListener::Type::TOUCH_ONE_BY_ONE))
            heard.push_back(l->getSceneGraphNode()->getName());
        EXPECT_EQ(heard, expected) << after;
    };
    check("building");
    nodes[3]->setLocalZOrder(-5);
    nodes[30]->getParent()->reorderChild(nodes[30], 0);  // the last of its z now
    check("reordering");
    Ref<Node> moved(nodes[9]);  // a middle node with its three
    moved->removeFromParentAndCleanup(false);
    nodes[40]->addChild(moved.get(), -1);
    check("moving a branch");
}

TEST_F(EventDispatcherTest, ANodeHearsAgainAfterEachWayOfLosingItsListenersAndNothingOnceGone) {
    // A node loses its two listeners in one of these ways, gets a new one, is paused and resumed on its
    // own, then destroyed: the new listener hears only while the node is there and not paused.
    const char* ways[] = {"one by one", "for the target", "for the parent", "by custom name"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        std::string w = way;
        log.clear();
        Node* parent = Node::create();
        scene->addChild(parent);
        auto* first = toucher(parent, "node", 1, true);
        Node* node = first->getSceneGraphNode();
        auto* custom = EventListenerCustom::create("ping", [](EventCustom*) {});
        events->addEventListenerWithSceneGraphPriority(custom, node);
        if (w == "one by one") {
            events->removeEventListener(first);
            events->removeEventListener(custom);
        }
        if (w == "for the target") events->removeEventListenersForTarget(node);
        if (w == "for the parent") events->removeEventListenersForTarget(parent, true);
        if (w == "by custom name") {
            events->removeCustomEventListeners("ping");
            events->removeEventListener(first);
        }
        tap();
        EXPECT_TRUE(log.empty());

        auto* again = EventListenerTouchOneByOne::create();
        again->onTouchBegan = [this](Touch*, Event*) {
            log.push_back("again");
            return true;
        };
        events->addEventListenerWithSceneGraphPriority(again, node);
        events->pauseEventListenersForTarget(node);
        tap();
        EXPECT_TRUE(log.empty()) << "paused";
        events->resumeEventListenersForTarget(node);
        tap();
        EXPECT_EQ(log, std::vector<std::string>{"again"});

        log.clear();
        scene->removeChild(parent);
        drainAutoreleasePool();
        tap();  // a listener left behind would hold its destroyed node
        EXPECT_TRUE(log.empty()) << "gone with its node";
        EXPECT_TRUE(events->listenersInOrder(EventListener::Type::TOUCH_ONE_BY_ONE).empty());
    }
}

}  // namespace
