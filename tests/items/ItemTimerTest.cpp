// The whole-second timer: fractions wait in elapsed, whole seconds move into the saved count.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "items/ItemTimer.h"

namespace {

TEST(ItemTimerTest, OnlyWholeSecondsMove) {
    struct Case {
        std::vector<float> steps;
        int32_t time, moved;
        float elapsed;
    };
    const Case cases[] = {
        {{0.4f, 0.4f}, 0, 0, 0.8f},       // below a second nothing moves
        {{0.6f, 0.6f}, 1, 1, 0.2f},       // the second step crosses one second
        {{3600.25f}, 3600, 3600, 0.25f},  // a catch-up moves an hour at once
        {{-5.f, 0.5f}, 0, 0, 0.5f},       // a clock set back moves nothing
        {{1.f / 60, 1.f / 60, 1.f / 60}, 0, 0, 0.05f},
    };
    for (const Case& c : cases) {
        float elapsed = 0;
        int32_t time = 0, moved = 0;
        for (float dt : c.steps)
            moved += moveWholeSeconds(dt, elapsed, time);
        EXPECT_EQ(time, c.time);
        EXPECT_EQ(moved, c.moved);
        EXPECT_NEAR(elapsed, c.elapsed, 1e-3);
    }
}

TEST(ItemTimerTest, TheSavedCountNeverOverflows) {
    float elapsed = 0;
    int32_t time = INT_MAX - 10;
    EXPECT_EQ(moveWholeSeconds(1e9f, elapsed, time), 10);
    EXPECT_EQ(time, INT_MAX);
}

}  // namespace
