// Panels: their background, and clipping that hides and untouches what lies outside.

#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

using namespace engine;
using namespace engine::ui;
using testing_support::IsRgb;

namespace {

class LayoutTest : public testing_support::UiTest {};

TEST_F(LayoutTest, ClippingHidesAndUntouchesWhatLiesOutside) {
    Layout* panel = Layout::create();
    panel->setContentSize({200, 200});
    panel->setPosition(100, 100);  // 100..300
    panel->setBackGroundColor({0, 0, 255});
    scene->addChild(panel);
    Button* b = Button::create(picture("test/red.png", 200, 100, {255, 0, 0, 255}));
    b->setPosition(200, 100);  // 200..400 x 150..250 in the world
    int clicks = 0;
    b->addClickEventListener([&](Widget*) { ++clicks; });
    panel->addChild(b);
    frame();
    EXPECT_THAT(pixelAt(150, 120), IsRgb(0, 0, 255));
    EXPECT_THAT(pixelAt(350, 200), IsRgb(255, 0, 0));
    tap(350, 200);
    EXPECT_EQ(clicks, 1);

    panel->setClippingEnabled(true);
    frame();
    EXPECT_THAT(pixelAt(250, 200), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(350, 200), IsRgb(0, 0, 0));
    tap(350, 200);
    EXPECT_EQ(clicks, 1);
    tap(250, 200);
    EXPECT_EQ(clicks, 2);
    panel->setVisible(false);
    tap(250, 200);
    EXPECT_EQ(clicks, 2);  // an invisible ancestor hides the button from touches too
}

}  // namespace
