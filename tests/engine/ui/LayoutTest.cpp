// Panels and image views: backgrounds, clipping that hides and untouches what lies outside, trimmed pictures.

#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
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

class ImageViewTest : public testing_support::UiTest {};

TEST_F(ImageViewTest, ATrimmedPictureKeepsItsPlaceInItsUntrimmedBox) {
    // 100 x 100 pixels of red, trimmed out of a 300 x 300 picture whose centre it was 50 units right of.
    picture("test/trim-source.png", 100, 100, {255, 0, 0, 255});
    SpriteFrame* source = SpriteFrameCache::getInstance()->getSpriteFrameByName("test/trim-source.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::create(source->getTexture(), Rect(0, 0, 100, 100), {50, 0}, {300, 300}), "test/trimmed.png");
    ImageView* v = ImageView::create("test/trimmed.png");
    v->setPosition(360, 640);  // the box is 210..510; the picture 360..460
    scene->addChild(v);
    frame();
    EXPECT_EQ(v->getContentSize(), Size(300, 300));
    EXPECT_THAT(pixelAt(410, 640), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(300, 640), IsRgb(0, 0, 0));
    v->ignoreContentAdaptWithSize(false);
    v->setContentSize({600, 300});  // stretched: the box is 60..660, the picture 360..560
    frame();
    EXPECT_THAT(pixelAt(540, 640), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(340, 640), IsRgb(0, 0, 0));
}

}  // namespace
