// Buttons and check boxes: clicks, the pressed and disabled looks, titles.

#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

using namespace engine;
using namespace engine::ui;
using testing_support::IsRgb;

namespace {

// Presses, releases and slides a simulated finger over buttons and a check box, then compares what
// the listeners recorded with what a frame shows. The buttons from addButton report to the
// fixture's click count and event list, while the other tests build their own widgets. Looks are
// checked after a frame(), since a press or a setter shows on screen with the next one drawn;
// counts and events are checked without waiting for one. Solid-colour pictures let a single pixel
// tell which picture is showing.
class ButtonTest : public testing_support::UiTest {
protected:
    // Also registers both pictures by name, so a test can build another button from "test/red.png"
    // once this has run.
    Button* addButton() {
        Button* b = Button::create(picture("test/red.png", 200, 100, {255, 0, 0, 255}),
                                   picture("test/blue.png", 200, 100, {0, 0, 255, 255}));
        b->setPosition(360, 640);  // covers 260..460 x 590..690
        scene->addChild(b);
        b->addClickEventListener([this](Widget*) { ++clicks; });
        b->addTouchEventListener([this](Widget*, Widget::TouchEventType t) { events.push_back(t); });
        return b;
    }
    int clicks = 0;
    std::vector<Widget::TouchEventType> events;
};

TEST_F(ButtonTest, ClicksOnceOnAReleaseInsideAndShowsItsPressedPicture) {
    addButton();
    frame();
    EXPECT_THAT(pixelAt(360, 640), IsRgb(255, 0, 0));
    down(300, 600);
    frame();
    EXPECT_THAT(pixelAt(360, 640), IsRgb(0, 0, 255));
    up(300, 600);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(pixelAt(360, 640), IsRgb(255, 0, 0));
    using T = Widget::TouchEventType;
    EXPECT_EQ(events, (std::vector<T>{T::BEGAN, T::ENDED}));

    down(300, 600);  // slipping off before the release cancels
    // x 600 is well past the right edge at 460, so the touch ends as CANCELED and the click count
    // stays at 1.
    move(600, 600);
    up(600, 600);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.back(), T::CANCELED);
    tap(100, 100);  // outside
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ADisabledButtonLooksGreyAndLetsTouchesThrough) {
    int below = 0;
    auto* under = EventListenerTouchOneByOne::create();
    // The comma counts the touch and then returns false, so this listener sees a touch without
    // claiming it.
    under->onTouchBegan = [&](Touch*, Event*) { return ++below, false; };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(under, 1);
    Button* b = addButton();
    // Reuses the picture that addButton registered, which lets the draw call check below expect a
    // grey and a coloured button in one batch.
    Button* other = Button::create("test/red.png");
    other->setPosition(360, 200);
    scene->addChild(other);
    b->setEnabled(false);
    frame();
    // Pure red weighs 0.299 in luminance: 0.299 * 255 is about 76, the same in all three channels.
    EXPECT_THAT(pixelAt(300, 640), IsRgb(76, 76, 76));  // red by its luminance
    EXPECT_THAT(pixelAt(300, 200), IsRgb(255, 0, 0));
    EXPECT_EQ(director->getRenderer()->lastFrameDrawCalls(), 1);  // grey breaks no batch
    tap(300, 640);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, 1);
    b->setEnabled(true);
    frame();
    EXPECT_THAT(pixelAt(300, 640), IsRgb(255, 0, 0));
    tap(300, 640);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(below, 1);  // an enabled button swallows its touch
}

