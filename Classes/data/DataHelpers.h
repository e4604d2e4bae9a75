#pragma once
// Small helpers of the data singletons: calling change callbacks, and sums and stored times that stay in
// range whatever a store or file holds.

#include <algorithm>
#include <cstdint>
#include <limits>

/// Calls a callback when it is set. It runs from a copy, so it may clear the callbacks (itself among them).
template <class F, class... Args>
void notify(const F& callback, Args... args) {
    if (!callback) return;
    F copy = callback;
    copy(args...);
}

/// a + b, held inside the 32-bit range instead of wrapping.
constexpr int32_t addSaturated(int32_t a, int64_t b) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// Stored times are kept within 0 .. 2^40 s (some 34,000 years), so that adding a day or an hour to one,
/// or taking one from now, can't overflow.
constexpr int64_t MAX_STORED_TIME = int64_t{1} << 40;
constexpr int64_t clampStoredTime(int64_t t) { return std::clamp<int64_t>(t, 0, MAX_STORED_TIME); }
