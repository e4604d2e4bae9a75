#pragma once
// pro::Math: every random decision of the game (result counts, weighted picks, effect offsets, coin flips)
// and the conversions between vectors and rotation angles.
//
// Numbers come from the standard generator (rand), seeded by `randomize()` from the engine's seed source,
// which a test can fix. The generator is shared by the engine thread and the splash scene's loading thread,
// so every seeding and draw holds one lock.

#include <functional>

#include "engine/core/Types.h"

namespace pro {

class Math {
public:
    static constexpr float PI = 3.1415927f;

    /// Seeds the generator from the engine's seed (the calendar time unless a test fixes it).
    static void randomize();

    /// A coin flip: true when the next number is even.
    static bool random();
    /// 0..n-1; 0 without drawing when n < 1.
    static int random(int n);
    /// a..b-1 (the upper bound is excluded); a without drawing when b <= a.
    static int random(int a, int b);
    /// One of 4096 evenly spaced values from a to b, both ends included.
    static float random(float a, float b);
    /// An index 0..count-1 chosen with probability weights[i] / sum; fallback when count < 1 or the sum is 0.
    static int random(int count, const int* weights, int fallback);

    /// Degrees clockwise from +y, in -180..180.
    static float getRotation(engine::Vec2 v);
    static float getRotation(engine::Vec2 from, engine::Vec2 to) { return getRotation(to - from); }
    /// The unit vector of a rotation in degrees clockwise from +y: (sin, cos).
    static engine::Vec2 getVector(float degrees);
    /// The square of the distance between two points, for comparing distances without a root.
    static float squaredDistance(engine::Vec2 a, engine::Vec2 b) {
        engine::Vec2 d = a - b;
        return d.x * d.x + d.y * d.y;
    }

    /// Index of the smallest value the filter accepts (the first of equals); -1 when none or count < 1.
    static int getMinIndex(const float* values, int count, const std::function<bool(float)>& filter);
    /// Index of the largest value (the first of equals); -1 when count < 1.
    static int getMaxIndex(const int* values, int count);
    /// Sorts values in place; indices[k] is where the value now at k stood before. Not stable.
    static void sort(int* values, int count, int* indices, bool ascending);
};

/// Library start-up: seeds the generator.
void ProLib_Initialize();

}  // namespace pro
