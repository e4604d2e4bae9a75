// Scroll views: clipping, dragging over buttons, inertia and bounce, the wheel, scrolling to places.

#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;
using testing_support::IsRgb;

namespace {

class ScrollViewTest : public testing_support::UiTest {
protected:
    /// A 400 x 400 view at (160, 440) onto 400 x 1200 of content: green, with a red button near its top.
    void SetUp() override {
        UiTest::SetUp();
        view = ScrollView::create();
        view->setContentSize({400, 400});
        view->setInnerContainerSize({400, 1200});
        view->setPosition(160, 440);
        view->addChild(LayerColor::create({0, 255, 0, 255}, 400, 1200));
        button = Button::create(picture("test/red.png", 200, 100, {255, 0, 0, 255}));
        button->setPosition(200, 1000);  // 100..300 x 950..1050 of the content, 800 above the bottom
        button->addClickEventListener([this](Widget*) { ++clicks; });
        view->addChild(button, 0, "btn");
        scene->addChild(view);
        frame();
    }
    float innerY() const { return view->getInnerContainerPosition().y; }
    ScrollView* view = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndClipsItsContent) {
    EXPECT_FLOAT_EQ(innerY(), -800);
    EXPECT_EQ(view->getChildByName("btn"), button);
    EXPECT_EQ(view->getChildrenCount(), 2u);
    EXPECT_THAT(pixelAt(360, 640), IsRgb(255, 0, 0));  // the button: content y 1000 shows at 640
    EXPECT_THAT(pixelAt(200, 500), IsRgb(0, 255, 0));
    EXPECT_THAT(pixelAt(200, 420), IsRgb(0, 0, 0));  // content below the view is clipped
    EXPECT_THAT(pixelAt(200, 860), IsRgb(0, 0, 0));
    view->jumpToBottom();
    frame();
    EXPECT_FLOAT_EQ(innerY(), 0);
    tap(360, 260);  // where the button is now, outside the view: it is clipped away
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    tap(360, 640);
    EXPECT_EQ(clicks, 1);  // a tap still clicks
    view->setInertiaScrollEnabled(false);
    drag({360, 640}, {360, 740}, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_FLOAT_EQ(innerY(), -700);  // the content stayed under the finger
}

TEST_F(ScrollViewTest, ASmallWobbleOnAButtonStillClicks) {
    down(360, 640);
    move(360, 640 - ScrollView::DRAG_THRESHOLD / 2);
    up(360, 640 - ScrollView::DRAG_THRESHOLD / 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(innerY(), -800);
}

TEST_F(ScrollViewTest, InertiaCarriesOnAndStopsAtTheEdgeOrBouncesBack) {
    drag({200, 500}, {200, 800}, 6);  // a quick flick upwards: shows content further down
    float released = innerY();
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_GT(innerY(), released + 20);
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_FLOAT_EQ(innerY(), 0);  // no bounce: it stops at the bottom edge
    float settled = innerY();
    frame();
    EXPECT_FLOAT_EQ(innerY(), settled);

    view->setBounceEnabled(true);
    view->jumpToBottom();
    drag({200, 500}, {200, 700}, 5);  // pulls past the edge
    EXPECT_GT(innerY(), 0);
    EXPECT_LT(innerY(), 200);  // at half the finger's speed
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_NEAR(innerY(), 0, 0.5);
}

TEST_F(ScrollViewTest, TheWheelScrollsOverTheViewWithinItsEdges) {
    auto* d = director->getEventDispatcher();
    d->dispatchMouseScroll({300, 600}, -1);  // towards the user: further down the content
    EXPECT_FLOAT_EQ(innerY(), -800 + ScrollView::WHEEL_STEP);
    d->dispatchMouseScroll({300, 600}, 5);
    EXPECT_FLOAT_EQ(innerY(), -800);        // no further than the top
    d->dispatchMouseScroll({50, 600}, -1);  // not over the view
    EXPECT_FLOAT_EQ(innerY(), -800);
}

TEST_F(ScrollViewTest, ScrollsToPercentsEdgesAndChildren) {
    struct Case {
        std::function<void()> go;
        float y;
    } cases[] = {
        {[&] { view->jumpToPercentVertical(50); }, -400},
        {[&] { view->jumpToBottom(); }, 0},
        {[&] { view->jumpToTop(); }, -800},
        {[&] { view->scrollToPercentVertical(100, 0.2f, true); }, 0},
        {[&] { view->scrollToTop(0.2f, false); }, -800},
    };
    for (auto& c : cases) {
        c.go();
        for (int i = 0; i < 15; ++i)
            frame();
        EXPECT_FLOAT_EQ(innerY(), c.y);
    }
    view->jumpToBottom();
    view->jumpToShow(button);
    EXPECT_FLOAT_EQ(innerY(), 400 - 1050);  // the button's top edge at the view's top
    view->jumpToShow(button);
    EXPECT_FLOAT_EQ(innerY(), 400 - 1050);  // already shown: no move

    view->scrollToBottom(1, false);
    frame();
    frame();
    EXPECT_GT(innerY(), -650);
    EXPECT_LT(innerY(), -600);  // on its way
}

}  // namespace