TEST_F(ButtonTest, PressZoomGrowsThePictureWhileDown) {
    Button* b = Button::create(picture("test/red.png", 200, 100, {255, 0, 0, 255}));
    b->setPosition(360, 640);  // 260..460
    b->setPressedActionEnabled(true);
    // The zoom is added to the normal scale: 200 * 1.2 is 240 units wide, 20 more on either side.
    // x 250 therefore lies outside the resting button and inside the pressed one.
    b->setZoomScale(0.2f);  // 240..480 while pressed
    scene->addChild(b);
    down(300, 640);
    frame();
    EXPECT_THAT(pixelAt(250, 640), IsRgb(255, 0, 0));
    EXPECT_FLOAT_EQ(b->getScale(), 1);  // the button's own scale is left to the game
    up(300, 640);
    frame();
    EXPECT_THAT(pixelAt(250, 640), IsRgb(0, 0, 0));
}

TEST_F(ButtonTest, TitleIsDrawnInTheMiddleInItsColour) {
    Button* b = addButton();
    b->setTitleText("III");
    b->setTitleFontSize(80);
    b->setTitleColor({0, 255, 0});
    frame();
    // Samples every second unit along the button's middle row, which crosses the upright strokes
    // of the three letters. The limits on green and red leave out the red background and strongly
    // blended stroke edges, so the count doesn't depend on the exact place of a glyph.
    int green = 0;
    for (int x = 262; x < 460; x += 2)
        if (pixelAt(x, 640).g > 200 && pixelAt(x, 640).r < 50) ++green;
    EXPECT_GT(green, 5);
    EXPECT_EQ(b->getTitleText(), "III");
    EXPECT_EQ(b->getTitleRenderer()->getFontSize(), 80);
}

TEST_F(ButtonTest, NineSliceButtonStretchesByItsInsets) {
    Button* b = Button::create(picture("test/framed.png", 30, 30, {0, 0, 255, 255}, {255, 0, 0, 255}, 10));
    b->setScale9Enabled(true);
    // The middle third of the 30 x 30 picture is what stretches; the 10 units around it are the
    // red border.
    b->setCapInsets(Rect(10, 10, 10, 10));
    b->setContentSize({400, 200});
    b->setPosition(360, 640);  // 160..560 x 540..740
    scene->addChild(b);
    frame();
    EXPECT_THAT(pixelAt(164, 544), IsRgb(255, 0, 0));  // a corner keeps its 10 units
    EXPECT_THAT(pixelAt(164, 640), IsRgb(255, 0, 0));  // the left edge stretches along y only
    // Tells slicing from plain stretching: scaled as a whole, the left border would be 400 / 30 *
    // 10, about 133 units wide, and would still be red here.
    EXPECT_THAT(pixelAt(220, 640), IsRgb(0, 0, 255));
    EXPECT_THAT(pixelAt(360, 640), IsRgb(0, 0, 255));
    EXPECT_THAT(pixelAt(556, 736), IsRgb(255, 0, 0));
    EXPECT_EQ(director->getRenderer()->lastFrameDrawCalls(), 1);  // nine quads, one batch
}

TEST_F(ButtonTest, CheckBoxTogglesOnATapAndSaysSo) {
    CheckBox* c = CheckBox::create(picture("test/box.png", 100, 100, {0, 0, 255, 255}),
                                   picture("test/tick.png", 40, 40, {0, 255, 0, 255}));
    c->setPosition(360, 640);
    scene->addChild(c);
    std::vector<CheckBox::EventType> seen;
    c->addEventListener([&](CheckBox*, CheckBox::EventType t) { seen.push_back(t); });
    frame();
    EXPECT_THAT(pixelAt(360, 640), IsRgb(0, 0, 255));
    // On the box (310..410 x 590..690) but left of the tick, which starts at 340: the whole box
    // takes the tap, not just the mark.
    tap(330, 620);
    frame();
    EXPECT_TRUE(c->isSelected());
    EXPECT_THAT(pixelAt(360, 640), IsRgb(0, 255, 0));
    tap(330, 620);
    EXPECT_FALSE(c->isSelected());
    EXPECT_EQ(seen, (std::vector{CheckBox::EventType::SELECTED, CheckBox::EventType::UNSELECTED}));
    c->setSelected(true);  // quietly
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
