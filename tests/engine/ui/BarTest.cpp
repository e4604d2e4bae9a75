// Loading bars and sliders show their percent; a slider follows the finger.

#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace engine::ui;
using testing_support::IsRgb;

namespace {

// Puts a bar or slider 400 units wide in the test scene, sets or drags its percent, renders a
// frame and reads pixels either side of the place where the fill should stop. A pixel shows a
// change after the next frame(), so the drawing checks follow one. The slider's events are
// collected as they arrive and compared once the finger is lifted.
class BarTest : public testing_support::UiTest {};

TEST_F(BarTest, LoadingBarFillsItsPercentFromEitherEnd) {
    LoadingBar* bar = LoadingBar::create(picture("test/bar.png", 400, 40, {255, 0, 0, 255}), 25);
    bar->setPosition(360, 640);  // 160..560
    scene->addChild(bar);
    struct Case {
        LoadingBar::Direction direction;
        // A filledX of 0 means that nothing is filled, so there is no red pixel to look for.
        float percent, filledX, emptyX;
    } cases[] = {
        {LoadingBar::Direction::LEFT, 25, 250, 270},
        {LoadingBar::Direction::LEFT, 150, 550, 600},  // clamped to 100
        {LoadingBar::Direction::RIGHT, 25, 470, 450},
        {LoadingBar::Direction::LEFT, 0, 0, 170},
    };
    // One bar serves all the cases. At 25 % the fill is 100 units long: it ends at 260 from the
    // left and starts at 460 from the right. The case with 0 must stay last for the check after
    // the loop.
    for (const Case& c : cases) {
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        frame();
        if (c.filledX > 0) {
            EXPECT_THAT(pixelAt(c.filledX, 640), IsRgb(255, 0, 0)) << c.percent;
        }
        EXPECT_THAT(pixelAt(c.emptyX, 640), IsRgb(0, 0, 0)) << c.percent;
    }
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
}

TEST_F(BarTest, SliderShowsItsPercentAndFollowsTheFinger) {
    Slider* s = Slider::create(picture("test/track.png", 400, 20, {0, 0, 255, 255}),
                               picture("test/fill.png", 400, 20, {0, 255, 0, 255}),
                               picture("test/thumb.png", 20, 60, {255, 255, 255, 255}));
    s->setPosition(360, 640);  // 160..560
    scene->addChild(s);
    std::vector<int> changes;
    s->addEventListener([&](Slider* w, Slider::EventType t) {
        if (t == Slider::EventType::ON_PERCENTAGE_CHANGED) changes.push_back(w->getPercent());
    });
    // The listener is already attached, yet this 50 is missing from the expected changes: setting
    // the percent from code isn't reported.
    s->setPercent(50);
    frame();
    EXPECT_THAT(pixelAt(300, 640), IsRgb(0, 255, 0));
    EXPECT_THAT(pixelAt(420, 640), IsRgb(0, 0, 255));
    EXPECT_THAT(pixelAt(360, 660), IsRgb(255, 255, 255));  // the thumb, taller than the bar
    // The track ends at y 650 but the thumb reaches 670, so 665 still counts. The percent comes
    // from x: (480 - 160) / 400 is 80 %, and the move to 200 gives 10 %.
    down(480, 665);                                        // on the thumb's height above the bar: 80 %
    move(200, 640);
    up(200, 640);
    EXPECT_EQ(changes, (std::vector<int>{80, 10}));
    EXPECT_EQ(s->getPercent(), 10);
}

}  // namespace
