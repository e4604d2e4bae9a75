// Popups and their queue: close reasons, keys and touches kept from the scene, order of showing, the
// second close, and buttons that stop acting once their popup closes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "pro/Popup.h"
#include "pro/Util.h"

namespace {

using engine::KeyCode;
using pro::Popup;

// Plays popups on a real director and scene, advancing time by hand and feeding keys and touches
// straight into the event dispatcher. The fixture puts a key listener and a touch listener on the
// scene itself, and their counters show what got past a popup. Close reasons arrive only after the
// close animation, so tests tick through the show before acting and through the close before
// reading them. The button tests go through pro::Util, which bounces a button first and runs its
// action afterwards.
constexpr float FRAME = 1.f / 60;

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = engine::Director::getInstance();
        director->setDesignResolutionSize(720, 1280);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        // What lies below every popup: the scene's own Back handling and touch handling.
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](KeyCode, engine::Event*) { ++sceneKeys; };
        auto* touches = engine::EventListenerTouchOneByOne::create();
        // The increment makes the condition true on every call, so the scene both counts the touch
        // and claims it.
        touches->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++sceneTouches > 0; };
        dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
        dispatcher()->addEventListenerWithSceneGraphPriority(touches, scene);
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    engine::EventDispatcher* dispatcher() { return director->getEventDispatcher(); }
    void run(float seconds) {
        // Rounding matters: 0.3 s should be 18 frames, but the float quotient can fall just below
        // 18 and would be cut to 17.
        for (long i = std::lround(seconds / FRAME); i > 0; --i)
            director->tick(FRAME);
    }
    void key(KeyCode code) { dispatcher()->dispatchKey(code, false); }
    // A tap: the touch begins and ends at the same point with no frame in between.
    void touch(engine::Vec2 at) {
        engine::Touch t;
        t.location = t.previous = t.start = at;
        dispatcher()->dispatchTouches(engine::EventDispatcher::TouchPhase::BEGAN, {&t});
        dispatcher()->dispatchTouches(engine::EventDispatcher::TouchPhase::ENDED, {&t});
    }
    /// A popup that records every close reason.
    Popup* popup(std::vector<int>& reasons) {
        auto* p = Popup::createWithMask(true, Popup::DIM);
        p->closeHandlers.push_back([&reasons](int reason) { reasons.push_back(reason); });
        return p;
    }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
    int sceneKeys = 0, sceneTouches = 0;
};

TEST_F(PopupTest, ReportsHowItWasClosed) {
    struct Case {
        const char* how;
        int reason;
    };
    for (auto [how, reason] : {Case{"code", pro::POPUP_CLOSE_NORMAL}, Case{"back", pro::POPUP_CLOSE_BACK_KEY},
                               Case{"escape", pro::POPUP_CLOSE_BACK_KEY}, Case{"backspace", pro::POPUP_CLOSE_BACK_KEY},
                               Case{"touch", pro::POPUP_CLOSE_TOUCH}}) {
        std::vector<int> reasons;
        // The strong reference keeps the popup alive after it leaves the scene, so that its parent
        // can still be checked.
        engine::Ref<Popup> p = popup(reasons);
        // Closing from code has to work with both switches off; the other rows need them on.
        p->closeOnBackKey = p->closeOnTouch = std::string(how) != "code";
        p->show(scene, 100);
        run(0.3f);
        std::string h = how;
        if (h == "code") p->close();
        if (h == "back") key(KeyCode::BACK);
        if (h == "escape") key(KeyCode::ESCAPE);
        if (h == "backspace") key(KeyCode::BACKSPACE);
        if (h == "touch") touch({10, 10});
        // Closing starts at once, but the reason is checked only after the animation below has
        // run.
        EXPECT_TRUE(p->isClosing()) << how;
        run(0.3f);
        EXPECT_EQ(reasons, std::vector<int>{reason}) << how;
        EXPECT_EQ(p->getParent(), nullptr) << how;
    }
    EXPECT_EQ(sceneKeys, 0);
    EXPECT_EQ(sceneTouches, 1);  // the touch that closed the popup went on below
}

TEST_F(PopupTest, AutoCloseCountsFromTheEndOfTheShowAnimation) {
    std::vector<int> reasons;
    Popup* p = popup(reasons);
    p->autoClose = true;
    p->autoCloseDelay = 3.5f;
    p->show(scene, 100);
    // The show takes 0.2 s, so the close is due at 3.7 s. At 3.6 s the popup must still be open,
    // which it would not be if the delay counted from show(). The next 0.15 s passes the mark.
    run(0.2f + 3.4f);
    EXPECT_FALSE(p->isClosing());
    run(0.15f);
    EXPECT_TRUE(p->isClosing());
    run(0.3f);
    EXPECT_EQ(reasons, std::vector<int>{pro::POPUP_CLOSE_TIMEOUT});
}

