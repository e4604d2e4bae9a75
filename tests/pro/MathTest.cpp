// Random numbers and rotations: bounds, draws that must not happen, and the angle conventions.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/core/Clock.h"
#include "pro/Math.h"

namespace {

using pro::Math;

// Checks the random helpers, rotations and array helpers under a fixed seed. SetUp fixes the seed
// before calling randomize, which starts the shared std::rand sequence from it, so the order
// matters. draws() builds on that restart to detect whether a function used up a number.
class MathTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setFixedSeed(true, 1234);
        Math::randomize();
    }
    void TearDown() override { engine::setFixedSeed(false); }

    /// Runs fn and tells whether it drew a number from the shared generator.
    template <class Fn>
    bool draws(Fn&& fn) {
        Math::randomize();
        fn();
        // Takes the next number after fn and compares it with the first one of a restarted
        // sequence. If the two are equal, fn consumed nothing.
        int after = std::rand();
        Math::randomize();
        return after != std::rand();
    }
};

TEST_F(MathTest, IntegerRangesExcludeTheUpperBound) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Math::random(1), 0);
        EXPECT_EQ(Math::random(3, 4), 3);
        seen.insert(Math::random(1, 3));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    // An empty or reversed range gives its lower bound, and must do so without drawing, or later
    // numbers of a seeded run would shift.
    EXPECT_EQ(Math::random(0), 0);
    EXPECT_EQ(Math::random(-5), 0);
    EXPECT_EQ(Math::random(5, 5), 5);
    EXPECT_EQ(Math::random(7, 2), 7);
    EXPECT_FALSE(draws([] { Math::random(0); }));
    EXPECT_FALSE(draws([] { Math::random(7, 2); }));
    EXPECT_TRUE(draws([] { Math::random(3); }));
}

TEST_F(MathTest, FloatRangeReachesBothEnds) {
    bool low = false, high = false;
    // Stops as soon as both ends have turned up. Unlike the integer ranges, this one includes its
    // upper bound.
    for (int i = 0; i < 100000 && !(low && high); ++i) {
        float v = Math::random(0.f, 1.f);
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        low |= v == 0.f;
        high |= v == 1.f;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

TEST_F(MathTest, WeightedPick) {
    struct Case {
        std::vector<int> weights;
        std::set<int> allowed;
    };
    // An index with weight 0 must not be picked: {1, 0, 1} allows 0 and 2 but never 1.
    const Case cases[] = {
        {{0, 0}, {-7}},  // the fallback
        {{5, 0}, {0}},  {{0, 5}, {1}}, {{9}, {0}}, {{1, 0, 1}, {0, 2}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 50; ++i) {
            int pick = Math::random(static_cast<int>(c.weights.size()), c.weights.data(), -7);
            EXPECT_TRUE(c.allowed.count(pick)) << "picked " << pick << " from " << c.weights.size() << " weights";
        }
    }
    // With no weights the fallback is returned and the null array is not read.
    EXPECT_EQ(Math::random(0, nullptr, 3), 3);
}

TEST_F(MathTest, RotationsAreClockwiseFromUp) {
    struct Case {
        engine::Vec2 v;
        float degrees;
    };
    // Left is -90 and not 270, so angles left of up are negative.
    for (auto [v, degrees] : {Case{{0, 1}, 0}, Case{{1, 0}, 90}, Case{{0, -1}, 180}, Case{{-1, 0}, -90}})
        EXPECT_NEAR(Math::getRotation(v), degrees, 1e-4) << v.x << "," << v.y;
    // The two-point form measures from the first point to the second: the offset (0, 10) points
    // straight up.
    EXPECT_NEAR(Math::getRotation({10, 10}, {10, 20}), 0, 1e-4);
    engine::Vec2 right = Math::getVector(90);
    EXPECT_NEAR(right.x, 1, 1e-5);
    EXPECT_NEAR(right.y, 0, 1e-5);
}

TEST_F(MathTest, IndexHelpersAndSort) {
    float values[] = {3, 1, 1, 5};
    EXPECT_EQ(Math::getMinIndex(values, 4, nullptr), 1);
    // The filter leaves 3 and 5, so the answer is index 0. Without a filter, equal minima at 1 and
    // 2 give the first.
    EXPECT_EQ(Math::getMinIndex(values, 4, [](float v) { return v > 2; }), 0);
    EXPECT_EQ(Math::getMinIndex(values, 4, [](float) { return false; }), -1);
    int ints[] = {2, 9, 9};
    EXPECT_EQ(Math::getMaxIndex(ints, 3), 1);
    EXPECT_EQ(Math::getMaxIndex(ints, 0), -1);

    int sortMe[] = {3, 1, 2}, indices[3];
    // indices receives the old position of each sorted value: 1 was at 1, 2 at 2 and 3 at 0.
    Math::sort(sortMe, 3, indices, true);
    EXPECT_EQ(std::vector<int>(sortMe, sortMe + 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(std::vector<int>(indices, indices + 3), (std::vector<int>{1, 2, 0}));
}

}  // namespace
