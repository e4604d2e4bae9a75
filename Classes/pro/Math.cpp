/*
 * Draws random numbers from the C generator, converts between vectors and angles, and searches or
 * sorts plain arrays. The random functions all draw through one helper that takes the lock for a
 * single number, so draws of two threads may interleave. ProLib_Initialize should run before the
 * first draw; an unseeded rand repeats the sequence of seed 1.
 */
#include "pro/Math.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <utility>

#include "engine/core/Clock.h"

namespace pro {

namespace {

std::mutex& generatorLock() {
    static std::mutex lock;
    return lock;
}

/// One number of the shared generator, non-negative.
int next() {
    std::lock_guard hold(generatorLock());
    return std::rand();
}

/// Steps between the ends of a random float: 4096 values, both ends included.
constexpr int FLOAT_STEPS = 4096;
constexpr float DEGREES_PER_RADIAN = 57.29578f;

}  // namespace

void Math::randomize() {
    std::lock_guard hold(generatorLock());
    std::srand(engine::randomSeed());
}

bool Math::random() { return next() % 2 == 0; }

int Math::random(int n) { return n < 1 ? 0 : next() % n; }

int Math::random(int a, int b) { return b <= a ? a : a + next() % (b - a); }

float Math::random(float a, float b) {
    int k = next() % FLOAT_STEPS;
    // Dividing by 4095 rather than 4096 makes both ends reachable: k = 0 gives a, k = 4095 gives
    // b.
    return a + (b - a) * static_cast<float>(k) / (FLOAT_STEPS - 1);
}

int Math::random(int count, const int* weights, int fallback) {
    if (count < 1 || !weights) return fallback;
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += weights[i];
    // Also keeps the remainder below from dividing by zero.
    if (sum == 0) return fallback;
    // Walks r down through the weights until it falls below 0. With weights 1, 3, 2 the sum is 6:
    // r = 3 goes to 2, then -1, and picks index 1; r = 4 goes to 3, then 0, and leaves the last
    // index.
    int r = sum > 0 ? next() % sum : 0;
    for (int i = 0; i < count - 1; ++i) {
        r -= weights[i];
        if (r < 0) return i;
    }
    return count - 1;
}

// Passing x before y measures from +y clockwise: (0, 1) gives 0 and (1, 0) gives 90.
float Math::getRotation(engine::Vec2 v) { return std::atan2(v.x, v.y) * DEGREES_PER_RADIAN; }

engine::Vec2 Math::getVector(float degrees) {
    // Converts to the counterclockwise angle from +x that cos and sin expect; 90 degrees becomes 0
    // and gives (1, 0).
    float r = (90 - degrees) * PI / 180;
    return {std::cos(r), std::sin(r)};
}

int Math::getMinIndex(const float* values, int count, const std::function<bool(float)>& filter) {
    int best = -1;
    float smallest = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        if (filter && !filter(values[i])) continue;
        if (values[i] < smallest) {
            smallest = values[i];
            best = i;
        }
    }
    return best;
}

int Math::getMaxIndex(const int* values, int count) {
    int best = -1;
    int largest = std::numeric_limits<int>::min();
    for (int i = 0; i < count; ++i) {
        if (values[i] > largest) {
            largest = values[i];
            best = i;
        }
    }
    return best;
}

// After pass i, slot i holds its final value. Each swap is repeated in indices, which needs room
// for count entries: 5, 2, 9 ascending becomes 2, 5, 9 with indices 1, 0, 2.
void Math::sort(int* values, int count, int* indices, bool ascending) {
    for (int i = 0; i < count; ++i)
        indices[i] = i;
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            bool outOfOrder = ascending ? values[i] > values[j] : values[i] < values[j];
            if (!outOfOrder) continue;
            std::swap(values[i], values[j]);
            std::swap(indices[i], indices[j]);
        }
    }
}

void ProLib_Initialize() { Math::randomize(); }

}  // namespace pro