TEST_F(PopupTest, KeysAndTouchesStayWithThePopup) {
    std::vector<int> reasons;
    Popup* p = popup(reasons);
    p->show(scene, 100);
    run(0.3f);
    // The popup was not told to close on keys or touches. It has to stay open and still keep them
    // from the scene.
    key(KeyCode::BACK);
    key(KeyCode::MENU);
    touch({300, 300});
    EXPECT_FALSE(p->isClosing());
    EXPECT_EQ(sceneKeys, 0);
    EXPECT_EQ(sceneTouches, 0);
    // Passing through the whole screen: the board below keeps working, and the popup is told.
    int passed = 0;
    p->passThroughEnabled = true;
    p->passThroughRect = engine::Rect(0, 0, 720, 1280);
    p->passThroughCallback = [&] { ++passed; };
    touch({300, 300});
    EXPECT_EQ(sceneTouches, 1);
    EXPECT_EQ(passed, 1);
}

TEST_F(PopupTest, PausesTheListenersBelowWhileShownWhenAsked) {
    auto* board = engine::Node::create();
    scene->addChild(board);
    int boardTouches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++boardTouches > 0; };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, board);
    std::vector<int> reasons;
    Popup* p = popup(reasons);
    // The pass-through below lets touches over the whole screen go by the popup, so pausing is the
    // only thing left that can keep them from the board.
    p->pauseParentListeners = true;
    p->passThroughEnabled = true;
    p->passThroughRect = engine::Rect(0, 0, 720, 1280);
    p->show(scene, 100);
    run(0.3f);
    touch({5, 5});
    EXPECT_EQ(boardTouches, 0);
    p->close();
    run(0.3f);
    // The same touch after the close shows that the paused listeners were resumed.
    touch({5, 5});
    EXPECT_EQ(boardTouches, 1);
}

TEST_F(PopupTest, ASecondCloseOverwritesTheReasonAndHandlersRunOnce) {
    std::vector<int> reasons;
    Popup* p = popup(reasons);
    p->closeOnBackKey = p->closeOnTouch = true;
    int begins = 0;
    p->onCloseBeginCallback = [&] { ++begins; };
    p->show(scene, 100);
    run(0.3f);
    key(KeyCode::BACK);
    // Short enough to leave the popup in the middle of closing. The touch that follows is a second
    // close: the begin callback runs again and the reason changes from back key to touch, but the
    // close handler still runs once, with the last reason.
    run(0.1f);
    touch({1, 1});
    run(0.3f);
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(reasons, std::vector<int>{pro::POPUP_CLOSE_TOUCH});
}

TEST_F(PopupTest, QueueShowsOneAtATimeInOrder) {
    pro::PopupFrame frame;
    frame.popupParent = scene;
    std::vector<std::string> log;
    auto make = [&](const char* name) {
        auto* p = Popup::createWithMask(true, Popup::DIM);
        p->closeHandlers.push_back([&log, name, &frame](int) {
            // The count is taken inside the handler, where the closing popup is still registered.
            // That gives 2 for the first popup and 1 for the second.
            log.push_back(std::string(name) + " closed, queue " + std::to_string(frame.getRegisteredPopupCount()));
        });
        p->onShownCallback = [&log, name] { log.push_back(std::string(name) + " shown"); };
        return p;
    };
    // Held weakly so that the test does not keep the popup alive and can see when the queue lets
    // go of it.
    engine::WeakRef<Popup> first = make("first");
    Popup* second = make("second");
    frame.registerPopupToShow(first.get(), -1);
    frame.registerPopupToShow(second, -1);
    EXPECT_EQ(second->getParent(), nullptr);
    run(0.3f);
    first->close();
    run(0.1f);
    EXPECT_EQ(second->getParent(), nullptr);  // not while the first is still closing
    // Steps of a millisecond stop right after the second popup is added. A whole frame could carry
    // its show animation too far for the scale and opacity checks below.
    while (!second->getParent())
        director->tick(0.001f);
    EXPECT_FALSE(first);  // it left the scene, and the queue let go of it
    EXPECT_EQ(second->getParent(), scene);
    EXPECT_LT(second->getScale(), 0.11f);  // its show starts small and transparent
    EXPECT_LT(second->getOpacity(), 5);
    second->close();
    run(0.5f);
    // The popup's own handler runs before the queue moves on.
    EXPECT_EQ(log, (std::vector<std::string>{"first shown", "first closed, queue 2", "second shown",
                                             "second closed, queue 1"}));
    EXPECT_EQ(frame.getRegisteredPopupCount(), 0);

    // Without a parent the queue drops what it is given.
    pro::PopupFrame orphan;
    engine::WeakRef<Popup> dropped = Popup::create();
    orphan.registerPopupToShow(dropped.get(), -1);
    EXPECT_EQ(orphan.getRegisteredPopupCount(), 0);
    // A created node belongs to the autorelease pool until the pool is drained. Only after that
    // does the empty weak reference prove that the queue kept nothing.
    engine::drainAutoreleasePool();
    EXPECT_FALSE(dropped);
}

