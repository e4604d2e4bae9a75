// Progress timers judged by which quarters of their sprite they show.

#include <gtest/gtest.h>

#include "Screen.h"
#include "engine/action/ProgressActions.h"
#include "engine/render/Texture.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using testing_support::IsRgb;

namespace {

// Shows a white square through a progress timer and samples the middle of each quarter, where
// white means shown and black means hidden. A table of types, midpoints and rates covers still
// percentages; a second test lets actions change the percentage and reads the number back without
// looking at pixels.
class ProgressTimerTest : public testing_support::ScreenTest {
protected:
    ProgressTimer* whiteTimer() {
        Image image;
        image.width = image.height = 200;
        image.pixels.assign(200 * 200 * 4, 255);
        image.premultiplied = true;
        auto* timer = ProgressTimer::create(Sprite::createWithTexture(Texture2D::create(image)));
        timer->setPosition(360, 640);
        return timer;
    }
};

TEST_F(ProgressTimerTest, ShowsThePartOfTheSpriteItsPercentageSays) {
    struct Case {
        const char* name;
        ProgressTimer::Type type;
        Vec2 midpoint, rate;
        float percentage;
        bool topLeft, topRight, bottomLeft, bottomRight;
    };
    using T = ProgressTimer::Type;
    // Radial progress runs clockwise from the top: 25 shows the top right quarter, and 75 leaves
    // only the top left hidden. A bar grows away from its midpoint along the axis its rate names,
    // so midpoint (0.5, 0) with rate (0, 1) at 50 fills the lower half.
    const Case cases[] = {
        {"radial 25", T::RADIAL, {0.5f, 0.5f}, {1, 1}, 25, false, true, false, false},
        {"radial 75", T::RADIAL, {0.5f, 0.5f}, {1, 1}, 75, false, true, true, true},
        {"radial 0", T::RADIAL, {0.5f, 0.5f}, {1, 1}, 0, false, false, false, false},
        {"bar bottom up 50", T::BAR, {0.5f, 0}, {0, 1}, 50, false, false, true, true},
        {"bar left to right 50", T::BAR, {0, 0.5f}, {1, 0}, 50, true, false, true, false},
        {"bar 100", T::BAR, {0, 0.5f}, {1, 0}, 100, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene* scene = Scene::create();
        ProgressTimer* timer = whiteTimer();
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        scene->addChild(timer);
        director->runWithScene(scene);
        frame();
        auto expect = [](bool shows) { return shows ? IsRgb(255, 255, 255) : IsRgb(0, 0, 0); };
        // The sprite covers x 260 to 460 and y 540 to 740, so points 50 units from the centre on
        // both axes fall in the middle of a quarter, and y 760 is just past the top edge.
        EXPECT_THAT(pixelAt(310, 690), expect(c.topLeft));
        EXPECT_THAT(pixelAt(410, 690), expect(c.topRight));
        EXPECT_THAT(pixelAt(310, 590), expect(c.bottomLeft));
        EXPECT_THAT(pixelAt(410, 590), expect(c.bottomRight));
        EXPECT_THAT(pixelAt(410, 760), IsRgb(0, 0, 0));  // nothing beyond the sprite
    }
}

TEST_F(ProgressTimerTest, ActionsMoveThePercentage) {
    Scene* scene = Scene::create();
    ProgressTimer* timer = whiteTimer();
    scene->addChild(timer);
    director->runWithScene(scene);
    timer->runAction(ProgressFromTo::create(1, 20, 60));
    frame(0.5f);
    // Half of the one-second action has passed: 20 + (60 - 20) * 0.5 = 40.
    EXPECT_NEAR(timer->getPercentage(), 40, 1e-3);
    frame(0.5f);
    EXPECT_NEAR(timer->getPercentage(), 60, 1e-3);
    // This action is given no start value and sets out from the 60 reached above, so a quarter of
    // the way to 0 is 60 - 15 = 45.
    timer->runAction(ProgressTo::create(1, 0));
    frame(0.25f);
    EXPECT_NEAR(timer->getPercentage(), 45, 1e-3);
}

}  // namespace