/// A button of the engine's widgets, 100 units square, at (300, 300) in its parent.
engine::ui::Widget* button(engine::Node* parent) {
    auto* b = engine::ui::Widget::create();
    b->setTouchEnabled(true);
    b->setContentSize({100, 100});
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(300, 300);
    parent->addChild(b);
    return b;
}

TEST_F(PopupTest, ButtonsActOnceAfterTheBounce) {
    std::vector<int> reasons;
    Popup* p = popup(reasons);
    p->show(scene, 100);
    run(0.3f);
    auto* buy = button(p);
    // A scale other than 1 shows that the bounce is relative: the peak is 0.5 * 1.08 = 0.54, and
    // the button must end at 0.5 again.
    buy->setScale(0.5f);
    int paid = 0;
    buy->addClickEventListener([&](engine::ui::Widget* w) { pro::Util::doButtonClick(w, [&] { ++paid; }); });
    // (50, 50) is the centre of the button in its own coordinates. It stays put during the bounce
    // because the anchor is the centre too.
    engine::Vec2 onButton = buy->convertToWorldSpace({50, 50});
    touch(onButton);
    float highest = 0, elapsed = 0;
    // The limit of one second ends the loop if the action never runs. The 2 ms steps are fine
    // enough to catch the peak and to time the action at about 0.12 s.
    while (paid == 0 && elapsed < 1) {
        EXPECT_FALSE(buy->isEnabled());
        touch(onButton);  // ignored while it bounces
        director->tick(0.002f);
        elapsed += 0.002f;
        highest = std::max(highest, buy->getScaleX());
    }
    EXPECT_NEAR(highest, 0.54f, 2e-3);
    EXPECT_NEAR(elapsed, 0.12f, 0.005f);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(buy->isEnabled());
    EXPECT_FLOAT_EQ(buy->getScaleX(), 0.5f);
    run(0.2f);
    EXPECT_EQ(paid, 1);

    int pressed = 0;
    auto* other = engine::Node::create();
    scene->addChild(other);
    // This form only builds the action and leaves running it to the caller, so it works on a plain
    // node as well as on a widget.
    other->runAction(pro::Util::getButtonClickAction(other, [&] { ++pressed; }));
    run(0.15f);
    EXPECT_EQ(pressed, 1);
}

TEST_F(PopupTest, ButtonsOfAClosingPopupNoLongerAct) {
    std::vector<int> reasons;
    Popup* p = popup(reasons);
    p->show(scene, 100);
    run(0.3f);
    int paid = 0;
    auto* buy = button(p);
    buy->addClickEventListener([&](engine::ui::Widget* w) {
        // The action pays and closes the popup in one go, so the popup is already closing when the
        // second tap arrives.
        pro::Util::doButtonClick(w, [&] {
            ++paid;
            p->close();
        });
    });
    engine::Vec2 onButton = buy->convertToWorldSpace({50, 50});
    touch(onButton);
    // Just past the 0.12 s bounce: the action has run, but the close animation has barely begun.
    run(0.13f);
    ASSERT_EQ(paid, 1);
    EXPECT_TRUE(p->isClosing());
    touch(onButton);  // a quick second tap while the dialog shrinks away: no second payment
    run(0.4f);
    EXPECT_EQ(paid, 1);

    // Pressed before the close began and still bouncing when it did: no payment either.
    Popup* q = popup(reasons);
    q->show(scene, 100);
    run(0.3f);
    auto* again = button(q);
    again->addClickEventListener([&](engine::ui::Widget* w) { pro::Util::doButtonClick(w, [&] { ++paid; }); });
    touch(again->convertToWorldSpace({50, 50}));
    // 0.05 s is less than the 0.12 s bounce, so the close begins while the action is still
    // pending. The 0.4 s that follow are long enough for it to have fired, and the count must stay
    // at the 1 from the first popup.
    run(0.05f);
    q->close();
    run(0.4f);
    EXPECT_EQ(paid, 1);
}

}  // namespace
